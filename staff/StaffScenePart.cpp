// The staff's part of the lab scene: the roster, the hiring state, the lab's idle points and the
// staff characters (the player's and four for collaborators), and each member's line in a headless
// day report.
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/input/TransformGesture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "gameui/GameUiKit.h"
#include "gameui/Theme.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "foundation/variables/EventVariable.h"
#include "foundation/variables/FloatVariable.h"
#include "lab/stations/LabLayout.h"
#include "lab/variables/SharedVariablesManager.h"
#include "presentation/audio/SimpleAudioEvent.h"
#include "progression/dilemmas/DilemmaDataAssetBase.h"
#include "progression/story/StoryDataDataAsset.h"
#include "base/scenes/LabSceneParts.h"
#include "staff/character/StaffCharacterTemplate.h"
#include "staff/courses/StaffSentHomeUpgrade.h"
#include "staff/courses/StaffUpgradeBase.h"
#include "staff/courses/StaffUpgradeManager.h"
#include "staff/hiring/SavedStaffCollaborationManager.h"
#include "staff/hiring/StaffCollaborationManager.h"
#include "staff/placement/DragAndDropStaffMember.h"
#include "staff/roster/PlayerStaffMember.h"
#include "staff/roster/StaffManager.h"
#include "staff/roster/StaffMemberDataAsset.h"
#include "staff/ui/StaffEnergySlider.h"
#include "staff/ui/StaffMemberHeadRenderController.h"

