#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "lab/stations/DifferentiationStation.h"
#include "lab/stations/FeedingLabStation.h"
#include "lab/stations/LabStationManager.h"
#include "lab/stations/LabStationTuning.h"
#include "lab/stations/StaffRoomStation.h"
#include "lab/stations/StemCellStation.h"
#include "progression/story/StoryDataDataAsset.h"
#include "shell/scenes/SceneNames.h"
#include "staff/placement/DragAndDropStaffMember.h"
#include "staff/roster/PlayerStaffMember.h"
#include "staff/roster/StaffManager.h"
#include "support/ConsoleCapture.h"
#include "support/ReportCapture.h"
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
    for (const char* folder : {"Data/Lab/Stations/Stories", "Data/Lab/Staff/Stories"})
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
    ASSERT_TRUE(tw.World().LoadScene(Vornel::SceneNames::kLab));
    tw.Step(3);
    ASSERT_TRUE(LabStationManager::Exist());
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

}  // namespace
