// The whole tutorial of a new lab, played by nobody (its waits for the player pass by themselves):
// the steps come in their order, and a game closed at any step and opened again starts that step
// over with exactly the lasting effects of the steps before it applied again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/UnattendedRun.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "gameui/drag/DishActionUI.h"
#include "lab/clock/DaySimulator.h"
#include "lab/equipment/EquipmentManager.h"
#include "lab/stations/FeedingLabStation.h"
#include "lab/stations/LabStationManager.h"
#include "lab/stations/StaffRoomStation.h"
#include "lab/stations/StemCellStation.h"
#include "staff/placement/DragAndDropStaffMember.h"
#include "staff/roster/PlayerStaffMember.h"
#include "staff/roster/StaffManager.h"
#include "lab/farm/ui/CultureDishSwapManager.h"
#include "lab/variables/SharedVariablesManager.h"
#include "shell/scenes/SceneNames.h"
#include "staff/hiring/StaffCollaborationManager.h"
#include "support/ConsoleCapture.h"
#include "support/LabOpening.h"
#include "support/TestWorld.h"
#include "tutorial/SavedTutorialManager.h"
#include "tutorial/TutorialManager.h"

namespace {

using Vornel::Tutorial::TutorialManager;

// The last step, which opens the full game, ends the tutorial as it starts.
const std::vector<std::string> kChain = {
    "TUT_WelcomeToLabState",         "TUT_DragAndDropState", "TUT_IntroduceCultureDishUI",
    "TUT_ShowingFeedingStation",     "TUT_IntroduceResearchProjects", "TUT_EndOfFirstDay",
    "TUT_StartOfSecondDay",          "TUT_IntroduceSecondStaffMemeber", "TUT_UnlockingEquipment",
};

int IndexOf(const std::string& step) {
    for (std::size_t i = 0; i < kChain.size(); ++i)
        if (kChain[i] == step) return static_cast<int>(i);
    return -1;
}

class TutorialChain : public ::testing::Test {
protected:
    void LoadTheLab() {
        Testing::UsePhoneScreen(tw);
        Engine::UnattendedRun::Mark(tw.World());
        ASSERT_TRUE(tw.World().LoadScene(Vornel::SceneNames::kLab));
        tw.Step();
    }
    static std::string Current() {
        if (!TutorialManager::Exist() || TutorialManager::instance->IsMainTutorialComplete()) return "complete";
        const auto* step = TutorialManager::instance->currentTutorialState.Get();
        return step != nullptr ? step->GetName() : "none";
    }
    static float Grant() { return Vornel::SharedVariablesManager::instance->CurrentGrant()->Value(); }
    static int Collaborators() {
        return static_cast<int>(Vornel::Staff::StaffCollaborationManager::instance->CollaborationStaff().size());
    }
    static bool FeedingOpen() { return Vornel::Farm::CultureDishSwapManager::instance->feedButton->IsUnlocked(); }
    static bool FreezingOpen() { return Vornel::Farm::CultureDishSwapManager::instance->freezeButton->IsUnlocked(); }
    static int DaysPassed() { return Vornel::DaySimulator::instance->DaysPassed(); }