namespace {

using Engine::Assets;
using Engine::Node;
using Vornel::LabSceneParts;
using Vornel::Lab::Station::LabLayout;
using namespace Vornel::Staff;

// With the player's own character this makes five entries in the manager's labStaffMembers.
constexpr int kCollaboratorCharacters = 4;
// Over a standing member's head, a bar of 1.5 by 0.33 units.
constexpr glm::vec3 kEnergyBarAboveFeet{0.0f, 2.9f, 0.0f};
// Canvas units times this scale give the size in the world: 200 * 0.0075 = 1.5 wide and 44 *
// 0.0075 = 0.33 high. Change the scale and the bar's layout keeps its proportions; change
// kEnergyBarSize and the insets inside the bar need another look.
constexpr float kEnergyBarWorldUnits = 0.0075f;
constexpr glm::vec2 kEnergyBarSize{200.0f, 44.0f};
// These folders end in a slash because subfolder and asset names are appended to them as they are.
const std::string kStories = "Data/StoryAndDilemmas/OutOfEnergy/";
const std::string kSettings = "Data/Lab/Staff/Settings/";
const std::string kHiringStories = "Data/Lab/Staff/Hiring/";
const std::string kDismissalDilemmas = "Data/StoryAndDilemmas/FurtherOpportunities/";

// The name is given without PREFIX, which is added here: "HIRE_STAFF", not the full asset name.
Vornel::GeneratedAction* Action(const std::string& name) {
    return Assets::Load<Vornel::GeneratedAction>(Vornel::GeneratedAction::DATA_LOCATION + Vornel::GeneratedAction::PREFIX + name);
}

// Every story in one of the out-of-energy folders, in file order.
std::vector<Vornel::Story::StoryData> Stories(const std::string& folder) {
    std::vector<Vornel::Story::StoryData> out;
    // Each story is copied out of its asset, so the list does not follow later changes to the
    // asset. A folder without stories gives an empty list.
    for (const auto* asset : Assets::LoadAll<Vornel::Story::StoryDataDataAsset>(kStories + folder)) out.push_back(*asset);
    return out;
}


// The energy bar that floats over a member's head: a world-space canvas on the character, so it
// goes wherever they go and out with them, drawn under the HUD and greyed with the lab.
StaffEnergySlider* EnergyBar(Node& character) {
    namespace Theme = Vornel::UI::Theme;
    using Kit = Vornel::UI::GameUiKit;
    Node* root = character.AddChild("EnergyBar");
    auto* canvas = root->AddComponentWith<Engine::Canvas>([](Engine::Canvas& c) {
        c.renderMode = Engine::Canvas::RenderMode::WorldSpace;
        c.worldOffset = kEnergyBarAboveFeet;
        c.worldUnitsPerCanvasUnit = kEnergyBarWorldUnits;
        c.referenceResolution = kEnergyBarSize;
        // Below zero, so canvases with an order of 0 or more are drawn over the bar.
        c.sortingOrder = -1;
    });
    (void)canvas;
    // The bar starts out invisible, and the group is handed to StaffEnergySlider below along with
    // the slider. Group and images all let presses through, so a drag that begins on the bar is
    // not stopped by it.
    auto* group = root->AddComponentWith<Engine::CanvasGroup>([](Engine::CanvasGroup& g) {
        g.alpha = 0.0f;
        g.blocksRaycasts = false;
        g.interactable = false;
    });
    Engine::RectTransform& back = Kit::Fill(*root, "Back");
    auto* plate = back.GetNode().AddComponent<Engine::Image>();
    plate->sprite = Kit::Art(Theme::Art::kPill);
    plate->type = Engine::Image::Type::Sliced;
    plate->color = Theme::kInk;
    plate->raycastTarget = false;
    Engine::Image* bolt = Kit::Icon(back.GetNode(), "Icon", "UI/Art/IconEnergy", {0.0f, 0.0f}, 40.0f);
    // Moves the icon from the centre to the left end of the plate. Its centre is 26 units in and
    // it is 40 wide, so it covers 6 to 46 and stays clear of the track, which starts at 50.
    bolt->GetRectTransform().Set({0.0f, 0.5f}, {0.0f, 0.5f}, {0.5f, 0.5f}, {26.0f, 0.0f}, {40.0f, 40.0f});
    bolt->raycastTarget = false;
    // Insets of 50 on the icon's side and 12 on the others leave a track of 138 by 20 units inside
    // the 200 by 44 plate.
    Engine::RectTransform& track = Kit::Fill(back.GetNode(), "Track", 50.0f, 12.0f, 12.0f, 12.0f);
    auto* trackImage = track.GetNode().AddComponent<Engine::Image>();
    trackImage->sprite = Kit::Art(Theme::Art::kPill);
    trackImage->type = Engine::Image::Type::Sliced;
    trackImage->color = Theme::WithAlpha(Theme::kPanel, 0.25f);
    trackImage->raycastTarget = false;
    Engine::RectTransform& fill = Kit::Fill(track.GetNode(), "Fill");
    auto* fillImage = fill.GetNode().AddComponent<Engine::Image>();
    fillImage->sprite = Kit::Art(Theme::Art::kPill);
    fillImage->type = Engine::Image::Type::Sliced;
    fillImage->color = Theme::kGrant;
    fillImage->raycastTarget = false;
    // The slider sits on the track and drives the fill, its child. It only displays a value: with
    // interactable off the player cannot move it.
    auto* slider = track.GetNode().AddComponent<Engine::Slider>();
    slider->fillRect = &fill;
    slider->interactable = false;
    // Added last, because it needs both the slider and the group made above.
    return root->AddComponentWith<StaffEnergySlider>([&](StaffEnergySlider& bar) {
        bar.slider = slider;
        bar.canvasGroup = group;
    });
}

// One staff character: the drawn look, its pick-up collider and gesture, the drag and the member.
// It starts out with the player's look, so its animator finds parts to bind; the member it is given
// brings its own.
template <class Member, class Configure>
Member* MakeCharacter(Node& parent, const std::string& name, StaffMemberDataAsset* look, Configure&& configure) {
    Engine::World& world = parent.GetWorld();
    // Activation is held until the character is complete, so no component wakes while the ones it
    // works with are still to be added. Each hold needs its release: a return added between here
    // and ReleaseActivation would leave the world holding.
    world.HoldActivation();
    Node* node = parent.AddChild(name);
    StaffCharacterTemplate::Build(*node, look);
    node->AddComponentWith<Engine::BoxCollider>([](Engine::BoxCollider& box) {
        // Half the height as the centre puts the box on the feet: it reaches from 0 to 2.3 units,
        // below the energy bar's offset of 2.9.
        box.center = {0.0f, 1.15f, 0.0f};
        box.size = {1.5f, 2.3f, 0.4f};
    });
    node->AddComponent<Engine::TransformGesture>();
    node->AddComponentWith<DragAndDropStaffMember>([](DragAndDropStaffMember& drag) {
        // The grab point is at the face; smoothing lets the hover follow the carried member.
        drag.pivotPoint = {0.5f, 0.8f, 0.5f};
        drag.dragSmoothing = true;
    });
    // Built before the member, whose configuration stores the pointer.
    StaffEnergySlider* energy = EnergyBar(*node);
    auto* member = node->AddComponentWith<Member>([&](Member& m) {
        m.energyGainedOverNight = Assets::Load<Qev::Variables::FloatVariable>(kSettings + "EnergyGainedOverNight");
        m.energySlider = energy;
        // The caller's own setup runs after the shared fields are set, so it can replace them as
        // well as add fields of the special member type.
        configure(m);
    });
    world.ReleaseActivation();
    return member;
}

// Builds in order of need: the points and definitions first, then the roster manager, hiring and
// courses, and last the characters, which are entered into the roster manager made earlier.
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
    // This one definition is used three ways: as the user's character in the staff manager, as the
    // user's member in hiring, and as the first look of every character built below.
    auto* player = Assets::Load<StaffMemberDataAsset>(StaffMemberDataAsset::DATA_LOCATION + "STAFF_Player");
    auto* pi = Assets::Load<StaffMemberDataAsset>(StaffMemberDataAsset::DATA_LOCATION + "STAFF_PrincipalInvestigator");

