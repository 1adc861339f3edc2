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
#include "lab/farm/BaseCellData.h"
#include "lab/farm/FarmManager.h"
#include "lab/stations/DifferentiationStation.h"
#include "lab/stations/DifferentiationUI.h"
#include "lab/stations/LabLayout.h"
#include "lab/stations/LabStationManager.h"
#include "lab/stations/FeedingLabStation.h"
#include "lab/stations/StaffRoomStation.h"
#include "lab/stations/StemCellStation.h"
#include "presentation/gameui/BGFadeMangager.h"
#include "presentation/gameui/Theme.h"
#include "shell/scenes/SceneNames.h"
#include "staff/hiring/StaffCollaborationManager.h"
#include "staff/roster/StaffManager.h"
#include "staff/placement/DragAndDropStaffMember.h"
#include "staff/roster/PlayerStaffMember.h"
#include "staff/roster/StaffMember.h"
#include "staff/roster/StaffMemberDataAsset.h"
#include "support/TestWorld.h"

namespace {

using Vornel::Lab::Station::LabLayout;
using Vornel::Lab::Station::LabStationManager;
using Vornel::Staff::StaffCollaborationManager;
using Vornel::Staff::StaffManager;
using Vornel::Staff::StaffMember;
using Vornel::Staff::StaffMemberDataAsset;
namespace Theme = Vornel::UI::Theme;

std::string PictureDir() {
    const char* set = std::getenv("VORNEL_PICTURE_DIR");
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe", ec);
    const std::filesystem::path dir = set && *set ? std::filesystem::path(set)
                                      : ec          ? std::filesystem::current_path() / "lab-pictures"
                                                    : program.parent_path() / "lab-pictures";
    std::filesystem::create_directories(dir);
    return dir.string();
}

class LabPictures : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Console::SetSink([](Engine::ConsoleEntry, const std::string&) {});
        if (!Engine::RenderSystem::Of(tw.World()).UseSoftwareRenderer(1080, 1920)) GTEST_SKIP() << "no software renderer";
        ASSERT_TRUE(tw.World().LoadScene(Vornel::SceneNames::kLab));
        // The lab-only view: 9 units across the portrait screen.
        Engine::Node* cameraNode = tw.World().CreateNode("Main Camera");
        cameraNode->tag = "MainCamera";
        cameraNode->GetTransform().SetPosition({0.0f, 4.5f, -10.0f});
        auto* camera = cameraNode->AddComponent<Engine::Camera>();
        camera->orthographicSize = 8.0f;
        camera->backgroundColor = Theme::kNight;
        cameraNode->AddComponent<Engine::TouchLayer>();
        BuildRooms();
        tw.Step(3);
        ASSERT_TRUE(StaffManager::Exist());
        ASSERT_TRUE(LabStationManager::Exist());
    }
    void TearDown() override {
        textures.clear();
        Engine::Console::SetSink({});
    }

    // A flat block of colour over a world rectangle.
    void Block(const char* name, glm::vec2 min, glm::vec2 max, Engine::Color color, int order, float depth = 5.0f) {
        textures.push_back(std::make_unique<Engine::Texture>(Engine::PixelImage(4, 4, color)));
        Engine::Node* node = tw.World().CreateNode(name);
        node->GetTransform().SetPosition({(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f, depth});
        node->GetTransform().SetLocalScale({(max.x - min.x), (max.y - min.y), 1.0f});
        auto* sprite = node->AddComponent<Engine::SpriteRenderer>();
        sprite->sprite = Engine::Sprite::Create(textures.back().get(), {}, {0.5f, 0.5f}, 4.0f);
        sprite->sortingOrder = order;
    }
    // Wall, floor and the slab under each room, as the lab background will draw them.
    void BuildRooms() {
        for (const LabLayout::Room& room : {LabLayout::kStaffRoom, LabLayout::kLab, LabLayout::kOffice}) {
            Block("Wall", room.min, room.max, Theme::kLabFloor, -100);
            Block("Floor", room.min, {room.max.x, room.min.y + 1.3f}, Theme::kLabWall, -99);
            Block("Skirting", {room.min.x, room.min.y + 1.3f}, {room.max.x, room.min.y + 1.42f}, Theme::Hex(0xA3BCD8), -98);
            Block("Slab", {room.min.x - 0.5f, room.min.y - 0.18f}, {room.max.x + 0.5f, room.min.y + 0.02f}, Theme::Hex(0x3B4A6B), -97);
        }
        Block("WallLeft", {-5.2f, -6.2f}, {-4.5f, 15.2f}, Theme::Hex(0x3B4A6B), -96);
        Block("WallRight", {4.5f, -6.2f}, {5.2f, 15.2f}, Theme::Hex(0x3B4A6B), -96);
        // Windows on the lab's back wall.
        for (float x : {-2.6f, 2.6f}) {
            Block("Window", {x - 1.3f, 5.2f}, {x + 1.3f, 7.6f}, Theme::Hex(0xFFFFFF), -95);
            Block("Sky", {x - 1.15f, 5.35f}, {x + 1.15f, 7.45f}, Theme::Hex(0x9FD3F0), -94);
            Block("Bar", {x - 0.04f, 5.35f}, {x + 0.04f, 7.45f}, Theme::Hex(0xFFFFFF), -93);
        }
    }
    StaffMember* Hire(const std::string& name) {
        auto* definition = Engine::Assets::Load<StaffMemberDataAsset>(StaffMemberDataAsset::DATA_LOCATION + name);
        EXPECT_NE(definition, nullptr) << name;
        StaffCollaborationManager::instance->ForceAddStaff(definition);
        return StaffManager::GetStaffMemberFromSettings(definition);
    }
    void Save(const std::string& name) {
        const std::string path = PictureDir() + "/" + name;
        ASSERT_TRUE(Engine::RenderSystem::Of(tw.World()).SaveScreenshot(path)) << path;
    }

    Testing::TestWorld tw;
    std::vector<std::unique_ptr<Engine::Texture>> textures;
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
    // All three rooms, as the overview shows them.
    auto* camera = Engine::Camera::Main();
    camera->orthographicSize = 10.5f;
    tw.Step();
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
