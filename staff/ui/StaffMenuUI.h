#pragma once

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/singleton/Singleton.h"
#include "presentation/widgets/LerpToSlider.h"
#include "presentation/widgets/SlidingNumberText.h"

namespace Vornel::UI {
class PopUpMenuEditorController;
}

namespace Vornel::Staff {

class StaffAdvertiseCard;
class StaffMember;
class StaffMemberUIButton;

// The LAB MEMBERS menu: a row of faces for the lab's members (empty faces where a slot is free,
// locked ones beyond the lab's slots), the selected member's name, career, experience,
// productivity and energy, and the buttons to send them home to rest, on a course, or to find
// further opportunities; a member who is away shows when they are back instead. The second tab
// calls for collaborators and shows the candidates to approach.
class StaffMenuUI : public Qev::Singleton<StaffMenuUI> {
public:
    static inline const char* const REST_QUESTION = "SEND LAB MEMEBER HOME TO REST?";
    static inline const char* const DISMISS_QUESTION = "DO YOU WANT TO FIND FURTHER OPPORTUNITIES FOR THIS LAB MEMBER?";
    static inline const char* const NOT_YOURSELF = "YOU CANNOT DISMISS YOURSELF!";

    StaffMenuUI() = default;
    ~StaffMenuUI() override = default;

    StaffMemberUIButton* CurrentlySelectedStaff() const { return currentlySelectStaff.Get(); }
    // The member of the selected face; none when no face, or an empty one, is selected.
    StaffMember* SelectedMember() const;

    void Init(const std::vector<StaffMember*>& staffInLab);
    void ShowLabStaffMembers();
    void OnMenuOpen();
    void TabOnePressed();
    void TabTwoPressed();
    void SwitchCharacter(StaffMemberUIButton* selectedStaff);
    void RedrawUI();
    void UpdateSliders(StaffMember* staff);
    void SendStaffToRest();
    void RestResponse_YES();
    void DismissStaff();
    void DimissResponse_YES();
    void OpenCourseSelectMenu();
    void CloseCourseSelectMenu();
    // Experience, productivity and energy as the numbers show them: x 100 within 1..100.
    static float ShownPercent(float value);

    void OnCreated() override;

    std::vector<Engine::Ref<StaffMemberUIButton>> staffFaceButtons{};
    Engine::Ref<Qev::UI::LerpToSlider> experienceSlider{};
    Engine::Ref<Qev::UI::LerpToSlider> productivitySlider{};
    Engine::Ref<Qev::UI::LerpToSlider> energySlider{};
    Engine::Ref<Qev::UI::SlidingNumberText> experienceNumber{};
    Engine::Ref<Qev::UI::SlidingNumberText> productivityNumber{};
    Engine::Ref<Qev::UI::SlidingNumberText> energyNumber{};
    Engine::Ref<Engine::Text> nametextObject{};
    Engine::Ref<Engine::Text> careerLevelTextObject{};
    Engine::Ref<Engine::Node> managementBar{};
    Engine::Ref<Engine::Node> outOfOfficeInidcator{};
    Engine::Ref<Engine::Text> timeLeftOutOfOfficeText{};
    Engine::Ref<Engine::Node> courseSelectionMenu{};
    Engine::Ref<Engine::Button> courseSelectionOutSideCloseButton{};
    Engine::Ref<StaffMemberUIButton> currentlySelectStaff{};
    Engine::Ref<UI::PopUpMenuEditorController> popupMenu{};
    Engine::Ref<StaffAdvertiseCard> staffAdvertiseCard{};
    int openTab = 0;

private:
    // Whether face i is past the lab's slots.
    static bool IsLocked(std::size_t i);
};

}  // namespace Vornel::Staff