    Node* managerNode = world.CreateNode("StaffManager");
    managerNode->AddComponent<StaffMemberHeadRenderController>();
    auto* manager = managerNode->AddComponentWith<StaffManager>([&](StaffManager& m) {
        // Each build of the lab makes new managers without checking for an old one, so they must
        // not outlive the scene. The same holds for the hiring and course managers below.
        m.doNotDestoryOnLoad = false;
        m.userStaffCharacter = player;
        m.originalPI = pi;
        m.labIdlePoints = idlePoints;
        m.frontOfLab = front;
        // Four separate lists, one for each out-of-energy case; each name is a subfolder of
        // kStories.
        m.onScreenOutOfEnergy = Stories("OnScreen");
        m.colaberatorsRunOutofEnergy = Stories("Collaborator");
        m.collaboratorRunOutOfEnergyNoStaff = Stories("CollaboratorNoStaff");
        m.userRunOutOfEnergy = Stories("User");
        m.numberOfStaffTracker =
            Assets::Load<Qev::Variables::FloatVariable>(Vornel::SharedVariablesManager::DATA_LOCAITON + "VAR_NUMBER_OF_STAFF");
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
        m.collaborationAdvertisementCost = Assets::Load<Qev::Variables::FloatVariable>(kSettings + "CollaborationAdvertisementCost");
        m.staffAcceptanceMultiplier = Assets::Load<Qev::Variables::FloatVariable>(kSettings + "StaffAcceptanceMultiplier");
        // Whatever lies in the folder is taken, so a new story or dilemma joins by its asset
        // alone. These lists refer to the assets themselves, unlike the copies made by Stories.
        for (auto* story : Assets::LoadAll<Vornel::Story::StoryDataDataAsset>(kHiringStories))
            m.collaborationOfferAcceptStories.emplace_back(story);
        for (auto* dilemma : Assets::LoadAll<Vornel::Dilemmas::DilemmaDataAssetBase>(kDismissalDilemmas))
            m.furtherOpportunitiesDilemmas.emplace_back(dilemma);
        m.hireStaff_ACITON = Action("HIRE_STAFF");
        m.fireStaff_ACITON = Action("FIRE_STAFF");
    });
    world.CreateNode("StaffUpgradeManager")->AddComponentWith<StaffUpgradeManager>([&](StaffUpgradeManager& m) {
        m.doNotDestoryOnLoad = false;
        // One folder holds every course, and the type decides where each goes: the sent-home
        // course is kept apart and never enters the sorted list. If there were several of that
        // type, the last one loaded would be kept. The stable sort leaves courses of equal cost in
        // the order they were loaded.
        for (StaffUpgradeBase* course : Assets::LoadAll<StaffUpgradeBase>(StaffUpgradeBase::DATA_LOCATION)) {
            if (dynamic_cast<StaffSentHomeUpgrade*>(course) != nullptr)
                m.homeUpgrade = course;
            else
                m.staffUpgrades.emplace_back(course);
        }
        // Cheapest first, as the course list shows them.
        std::stable_sort(m.staffUpgrades.begin(), m.staffUpgrades.end(),
                         [](const auto& a, const auto& b) { return a->cost < b->cost; });
        m.onSentOnCourseSFX = Assets::Load<Qev::SimpleAudioEvent>("Audio/SFX/SFX_Success");
        m.sendStaffHome_ACTION = Action("SEND_STAFF_HOME");
        m.sendStaffToConference_ACTION = Action("SEND_STAFF_TO_CONFERENCE");
    });

