#include "staff/ui/StaffSelectUI.h"

#include <utility>

#include "foundation/log/ConsoleLog.h"
#include "staff/roster/SavedStaffMember.h"
#include "staff/roster/StaffManager.h"
#include "staff/roster/StaffMember.h"

namespace Vornel::UI {

std::vector<Staff::StaffMember*> StaffSelectUI::GetSelectableStaffMembers() {
    std::vector<Staff::StaffMember*> members;
    if (!Staff::StaffManager::Exist()) return members;
    for (const Staff::SavedStaffMember* record : Staff::StaffManager::instance->employedStaffMembers) {
        if (record == nullptr) continue;
        Staff::StaffMember* member = Staff::StaffManager::GetStaffMemberFromSettings(record->StaffMember());
        if (member != nullptr && !member->IsUpgrading()) members.push_back(member);
    }
    return members;
}

void StaffSelectUI::PickStaff(Callback action) {
    OpenMenu();
    DisplayStaff(GetSelectableStaffMembers());
    pendingAction_ = std::move(action);
}

void StaffSelectUI::DisplayStaff(const std::vector<Staff::StaffMember*>& staffMembers) {
    const std::size_t rows = staffMemberSelections.size();
    if (staffMembers.size() > rows)
        Qev::ConsoleLog::PrintError("Attempting to add more staff members than there is room for");
    if (noStaffMembersObject) noStaffMembersObject->SetActive(staffMembers.empty());
    rowClicks_.Clear();
    for (std::size_t i = 0; i < rows; ++i) {
        Staff::StaffMemberSelection* row = staffMemberSelections[i].Get();
        if (row == nullptr) continue;
        if (i >= staffMembers.size()) {
            row->GetNode().SetActive(false);
            continue;
        }
        Staff::StaffMember* member = staffMembers[i];
        Engine::Texture* picture = nullptr;
        if (i < headRenderers.size())
            if (Staff::StaffMemberHeadRender* head = headRenderers[i].Get()) {
                const Staff::SavedStaffMember* record = member != nullptr ? member->StaffSettings() : nullptr;
                head->ShowLabMember(record != nullptr ? record->StaffMember() : nullptr);
                picture = head->RenderTexture();
            }
        row->SetStaffMember(member, picture);
        row->GetNode().SetActive(true);
        if (Engine::Button* button = row->SelectButton()) {
            button->onClick.Clear();
            Engine::Ref<Staff::StaffMember> picked(member);
            rowClicks_ += button->onClick.Add([this, picked] { StaffPicked(picked.Get()); });
        }
    }
}

void StaffSelectUI::StaffPicked(Staff::StaffMember* selectedStaff) {
    selectedStaffMember = selectedStaff;
    Callback action = pendingAction_;
    if (action) action();
    CloseMenu();
}

}  // namespace Vornel::UI
