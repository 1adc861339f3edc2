// The lab's UI canvas: the grey fade, the popup manager and the game's popups, for every screen of
// the lab to call; the menus of this framework in its menu layer; and the reward visuals. Nothing
// of it shows until something asks.
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameui/GameUiTemplates.h"
#include "gameui/Theme.h"
#include "gameui/menus/MenuTemplates.h"
#include "staff/ui/StaffSelectUI.h"
#include "gameui/rewards/RewardTemplates.h"
#include "base/scenes/LabSceneParts.h"
#include "staff/character/StaffMemberHeadRender.h"

namespace {

using Vornel::UI::GameUiTemplates;
using Vornel::UI::MenuTemplates;

// The portrait rigs stand in a row well away from the lab.
constexpr float kHeadRigX = -1000.0f;
constexpr float kHeadRigSpacing = 10.0f;
// Staff-room gauges draw over the lab and under the HUD's border.
constexpr int kBelowHudSortingOrder = 1;

Engine::Node* Layer(Engine::World& world, const char* layer) {
    return world.Find(std::string(GameUiTemplates::kGameUiCanvas) + "/" + layer);
}

void AddGameUi(const Vornel::LabSceneParts::Context& context) {
    context.world.Instantiate(GameUiTemplates::kGameUiCanvas);
}

void AddMenus(const Vornel::LabSceneParts::Context& context) {
    Engine::World& world = context.world;
    Engine::Node* menus = Layer(world, GameUiTemplates::kMenuLayer);
    if (menus == nullptr) return;
    for (const char* name : {MenuTemplates::kCellSelectUI, MenuTemplates::kStaffSelectUI,
                             MenuTemplates::kInformationGlossary, MenuTemplates::kSupplierUIMenu})
        world.Instantiate(name, menus);
    Engine::Node* staffPicker = menus->FindChild(MenuTemplates::kStaffSelectUI);
    auto* picker = staffPicker != nullptr ? staffPicker->GetComponent<Vornel::UI::StaffSelectUI>() : nullptr;
    if (picker == nullptr) return;
    Engine::Node* rigs = world.CreateNode("StaffHeadRenders");
    for (int i = 0; i < MenuTemplates::kStaffRows; ++i) {
        Engine::Node* rig = world.Instantiate(Vornel::Staff::StaffMemberHeadRender::TEMPLATE_NAME, rigs);
        if (rig == nullptr) continue;
        rig->GetTransform().SetPosition({kHeadRigX - kHeadRigSpacing * static_cast<float>(i), 0.0f, 0.0f});
        picker->headRenderers.emplace_back(rig->GetComponent<Vornel::Staff::StaffMemberHeadRender>());
    }
}

void AddRewardVisuals(const Vornel::LabSceneParts::Context& context) {
    Engine::World& world = context.world;
    Engine::Node* layer = Layer(world, GameUiTemplates::kRewardLayer);
    if (layer == nullptr) return;
    Engine::Node* below = world.CreateNode("StaffRoomBubbles");
    Engine::RectTransform::Of(*below);
    auto* canvas = below->AddComponent<Engine::Canvas>();
    canvas->sortingOrder = kBelowHudSortingOrder;
    canvas->referenceResolution = Vornel::UI::Theme::kReferenceResolution;
    Engine::Node* root = layer->AddChild("RewardVisualController");
    Vornel::UI::RewardTemplates::BuildRewardVisualController(*root, Layer(world, GameUiTemplates::kAboveRewardsLayer), below);
}

const Vornel::LabScenePart gameUiPart(100, "GameUI", AddGameUi);
const Vornel::LabScenePart menusPart(110, "Menus", AddMenus);
const Vornel::LabScenePart rewardsPart(120, "RewardVisuals", AddRewardVisuals);

}  // namespace
