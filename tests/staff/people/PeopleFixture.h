/*
 * Opens a seeded lab for the staff tests and gives them short helpers to drive it. SetUp runs
 * Start, which builds the scene in tw, caches its managers as plain pointers and sets the grant to
 * 2000. A test then hires, taps, answers popups or finishes stories, and helpers such as Hire and
 * Yes step the world so that the effect has landed before the next check. The cached pointers are
 * not owned here; they point at objects reached through the singletons of the lab that Start
 * opened.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "foundation/util/ListExtension.h"
#include "lab/clock/DaySimulator.h"
#include "lab/variables/SharedVariablesManager.h"
#include "gameui/AreYouSurePopup.h"
#include "gameui/VornelPopupManager.h"
#include "presentation/popups/PopupManager.h"
#include "progression/achievements/AchivementManager.h"
#include "progression/dilemmas/DilemmaManager.h"
#include "progression/dilemmas/DilemmaSelectionObject.h"
#include "progression/dilemmas/DilemmaUIController.h"
#include "progression/story/StoryManager.h"
#include "shell/scenes/SceneNames.h"
#include "staff/courses/StaffUpgradeBase.h"
#include "staff/courses/StaffUpgradeManager.h"
#include "staff/hiring/SavedStaffCollaborationManager.h"
#include "staff/hiring/StaffCollaborationManager.h"
#include "staff/roster/PlayerStaffMember.h"
#include "staff/roster/SavedStaffMember.h"
#include "staff/roster/StaffManager.h"
#include "staff/roster/StaffMember.h"
#include "staff/roster/StaffMemberDataAsset.h"
#include "staff/ui/StaffMemberUIButton.h"
#include "staff/ui/StaffMenuUI.h"
#include "support/ConsoleCapture.h"
#include "support/LabOpening.h"
#include "support/Pictures.h"
#include "support/TestWorld.h"

namespace PeopleTesting {

using namespace Vornel::Staff;

inline StaffMemberDataAsset* Def(const std::string& name) {
    return Engine::Assets::Load<StaffMemberDataAsset>(StaffMemberDataAsset::DATA_LOCATION + name);
}

// The lab scene as the game builds it, past its welcome story, with grant to spend.
class PeopleTest : public ::testing::Test {
protected:
    void SetUp() override { Start(false); }

    // The skip and the assertions return from Start alone, so SetUp calls it last and has nothing
    // left to run afterwards. Google Test then leaves out the test body, which may therefore use
    // the cached pointers without checking them.
    void Start(bool pictures) {
        // The same offers and rolls every run.
        const Testing::LabOpened opened = Testing::OpenTheSeededLab(tw, 3, pictures);
        // Tested ahead of the assertion below, so a machine that cannot draw reports a skip and
        // not a failure.
        if (opened == Testing::LabOpened::NoRenderer) GTEST_SKIP() << "no software renderer";
        ASSERT_EQ(opened, Testing::LabOpened::Yes);
        hiring = StaffCollaborationManager::instance.Get();
        courses = StaffUpgradeManager::instance.Get();
        staff = StaffManager::instance.Get();
        menu = StaffMenuUI::instance.Get();
        clock = Vornel::DaySimulator::instance.Get();
        ASSERT_TRUE(hiring && courses && staff && menu && clock);
        player = staff->userStaffMember.Get();
        grant = Vornel::SharedVariablesManager::instance->CurrentGrant();
        reputation = Vornel::SharedVariablesManager::instance->LabReputation();
        grant->Value(2000.0f);
    }

    // Finds the member through its definition once two steps have passed, since ForceAddStaff's
    // own result is not used.
    StaffMember* Hire(const std::string& name) {
        hiring->ForceAddStaff(Def(name));
        tw.Step(2);
        return StaffManager::GetStaffMemberFromSettings(Def(name));
    }
    StaffUpgradeBase* Course(const std::string& name) {
        return Engine::Assets::Load<StaffUpgradeBase>(StaffUpgradeBase::DATA_LOCATION + "/" + name);
    }
    // The text of the popup on screen; empty when none is up.
    std::string Popup() const {
        // Exist comes first because instance is dereferenced right after it. A popup without a
        // text object also gives an empty string, so an empty result alone does not prove that the
        // screen is clear.
        if (!Qev::UI::PopupManager::Exist() || !Qev::UI::PopupManager::instance->isPopupActive()) return {};
        const auto* popup = Vornel::UI::VornelPopupManager::instance->areYouSure.Get();
        return popup != nullptr && popup->poptext ? popup->poptext->text : std::string();
    }
    void ClosePopup() {
        if (auto* popup = Vornel::UI::VornelPopupManager::instance->areYouSure.Get()) popup->ClosePopup();
        tw.StepSeconds(0.6);
    }
    void Yes() {
        // Unlike ClosePopup, this needs the popup to be there: areYouSure is used without a null
        // check.
        Vornel::UI::VornelPopupManager::instance->areYouSure->YesSelected();
        tw.StepSeconds(0.6);
    }
    void FinishStory() {
        // A failed assertion ends only this helper; the test that called it carries on.
        ASSERT_TRUE(Vornel::Story::StoryManager::instance->IsStoryBeingPlayed());
        Vornel::Story::StoryManager::instance->CallTheFinishOnCurrentStory({});
        tw.StepSeconds(1.2);
    }
    // Answers the dilemma on screen.
    void Answer(int number) {
        auto* screen = Vornel::Dilemmas::DilemmaManager::instance->DilemmaParameters()->dilemmaController.Get();
        ASSERT_TRUE(screen->IsQuestionShown());
        // Hidden choices are passed over, so a number on an inactive button cannot be picked. The
        // first match ends the search, and falling out of the loop means no visible choice had
        // that number.
        for (const auto& answer : screen->selectionObjects)
            if (answer && answer->GetNode().IsActiveInHierarchy() && answer->choiceNumber == number) {
                answer->SelectThisChoice();
                return;
            }
        FAIL() << "no answer " << number;
    }
    // Splits an absolute time into whole days and the fraction of a day: 3.25 gives daysPassed 3
    // and currentTime 0.25. The event is raised by hand, so its listeners run at once without the
    // world being stepped.
    void TickAt(float now) {
        clock->daysPassed = static_cast<int>(now);
        clock->currentTime = now - static_cast<float>(clock->daysPassed);
        clock->onUpdateTime.Raise();
    }
    float Count(Vornel::Achivements::AchivementDataAssetEnum key) {
        auto records = Vornel::Achivements::AchivementManager::instance->GetAllAchivements(key);
        // -1 means there is no record at all, which keeps it apart from a record that stands at 0.
        return records.empty() ? -1.0f : records[0]->CurrentValue();
    }
    static glm::vec2 Centre(const Engine::Node& node) {
        const auto corners = Engine::RectTransform::Of(const_cast<Engine::Node&>(node)).GetWorldCorners();
        // Averages two opposite corners: (10, 20) and (30, 60) give (20, 40). The result is turned
        // into a window point because that is what Tap is given.
        return Engine::Input::ToWindowPoint((glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f);
    }
    void TapOn(const Engine::Node& node, double settle = 0.5) {
        tw.Tap(Centre(node));
        tw.StepSeconds(settle);
    }

    // Declared before tw, so it is built first and destroyed last, and is in place for the whole
    // life of the world.
    Testing::ConsoleCapture console{};
    Testing::TestWorld tw{};
    StaffCollaborationManager* hiring = nullptr;
    StaffUpgradeManager* courses = nullptr;
    StaffManager* staff = nullptr;
    StaffMenuUI* menu = nullptr;
    Vornel::DaySimulator* clock = nullptr;
    PlayerStaffMember* player = nullptr;
    Qev::Variables::FloatVariable* grant = nullptr;
    Qev::Variables::FloatVariable* reputation = nullptr;
};

}  // namespace PeopleTesting
