/*
 * Pays out a finished task once, either when a flying icon reaches its gauge or directly if no
 * icon set off. The base completion runs first, then PlayWorkCompleted tries to start the icon,
 * and its result decides which way is taken.
 */
#include "lab/stations/ProducingLabStation.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "gameui/rewards/RewardVisualController.h"
#include "staff/placement/DragAndDropStaffMember.h"
#include "staff/roster/StaffMember.h"

namespace Vornel::Lab::Station {

bool ProducingLabStation::PlayWorkCompleted() {
    if (currentLabMembers.empty()) return false;
    // The empty test above keeps the range valid; two members give index 0 or 1.
    const auto picked = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(currentLabMembers.size())));
    StaffMember* member = currentLabMembers[picked].Get();
    if (member == nullptr || !UI::RewardVisualController::Exist()) return false;
    // Without a main camera the icon starts from the screen's origin.
    glm::vec3 start(0.0f);
    if (const Engine::Camera* camera = Engine::Camera::Main()) {
        glm::vec3 grab = member->GetTransform().Position();
        if (member->dragAndDrop) grab += member->dragAndDrop->DragPoint();
        start = camera->WorldToScreenPoint(grab);
    }
    UI::RewardVisualController& rewards = *UI::RewardVisualController::instance;
    Engine::RectTransform* gauge = rewards.GetMoveTo(StationActivity());
    // The station is held by a Ref, so if it is gone when the icon arrives, nothing is paid.
    return rewards.PlayWorkCompleted(start, workCompletedSprite.Get(), gauge, [station = Engine::Ref<ProducingLabStation>(this)] {
        if (station) station->Payout();
    });
}

void ProducingLabStation::OnStationCompletion(bool shouldRestart) {
    BaseLabStation::OnStationCompletion(shouldRestart);
    if (!PlayWorkCompleted()) Payout();
}

}  // namespace Vornel::Lab::Station
