/*
 * Fills the row of staff faces, keeps one of them selected and turns button presses into requests
 * to the staff managers. Openings and tab presses arrive through the popup menu's events, and
 * openTab then decides whether the lab's members or the candidates are shown. SwitchCharacter
 * records the selected face and refreshes the name, gauges and buttons from its member. The rest,
 * dismissal and course actions read that selection again when they run, and do nothing while the
 * selected face is empty. Rest and dismissal ask first and act from the popup's answer.
 */
#include "staff/ui/StaffMenuUI.h"

#include <algorithm>

#include "foundation/log/ConsoleLog.h"
#include "foundation/util/SceneBehaviourExtensions.h"
#include "gameui/VornelPopupManager.h"
#include "gameui/menus/PopUpMenuEditorController.h"
#include "staff/courses/StaffUpgradeManager.h"
#include "staff/hiring/StaffCollaborationManager.h"
#include "staff/roster/PlayerStaffMember.h"
#include "staff/roster/SavedStaffMember.h"
#include "staff/roster/StaffManager.h"
#include "staff/roster/StaffMember.h"
#include "staff/roster/StaffMemberDataAsset.h"
#include "staff/ui/StaffAdvertiseCard.h"
#include "staff/ui/StaffMemberUIButton.h"

namespace Vornel::Staff {

namespace {
constexpr float kSelectFirstFaceDelay = 0.1f;
}  // namespace

// The floor of 1 means an empty value still reads as 1: 0.0 gives 1, 0.456 gives 45.6, and 1.2 is
// held at 100.
float StaffMenuUI::ShownPercent(float value) { return std::clamp(value * 100.0f, 1.0f, 100.0f); }

bool StaffMenuUI::IsLocked(std::size_t i) {
    // Three faces are open before any slot is counted, since i must exceed slots + 2. With one
    // slot, faces 0 to 3 are open and face 4 is locked; without a manager, locking starts at face
    // 3.
    const int slots = StaffCollaborationManager::Exist() ? StaffCollaborationManager::instance->StaffMemberSlots() : 0;
    return static_cast<int>(i) > slots + 2;
}

StaffMember* StaffMenuUI::SelectedMember() const {
    return currentlySelectStaff ? currentlySelectStaff->AssociatedStaffMember() : nullptr;
}

void StaffMenuUI::OnCreated() {
    Singleton<StaffMenuUI>::OnCreated();
    // A second menu that did not become the singleton stops here, before it subscribes, so one tab
    // press is not handled twice.
    if (instance.Get() != this) return;
    popupMenu = GetComponent<UI::PopUpMenuEditorController>();
    if (popupMenu) {
        Keep(popupMenu->onOpenTabOne.Add([this] { TabOnePressed(); }));
        Keep(popupMenu->onOpenTabTwo.Add([this] { TabTwoPressed(); }));
        Keep(popupMenu->onUIOpen.Add([this] { ShowLabStaffMembers(); }));
    }
    if (courseSelectionOutSideCloseButton) Keep(courseSelectionOutSideCloseButton->onClick.Add([this] { CloseCourseSelectMenu(); }));
}

void StaffMenuUI::Init(const std::vector<StaffMember*>& staffInLab) {
    std::vector<StaffMember*> kept;
    // Unusable entries are dropped before the faces are dealt out, so the others close up: {A,
    // null, B} puts A on face 0 and B on face 1. Members beyond the last face are not shown.
    for (StaffMember* member : staffInLab)
        if (member != nullptr && member->Definition() != nullptr) kept.push_back(member);
    for (std::size_t i = 0; i < staffFaceButtons.size(); ++i) {
        StaffMemberUIButton* face = staffFaceButtons[i].Get();
        if (face == nullptr) continue;
        face->ResetScale(true);
        face->ClearStaffMemeber(false);
        if (i < kept.size())
            face->SetStaffMember(kept[i]);
        else
            face->ClearStaffMemeber(IsLocked(i));
    }
    // The first face becomes the selection even when it holds nobody; UpdateSliders then returns
    // at once and SelectedMember gives null.
    currentlySelectStaff = staffFaceButtons.empty() ? nullptr : staffFaceButtons.front().Get();
    if (!currentlySelectStaff) return;
    currentlySelectStaff->ScaleUp();
    UpdateSliders(currentlySelectStaff->AssociatedStaffMember());
}

void StaffMenuUI::ShowLabStaffMembers() {
    // This also runs from onUIOpen, so a menu reopened on the second tab brings back the
    // candidates and leaves the faces alone.
    if (openTab != 0) {
        if (StaffManager::Exist()) StaffManager::instance->VisualShowPotentialStaff();
        return;
    }
    if (StaffManager::Exist()) StaffManager::instance->VisualShowCurrentStaff();
    const std::vector<SavedStaffMember*> records =
        StaffManager::Exist() ? StaffManager::instance->employedStaffMembers : std::vector<SavedStaffMember*>{};
    for (std::size_t i = 0; i < staffFaceButtons.size(); ++i) {
        StaffMemberUIButton* face = staffFaceButtons[i].Get();
        if (face == nullptr) continue;
        if (i < records.size()) {
            StaffMember* member = records[i] != nullptr ? StaffManager::GetStaffMemberFromSettings(records[i]->StaffMember()) : nullptr;
            if (member != nullptr) {
                face->SetStaffMember(member);
                face->ResetScale(true);
            }
        } else {
            face->ClearStaffMemeber(IsLocked(i));
        }
    }
    // A rebuild moves the selection back to the first face, whoever was selected before. If that
    // face is empty, SwitchCharacter refuses it and the old selection stays.
    if (!staffFaceButtons.empty()) SwitchCharacter(staffFaceButtons.front().Get());
}

void StaffMenuUI::OnMenuOpen() {
    if (StaffManager::Exist()) {
        if (openTab != 0)
            StaffManager::instance->VisualShowPotentialStaff();
        else
            StaffManager::instance->VisualShowCurrentStaff();
    }
    Qev::SceneBehaviourExtensions::Invoke(
        this,
        [this] {
            // The face is looked up when the delay ends, not when it starts, so the checks cover
            // the row as it is by then.
            if (!staffFaceButtons.empty() && staffFaceButtons.front()) staffFaceButtons.front()->OnStaffButtonPressed();
        },
        kSelectFirstFaceDelay);
}

void StaffMenuUI::TabOnePressed() {
    // Set before the call, because ShowLabStaffMembers branches on openTab and would show the
    // candidates if it were still 1.
    openTab = 0;
    ShowLabStaffMembers();
}

void StaffMenuUI::TabTwoPressed() {
    openTab = 1;
    if (staffAdvertiseCard) staffAdvertiseCard->ShowPotentialStaff();
}

void StaffMenuUI::SwitchCharacter(StaffMemberUIButton* selectedStaff) {
    if (selectedStaff == nullptr || selectedStaff->AssociatedStaffMember() == nullptr) return;
    // Only a different face is scaled back. RedrawUI passes the face that is already selected, and
    // that one must not shrink.
    if (currentlySelectStaff && currentlySelectStaff.Get() != selectedStaff) currentlySelectStaff->ResetScale(false);
    selectedStaff->ScaleUp();
    currentlySelectStaff = selectedStaff;
    StaffMember* member = selectedStaff->AssociatedStaffMember();
    UpdateSliders(member);
    if (nametextObject) nametextObject->text = member->Name();
    if (careerLevelTextObject) {
        // The player's level is kept by PlayerStaffMember, so the definition's careerLevel is read
        // only for other members.
        const CareerLevel level = member->IsPlayerCharcter() ? PlayerStaffMember::GetPlayerCareerLevel() : member->Definition()->careerLevel;
        careerLevelTextObject->text = StaffMemberDataAsset::GetCareerLevelAsString(level);
    }
    // The management bar and the away notice are never both wanted: a member who is away cannot be
    // sent anywhere, so one replaces the other.
    const bool away = member->IsUpgrading();
    if (managementBar) managementBar->SetActive(!away);
    if (outOfOfficeInidcator) outOfOfficeInidcator->SetActive(away);
    if (away && timeLeftOutOfOfficeText) timeLeftOutOfOfficeText->text = std::to_string(member->GetRoughRemainingUpgradeTime());
}

void StaffMenuUI::RedrawUI() {
    if (currentlySelectStaff) SwitchCharacter(currentlySelectStaff.Get());
}

void StaffMenuUI::UpdateSliders(StaffMember* staff) {
    if (staff == nullptr) return;
    const SavedStaffMember* record = staff->StaffSettings();
    // A member without a saved record shows zero productivity and energy, which the numbers
    // display as 1.
    const float productivity = record != nullptr ? record->currentProductivity : 0.0f;
    const float energy = record != nullptr ? record->currentEnergy : 0.0f;
    // Sliders take the raw fraction and numbers take the percentage: 0.4 sets the slider to 0.4
    // and the number to 40.
    if (experienceSlider) experienceSlider->SetNumber(staff->Experience());
    if (experienceNumber) experienceNumber->SetNumber(ShownPercent(staff->Experience()));
    if (productivitySlider) productivitySlider->SetNumber(productivity);
    if (productivityNumber) productivityNumber->SetNumber(ShownPercent(productivity));
    if (energySlider) energySlider->SetNumber(energy);
    if (energyNumber) energyNumber->SetNumber(ShownPercent(energy));
}

// ---------------------------------------------------------------- the management bar

void StaffMenuUI::SendStaffToRest() {
    // An empty face may be the selected one: there is nobody to send.
    if (SelectedMember() == nullptr || !UI::VornelPopupManager::Exist()) return;
    UI::VornelPopupManager::instance->ShowAreYouSurePopup([this] { RestResponse_YES(); }, {}, REST_QUESTION);
}

void StaffMenuUI::RestResponse_YES() {
    StaffMember* member = SelectedMember();
    if (member == nullptr) return;
    if (StaffUpgradeManager::Exist()) StaffUpgradeManager::instance->SendStaffMemberHome(member);
    // Selecting the same face again rereads IsUpgrading, so the buttons give way to the away
    // notice if the member has left.
    RedrawUI();
}

void StaffMenuUI::DismissStaff() {
    StaffMember* member = SelectedMember();
    if (member == nullptr || !UI::VornelPopupManager::Exist()) return;
    // The player's own character is turned away before the question is asked, so
    // DimissResponse_YES has no such check of its own.
    if (member->IsPlayerCharcter()) {
        UI::VornelPopupManager::instance->ShowOkPopup({}, NOT_YOURSELF);
        return;
    }
    UI::VornelPopupManager::instance->ShowAreYouSurePopup([this] { DimissResponse_YES(); }, {}, DISMISS_QUESTION);
}

void StaffMenuUI::DimissResponse_YES() {
    StaffMember* member = SelectedMember();
    if (member == nullptr || member->Definition() == nullptr) return;
    Qev::ConsoleLog::Print("Dismissing LAB Member");
    // The manager gets the definition, not the member, and a callback that rebuilds the faces from
    // the employed list.
    if (StaffCollaborationManager::Exist())
        StaffCollaborationManager::instance->StaffMemberFurtherOpporttunities(member->Definition(), [this] { ShowLabStaffMembers(); });
}

void StaffMenuUI::OpenCourseSelectMenu() {
    if (SelectedMember() == nullptr) return;
    if (courseSelectionMenu) courseSelectionMenu->SetActive(true);
    // The outside button is shown and hidden together with the course list, since its click is
    // what runs CloseCourseSelectMenu.
    if (courseSelectionOutSideCloseButton) courseSelectionOutSideCloseButton->GetNode().SetActive(true);
}

void StaffMenuUI::CloseCourseSelectMenu() {
    if (courseSelectionMenu) courseSelectionMenu->SetActive(false);
    if (courseSelectionOutSideCloseButton) courseSelectionOutSideCloseButton->GetNode().SetActive(false);
}

}  // namespace Vornel::Staff
