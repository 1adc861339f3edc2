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
#include "gameui/rewards/RewardTemplates.h"
#include "base/scenes/LabSceneParts.h"

namespace {

using Vornel::UI::GameUiTemplates;
using Vornel::UI::MenuTemplates;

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
    // The pickers' templates are registered beside their screens; the staff picker's portrait rigs
    // come right after, with the staff.
    for (const char* name : {MenuTemplates::kCellSelectUI, MenuTemplates::kStaffSelectUI,
                             MenuTemplates::kInformationGlossary, MenuTemplates::kSupplierUIMenu})
        world.Instantiate(name, menus);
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
