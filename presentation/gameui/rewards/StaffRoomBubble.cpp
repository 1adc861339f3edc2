/*
 * Readies the bubble for a staff member and takes it down again by destroying its node.
 */
#include "presentation/gameui/rewards/StaffRoomBubble.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "foundation/log/ConsoleLog.h"

namespace Vornel::UI {

void StaffRoomBubble::Initialize(Staff::StaffMember* member, Engine::Canvas* newCanvas) {
    canvasGroup = GetComponent<Engine::CanvasGroup>();
    canvas = newCanvas;
    if (member == nullptr) {
        Qev::ConsoleLog::Print("Staff member was null");
        // Returns before SetActive, so a bubble without a member is not switched on here.
        GetWorld().Destroy(&GetNode());
        return;
    }
    GetNode().SetActive(true);
}

void StaffRoomBubble::End() {
    shouldUpdate = false;
    GetWorld().Destroy(&GetNode());
}

}  // namespace Vornel::UI
