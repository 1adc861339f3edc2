/*
 * Opens the seeded lab scene and gives the project tests one set of helpers for driving it by taps
 * and reading what came of them. Start must run first: it opens the lab and then fills the shared
 * pointers that the helpers use. A tap goes to the place where an element stands at that moment,
 * and the world then runs on so that the effect can play out. Progress is made through the game's
 * own triggers, shared variables and freezer instead of by writing to the counters.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/util/ListExtension.h"
#include "lab/actions/GeneratedActionManager.h"
#include "lab/clock/DaySimulator.h"
#include "lab/freezer/Freezer.h"
#include "lab/variables/SharedVariablesManager.h"
#include "gameui/AreYouSurePopup.h"
#include "gameui/BGFadeMangager.h"
#include "gameui/GameUiKit.h"
#include "gameui/Theme.h"
#include "gameui/VornelPopupManager.h"
#include "progression/projects_ui/QuestSelection.h"
#include "progression/projects_ui/ResearchProjectUI.h"
#include "progression/projects_ui/ResearchRequiermentsBox.h"
#include "progression/projects_ui/ResearchRewardPopUpUI.h"
#include "progression/quests/ActiveQuestManager.h"
#include "progression/quests/QuestManager.h"
#include "shell/scenes/SceneNames.h"
#include "support/ConsoleCapture.h"
#include "support/LabOpening.h"
#include "support/Pictures.h"
#include "support/TestWorld.h"

namespace ProjectScreenTests {

using Vornel::Lab::ResearchProjects::ResearchProjectCardUI;
using Vornel::Lab::ResearchProjects::ResearchProjectUI;
using Vornel::Quests::ActiveQuest;
using Vornel::Quests::BaseQuestData;
using Vornel::Quests::QuestManager;
using Vornel::Quests::ResearchRewardPopUpUI;
using Vornel::UI::QuestSelection;
using Vornel::UI::ResearchRequiermentsBox;

// The lab scene as the game builds it, on a 1080 x 1920 screen, with our projects. Pictures are
// drawn in software and written under the build folder (or VORNEL_PICTURE_DIR).
class ProjectScreens : public ::testing::Test {
protected:
    // A derived fixture that wants pictures calls Start(true) in its own SetUp in place of this
    // one.
    void SetUp() override { Start(false); }

    void Start(bool pictures) {
        // The same offers and rolls every run.
        const Testing::LabOpened opened = Testing::OpenTheSeededLab(tw, 11, pictures);
        // The skip and the assertions below return from Start alone, so a SetUp with more to do
        // after Start has to check how it ended.
        if (opened == Testing::LabOpened::NoRenderer) GTEST_SKIP() << "no software renderer";
        ASSERT_EQ(opened, Testing::LabOpened::Yes);
        ASSERT_TRUE(QuestManager::Exist());
        quests = QuestManager::instance.Get();
        menu = ResearchProjectUI::Current();
        ASSERT_NE(menu, nullptr);
        tabs = tw.World().FindObjectOfType<QuestSelection>(true);
        box = tw.World().FindObjectOfType<ResearchRequiermentsBox>(true);
        popup = tw.World().FindObjectOfType<ResearchRewardPopUpUI>(true);
        ASSERT_NE(tabs, nullptr);
        ASSERT_NE(box, nullptr);
        ASSERT_NE(popup, nullptr);
    }

    // The middle of an element in window pixels, as a player's finger would find it.
    static glm::vec2 Centre(const Engine::Node& node) {
        const auto corners = Engine::RectTransform::Of(const_cast<Engine::Node&>(node)).GetWorldCorners();
        // Corners 0 and 2 are taken as diagonal opposites, so their average is the centre: (100,
        // 200) and (300, 260) give (200, 230).
        const glm::vec2 middle = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
        return Engine::Input::ToWindowPoint(middle);
    }
    void TapOn(const Engine::Node& node, double settle = 0.6) {
        // The position is read now, so an element that is still sliding must be given time to
        // arrive before it is tapped.
        tw.Tap(Centre(node));
        tw.StepSeconds(settle);
    }
    Engine::Node& Find(const std::string& path) {
        Engine::Node* node = tw.World().Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }
    // The path starts at the menu's own node, whereas Find searches from the world.
    Engine::Node& MenuPart(const std::string& path) { return *menu->GetNode().Find(path); }
    // This is the manager's own list and not a copy, so a reference to an element lasts only until
    // a project is added or removed.
    std::vector<ActiveQuest>& Running() { return *quests->ActiveResearchQuests(); }
    void Raise(const std::string& action, float amount) {
        Vornel::GeneratedActionManager::instance->SendTrigger(action, amount);
    }
    // Moves every goal of the first running project to that share of its goal, as play would.
    void Advance(float share) {
        // At least one project must be running, as at(0) throws on an empty list.
        for (auto& record : Running().at(0).RequirementProgressions()) {
            const Vornel::Quests::QuestRequirement& counter = record.Requirement();
            const auto* goal = counter.Requirement();
            // Only the missing part is sent: with a goal of 20, a share of 0.4 and 3 already done,
            // 8 - 3 = 5. Calling again with a larger share therefore tops up and does not count
            // twice.
            const float wanted = counter.Goal() * share - counter.CurrentValue();
            // The trigger's name is the action's name without its first three characters.
            if (goal->QuestAction() != nullptr && wanted > 0.0f) Raise(goal->QuestAction()->GetName().substr(3), wanted);
            // A shared variable is set outright and not added to, so this can also lower it: a
            // goal of 50 at share 0.4 sets 20 whatever it held.
            if (goal->SharedVar() != nullptr) goal->SharedVar()->Value(counter.Goal() * share);
            // The freezer takes whole numbers, so a wanted 7.5 adds 7.
            if (goal->CellGoal() != nullptr && wanted > 0.0f)
                Vornel::Shared::Freezer::instance->AddToFreezer(goal->CellGoal(), static_cast<int>(wanted));
        }
    }
    // Accepts the project on that offer card: the tap on the card, ACCEPT, and YES.
    void AcceptOffer(int card) {
        // Cards count from 0. The menu is left open afterwards, so a test that goes on in the lab
        // closes it first.
        menu->OpenMenu();
        tw.StepSeconds(0.5);
        TapOn(MenuPart("Panel/Body/OfferedPage/Card" + std::to_string(card)), 1.5);
        TapOn(MenuPart("Panel/Body/OfferedPage/Details/Information/Buttons/Accept"));
        TapOn(Vornel::UI::VornelPopupManager::instance->areYouSure->yesButton->GetNode());
    }

    void Save(const std::string& name) { ASSERT_TRUE(Testing::SavePicture(tw.World(), "ui-pictures", name)) << name; }

    // Declared before the world, so it is built first and destroyed last, and is there for the
    // world's whole life.
    Testing::ConsoleCapture console{};
    Testing::TestWorld tw{};
    // Start fills these; the fixture does not own them, and they are not refreshed if the world is
    // restarted.
    QuestManager* quests = nullptr;
    ResearchProjectUI* menu = nullptr;
    QuestSelection* tabs = nullptr;
    ResearchRequiermentsBox* box = nullptr;
    ResearchRewardPopUpUI* popup = nullptr;
};

}  // namespace ProjectScreenTests
