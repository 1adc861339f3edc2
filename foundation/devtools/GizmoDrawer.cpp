/*
 * Draws from just one of the two debug steps, chosen by the setting, so a selected node is not
 * drawn twice.
 */
#include "foundation/devtools/GizmoDrawer.h"

namespace Qev {

void GizmoDrawer::OnDebugDraw() {
    if (settings == GizmoDrawSettings::kAlways) DrawGizmoFunction();
}

void GizmoDrawer::OnDebugDrawSelected() {
    if (settings == GizmoDrawSettings::kOnSelected) DrawGizmoFunction();
}

}  // namespace Qev
