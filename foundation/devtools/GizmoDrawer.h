#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace Qev {

// Base of components that draw debug lines in the editor's scene view, all the time or only while
// their node is selected. Neither step runs in a built game.
class GizmoDrawer : public Engine::Component {
public:
    enum class GizmoDrawSettings : std::int32_t { kOnSelected = 0, kAlways = 1 };

    GizmoDrawer() = default;
    ~GizmoDrawer() override = default;

    // The selected-node step of the scene view.
    void OnDebugDrawSelected();
    void DrawBasicsGizmo() {}

    GizmoDrawSettings settings = GizmoDrawSettings::kAlways;

protected:
    void OnDebugDraw() override;
    virtual void DrawGizmoFunction() = 0;
};

}  // namespace Qev