    Node* characters = root->AddChild("Characters");
    auto* careerChange = Assets::Load<Qev::EventVariable>(kSettings + "CareerLevelChange");
    // The player's character is the only one built as a PlayerStaffMember, and the only one given
    // the save manager and the career event here.
    auto* you = MakeCharacter<PlayerStaffMember>(*characters, "PlayerStaffMember", player, [&](PlayerStaffMember& m) {
        m.saveManager = context.saveManager;
        m.onCareerLevelChange = careerChange;
    });
    manager->userStaffMember = you;
    // The player goes in first, so entry 0 is the player and the collaborators follow as 1 to 4.
    // ReportStaff prints its lines in this order.
    manager->labStaffMembers.emplace_back(you);
    for (int i = 0; i < kCollaboratorCharacters; ++i)
        manager->labStaffMembers.emplace_back(
            MakeCharacter<StaffMember>(*characters, "StaffMember_" + std::to_string(i), player, [](StaffMember&) {}));
}

// "Robin Ashdown: FeedCellsStation, energy 0.73, happiness 1", one per member in roster order; a
// member away adds ", away on Stem cell biology until day 5" (the day they are back in the lab).
void ReportStaff(std::vector<std::string>& lines) {
    // Without a staff manager the report adds no lines.
    if (!StaffManager::Exist()) return;
    for (const auto& member : StaffManager::instance->labStaffMembers) {
        // Passes over empty references and characters that have no definition, so a place nobody
        // fills gives no line. The reference is tested first because Definition is called through
        // it.
        if (!member || member->Definition() == nullptr) continue;
        // Both figures are printed with two decimals, so a happiness of 1 shows as 1.00.
        std::string line = fmt::format("{}: {}, energy {:.2f}, happiness {:.2f}", member->Name(),
                                       StaffMemberActivityName(member->CurrentActivity()), member->Energy(),
                                       member->Happiness());
        // The cast drops the fraction before one is added, so finish times of 4.0 and 4.7 both
        // print day 5.
        if (const StaffUpgradeBase* away = member->CurrentStaffUpgrade())
            line += fmt::format(", away on {} until day {}", away->upgradeName, static_cast<int>(member->upgradeFinishTime) + 1);
        lines.push_back(std::move(line));
    }
}

// After the farm; before the stations, which take their members back from the roster at their start.
const Vornel::LabScenePart staffPart(300, "Staff", AddStaff);
// The report carries the same number as the scene part. ReportStaff appends to the list it is
// given and leaves the lines already there alone.
const Vornel::LabDayReport staffReport(300, ReportStaff);

}  // namespace