    Testing::ConsoleCapture console{};
    Testing::TestWorld tw{};
};

TEST_F(TutorialChain, EveryStepComesInTurnAndAReloadAtAnyOfThemStartsItOverWithTheEarlierEffects) {
    LoadTheLab();
    std::vector<std::string> seen{};
    int reloads = 0;
    // Game seconds; the whole tutorial takes well under this.
    for (int second = 0; second < 2400 && Current() != "complete"; ++second) {
        tw.StepSeconds(0.25);
        const std::string step = Current();
        if (step == "complete" || (!seen.empty() && seen.back() == step)) continue;
        seen.push_back(step);
        const int at = IndexOf(step);
        ASSERT_GE(at, 0) << step << " is not a step of the chain";

        // Closed here and opened again.
        const float grantBefore = Grant();
        const int collaboratorsBefore = Collaborators();
        const int indexBefore = TutorialManager::instance->SavedRecord()->currentTutorialState;
        tw.World().SendAppQuit();
        tw.Restart();
        LoadTheLab();
        ++reloads;
        ASSERT_EQ(Current(), step) << "the saved step starts over";
        EXPECT_EQ(TutorialManager::instance->SavedRecord()->currentTutorialState, indexBefore);
        const int dish = IndexOf("TUT_IntroduceCultureDishUI"), research = IndexOf("TUT_IntroduceResearchProjects");
        const int firstNight = IndexOf("TUT_EndOfFirstDay"), secondDay = IndexOf("TUT_StartOfSecondDay");
        EXPECT_EQ(FeedingOpen(), at > dish) << step;
        EXPECT_EQ(FreezingOpen(), at > research) << step;
        if (at == firstNight) {
            EXPECT_EQ(DaysPassed(), 0) << "the first night has not come yet";
        }
        if (at > firstNight) {
            EXPECT_GE(DaysPassed(), 1) << step;
        }
        if (at == secondDay) {
            EXPECT_EQ(Collaborators(), 0) << "the second day meets the collaborator again";
        }
        if (at > secondDay) {
            EXPECT_EQ(Collaborators(), 1) << step << ": hired once, never twice";
            EXPECT_EQ(collaboratorsBefore, 1);
            EXPECT_FLOAT_EQ(Grant(), grantBefore + 50.0f) << step << ": the second day's grant is given at every load";
        }
    }
    EXPECT_EQ(Current(), "complete");
    std::vector<std::string> expected(kChain.begin(), kChain.end());
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(reloads, static_cast<int>(kChain.size()));
    EXPECT_EQ(TutorialManager::instance->SavedRecord()->currentTutorialState, -1);
    EXPECT_TRUE(Vornel::DaySimulator::instance->CanSkipDay());
    EXPECT_FALSE(Vornel::DaySimulator::instance->IsPaused());
}

// The player already at the station a step asks for (put there in a reload, or quicker than the
// step's story): the step sees it when it starts listening and goes on.
TEST_F(TutorialChain, AStepWhoseStationIsAlreadyWorkedGoesOn) {
    using Vornel::Lab::Station::BaseLabStation;
    using Vornel::Lab::Station::LabStationManager;
    using Vornel::Lab::Equipment::EquipmentManager;
    struct Case {
        const char* step;
        BaseLabStation* (*station)();
        const char* after;
        // The station is there to be worked: the staff room once bought.
        bool (*ready)();
    };
    auto always = [] { return true; };
    const Case cases[] = {
        {"TUT_ShowingFeedingStation", [] { return static_cast<BaseLabStation*>(LabStationManager::instance->MediumLabStation()); },
         "TUT_IntroduceResearchProjects", always},
        {"TUT_IntroduceResearchProjects",
         [] { return static_cast<BaseLabStation*>(LabStationManager::instance->StemCellStation()); }, "TUT_EndOfFirstDay",
         always},
        {"TUT_UnlockingEquipment", [] { return static_cast<BaseLabStation*>(LabStationManager::instance->StaffRoomStation()); },
         "complete",
         [] {
             return EquipmentManager::instance->HasPurchasedEquipment(EquipmentManager::instance->GetEquipment("ROOM_StaffRoom"));
         }},
    };
    LoadTheLab();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        for (int second = 0; second < 2400 && !(Current() == c.step && c.ready()); ++second) tw.StepSeconds(0.25);
        ASSERT_EQ(Current(), c.step);
        BaseLabStation* station = c.station();
        ASSERT_NE(station, nullptr);
        station->HasBeenUnlocked(true);
        auto* player = Vornel::Staff::StaffManager::instance->userStaffMember.Get();
        ASSERT_NE(player, nullptr);
        ASSERT_TRUE(player->dragAndDrop->MoveToLabStation(station));
        // Nobody carries the player there again: only the step's own look can see them there.
        auto carrier = player->dragAndDrop;
        player->dragAndDrop = nullptr;
        for (int second = 0; second < 2400 && Current() == c.step; ++second) tw.StepSeconds(0.25);
        player->dragAndDrop = carrier;
        EXPECT_EQ(Current(), c.after);
    }
}

// A reload at the staff-room step takes the bought room back; the room must be affordable again
// however little grant is left, and costs no more than the grant tops up to.
TEST_F(TutorialChain, TheStaffRoomIsBoughtAgainAfterAReloadWhateverTheGrant) {
    using Vornel::Lab::Equipment::EquipmentManager;
    auto staffRoom = [] { return EquipmentManager::instance->GetEquipment("ROOM_StaffRoom"); };
    auto owned = [&] { return EquipmentManager::instance->HasPurchasedEquipment(staffRoom()); };
    LoadTheLab();
    for (int second = 0; second < 2400 && !(Current() == "TUT_UnlockingEquipment" && owned()); ++second) tw.StepSeconds(0.25);
    ASSERT_TRUE(owned());
    Vornel::SharedVariablesManager::instance->CurrentGrant()->SetValue(0.0f);
    tw.World().SendAppQuit();
    tw.Restart();
    LoadTheLab();
    ASSERT_EQ(Current(), "TUT_UnlockingEquipment");
    EXPECT_FALSE(owned()) << "taken back, to be bought again";
    EXPECT_FLOAT_EQ(Grant(), 50.0f) << "the second day's grant again";
    // Spent before the shop opens.
    Vornel::SharedVariablesManager::instance->CurrentGrant()->SetValue(0.0f);
    for (int second = 0; second < 2400 && Current() != "complete"; ++second) tw.StepSeconds(0.25);
    EXPECT_EQ(Current(), "complete");
    EXPECT_TRUE(owned());
    EXPECT_FLOAT_EQ(Grant(), 0.0f) << "topped up by the shortfall only";
}

}  // namespace
