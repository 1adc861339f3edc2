/*
 * Shows the current grant in the shop and narrows its tabs and room cards for the tutorial. The
 * displays jump to the grant when the menu is enabled and glide when it changes; both paths read
 * it afresh through Grant(). The tutorial's locks are lifted by ResetFollowingTutorial, except the
 * staff room's.
 */
#include "lab/equipment/EquipmentPopupUI.h"

#include "lab/equipment/RoomUpgradeCard.h"
#include "lab/variables/SharedVariablesManager.h"

namespace Vornel::Lab::Equipment {

float EquipmentPopupUI::Grant() {
    const auto* grant = SharedVariablesManager::Exist() ? SharedVariablesManager::instance->CurrentGrant() : nullptr;
    // No manager or no grant reads as 0, so the displays need no check of their own.
    return grant != nullptr ? grant->Value() : 0.0f;
}

void EquipmentPopupUI::OnStarted() {
    if (!SharedVariablesManager::Exist()) return;
    if (auto* grant = SharedVariablesManager::instance->CurrentGrant())
        Keep(grant->onChange.Add([this](float change) { GrantText(change); }));
}

void EquipmentPopupUI::OnEnabled() {
    if (!SharedVariablesManager::Exist()) return;
    for (auto& display : grantText)
        if (display) display->SetNumber(Grant(), true);
}

// The change itself is not used: the displays take the whole grant, so a missed event cannot leave
// them off by its amount.
void EquipmentPopupUI::GrantText(float changeValue) {
    (void)changeValue;
    for (auto& display : grantText)
        if (display) display->SetNumber(Grant(), false);
}

void EquipmentPopupUI::ForceUpdateGrantText() {
    for (auto& display : grantText)
        if (display && !display->GetNode().IsActiveInHierarchy()) display->SetNumber(Grant(), true);
}

void EquipmentPopupUI::SetRoomLocks(bool lab, bool staffRoom, bool office) {
    if (labRoomCard) labRoomCard->ForceLock(lab);
    if (staffRoomCard) staffRoomCard->ForceLock(staffRoom);
    if (officeRoomCard) officeRoomCard->ForceLock(office);
}

void EquipmentPopupUI::EnableTutorialObjects() {
    TabTwoInteractable(false);
    TabThreeInteractable(false);
    // Lab and office locked, staff room open: the one card the tutorial's step needs.
    SetRoomLocks(true, false, true);
    if (tutorialRays) tutorialRays->SetActive(true);
}

void EquipmentPopupUI::DisableTutorialObjects() {
    TabTwoInteractable(false);
    TabThreeInteractable(false);
    SetRoomLocks(true, true, true);
}

void EquipmentPopupUI::ResetFollowingTutorial() {
    TabTwoInteractable(true);
    TabThreeInteractable(true);
    // The staff room's card keeps whatever lock it has.
    if (labRoomCard) labRoomCard->ForceLock(false);
    if (officeRoomCard) officeRoomCard->ForceLock(false);
    if (tutorialRays) tutorialRays->SetActive(false);
}

}  // namespace Vornel::Lab::Equipment
