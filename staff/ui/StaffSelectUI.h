#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "gameui/menus/PopUpMenuEditorController.h"
#include "staff/character/StaffMemberHeadRender.h"
#include "staff/roster/StaffMember.h"
#include "staff/ui/StaffMemberSelection.h"

namespace Vornel::UI {

// The staff picker: one row per employed member who is in the lab, in roster order, each with a
// head picture; with nobody to show only the "nobody" note is up. A pick runs the action it was
// opened with while the picker is still up and the screen still grey, and then closes it.
class StaffSelectUI : public PopUpMenuEditorController {
public:
    using Callback = std::function<void()>;

    StaffSelectUI() = default;
    ~StaffSelectUI() override = default;

    Staff::StaffMember* SelectedStaffMember() const { return selectedStaffMember.Get(); }

    void PickStaff(Callback action = {});
    void StaffPicked(Staff::StaffMember* selectedStaff);
    // Employed members with a lab character who are not away, in roster order.
    static std::vector<Staff::StaffMember*> GetSelectableStaffMembers();
    void DisplayStaff(const std::vector<Staff::StaffMember*>& staffMembers);

    std::vector<Engine::Ref<Staff::StaffMemberHeadRender>> headRenderers{};
    std::vector<Engine::Ref<Staff::StaffMemberSelection>> staffMemberSelections{};
    Engine::Ref<Engine::Node> noStaffMembersObject{};

private:
    Engine::Ref<Staff::StaffMember> selectedStaffMember{};
    Callback pendingAction_{};
    Engine::Subscriptions rowClicks_{};
};

}  // namespace Vornel::UI
