#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"

namespace Vornel::UI {

// Lets presses through the transparent pixels of its image: a press counts only where the
// sprite's pixel under it has some alpha. Sliced images map their borders one to one. Where the
// picture cannot say (no sprite, a rectangle with no room between its borders) the whole rectangle
// counts, reported once; a picture whose pixels cannot be read is reported and the mask removes
// itself, leaving the whole rectangle to count from then on.
class RaycastMask : public Engine::Component, public Engine::IRaycastFilter {
public:
    static inline const std::string UNREADABLE =
        "Mask texture not readable, set your sprite to Texture Type 'Advanced' and check 'Read/Write Enabled'";

    RaycastMask() = default;
    ~RaycastMask() override = default;

    bool IsRaycastLocationValid(glm::vec2 screenPoint) override;
    // The texture pixel under p, a point of the image's rectangle from its bottom-left corner; false
    // when the rectangle leaves nothing to map.
    bool TexturePixel(glm::vec2 p, int& x, int& y) const;

    Engine::Ref<Engine::Image> image{};
    Engine::Ref<Engine::Sprite> sprite{};

protected:
    void OnStarted() override;

private:
    bool WholeRectangle(const char* why);

    bool warned_ = false;
};

}  // namespace Vornel::UI
