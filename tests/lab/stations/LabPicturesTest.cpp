// The lab scene with its stations and staff, and the differentiation result screen, drawn in
// software at the reference size and written as PNGs for a person to look at (into
// VORNEL_PICTURE_DIR, else lab-pictures/ beside the test program, in the build folder). The rooms'
// walls and floors stand in for the lab background; the checks only make sure each frame shows
// what it must.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/input/TouchLayer.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "lab/clock/DaySimulator.h"
#include "lab/equipment/EquipmentManager.h"
#include "lab/equipment/UpgradeEventManager.h"
#include "lab/farm/BaseCellData.h"
#include "lab/farm/FarmManager.h"
#include "lab/stations/DifferentiationStation.h"
#include "lab/stations/DifferentiationUI.h"
#include "lab/stations/LabLayout.h"
#include "lab/stations/LabStationManager.h"
#include "lab/stations/FeedingLabStation.h"
#include "lab/stations/StaffRoomStation.h"
#include "lab/stations/StemCellStation.h"
#include "gameui/BGFadeMangager.h"
#include "gameui/Theme.h"
#include "shell/camera/MainCameraPositionManager.h"
#include "shell/scenes/SceneNames.h"
#include "staff/hiring/StaffCollaborationManager.h"
#include "staff/roster/StaffManager.h"
#include "staff/placement/DragAndDropStaffMember.h"
#include "staff/roster/PlayerStaffMember.h"
#include "staff/roster/StaffMember.h"
#include "staff/roster/StaffMemberDataAsset.h"
#include "support/LabOpening.h"
#include "support/Pictures.h"
#include "support/TestWorld.h"

namespace {

using Vornel::Lab::Station::LabLayout;
using Vornel::Lab::Station::LabStationManager;
using Vornel::Staff::StaffCollaborationManager;
using Vornel::Staff::StaffManager;
using Vornel::Staff::StaffMember;
using Vornel::Staff::StaffMemberDataAsset;
namespace Theme = Vornel::UI::Theme;

class LabPictures : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Console::SetSink([](Engine::ConsoleEntry, const std::string&) {});
        if (!Engine::RenderSystem::Of(tw.World()).UseSoftwareRenderer(1080, 1920)) GTEST_SKIP() << "no software renderer";
        // Only the pictures are drawn: a drawn frame at this size is slow in a debug build.
        Engine::RenderSystem::Of(tw.World()).SetDrawEveryFrame(false);
        ASSERT_TRUE(tw.World().LoadScene(Vornel::SceneNames::kLab));
        // The lab's own camera and rooms, past the welcome of a new game.
        tw.Step(3);
        Testing::PassTheOpening();
        tw.StepSeconds(1.5);
        ASSERT_TRUE(StaffManager::Exist());
        ASSERT_TRUE(LabStationManager::Exist());
        // A lab that has bought its staff room and office.
        auto& shop = *Vornel::Lab::Equipment::EquipmentManager::instance;
        for (const char* room : {"ROOM_StaffRoom", "ROOM_ResearchStudy"}) ASSERT_TRUE(shop.EquipmentPurchase(shop.GetEquipment(room), true));
        shop.UpgradeManager()->UnlockStaffRoom(true);
        shop.UpgradeManager()->UnlockOffice(true);
    }
    void TearDown() override {
        Engine::Console::SetSink({});
    }

    StaffMember* Hire(const std::string& name) {
        auto* definition = Engine::Assets::Load<StaffMemberDataAsset>(StaffMemberDataAsset::DATA_LOCATION + name);
        EXPECT_NE(definition, nullptr) << name;
        StaffCollaborationManager::instance->ForceAddStaff(definition);
        return StaffManager::GetStaffMemberFromSettings(definition);
    }
    void Save(const std::string& name) {
        const std::string path = Testing::PictureDir("lab-pictures") + "/" + name;
        ASSERT_TRUE(Engine::RenderSystem::Of(tw.World()).SaveScreenshot(path)) << path;
    }

    Testing::TestWorld tw;
};

TEST_F(LabPictures, TheLabWithItsStationsAndStaffAtWork) {
    StaffMember* player = StaffManager::instance->userStaffMember.Get();
    ASSERT_NE(player, nullptr);
    std::vector<StaffMember*> team{player, Hire("STAFF_PriyaNatarajan"), Hire("STAFF_KwameAsante"),
                                   Hire("STAFF_SofiaMarchetti"), Hire("STAFF_IbrahimDiallo")};
    for (StaffMember* member : team) ASSERT_NE(member, nullptr);
    LabStationManager& stations = *LabStationManager::instance;
    tw.Step(2);
    ASSERT_TRUE(team[0]->dragAndDrop->MoveToLabStation(stations.MediumLabStation()));
    ASSERT_TRUE(team[1]->dragAndDrop->MoveToLabStation(stations.MediumLabStation()));
    ASSERT_TRUE(team[2]->dragAndDrop->MoveToLabStation(stations.StemCellStation()));
    ASSERT_TRUE(team[3]->dragAndDrop->SendToStaffRoom());
    tw.StepSeconds(1.0);
    // Work under way fills the bars.
    for (int i = 0; i < 12; ++i) {
        Vornel::DaySimulator::instance->timePastSinceUpdate = 0.01f;
        Vornel::DaySimulator::instance->onUpdateTime.Raise();
    }
    tw.StepSeconds(1.5);
    EXPECT_EQ(team[0]->CurrentActivity(), Vornel::Staff::StaffMemberActivity::FeedCellsStation);
    EXPECT_EQ(team[3]->CurrentActivity(), Vornel::Staff::StaffMemberActivity::StaffRoom);
    EXPECT_GT(stations.MediumLabStation()->CompletedWork(), 0.0f);
    Save("lab.png");
    // All three rooms, as the overview shows them once the office is bought.
    ASSERT_TRUE(Vornel::Util::MainCameraPositionManager::Exist());
    Vornel::Util::MainCameraPositionManager::instance->EnableFullOrthoView(true);
    tw.Step(2);
    Save("lab-overview.png");
}

TEST_F(LabPictures, TheDifferentiationResultScreen) {
    auto* station = LabStationManager::instance->DifferentiationStation();
    ASSERT_NE(station, nullptr);
    auto& outcome = station->SavedDifferentiation()->currentDifferentiationOutcome;
    outcome.outcome = Vornel::Lab::Station::DifferentiationOutcome::Success;
    outcome.cellType = Vornel::Farm::BaseCellDataEnum::CELL_Neuron;
    outcome.aliveCells = 34;
    outcome.deadCells = 6;
    Engine::Node* screen = tw.World().Find("GameUICanvas/Menus/DifferentiationUI");
    ASSERT_NE(screen, nullptr);
    auto* ui = screen->GetComponent<Vornel::Lab::Station::DifferentiationUI>();
    ASSERT_NE(ui, nullptr);
    if (Vornel::UI::BGFadeMangager::Exist()) Vornel::UI::BGFadeMangager::instance->FadeToBlack();
    ui->OpenMenu();
    tw.StepSeconds(2.0);
    EXPECT_TRUE(screen->IsActiveInHierarchy());
    Save("differentiation-success.png");
    ui->page_1->SetActive(false);
    outcome.outcome = Vornel::Lab::Station::DifferentiationOutcome::Unknown;
    ui->OpenMenu();
    tw.StepSeconds(2.0);
    Save("differentiation-mystery.png");
}

}  // namespace
