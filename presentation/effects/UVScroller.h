#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/RendererComponent.h"
#include "engine/ui/RawImage.h"

namespace Qev {

// Scrolls a texture across a 3D renderer's own material or a raw-texture UI image. The offset
// keeps growing while the target is off, so a target switched back on jumps to where it would be;
// it is never wrapped (the texture repeats).
class UVScroller : public Engine::Component {
public:
    enum class ImageType : std::int32_t { Renderer = 0, RawImage = 1 };

    UVScroller() = default;
    ~UVScroller() override = default;

    void Speed(glm::vec2 speed) { uvSpeed = speed; }

    void OnCreated() override;
    void OnLateFrame() override;

    int materialIndex = 0;
    // Texture units a second.
    glm::vec2 uvSpeed{1.0f, 0.0f};
    std::string textureName = "_MainTex";
    glm::vec2 currentUvOffset{0.0f};
    Engine::Ref<Engine::RendererComponent> rendererComp;
    Engine::Ref<Engine::RawImage> imageComp;
    ImageType type = ImageType::Renderer;

private:
    Engine::Material* TargetMaterial();
};

}  // namespace Qev
