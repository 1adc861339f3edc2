// The staff's part of the lab scene: the roster, the hiring state, the lab's idle points and the
// staff characters (the player's and four for collaborators), and each member's line in a headless
// day report.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/input/TransformGesture.h"
#include "engine/physics/BoxCollider.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "foundation/variables/EventVariable.h"
#include "foundation/variables/FloatVariable.h"
#include "lab/stations/LabLayout.h"
#include "progression/story/StoryDataDataAsset.h"
#include "base/scenes/LabSceneParts.h"
#include "staff/character/StaffCharacterTemplate.h"
#include "staff/hiring/SavedStaffCollaborationManager.h"
#include "staff/hiring/StaffCollaborationManager.h"
#include "staff/placement/DragAndDropStaffMember.h"
#include "staff/roster/PlayerStaffMember.h"
#include "staff/roster/StaffManager.h"
#include "staff/roster/StaffMemberDataAsset.h"
#include "staff/ui/StaffMemberHeadRenderController.h"

namespace {

using Engine::Assets;
using Engine::Node;
using Vornel::LabSceneParts;
using Vornel::Lab::Station::LabLayout;
using namespace Vornel::Staff;

constexpr int kCollaboratorCharacters = 4;
const std::string kStories = "Data/StoryAndDilemmas/OutOfEnergy/";
const std::string kSettings = "Data/Lab/Staff/Settings/";

// Every story in one of the out-of-energy folders, in file order.
std::vector<Vornel::Story::StoryData> Stories(const std::string& folder) {
    std::vector<Vornel::Story::StoryData> out;
    for (const auto* asset : Assets::LoadAll<Vornel::Story::StoryDataDataAsset>(kStories + folder)) out.push_back(*asset);
    return out;
}


// One staff character: the drawn look, its pick-up collider and gesture, the drag and the member.
// It starts out with the player's look, so its animator finds parts to bind; the member it is given
// brings its own.
template <class Member, class Configure>
Member* MakeCharacter(Node& parent, const std::string& name, StaffMemberDataAsset* look, Configure&& configure) {
    Engine::World& world = parent.GetWorld();
    world.HoldActivation();
    Node* node = parent.AddChild(name);
    StaffCharacterTemplate::Build(*node, look);
    node->AddComponentWith<Engine::BoxCollider>([](Engine::BoxCollider& box) {
        box.center = {0.0f, 1.15f, 0.0f};
        box.size = {1.5f, 2.3f, 0.4f};
    });
    node->AddComponent<Engine::TransformGesture>();
    node->AddComponentWith<DragAndDropStaffMember>([](DragAndDropStaffMember& drag) {
        // The grab point is at the face; smoothing lets the hover follow the carried member.
        drag.pivotPoint = {0.5f, 0.8f, 0.5f};
        drag.dragSmoothing = true;
    });
    auto* member = node->AddComponentWith<Member>([&](Member& m) {
        m.energyGainedOverNight = Assets::Load<Qev::Variables::FloatVariable>(kSettings + "EnergyGainedOverNight");
        configure(m);
    });
    world.ReleaseActivation();
    return member;
}

void AddStaff(const LabSceneParts::Context& context) {
    Engine::World& world = context.world;
    Node* root = world.CreateNode("Staff");
    Node* idle = root->AddChild("IdlePoints");
    std::vector<Engine::Ref<Node>> idlePoints;
    for (std::size_t i = 0; i < std::size(LabLayout::kIdlePoints); ++i) {
        Node* point = idle->AddChild("IdlePoint_" + std::to_string(i));
        point->GetTransform().SetPosition(LabLayout::kIdlePoints[i]);
        idlePoints.emplace_back(point);
    }
    Node* front = root->AddChild("FrontOfLab");
    front->GetTransform().SetPosition(LabLayout::kFrontOfLab);
    auto* player = Assets::Load<StaffMemberDataAsset>(StaffMemberDataAsset::DATA_LOCATION + "STAFF_Player");
    auto* pi = Assets::Load<StaffMemberDataAsset>(StaffMemberDataAsset::DATA_LOCATION + "STAFF_PrincipalInvestigator");

    Node* managerNode = world.CreateNode("StaffManager");
    managerNode->AddComponent<StaffMemberHeadRenderController>();
    auto* manager = managerNode->AddComponentWith<StaffManager>([&](StaffManager& m) {
        m.doNotDestoryOnLoad = false;
        m.userStaffCharacter = player;
        m.originalPI = pi;
        m.labIdlePoints = idlePoints;
        m.frontOfLab = front;
        m.onScreenOutOfEnergy = Stories("OnScreen");
        m.colaberatorsRunOutofEnergy = Stories("Collaborator");
        m.collaboratorRunOutOfEnergyNoStaff = Stories("CollaboratorNoStaff");
        m.userRunOutOfEnergy = Stories("User");
        // The tutorial waits for the player's first drop.
        m.ACTION_OnDropAnyStaff = Engine::Assets::Load<Vornel::GeneratedAction>(Vornel::GeneratedAction::DATA_LOCATION + "GA_ON_DROP_ANY_STAFF");
        m.ACTION_OnPickUpAnyStaff = Engine::Assets::Load<Vornel::GeneratedAction>(Vornel::GeneratedAction::DATA_LOCATION + "GA_ON_PICK_UP_ANY_STAFF");
    });

    // After the staff manager: the player's saved record is bound to its definition.
    Node* hiring = world.CreateNode("StaffCollaborationManager");
    hiring->AddComponentWith<Vornel::SaveLoad::SavedStaffCollaborationManager>(
        [&](Vornel::SaveLoad::SavedStaffCollaborationManager& saved) { saved.saveManager = context.saveManager; });
    hiring->AddComponentWith<StaffCollaborationManager>([&](StaffCollaborationManager& m) {
        m.doNotDestoryOnLoad = false;
        m.userStaffMember = player;
    });

    Node* characters = root->AddChild("Characters");
    auto* careerChange = Assets::Load<Qev::EventVariable>(kSettings + "CareerLevelChange");
    auto* you = MakeCharacter<PlayerStaffMember>(*characters, "PlayerStaffMember", player, [&](PlayerStaffMember& m) {
        m.saveManager = context.saveManager;
        m.onCareerLevelChange = careerChange;
    });
    manager->userStaffMember = you;
    manager->labStaffMembers.emplace_back(you);
    for (int i = 0; i < kCollaboratorCharacters; ++i)
        manager->labStaffMembers.emplace_back(
            MakeCharacter<StaffMember>(*characters, "StaffMember_" + std::to_string(i), player, [](StaffMember&) {}));
}

// "Robin Ashdown: FeedCellsStation, energy 0.73, happiness 1", one per member in roster order.
void ReportStaff(std::vector<std::string>& lines) {
    if (!StaffManager::Exist()) return;
    for (const auto& member : StaffManager::instance->labStaffMembers) {
        if (!member || member->Definition() == nullptr) continue;
        lines.push_back(fmt::format("{}: {}, energy {:.2f}, happiness {:.2f}", member->Name(),
                                    StaffMemberActivityName(member->CurrentActivity()), member->Energy(),
                                    member->Happiness()));
    }
}

// After the farm; before the stations, which take their members back from the roster at their start.
const Vornel::LabScenePart staffPart(300, "Staff", AddStaff);
const Vornel::LabDayReport staffReport(300, ReportStaff);

}  // namespace
