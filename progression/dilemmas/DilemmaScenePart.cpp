// The dilemmas' part of the lab scene: the dilemma screen on the UI canvas's menu layer and the
// dilemma manager with its settings; and the dilemmas answered each day in a headless day report.
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "gameui/GameUiTemplates.h"
#include "progression/dilemmas/DilemmaDataAssetBase.h"
#include "progression/dilemmas/DilemmaManager.h"
#include "progression/dilemmas/DilemmaTemplates.h"
#include "progression/dilemmas/DilemmaUIController.h"
#include "shell/hud/NewHamburgerMenu.h"
#include "base/scenes/LabSceneParts.h"

namespace {

using Vornel::Dilemmas::DilemmaDataAssetBase;
using Vornel::Dilemmas::DilemmaManager;
using Vornel::UI::GameUiTemplates;

// The HUD's canvas, which holds the menu bar.
constexpr const char* kHud = "LabHUD";

// What was answered since the last report.
std::vector<std::string> answeredToday;

std::string Answered(const DilemmaDataAssetBase& dilemma, int choice) {
    const auto& data = dilemma.dilemmaChoiceData;
    const std::string& option = choice == 1 ? data.option_1 : choice == 2 ? data.option_2 : data.option_3;
    if (choice < 1 || choice > 3) return "dilemma " + dilemma.GetName() + ": no answer";
    return "dilemma " + dilemma.GetName() + ": answer " + std::to_string(choice) + ", \"" +
           Vornel::Dilemmas::DilemmaUIController::WithLineBreaks(option) + "\"";
}

void AddDilemmas(const Vornel::LabSceneParts::Context& context) {
    Engine::World& world = context.world;
    answeredToday.clear();
    Engine::Node* canvas = world.Find(GameUiTemplates::kGameUiCanvas);
    Engine::Node* menus = canvas != nullptr ? canvas->FindChild(GameUiTemplates::kMenuLayer) : nullptr;
    Vornel::Dilemmas::DilemmaUIController* screen = nullptr;
    if (menus != nullptr) {
        if (Engine::Node* node = world.Instantiate(Vornel::Dilemmas::DilemmaTemplates::kDilemmaScreen, menus))
            screen = node->GetComponent<Vornel::Dilemmas::DilemmaUIController>();
    } else {
        Qev::ConsoleLog::PrintError("Lab] No menu layer in the UI canvas; dilemmas have no screen");
    }
    if (screen != nullptr)
        screen->Keep(screen->onOutcomeApplied.Add([](const DilemmaDataAssetBase& dilemma, int choice) {
            if (choice > 0) answeredToday.push_back(Answered(dilemma, choice));
        }));

    Engine::Node* node = world.CreateNode("DilemmaManager");
    auto* parameters = node->AddComponentWith<Vornel::Dilemmas::DilemmaManagerParameters>([&](auto& p) {
        p.dilemmaController = screen;
        if (Engine::Node* hud = world.Find(kHud)) p.hamburgerMenu = hud->GetComponentInChildren<Vornel::Lab::NewHamburgerMenu>(true);
    });
    node->AddComponentWith<DilemmaManager>([&](DilemmaManager& d) {
        d.doNotDestoryOnLoad = false;
        d.needSaving = true;
        d.saveManager = context.saveManager;
        d.dilemmaParameters = parameters;
    });
}

// "dilemma D_SharedCentrifuge: answer 2, "Book it fairly"", one per dilemma answered that day.
void ReportDilemmas(std::vector<std::string>& lines) {
    for (std::string& line : answeredToday) lines.push_back(std::move(line));
    answeredToday.clear();
}

// After the HUD, whose menu bar holds random dilemmas back while a menu is open.
const Vornel::LabScenePart dilemmasPart(820, "Dilemmas", AddDilemmas);
const Vornel::LabDayReport dilemmasReport(610, ReportDilemmas);

}  // namespace
