// The LAB MEMBERS menu as the player sees it: its faces and slots, the selected member, the
// buttons with nobody selected, and pictures of both tabs, the course list and the career overlay
// (under ui-pictures/ beside the test program, or VORNEL_PICTURE_DIR).
#include "PeopleFixture.h"
#include "engine/anim/Animator.h"
#include "gameui/menus/PopUpMenuEditorController.h"
#include "shell/hud/NewHamburgerMenu.h"
#include "staff/ui/CareerProgressChangeUI.h"
#include "staff/ui/StaffAdvertiseCard.h"

namespace {

using namespace PeopleTesting;

using StaffMenuTest = PeopleTest;

Vornel::Lab::NewHamburgerMenu* Bar(Engine::World& world) { return world.FindObjectOfType<Vornel::Lab::NewHamburgerMenu>(true); }

TEST_F(StaffMenuTest, FacesShowTheMembersThenFreeSlotsThenLockedOnes) {
    Hire("STAFF_LeilaHaddad");
    // With no extra slots, three faces are usable: the player, the hire and one free place at
    // index 2. Indices 3 and 4 are locked.
    ASSERT_EQ(hiring->StaffMemberSlots(), 0);
    // The first pass reads the faces as the menu already had them, the second after an explicit
    // redraw. Both must agree, so a redraw may not reorder the faces or move the selection.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "Init" : "ShowLabStaffMembers");
        if (pass == 1) menu->ShowLabStaffMembers();
        auto& faces = menu->staffFaceButtons;
        ASSERT_EQ(faces.size(), 5u);
        EXPECT_EQ(faces[0]->AssociatedStaffMember(), player);
        EXPECT_NE(faces[1]->AssociatedStaffMember(), nullptr);
        EXPECT_EQ(faces[2]->AssociatedStaffMember(), nullptr);
        EXPECT_FALSE(faces[2]->lockedImage->GetNode().IsActiveSelf());
        EXPECT_TRUE(faces[3]->lockedImage->GetNode().IsActiveSelf());
        EXPECT_TRUE(faces[4]->lockedImage->GetNode().IsActiveSelf());
        EXPECT_EQ(menu->CurrentlySelectedStaff(), faces[0].Get());
    }
}

TEST_F(StaffMenuTest, TheMenuBarOpensItAndTheSelectedMembersStatsAndAbsenceShow) {
    StaffMember* member = Hire("STAFF_SofiaMarchetti");
    Vornel::Lab::NewHamburgerMenu* bar = Bar(tw.World());
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->labMemberButton->GetNode().IsActiveSelf()) << "LAB MEMBERS is on the bar";
    bar->OpenLabMemberScreen();
    tw.StepSeconds(0.5);
    EXPECT_TRUE(menu->GetNode().IsActiveSelf());
    EXPECT_EQ(bar->ActiveMenu(), Vornel::Lab::NewHamburgerMenu::MenuButtons::LabMembers);
    // The player has face 0, so the first hire is at face 1.
    menu->SwitchCharacter(menu->staffFaceButtons[1].Get());
    EXPECT_EQ(menu->nametextObject->text, "Sofia Marchetti");
    EXPECT_EQ(menu->careerLevelTextObject->text, StaffMemberDataAsset::GetCareerLevelAsString(CareerLevel::PostDoc));
    EXPECT_TRUE(menu->managementBar->IsActiveSelf());
    // Written straight into the member's settings, so the menu has to be told through
    // UpdateSliders. 0.004 is 0.4 of a hundredth, and the smallest number shown is 1.
    member->StaffSettings()->currentEnergy = 0.004f;
    menu->UpdateSliders(member);
    tw.StepSeconds(1.5);
    EXPECT_EQ(menu->energyNumber->numberText->text, "1") << "0.004 shows as 1";

    // Calls the answer handler directly, without the question before it. No step follows, so the
    // checks below pass only if the handler redraws the menu itself.
    menu->RestResponse_YES();
    EXPECT_TRUE(member->IsUpgrading());
    EXPECT_FALSE(menu->managementBar->IsActiveSelf()) << "redrawn at once";
    EXPECT_TRUE(menu->outOfOfficeInidcator->IsActiveSelf());
    EXPECT_EQ(menu->timeLeftOutOfOfficeText->text, "1");
}

// An empty face can be the selected one; rest, dismissal and courses used to act on nobody.
TEST_F(StaffMenuTest, WithAnEmptyFaceSelectedTheButtonsDoNothing) {
    // Assigned directly and not through SwitchCharacter, so the empty selection is in place
    // whatever that method does with an empty face.
    menu->currentlySelectStaff = menu->staffFaceButtons[2];
    menu->SendStaffToRest();
    menu->DismissStaff();
    menu->OpenCourseSelectMenu();
    // The two answer handlers are called without their questions, so each has to cope with an
    // empty face by itself and cannot lean on the check in its opener.
    menu->RestResponse_YES();
    menu->DimissResponse_YES();
    EXPECT_EQ(Popup(), "");
    EXPECT_FALSE(menu->courseSelectionMenu->IsActiveSelf());
    EXPECT_FALSE(player->IsUpgrading());
    menu->SwitchCharacter(menu->staffFaceButtons[2].Get());
    EXPECT_EQ(menu->CurrentlySelectedStaff(), menu->staffFaceButtons[2].Get()) << "selecting an empty face changes nothing";

    // The counterpart to the checks above: with a real member selected DismissStaff does raise a
    // popup, so the earlier silence came from the empty face.
    menu->SwitchCharacter(menu->staffFaceButtons[0].Get());
    menu->DismissStaff();
    EXPECT_EQ(Popup(), "YOU CANNOT DISMISS YOURSELF!");
}

