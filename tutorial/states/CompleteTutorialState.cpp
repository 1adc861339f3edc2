/*
 * Ends the tutorial by opening the rest of the game in one pass. Enter shows the closing pop-up,
 * then frees the stations, menus, clock, quests and dilemmas, and after that marks the main
 * tutorial complete and reports it to analytics. It tests for most managers again as it goes, so a
 * missing one skips its own part and the others still run.
 */
#include "tutorial/states/CompleteTutorialState.h"

#include "engine/data/Assets.h"
#include "foundation/analytics/AnalyticsWrapper.h"
#include "foundation/log/ConsoleLog.h"
#include "gameui/RateTheGamePopup.h"
#include "lab/clock/DaySimulator.h"
#include "progression/dilemmas/DilemmaManager.h"
#include "progression/quests/QuestManager.h"
#include "progression/story/StoryManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/states/TutorialLab.h"

namespace Vornel::Tutorial {

ENGINE_REGISTER_ASSET(CompleteTutorialState);

using namespace TutorialLab;

// The chain stops at the first manager not found, so one call prints at most one warning even when
// several are missing.
bool TheLastStepsManagersAreThere() {
    const char* missing = !Story::StoryManager::Exist()   ? "Story Manager is required for this state"
                          : Stations() == nullptr          ? "Lab Station Manager is required for this state"
                          : Hud() == nullptr               ? "Lab UI Manager is required for this state"
                          : !Quests::QuestManager::Exist() ? "Quest Manager is required for this state"
                                                           : nullptr;
    if (missing != nullptr) Qev::ConsoleLog::PrintWarning(missing);
    return missing == nullptr;
}

bool CompleteTutorialState::ValidationCheck() { return TheLastStepsManagersAreThere(); }

// Repeats just the dilemma part of Enter, without the pop-up or the other unlocks.
void CompleteTutorialState::PostRequsite() {
    if (Dilemmas::DilemmaManager::Exist()) Dilemmas::DilemmaManager::instance->UnlockDilemmaSystem();
}

void CompleteTutorialState::Enter() {
    TutorialState::Enter();
    ShowPopUp(endOfTutorialStoryPopUp.Get());
    if (auto* stations = Stations()) stations->UnlockAllStations();
    if (Lab::LabHud* hud = Hud()) {
        hud->EndTutorialUI();
        hud->ShowAllMenuButtons();
    }
    if (auto* screen = DishScreen()) screen->EnableUnwantedTutorialObjects(false);
    if (DaySimulator::Exist()) {
        DaySimulator::instance->TutorialUnPause();
        DaySimulator::instance->CanSkipDay(true);
    }
    if (Quests::QuestManager::Exist()) Quests::QuestManager::instance->Init(true);
    if (Dilemmas::DilemmaManager::Exist()) Dilemmas::DilemmaManager::instance->UnlockDilemmaSystem();
    // Placed after Init(true), so the quests are forced into the list of a manager that has
    // already been initialised.
    if (Quests::QuestManager::Exist())
        for (const auto& quest : questToUnlockAfterCompletion)
            Quests::QuestManager::instance->ForceIntoAvailableQuestList(quest.Get());
    // UserPromptManager waits for this flag: its hints are not checked before it is set.
    if (TutorialManager::Exist()) TutorialManager::instance->IsMainTutorialComplete(true);
    using Analytics = Qev::Analytics::AnalyticsWrapper;
    // The asset's own name goes into the events, so renaming the asset changes what is reported.
    Analytics::SendDesignEventUpdate("Tutorial", GetName(), "END");
    Analytics::SendProgressionUpdate(Analytics::ProgressionType::Complete, "Tutorial", GetName());
    Analytics::SendProgressionUpdate(Analytics::ProgressionType::Complete, "Tutorial");
    Util::RateTheGamePopup::AllowRateGamePopup();
    Qev::ConsoleLog::Print("Tutorial state is now completed");
}

void CompleteTutorialState::VisitFields(Engine::FieldVisitor& v) {
    TutorialState::VisitFields(v);
    // The quoted names are what the visitor knows the fields by, so they have to stay the same
    // when a member is renamed.
    v("endOfTutorialStoryPopUp", endOfTutorialStoryPopUp);
    v("questToUnlockAfterCompletion", questToUnlockAfterCompletion);
}

}  // namespace Vornel::Tutorial
