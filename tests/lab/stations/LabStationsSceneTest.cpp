#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/data/Assets.h"
#include "engine/input/Input.h"
#include "engine/input/TouchLayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "lab/stations/DifferentiationStation.h"
#include "lab/stations/FeedingLabStation.h"
#include "lab/stations/LabLayout.h"
#include "lab/stations/LabStationManager.h"
#include "lab/stations/LabStationTuning.h"
#include "lab/stations/StaffRoomStation.h"
#include "lab/stations/StemCellStation.h"
#include "progression/story/StoryDataDataAsset.h"
#include "lab/variables/SharedVariablesManager.h"
#include "shell/scenes/SceneNames.h"
#include "staff/placement/DragAndDropStaffMember.h"
#include "staff/roster/PlayerStaffMember.h"
#include "staff/roster/StaffManager.h"
#include "support/ConsoleCapture.h"
#include "support/ReportCapture.h"
#include "support/LabOpening.h"
#include "support/TestWorld.h"

namespace {

using Vornel::Lab::Station::LabStationManager;
using Vornel::Lab::Station::LabStationTuning;
using Vornel::Staff::StaffManager;
using Activity = Vornel::Staff::StaffMemberActivity;

TEST(LabStationsContent, EveryStationAssetPictureAndStoryLoadsWithoutAWord) {
    Testing::ReportCapture reports;
    Testing::ConsoleCapture console;
    Testing::TestWorld tw;
    const auto tunings = Engine::Assets::LoadAll<LabStationTuning>(LabStationTuning::DATA_LOCATION);
    EXPECT_EQ(tunings.size(), 6u);
    for (const LabStationTuning* tuning : tunings) EXPECT_GE(tuning->maxStaffOnStation, 1) << tuning->GetName();
    for (const char* folder : {"Data/StoryAndDilemmas/DiscardCells", "Data/StoryAndDilemmas/OutOfEnergy"})
        for (const auto* story : Engine::Assets::LoadAll<Vornel::Story::StoryDataDataAsset>(folder))
            EXPECT_FALSE(story->storyData.storyText.empty()) << story->GetName();
    for (const auto* sprite : Engine::Assets::LoadAll<Engine::Sprite>("Data/Lab/Stations/Art"))
        EXPECT_NE(sprite->GetTexture(), nullptr) << sprite->GetName();
    Engine::Sprite::UnloadAll();
    Engine::Texture::UnloadAll();
    for (const auto& entry : reports.entries) ADD_FAILURE() << "engine report: " << entry.text;
    EXPECT_EQ(console.Problems(), 0u);
}

TEST(LabStationsScene, AMemberAtWorkIsBackAtItsStationWhenTheLabIsLoadedAgain) {
    Testing::TestWorld tw;
    Testing::ConsoleCapture console;
    ASSERT_TRUE(tw.World().LoadScene(Vornel::SceneNames::kLab));
    tw.Step(3);
    Testing::PassTheOpening();
    tw.StepSeconds(1.5);
    ASSERT_TRUE(LabStationManager::Exist());
    // The out-of-energy stories are there for whoever runs dry.
    for (const auto* stories : {&StaffManager::instance->userRunOutOfEnergy, &StaffManager::instance->colaberatorsRunOutofEnergy,
                                &StaffManager::instance->collaboratorRunOutOfEnergyNoStaff,
                                &StaffManager::instance->onScreenOutOfEnergy})
        EXPECT_FALSE(stories->empty());
    auto* medium = LabStationManager::instance->MediumLabStation();
    Vornel::Staff::PlayerStaffMember* player = StaffManager::instance->userStaffMember.Get();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->dragAndDrop->MoveToLabStation(medium));
    tw.StepSeconds(5.0);
    const float work = medium->CompletedWork();
    EXPECT_GT(work, 0.0f);
    EXPECT_LT(player->Energy(), 1.0f);
    const float energy = player->Energy();
    tw.World().SendAppQuit();

    tw.Restart();
    ASSERT_TRUE(tw.World().LoadScene(Vornel::SceneNames::kLab));
    tw.Step();
    medium = LabStationManager::instance->MediumLabStation();
    player = StaffManager::instance->userStaffMember.Get();
    EXPECT_TRUE(medium->IsWorking(player->Definition()));
    EXPECT_EQ(player->CurrentActivity(), Activity::FeedCellsStation);
    EXPECT_EQ(player->GetTransform().Position(), medium->positionPoints.front().Position());
    EXPECT_NEAR(medium->CompletedWork(), work, 1e-6f);
    EXPECT_NEAR(player->Energy(), energy, 1e-6f);
}

// The demo's gestures: in a 1080 x 1920 window over the lab-only view (centre (0, 4.5), 8 units
// up and down), a drag from each idle point's spot to the medium station picks the player up
// wherever the lab put them and puts them to work; the rest land on nothing. A batch then adds 10
// to the feed stock.
// The demo's drags, from the lab's own camera: pick the player up wherever its idle point fell and
// drop it on the medium station.
TEST(LabStationsScene, PlainDragsFromTheIdleSpotsPutThePlayerToWorkAtTheMediumStation) {
    Testing::TestWorld tw;
    Testing::ConsoleCapture console;
    // The player's idle point is a random pick; the gestures reach any of them.
    Engine::Random::InitState(2024);
    Engine::Screen::SetSize(1080, 1920);
    tw.UseInput();
    ASSERT_TRUE(tw.World().LoadScene(Vornel::SceneNames::kLab));
    tw.Step(3);
    Testing::PassTheOpening();
    tw.StepSeconds(1.5);
    Engine::Camera* camera = Engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    auto onScreen = [&](glm::vec3 world) {
        return Engine::Input::ToWindowPoint(glm::vec2(camera->WorldToScreenPoint(world)));
    };
    auto* medium = LabStationManager::instance->MediumLabStation();
    auto* feed = Vornel::SharedVariablesManager::instance->Get("FEED_COUNT");
    const float stock = feed->Value();
    const glm::vec2 station = onScreen(medium->GetTransform().Position() + glm::vec3(0.0f, 0.8f, 0.0f));
    for (const glm::vec3& idle : Vornel::Lab::Station::LabLayout::kIdlePoints) {
        // A member's middle, about a unit above its feet.
        tw.Drag(onScreen(idle + glm::vec3(0.0f, 1.0f, 0.0f)), station, 20);
        tw.Step(30);
    }
    Vornel::Staff::PlayerStaffMember* player = StaffManager::instance->userStaffMember.Get();
    EXPECT_TRUE(medium->IsWorking(player->Definition()));
    EXPECT_EQ(player->CurrentActivity(), Activity::FeedCellsStation);
    for (int frame = 0; frame < 8000 && feed->Value() == stock; ++frame) tw.Step();
    EXPECT_EQ(feed->Value(), stock + 10.0f);
    EXPECT_EQ(player->CurrentActivity(), Activity::IdleByStation);
}

}  // namespace
