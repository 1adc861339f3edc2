/*
 * Fills one hiring card from a candidate's definition and passes a press of its button on to the
 * collaboration manager. SetNewStaffMemeberOnCard arms the card, AttemptToCollaborate spends it,
 * and ClearCard hides it after a success. hasAttemptedToHire and the stored callback carry the
 * state between them.
 */
#include "staff/ui/StaffMemberCardUI.h"

#include <cmath>
#include <string>

#include "engine/core/Node.h"
#include "staff/hiring/StaffCollaborationManager.h"
#include "staff/roster/StaffMemberDataAsset.h"

namespace Vornel::Staff {

void StaffMemberCardUI::OnStarted() {
    if (shouldDeactivateOnStart) GetNode().SetActive(false);
    if (useTestStaffMember) SetNewStaffMemeberOnCard(testStaffMember.Get(), {});
    if (collaberatorButton) Keep(collaberatorButton->onClick.Add([this] { AttemptToCollaborate(); }));
}

void StaffMemberCardUI::SetNewStaffMemeberOnCard(StaffMemberDataAsset* staff, Callback onCollaborationAccepted) {
    if (staff == nullptr) return;
    hasAttemptedToHire = false;
    GetNode().SetActive(true);
    // A card filled before OnStarted runs must not be hidden by it.
    shouldDeactivateOnStart = false;
    if (collaberatorButton) collaberatorButton->SetInteractable(true);
    attachedStaff = staff;
    if (staffNametext)
        staffNametext->text = (staff->Forename().empty() ? std::string() : staff->Forename().substr(0, 1)) + ". " + staff->Surname();
    // 0.374 is shown as 37; an exact half goes to the even neighbour in the default rounding mode,
    // so 0.125 gives 12.
    if (xpLeveltext) xpLeveltext->text = std::to_string(static_cast<int>(std::nearbyint(staff->startingExperienceLevel * 100.0f)));
    // The + 1 gives careerLevel value 0 one star and value 2 three.
    SetStarLevel(static_cast<int>(staff->careerLevel) + 1);
    if (portrait) {
        portrait->ShowLabMember(staff);
        if (picture) picture->texture = portrait->RenderTexture();
    }
    collaborationAccepted = std::move(onCollaborationAccepted);
}

void StaffMemberCardUI::SetStarLevel(int level) {
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->color = static_cast<int>(i) < level ? starOn : starOff;
}

void StaffMemberCardUI::ClearCard() {
    GetNode().SetActive(false);
    collaborationAccepted = nullptr;
}

void StaffMemberCardUI::AttemptToCollaborate() {
    if (!StaffCollaborationManager::Exist()) return;
    StaffCollaborationManager& hiring = *StaffCollaborationManager::instance;
    if (hiring.isAttemptingToColab) return;
    // The button goes dead before the call and stays so after a refusal; showing a candidate on
    // the card again enables it.
    if (collaberatorButton) collaberatorButton->SetInteractable(false);
    if (hasAttemptedToHire) return;
    // The accepted-action hides every card, this one with them; it is kept for the call.
    Callback accepted = collaborationAccepted;
    if (hiring.TryCollaborateWithStaffMember(attachedStaff.Get(), accepted)) ClearCard();
    hasAttemptedToHire = true;
}

}  // namespace Vornel::Staff
