// The staff's screens in the lab scene: the head-portrait rigs of the staff manager, the LAB
// MEMBERS menu on the UI canvas's menu layer (its faces and cards drawn by those rigs) and the
// career overlay on its popup layer.
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "foundation/log/ConsoleLog.h"
#include "gameui/GameUiTemplates.h"
#include "base/scenes/LabSceneParts.h"
#include "staff/character/StaffMemberHeadRender.h"
#include "staff/ui/StaffMemberHeadRenderController.h"
#include "staff/ui/StaffMenuTemplates.h"

namespace {

using Vornel::Staff::StaffMemberHeadRender;
using Vornel::Staff::StaffMenuTemplates;
using Vornel::UI::GameUiTemplates;

// Far from the lab and from the staff picker's own rigs.
constexpr float kRigX = -1200.0f;
constexpr float kRigSpacing = 10.0f;

void AddStaffScreens(const Vornel::LabSceneParts::Context& context) {
    Engine::World& world = context.world;
    Engine::Node* canvas = world.Find(GameUiTemplates::kGameUiCanvas);
    Engine::Node* menus = canvas != nullptr ? canvas->FindChild(GameUiTemplates::kMenuLayer) : nullptr;
    Engine::Node* popups = canvas != nullptr ? canvas->FindChild(GameUiTemplates::kPopupLayer) : nullptr;
    if (menus == nullptr || popups == nullptr) {
        Qev::ConsoleLog::PrintError("Lab] No UI canvas layers for the staff's screens");
        return;
    }
    std::vector<Engine::Ref<StaffMemberHeadRender>> rigs;
    Engine::Node* rigRoot = world.CreateNode("StaffMenuHeadRenders");
    for (int i = 0; i < StaffMenuTemplates::kFaces; ++i) {
        Engine::Node* rig = world.Instantiate(StaffMemberHeadRender::TEMPLATE_NAME, rigRoot);
        if (rig == nullptr) continue;
        rig->GetTransform().SetPosition({kRigX - kRigSpacing * static_cast<float>(i), 0.0f, 0.0f});
        rigs.emplace_back(rig->GetComponent<StaffMemberHeadRender>());
    }
    if (Engine::Node* manager = world.Find("StaffManager"))
        if (auto* controller = manager->GetComponent<Vornel::Staff::StaffMemberHeadRenderController>()) controller->headRenderers = rigs;

    world.HoldActivation();
    Engine::Node* menu = menus->AddChild(StaffMenuTemplates::kStaffMenu);
    Engine::RectTransform::Of(*menu);
    StaffMenuTemplates::BuildStaffMenu(*menu, rigs);
    world.ReleaseActivation();
    world.Instantiate(StaffMenuTemplates::kCareerOverlay, popups);
}

// After the staff, whose manager's portraits the menu shows; before the HUD, whose bar finds it.
const Vornel::LabScenePart staffScreensPart(310, "StaffScreens", AddStaffScreens);

}  // namespace