TEST_F(StaffMenuTest, AConfirmedDismissalRefreshesTheMembersAndSelectsTheFirstFace) {
    Hire("STAFF_LeilaHaddad");
    Hire("STAFF_TomaszWierzba");
    menu->SwitchCharacter(menu->staffFaceButtons[2].Get());
    menu->DismissStaff();
    EXPECT_EQ(Popup(), StaffMenuUI::DISMISS_QUESTION);
    Yes();
    // A dismissal runs as a chain: question, story, dilemma, second story, closing popup.
    // FinishStory asserts that a story is playing and Answer that a question is shown, so these
    // waits must be long enough for each stage to appear.
    tw.StepSeconds(0.8);
    FinishStory();
    Answer(1);
    tw.StepSeconds(0.9);
    FinishStory();
    ClosePopup();
    // The player and the first hire are left. The dismissed member had face 2, which is why that
    // face must now be empty.
    EXPECT_EQ(staff->NumberOfStaffMembers(), 2);
    EXPECT_EQ(menu->CurrentlySelectedStaff(), menu->staffFaceButtons[0].Get());
    EXPECT_EQ(menu->staffFaceButtons[2]->AssociatedStaffMember(), nullptr);
}

TEST_F(StaffMenuTest, ANewLabsStoryPortraitsFindEveryPartTheirClipsMove) {
    // The welcome story's two portraits used to be animated before anyone was put in them.
    EXPECT_EQ(console.Count("has no child at path", Engine::ConsoleEntry::Log), 0u);
}

TEST(StaffMenuNumbers, ExperienceProductivityAndEnergyShowAsWholeHundredths) {
    // The shown number stays within 1 to 100: 0.004 and 0 both come out as 1, 0.5 as 50, and 1.3,
    // which would be 130, as 100.
    EXPECT_FLOAT_EQ(StaffMenuUI::ShownPercent(0.004f), 1.0f);
    EXPECT_FLOAT_EQ(StaffMenuUI::ShownPercent(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(StaffMenuUI::ShownPercent(0.5f), 50.0f);
    EXPECT_FLOAT_EQ(StaffMenuUI::ShownPercent(1.3f), 100.0f);
}

TEST_F(StaffMenuTest, TheCareerOverlayPlaysForARiseAndGivesTheLabBackAfterFiveSeconds) {
    auto* overlay = CareerProgressChangeUI::instance.Get();
    ASSERT_NE(overlay, nullptr);
    overlay->PlayCareerUpgrade();
    tw.Step();
    EXPECT_FALSE(clock->IsPaused()) << "nothing for an undergraduate";
    // PlayCareerUpgrade shows the level the player already has and is not what raises it, so the
    // test sets the level first.
    player->StaffSettings()->careerLevel = CareerLevel::PHDStudent;
    overlay->PlayCareerUpgrade();
    tw.Step(2);
    EXPECT_TRUE(overlay->animator->IsInState("PHD"));
    EXPECT_TRUE(clock->IsPaused());
    // Just past the five seconds. Only the day clock is paused; the world still steps, which lets
    // the overlay run out and release the clock.
    tw.StepSeconds(5.2);
    EXPECT_FALSE(clock->IsPaused());
}

class StaffMenuPictures : public PeopleTest {
protected:
    // Replaces the base SetUp, so the lab is opened once, with pictures on. Without a software
    // renderer Start skips the test.
    void SetUp() override { Start(true); }
    void Save(const std::string& name) { ASSERT_TRUE(Testing::SavePicture(tw.World(), "ui-pictures", name)) << name; }
};

TEST_F(StaffMenuPictures, MembersHiringCoursesAndTheCareerOverlay) {
    Hire("STAFF_SofiaMarchetti");
    Hire("STAFF_KwameAsante");
    Vornel::Lab::NewHamburgerMenu* bar = Bar(tw.World());
    bar->OpenLabMemberScreen();
    tw.StepSeconds(1.0);
    menu->SwitchCharacter(menu->staffFaceButtons[1].Get());
    tw.StepSeconds(1.0);
    Save("staff_menu_members.png");

    menu->OpenCourseSelectMenu();
    tw.StepSeconds(0.3);
    Save("staff_menu_courses.png");
    menu->CloseCourseSelectMenu();

    // The overlay at the end plays nothing for an undergraduate, so the level has to be raised
    // before then.
    player->StaffSettings()->careerLevel = CareerLevel::PHDStudent;
    hiring->IncrementStaffMemberSlots();
    ASSERT_TRUE(hiring->PurchaseCollaborationAdvertisement());
    menu->popupMenu->TabTwoPressed();
    tw.StepSeconds(0.6);
    Save("staff_menu_hiring.png");

    // Closed first, so the last picture shows the overlay without the member menu under it.
    bar->CloseCurrentMenu();
    tw.StepSeconds(0.6);
    CareerProgressChangeUI::instance->PlayCareerUpgrade();
    tw.StepSeconds(0.8);
    Save("career_overlay.png");
}

}  // namespace
