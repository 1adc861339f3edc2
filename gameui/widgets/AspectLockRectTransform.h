#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Vornel::UI {

// Keeps a rectangle at its picture's shape: as large as the image's rectangle allows at the
// sprite's aspect, checked before each drawn frame.
class AspectLockRectTransform : public Engine::Component {
public:
    AspectLockRectTransform() = default;
    ~AspectLockRectTransform() override = default;

    void UpdateRect();
    void ResizeRect(float width, float height);

    Engine::Ref<Engine::Image> aspectLockedImage{};
    Engine::Ref<Engine::RectTransform> rectTransform{};

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Engine::Subscription beforeDraw_{};
    // The size it last set, so a frame with nothing new writes nothing.
    glm::vec2 lastSize_{-1.0f};
};

}  // namespace Vornel::UI
