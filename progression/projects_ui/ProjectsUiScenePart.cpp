// The research-project screens of the lab: the project tabs and requirement box under the screen
// fade (first in the UI canvas), the project menu on the menu layer and the reward popup on the
// popup layer, under the game's own popups.
#include "engine/core/World.h"
#include <string>

#include "foundation/log/ConsoleLog.h"
#include "gameui/GameUiTemplates.h"
#include "progression/projects_ui/ProjectsUiTemplates.h"
#include "base/scenes/LabSceneParts.h"

namespace {

using Vornel::Quests::ProjectsUiTemplates;
using Vornel::UI::GameUiTemplates;

void AddProjectScreens(const Vornel::LabSceneParts::Context& context) {
    Engine::World& world = context.world;
    Engine::Node* canvas = world.Find(GameUiTemplates::kGameUiCanvas);
    if (canvas == nullptr) {
        Qev::ConsoleLog::PrintError("Lab] No " + std::string(GameUiTemplates::kGameUiCanvas) +
                                    " in the scene; the research-project screens are left out");
        return;
    }
    Engine::Node* menus = canvas->FindChild(GameUiTemplates::kMenuLayer);
    Engine::Node* popups = canvas->FindChild(GameUiTemplates::kPopupLayer);
    if (Engine::Node* hud = world.Instantiate(ProjectsUiTemplates::kProjectsHud, canvas)) hud->SetAsFirstSibling();
    world.Instantiate(ProjectsUiTemplates::kResearchProjectMenu, menus != nullptr ? menus : canvas);
    if (Engine::Node* popup = world.Instantiate(ProjectsUiTemplates::kResearchRewardPopup, popups != nullptr ? popups : canvas))
        popup->SetAsFirstSibling();
}

// After the UI canvas and the quest manager, before the stories and the HUD.
const Vornel::LabScenePart projectScreensPart(510, "ResearchProjectScreens", AddProjectScreens);

}  // namespace
