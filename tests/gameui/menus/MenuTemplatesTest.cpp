/*
 * Builds the lab's menus from their templates and drives them by direct calls, button presses and
 * screen taps. A fixture first makes the day clock, then puts a menu in the canvas's menu layer
 * and steps one frame, after which the menu is closed and ready to open. Tests let game time run
 * where an animation has to end, then read active flags, texts and the clock's pause, which stands
 * for the grey background. The staff tests add a manager and a roster before they ask the picker
 * for a person.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/data/Assets.h"
#include "lab/clock/DaySimulator.h"
#include "lab/farm/BaseCellData.h"
#include "lab/freezer/Freezer.h"
#include "gameui/BGFadeMangager.h"
#include "gameui/GameUiFixture.h"
#include "lab/farm/ui/CellSelectUI.h"
#include "gameui/menus/InformationGlossary.h"
#include "gameui/menus/MenuTemplates.h"
#include "staff/ui/StaffSelectUI.h"
#include "gameui/menus/SupplierUIMenu.h"
#include "staff/courses/StaffSentHomeUpgrade.h"
#include "staff/roster/SavedStaffMember.h"
#include "staff/roster/StaffManager.h"
#include "staff/roster/StaffMember.h"
#include "staff/roster/StaffMemberDataAsset.h"
#include "support/ConsoleCapture.h"

namespace {

using Vornel::UI::CellSelectUI;
using Vornel::UI::InformationGlossary;
using Vornel::UI::MenuTemplates;
using Vornel::UI::PopUpMenuEditorController;
using Vornel::UI::StaffSelectUI;

// The lab's menus as its scene makes them: in the UI canvas's menu layer, over the grey fade.
class Menus : public GameUiTesting::GameUiTest {
protected:
    // The clock has to exist before a menu opens, because Greyed reads its pause and opening a
    // menu is expected to set it. The step gives it a first frame.
    Menus() {
        clock = World().CreateNode("Clock")->AddComponentWith<Vornel::DaySimulator>([](Vornel::DaySimulator& d) {
            d.doNotDestoryOnLoad = false;
        });
        Step();
    }

    // Gives back null when the template yields no node, so a test can stop at an ASSERT. After the
    // step the menu has already closed itself, so a test must open it before looking at what it
    // shows.
    template <class T>
    T* Make(const char* name) {
        Engine::Node* node = World().Instantiate(name, ui->FindChild(Vornel::UI::GameUiTemplates::kMenuLayer));
        Step();
        return node != nullptr ? node->GetComponent<T>() : nullptr;
    }

    // Reads the pause instead of the fade's picture: opening greys and pauses together, so the one
    // tells of the other without drawing anything.
    bool Greyed() const { return clock->IsPaused(); }

    // Collects console messages from before the clock is made, so a test can count the errors a
    // menu reports.
    Testing::ConsoleCapture console{};
    Vornel::DaySimulator* clock = nullptr;
};

TEST_F(Menus, OpeningGreysAndPausesClosingFadesBackUnlessAnotherMenuOpens) {
    auto* menu = Make<Vornel::UI::SupplierUIMenu>(MenuTemplates::kSupplierUIMenu);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->GetNode().IsActiveSelf()) << "built shown, closed before its first frame";

    struct Case {
        bool force, fadeBackground, isOpeningNewMenu;
        bool greyAfter;
    };
    // In order: an ordinary close, which clears the grey; a switch to another menu, which leaves
    // it for the next one; and a forced close, which clears it and skips the animation.
    for (const Case c : {Case{false, true, false, false}, Case{false, false, true, true}, Case{true, true, false, false}}) {
        SCOPED_TRACE(::testing::Message() << c.force << c.fadeBackground << c.isOpeningNewMenu);
        menu->OpenMenu();
        EXPECT_TRUE(Greyed());
        EXPECT_TRUE(menu->hiddenCloseButton->GetNode().IsActiveSelf());
        StepSeconds(0.5);
        menu->CloseMenu(c.force, c.fadeBackground, c.isOpeningNewMenu);
        EXPECT_EQ(Greyed(), c.greyAfter);
        // Checked before time moves on. An unforced close leaves the node active while its clip
        // plays, and the half second below lets the clip reach its end.
        EXPECT_EQ(menu->GetNode().IsActiveSelf(), !c.force) << "a forced close is at once, the others animate";
        StepSeconds(0.5);
        EXPECT_FALSE(menu->GetNode().IsActiveSelf()) << "the close clip hides the menu at its end";
        // The second case leaves the screen grey on purpose. Without this the next round would
        // start grey, and its check after OpenMenu would pass even if opening did nothing.
        Vornel::UI::BGFadeMangager::instance->FadeToClear();
    }
}

TEST_F(Menus, ATapOffThePanelClosesTheMenuAndOneOnItDoesNot) {
    auto* menu = Make<InformationGlossary>(MenuTemplates::kInformationGlossary);
    ASSERT_NE(menu, nullptr);
    menu->OpenMenu();
    StepSeconds(0.5);
    Tap({540.0f, 960.0f});
    // Time has to pass before the check: a tap that wrongly closed the menu would start the close
    // clip, and the node would still be active in the same frame.
    StepSeconds(0.5);
    EXPECT_TRUE(menu->GetNode().IsActiveSelf()) << "a tap on the panel";
    // Same x as the tap before and another height, so only the place relative to the panel
    // differs.
    Tap({540.0f, 40.0f});
    StepSeconds(0.5);
    EXPECT_FALSE(menu->GetNode().IsActiveSelf());
    EXPECT_FALSE(Greyed());
}

TEST_F(Menus, TabsShowTheirPageAndMoveTheHighlight) {
    auto* menu = Make<Vornel::UI::SupplierUIMenu>(MenuTemplates::kSupplierUIMenu);
    menu->OpenMenu();
    StepSeconds(0.5);
    auto* tabTwo = menu->tab_2->GetComponent<Engine::Button>();
    // A tap at the tab's centre goes through the screen's input, so it also shows that nothing
    // lies over the tab. The later switch back calls the menu directly.
    Tap(CentreOf(*menu->tab_2->GetComponent<Engine::RectTransform>()));
    EXPECT_FALSE(menu->page_1->IsActiveSelf());
    EXPECT_TRUE(menu->page_2->IsActiveSelf());
    // Only x is compared, within one pixel, since the highlight moves sideways from tab to tab.
    EXPECT_NEAR(CentreOf(*menu->bg_Highlights->GetComponent<Engine::RectTransform>()).x,
                CentreOf(*menu->tab_2->GetComponent<Engine::RectTransform>()).x, 1.0f);
    menu->TabTwoInteractable(false);
    EXPECT_FALSE(tabTwo->IsInteractable());
    menu->TabOnePressed();
    EXPECT_TRUE(menu->page_1->IsActiveSelf());
}

TEST_F(Menus, AMenuWithoutACloseClipStillGoesOnClose) {
    auto* menu = Make<InformationGlossary>(MenuTemplates::kInformationGlossary);
    // A controller that can open but has no close state.
    auto* openOnly = Engine::Assets::Create<Engine::AnimatorController>("OpenOnly");
    openOnly->states.resize(1);
    openOnly->states[0].name = "Idle";
    // The controller is filled in code, so the call that follows a read is made by hand, after the
    // states are in place and before the animator gets it.
    openOnly->OnAfterRead();
    menu->GetNode().GetComponent<Engine::Animator>()->SetController(openOnly);
    menu->OpenMenu();
    // No time passes between the close and the check: with no clip to hide the node at its end,
    // CloseMenu has to do it itself.
    menu->CloseMenu();
    EXPECT_FALSE(menu->GetNode().IsActiveSelf());
}

TEST_F(Menus, TheGlossaryOpensOnItsFirstTermWhichCannotBePressed) {
    auto* glossary = Make<InformationGlossary>(MenuTemplates::kInformationGlossary);
    ASSERT_FALSE(glossary->informationGlossaryItems.empty()) << "the lab's glossary content";
    glossary->OpenMenu();
    Step();
    // Stops the test before the indexing below if the buttons and terms do not match one to one.
    // The test also presses the second title, so the content needs at least two terms.
    ASSERT_EQ(glossary->titleButtons.size(), glossary->informationGlossaryItems.size());
    EXPECT_EQ(glossary->titleText->text, glossary->informationGlossaryItems[0]->ItemName());
    EXPECT_EQ(glossary->descriptionText->text, glossary->informationGlossaryItems[0]->ItemDescription());
    EXPECT_FALSE(glossary->titleButtons[0]->IsInteractable());
    glossary->titleButtons[1]->Press();
    EXPECT_EQ(glossary->titleText->text, glossary->informationGlossaryItems[1]->ItemName());
    // The lock moves with the choice: the shown term's button is off and the one shown before can
    // be pressed again.
    EXPECT_TRUE(glossary->titleButtons[0]->IsInteractable());
    EXPECT_FALSE(glossary->titleButtons[1]->IsInteractable());

    glossary->informationGlossaryItems.clear();
    // Clearing the list does not touch the buttons made from it. They are built again from the
    // empty list here, and the step comes before opening so the change has taken hold.
    glossary->InitializeInformationGlossary();
    Step();
    glossary->OpenMenu();
    EXPECT_TRUE(glossary->titleButtons.empty()) << "an empty glossary opens on the empty page";
}

// The differentiation asks for a type with this picker, and then for a member with the next one:
// the pick closes first, so the second menu greys the screen again.
TEST_F(Menus, TheCellPickerFillsItsEntriesInOrderThenClosesBeforeItsAction) {
    auto* picker = Make<CellSelectUI>(MenuTemplates::kCellSelectUI);
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->cellTypes.size(), 6u) << "every type a stem cell can become";
    ASSERT_EQ(picker->cellSelections.size(), 6u);
    // Four types for six entries: entries 0 to 3 show and 4 and 5 must be hidden, not left with
    // old content.
    picker->cellTypes.resize(4);
    std::vector<std::string> calls;
    // The grey is read inside the callback, so the recorded text proves the order of closing and
    // acting, not just that both happened.
    picker->PickCell([&] { calls.push_back(std::string("picked, grey ") + (Greyed() ? "yes" : "no")); });
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(picker->cellSelections[i]->GetNode().IsActiveSelf(), i < 4);
    }
    EXPECT_EQ(picker->cellSelections[0]->cellNameText->text, "BLOOD");
    EXPECT_EQ(picker->cellSelections[3]->cellNameText->text, "LIVER");
    picker->cellSelections[2]->CellTypeButton()->Press();
    EXPECT_EQ(picker->SelectedCellType(), picker->cellTypes[2].Get());
    EXPECT_EQ(calls, std::vector<std::string>{"picked, grey no"});

    // More types than entries: the first ones, in the entries' order.
    picker->cellTypes = std::vector<Engine::Ref<Vornel::Farm::BaseCellData>>(8, picker->cellTypes[1]);
    // Eight types for six entries: the first six fill them and the last two get no entry. The
    // types are all copies of the one named EYE, so every entry must read that.
    picker->PickCell();
    for (const auto& entry : picker->cellSelections) EXPECT_EQ(entry->cellNameText->text, "EYE");
}

TEST_F(Menus, TheCellPickerCountsWhatIsInTheFreezer) {
    auto* freezer = World().CreateNode("Freezer")->AddComponentWith<Vornel::Shared::Freezer>([](Vornel::Shared::Freezer& f) {
        f.doNotDestoryOnLoad = false;
    });
    Step();
    auto* picker = Make<CellSelectUI>(MenuTemplates::kCellSelectUI);
    // Stocks one type out of the list. The second entry then has no record in the freezer at all,
    // which has to read as 0 and not as blank.
    freezer->AddToFreezer(picker->cellTypes[0].Get(), 12);
    picker->PickCell();
    StepSeconds(1.0);
    EXPECT_EQ(picker->cellSelections[0]->cellCountText->numberText->text, "12");
    EXPECT_EQ(picker->cellSelections[1]->cellCountText->numberText->text, "0") << "a type never frozen counts 0";
}

class StaffPicker : public Menus {
protected:
    StaffPicker() {
        // The manager comes before the picker, so the picker finds it from its first frame on.
        manager = World().CreateNode("Staff")->AddComponentWith<Vornel::Staff::StaffManager>(
            [](Vornel::Staff::StaffManager& m) { m.doNotDestoryOnLoad = false; });
        picker = Make<StaffSelectUI>(MenuTemplates::kStaffSelectUI);
    }

    // An employed person with a lab character, in roster order.
    Vornel::Staff::StaffMember* Employ(const std::string& forename, float experience, bool away = false) {
        auto* definition = Member(forename);
        records.push_back(std::make_unique<Vornel::Staff::SavedStaffMember>(definition));
        records.back()->currentExperience = experience;
        manager->employedStaffMembers.push_back(records.back().get());
        auto* member = World().CreateNode(forename)->AddComponent<Vornel::Staff::StaffMember>();
        member->staffMember = records.back().get();
        // Being sent home is what makes somebody away here. The person stays in both lists, so the
        // picker has to filter them out itself.
        if (away) member->currentStaffUpgrade = Engine::Assets::Create<Vornel::Staff::StaffSentHomeUpgrade>(forename + "Away");
        manager->labStaffMembers.emplace_back(member);
        Step();
        return member;
    }

    // Joins name and experience of the active rows in row order, so one comparison checks the
    // order, the texts and which rows are hidden.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const auto& row : picker->staffMemberSelections)
            if (row->GetNode().IsActiveSelf()) names.push_back(row->forenameText->text + " " + row->experienceText->text);
        return names;
    }

    Vornel::Staff::StaffManager* manager = nullptr;
    StaffSelectUI* picker = nullptr;
    // Owns the records that the manager and the characters point to. They have to stay here for as
    // long as the picker may read them.
    std::vector<std::unique_ptr<Vornel::Staff::SavedStaffMember>> records{};
};

TEST_F(StaffPicker, ShowsWhoIsInTheLabInRosterOrderAndActsBeforeItCloses) {
    // The shown number stays within 1 and 100: 0.004 would be 0.4 percent and shows 1, 0.62 shows
    // 62, and 1.7 would be 170 and shows 100.
    Employ("Robin", 0.004f);
    Employ("Ingrid", 0.62f);
    Employ("Tomas", 0.5f, true);
    Employ("Ada", 1.7f);
    std::vector<std::string> calls;
    picker->PickStaff([&] { calls.push_back(std::string("picked, open ") + (picker->GetNode().IsActiveSelf() ? "yes" : "no")); });
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Robin 1", "Ingrid 62", "Ada 100"})) << "away members are not offered";
    EXPECT_FALSE(picker->noStaffMembersObject->IsActiveSelf());
    // Row 1 is Ingrid and so is record 1, because the away member comes later. Row 2 would be Ada,
    // who is record 3.
    picker->staffMemberSelections[1]->SelectButton()->Press();
    ASSERT_NE(picker->SelectedStaffMember(), nullptr);
    EXPECT_EQ(picker->SelectedStaffMember()->StaffSettings(), records[1].get());
    // The reverse of the cell picker: here the action runs while the menu is still open, and the
    // close comes after it.
    EXPECT_EQ(calls, std::vector<std::string>{"picked, open yes"});
    EXPECT_FALSE(Greyed()) << "and then it closes";
}

TEST_F(StaffPicker, WithNobodyToPickOnlyTheNoteShows) {
    // The roster is not empty, its one member is away, so the note must depend on who can be
    // picked and not on who is employed.
    Employ("Tomas", 0.5f, true);
    picker->PickStaff();
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(picker->noStaffMembersObject->IsActiveSelf());
}

TEST_F(StaffPicker, MoreMembersThanRowsShowsTheFirstAndSaysSo) {
    for (int i = 0; i < MenuTemplates::kStaffRows + 2; ++i) Employ("Member" + std::to_string(i), 0.3f);
    picker->PickStaff();
    EXPECT_EQ(Shown().size(), static_cast<std::size_t>(MenuTemplates::kStaffRows));
    EXPECT_EQ(Shown().front(), "Member0 30");
    // Two members too many give one error, so the picker reports once for a filling and not once
    // for each person left out.
    EXPECT_EQ(console.Count("Attempting to add more staff members than there is room for", Engine::ConsoleEntry::Error), 1u);
}

}  // namespace
