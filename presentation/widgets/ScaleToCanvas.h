#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Qev::UI {

// Keeps its rectangle the size of the whole screen, whatever the window or a rotation does.
class ScaleToCanvas : public Engine::Component {
public:
    ScaleToCanvas() = default;
    ~ScaleToCanvas() override = default;

    Engine::Ref<Engine::RectTransform> rectTransform{};
    // The screen size in pixels last applied.
    glm::vec2 resolution{0.0f};

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void Layout();
};

}  // namespace Qev::UI
