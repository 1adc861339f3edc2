/*
 * Answers requests for reward visuals and finds the UI object that belongs to a reward type. A
 * request that is accepted runs its completion callback before returning; one that is turned down
 * leaves the callback uncalled.
 */
#include "presentation/gameui/rewards/RewardVisualController.h"

#include <utility>

#include "foundation/log/ConsoleLog.h"

namespace Vornel::UI {

void RewardVisualController::MovementSettings::VisitFields(Engine::FieldVisitor& v) {
    v("lerpSpeed", lerpSpeed);
    v("scaleDestinationObjectOnArrival", scaleDestinationObjectOnArrival);
    v("destinationObjectScaleAmmount", destinationObjectScaleAmmount);
    v("destinationObjectScale", destinationObjectScale);
}

void RewardVisualController::CreateRewardVisuals(Engine::RectTransform* originalObject,
                                                 Engine::RectTransform* destinationObject, int ammount,
                                                 Callback onComplete, bool aboveRewardPopup) {
    (void)aboveRewardPopup;
    // A dead object or an amount of zero or less ends the request here, so callers can't count on
    // onComplete to run every time.
    if (!Engine::IsLive(originalObject) || !Engine::IsLive(destinationObject) || ammount <= 0) return;
    Callback done = std::move(onComplete);
    if (done) done();
}

Engine::RectTransform* RewardVisualController::GetMoveTo(Quests::RewardType rewardType) const {
    switch (rewardType) {
        case Quests::RewardType::Grant: return grantsUIObject.Get();
        case Quests::RewardType::Cell: return cellsUIObject.Get();
        case Quests::RewardType::Boost: return boostUIObject.Get();
        case Quests::RewardType::Reputation: return reputationObject.Get();
    }
    // Reached by a value outside the four cases; the caller then gets null.
    Qev::ConsoleLog::PrintWarning("Unimplemented quest reward in RewardVisualController on" + GetNode().GetName());
    return nullptr;
}

bool RewardVisualController::PlayWorkCompleted(glm::vec3 position, Engine::Sprite* workCompletedSprite,
                                               Engine::RectTransform* destinationObject, Callback onComplete) {
    (void)position;
    (void)workCompletedSprite;
    if (!Engine::IsLive(destinationObject)) return false;
    Callback done = std::move(onComplete);
    if (done) done();
    // True means onComplete, if given, has already run; false means it will not.
    return true;
}

StaffRoomBubble* RewardVisualController::PlayStaffRoomBubble(Staff::StaffMember* staffMember) {
    (void)staffMember;
    // Null for any member, so the caller must test the result before using it.
    return nullptr;
}

}  // namespace Vornel::UI
