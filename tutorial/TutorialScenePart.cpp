// The tutorial's part of the lab scene: the tutorial manager with its saved record, the chain's
// first step and the one-shot popups, the popup that shows them and the pointing hand.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "base/scenes/LabSceneParts.h"
#include "tutorial/SavedTutorialManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPopUp.h"
#include "tutorial/TutorialTemplates.h"

namespace {

using Vornel::LabSceneParts;
using Vornel::Tutorial::TutorialManager;
using Vornel::Tutorial::TutorialPopUpSettings;
using Vornel::Tutorial::TutorialState;
using Vornel::Tutorial::TutorialTemplates;

const std::string kFolder = "Tutorial/";

TutorialPopUpSettings* PopUp(const std::string& name) {
    return Engine::Assets::Load<TutorialPopUpSettings>(kFolder + "PopUps/" + name);
}

void AddTutorial(const LabSceneParts::Context& context) {
    Engine::Node* node = context.world.CreateNode("TutorialManager");
    node->AddComponentWith<Vornel::SaveLoad::SavedTutorialManager>([&](Vornel::SaveLoad::SavedTutorialManager& record) {
        record.needSaving = true;
        record.saveManager = context.saveManager;
    });
    node->AddComponentWith<TutorialManager>([](TutorialManager& tutorial) {
        tutorial.doNotDestoryOnLoad = false;
        tutorial.isTutorialEnabled = true;
        // The main tutorial is played in the game as shipped.
        tutorial.DEBUG_SkipMainTutorial = TutorialManager::skipMainTutorialInNewLabs;
        tutorial.startingState = Engine::Assets::Load<TutorialState>(kFolder + "TUT_MenuState");
        // Started past the tutorial, a lab has no lessons or first-time explanations either: their
        // moments still open the split and differentiation.
        if (TutorialManager::skipMainTutorialInNewLabs) return;
        tutorial.splitTutorial = Engine::Assets::Load<TutorialState>(kFolder + "TUT_PostTutorialSplit");
        tutorial.differentiationTutorial = Engine::Assets::Load<TutorialState>(kFolder + "TUT_PostTutorialDifferentiate");
        tutorial.staffMenuPopUp = PopUp("POPUP_StaffMenu");
        tutorial.suppliersMenuPopUp = PopUp("POPUP_Suppliers");
        tutorial.outreachStationPopUp = PopUp("POPUP_OutreachStation");
        tutorial.journalStationPopUp = PopUp("POPUP_JournalStation");
        tutorial.onOfficePurchancedPopUp = PopUp("POPUP_Office");
    });
    context.world.Instantiate(TutorialTemplates::kPopUpCanvas);
    context.world.Instantiate(TutorialTemplates::kHandCanvas);
}

// "tutorial: step 6 TUT_IntroduceResearchProjects" while the main tutorial runs (its saved step
// and the step playing), "tutorial: complete" once it is over.
void ReportTutorial(std::vector<std::string>& lines) {
    if (!TutorialManager::Exist()) return;
    const TutorialManager& tutorial = *TutorialManager::instance;
    if (tutorial.IsMainTutorialComplete()) {
        lines.emplace_back("tutorial: complete");
        return;
    }
    const Vornel::SaveLoad::SavedTutorialManager* record = tutorial.SavedRecord();
    const TutorialState* step = tutorial.currentTutorialState.Get();
    lines.push_back(fmt::format("tutorial: step {} {}", record != nullptr ? record->currentTutorialState : 0,
                                step != nullptr ? step->GetName() : "none"));
}

// After the stories its steps play.
const Vornel::LabScenePart tutorialPart(700, "Tutorial", AddTutorial);
const Vornel::LabDayReport tutorialReport(700, ReportTutorial);

}  // namespace
