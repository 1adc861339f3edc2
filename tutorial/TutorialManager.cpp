/*
 * Drives the main tutorial on a state machine, then opens the later lessons and one-shot popups
 * once it has ended. OnStarted turns the saved index back into a step by walking the chain, and
 * EnableTutorial starts, resumes or skips from there. While steps play they report back through
 * UpdateState, ValidationFailed and ChainEnded, which keep the saved index, the current step and
 * the retry count in line. EndTutorial and ClearCurrentTutorial release the clock and lab UI that
 * PlayCurrentTutorial took hold of. OnCreated has to run first, because it finds or adds the
 * record.
 */
#include "tutorial/TutorialManager.h"

#include <fmt/format.h>

#include "base/tutorial/MainTutorial.h"
#include "foundation/analytics/AnalyticsWrapper.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/util/SceneBehaviourExtensions.h"
#include "lab/clock/DaySimulator.h"
#include "progression/dilemmas/DilemmaManager.h"
#include "lab/farm/FarmManager.h"
#include "lab/farm/ui/CultureDishSwapManager.h"
#include "gameui/menus/SupplierUIMenu.h"
#include "gameui/RateTheGamePopup.h"
#include "gameui/menus/PopUpMenuEditorController.h"
#include "shell/hud/LabUIManager.h"
#include "tutorial/TutorialPopUp.h"

namespace Vornel::Tutorial {

namespace {

using Analytics = Qev::Analytics::AnalyticsWrapper;
using Record = SaveLoad::SavedTutorialManager;

// Days from arming to the differentiation lesson: at start-up, and after the split lesson.
constexpr float kDifferentiationWaitAtStart = 0.1f;
constexpr float kDifferentiationWaitAfterSplit = 0.5f;
// Game seconds from a popup's moment to the popup.
constexpr float kPopUpDelay = 0.5f;
constexpr float kOfficePopUpDelay = 2.0f;

// Null both without a lab UI manager and without a bar on it, so callers test the result before
// use.
Lab::NewHamburgerMenu* MenuBar() { return Lab::LabUIManager::Exist() ? Lab::LabUIManager::instance->hamburgerUI.Get() : nullptr; }

// The menus sit below the tutorial and ask it through this whether they are locked.
// What holds back during the main tutorial (adverts, the main story) sits below it.
[[maybe_unused]] const bool mainTutorialLinked = (MainTutorial::isRunning = [] {
    // With no tutorial manager in the scene nothing is held back. The bool exists only so that the
    // assignment before the comma runs during static initialisation.
    if (!TutorialManager::Exist()) return false;
    const TutorialManager& tutorial = *TutorialManager::instance;
    return tutorial.isTutorialEnabled && !tutorial.IsMainTutorialComplete();
}, true);

[[maybe_unused]] const bool menuLockLinked = (UI::PopUpMenuEditorController::lockedByTutorial = [] {
    return TutorialManager::Exist() && TutorialManager::instance->IsMenuForceLocked();
}, true);

}  // namespace

// ---------------------------------------------------------------- start

void TutorialManager::OnCreated() {
    Singleton<TutorialManager>::OnCreated();
    savedTutorialManager = GetComponent<Record>();
    // Without its record on the node the manager still runs, on a record nobody saves.
    if (!savedTutorialManager) savedTutorialManager = GetNode().AddComponent<Record>();
}

// Dereferences without a check, so it may be called only after OnCreated; methods that could run
// earlier test the pointer first.
Record& TutorialManager::Saved() { return *savedTutorialManager; }

bool TutorialManager::IsMainTutorialComplete() const {
    return savedTutorialManager && savedTutorialManager->isMainTutorialComplete;
}

void TutorialManager::IsMainTutorialComplete(bool value) {
    if (!savedTutorialManager) return;
    // EndTutorial runs only on the change from false to true, so setting true twice does not arm
    // the popups twice. Setting false changes the flag alone and leaves the saved index as it is.
    if (value && !Saved().isMainTutorialComplete) EndTutorial();
    Saved().isMainTutorialComplete = value;
}

void TutorialManager::OnStarted() {
    if (!savedTutorialManager) return;
    SaveLoad::SavedTutorialManager& record = Saved();
    TutorialState* current = startingState.Get();
    // The saved index counts hops from startingState: 0 stays on the first step, 2 follows two
    // links to the third. With -1 the loop does not run, which is why that value is handled
    // separately below.
    for (int i = 0; i < record.currentTutorialState && current != nullptr; ++i) current = current->FollowingState();
    if (record.currentTutorialState > 0 && current == nullptr) {
        // A save from a longer chain than this one: the chain starts over, and so does the count.
        Qev::ConsoleLog::PrintWarning(
            fmt::format("Saved tutorial step {} is past the end of the tutorial; it starts again", record.currentTutorialState));
        record.currentTutorialState = 0;
    }
    if (record.currentTutorialState == -1) current = nullptr;
    currentTutorialState = current;
    const bool complete = record.isMainTutorialComplete;
    if (isTutorialEnabled && !complete) {
        // Returns before the lines below, which would mark the tutorial complete while it is still
        // being played.
        EnableTutorial();
        return;
    }
    if (complete && isTutorialEnabled) {
        // After a normal end the saved index is -1, so there is no current step and this returns
        // at once; the unfinished lessons and popups are then armed again for this session.
        PlayCurrentTutorial();
        EnableTriggeredTutorials();
    }
    // Also reached when the tutorial is disabled, so a disabled tutorial counts as complete from
    // here on.
    record.isMainTutorialComplete = true;
    Qev::ConsoleLog::Print("Tutorial has been completed");
    Util::RateTheGamePopup::AllowRateGamePopup();
}

void TutorialManager::EnableTutorial() {
    // Skipping still runs both effects of each step in chain order, so the lab gets what playing
    // the steps would have set up, without a step being put on the state machine.
    if (DEBUG_SkipMainTutorial && !Saved().isMainTutorialComplete) {
        for (TutorialState* step = startingState.Get(); step != nullptr; step = step->FollowingState()) {
            step->PreRequisite();
            step->PostRequsite();
        }
        EndTutorial();
        return;
    }
    // No current step means a fresh record or a chain that was started over; both begin at the
    // first step.
    if (!currentTutorialState || currentTutorialState == startingState) {
        PlayFromStart();
        return;
    }
    // A resume: the lasting effects of every step before the saved one are applied again, then the
    // saved step starts over.
    for (TutorialState* step = startingState.Get(); step != nullptr; step = step->FollowingState()) {
        // With a saved index of 2, the first two steps get PostRequsite and the third is played.
        // The test comes before the call so that the saved step's own lasting effects wait until
        // it has been played.
        if (step == currentTutorialState.Get()) {
            PlayCurrentTutorial();
            return;
        }
        step->PostRequsite();
    }
    // Reached when the walk ends without meeting the current step; the saved index goes back to 0
    // to match the restart.
    Qev::ConsoleLog::PrintError("Current tutorial state can't be found linked to main states");
    Saved().currentTutorialState = 0;
    PlayFromStart();
}

void TutorialManager::PlayFromStart() {
    Analytics::SendProgressionUpdate(Analytics::ProgressionType::Start, "Tutorial");
    currentTutorialState = startingState;
    PlayCurrentTutorial();
}

void TutorialManager::PlayCurrentTutorial() {
    TutorialState* step = currentTutorialState.Get();
    if (step == nullptr) return;
    // The step's prerequisites and the tutorial UI are in place before Init and before the state
    // machine takes the step. Lessons come through here as well as main steps, so both pause the
    // day and block skipping until EndTutorial or ClearCurrentTutorial.
    step->PreRequisite();
    if (Lab::LabUIManager::Exist()) Lab::LabUIManager::instance->SetUpTutorialUI();
    step->Init(&stateMachine);
    const std::string first = startingState ? startingState->GetName() : step->GetName();
    Analytics::SendProgressionUpdate(Analytics::ProgressionType::Start, "Tutorial", first);
    Analytics::SendDesignEventUpdate("Tutorial", first, "START");
    stateMachine.Init(this, step);
    if (DaySimulator::Exist()) {
        DaySimulator::instance->TutorialPause();
        DaySimulator::instance->CanSkipDay(false);
    }
}

void TutorialManager::OnFrame() {
    // The state machine is updated from here only while the main tutorial runs.
    if (isTutorialEnabled && !IsMainTutorialComplete()) stateMachine.Update();
}

// ---------------------------------------------------------------- moving on

void TutorialManager::NextState() {
    if (!isTutorialEnabled || IsMainTutorialComplete()) return;
    TutorialState* step = stateMachine.CurrentState();
    // Only the first step may be moved on from outside, so a repeated call cannot skip a later
    // step.
    if (step == nullptr || step != startingState.Get()) return;
    step->NextState();
    currentTutorialState = stateMachine.CurrentState();
    if (currentTutorialState) currentTutorialState->PreRequisite();
}

void TutorialManager::UpdateState() {
    if (!isTutorialEnabled || IsMainTutorialComplete()) return;
    // One count per advance keeps the saved index equal to the number of links OnStarted must
    // follow to find the step again.
    ++Saved().currentTutorialState;
    currentTutorialState = stateMachine.CurrentState();
    // A successful advance clears the failure count, so the next step gets its full set of tries.
    retrying_ = nullptr;
    retries_ = 0;
}

void TutorialManager::ChainEnded() {
    // Once the main tutorial is complete this does nothing, so it cannot end it a second time.
    if (isTutorialEnabled && !IsMainTutorialComplete()) IsMainTutorialComplete(true);
}

void TutorialManager::ValidationFailed(TutorialState& from, TutorialState& next) {
    // Failures are counted per waiting step; a different next step starts again from zero.
    if (retrying_ != &next) {
        retrying_ = &next;
        retries_ = 0;
    }
    // Failures one to five each schedule another try a second later, and the sixth falls through
    // to pass the step over.
    if (++retries_ <= VALIDATION_RETRIES) {
        Engine::Ref<TutorialState> step = &from;
        Qev::SceneBehaviourExtensions::Invoke(
            this,
            [this, step] {
                // The chain may have moved on, or the step may be gone, by the time the delay is
                // over; a late retry then does nothing.
                if (step && stateMachine.CurrentState() == step.Get()) step->NextState();
            },
            VALIDATION_RETRY_SECONDS);
        return;
    }
    Qev::ConsoleLog::PrintError("Tutorial state " + next.GetName() + " is passed over");
    retrying_ = nullptr;
    retries_ = 0;
    // The step is never played, but its lasting effects are applied because later steps may rely
    // on them.
    next.PostRequsite();
    // Counted as a step, then the chain goes on from it as if it had been played.
    UpdateState();
    // Comes last, after the counters are cleared and the step is counted, so a failure reported
    // for the following step starts with a clean count.
    next.MoveOnFrom();
}

// ---------------------------------------------------------------- the end

void TutorialManager::EndTutorial() {
    // The record is marked finished before anything else is called, so ChainEnded, UpdateState and
    // NextState do nothing from here on.
    Saved().currentTutorialState = -1;
    Saved().isMainTutorialComplete = true;
    currentTutorialState = nullptr;
    if (DaySimulator::Exist()) {
        DaySimulator::instance->CanSkipDay(true);
        DaySimulator::instance->TutorialUnPause();
    }
    if (Lab::LabUIManager::Exist()) Lab::LabUIManager::instance->EndTutorialUI();
    // Random dilemmas come from the end of the main tutorial on.
    if (Dilemmas::DilemmaManager::Exist()) Dilemmas::DilemmaManager::instance->UnlockDilemmaSystem();
    // Reads the completion flags and arms whatever is still open; at later starts OnStarted makes
    // the same call.
    EnableTriggeredTutorials();
}

void TutorialManager::ClearCurrentTutorial() {
    // Releases the clock and UI as EndTutorial does, but leaves the record alone and arms nothing,
    // since a lesson is not part of the saved chain.
    currentTutorialState = nullptr;
    if (DaySimulator::Exist()) {
        DaySimulator::instance->CanSkipDay(true);
        DaySimulator::instance->TutorialUnPause();
    }
    if (Lab::LabUIManager::Exist()) Lab::LabUIManager::instance->EndTutorialUI();
}

// Add and Remove each build a fresh listener, so both must be given the same owner and method name
// for the pair to match.
GeneratedAction::PlainListener TutorialManager::Listener(const char* method, void (TutorialManager::*handler)()) {
    return GeneratedAction::PlainListener(this, method, [this, handler] { (this->*handler)(); });
}

void TutorialManager::EnableTriggeredTutorials() {
    const Record& record = Saved();
    Lab::NewHamburgerMenu* bar = MenuBar();
    // Each moment is armed only while its flag is unset and its source exists, so an explanation
    // already shown does not come back after a load.
    if (!record.hasCompletedStaffMenuTutorial && bar != nullptr && bar->labMemeberUI)
        staffMenuOpened_ = bar->labMemeberUI->onUIOpen.Add([this] { ShowStaffMenuPopUp(); });
    if (!record.hasCompletedSuppliersTutorial && bar != nullptr && bar->supplierMenu)
        suppliersMenuOpened_ = bar->supplierMenu->onUIOpen.Add([this] { ShowSuppliersPopUp(); });
    if (!record.hasCompletedOutreachTutorial && OnAssignedToOutreachStation)
        OnAssignedToOutreachStation->Add(Listener("ShowOutreachStationPopUp", &TutorialManager::ShowOutreachStationPopUp));
    if (!record.hasCompletedJournalStationTutorial && OnAssignedToJournalStation)
        OnAssignedToJournalStation->Add(Listener("ShowJournalPopUp", &TutorialManager::ShowJournalPopUp));
    if (!record.hasCompletedOfficeTutorial && OnOfficeUpgraded)
        officeUpgraded_ = OnOfficeUpgraded->onEventVoid.Add([this] { ShowOfficePurchasedPopUp(); });
    // Armed with or without the lesson: the split it leads to must open either way.
    if (!record.hasCompletedSplitTutorial && Farm::FarmManager::Exist())
        Farm::FarmManager::instance->WaitForSplitTutorial([this] { SplitTutorial(); });
    else if (!record.hasCompletedDifferentiationTutorial && record.hasCompletedSplitTutorial)
        ArmDifferentiationTutorial(kDifferentiationWaitAtStart);
}

void TutorialManager::ArmDifferentiationTutorial(float timeToWait) {
    // As the split's: without its lesson the moment still opens differentiation.
    if (!Farm::FarmManager::Exist()) return;
    // Called at start-up when the split is already done, with 0.1 days to wait, or after the split
    // lesson, with 0.5.
    Farm::FarmManager::instance->WaitForDifferentiateTutorial([this] { DifferentiateTutorial(); }, timeToWait);
}

void TutorialManager::SplitTutorialCompleted() {
    // Differentiation is armed only after the split, so the two lessons cannot overlap through
    // this path.
    if (!Saved().hasCompletedDifferentiationTutorial) ArmDifferentiationTutorial(kDifferentiationWaitAfterSplit);
}

void TutorialManager::SplitTutorial() {
    // Set as the lesson starts, so a game left halfway through it goes on to arm differentiation
    // at the next start instead of repeating the split.
    Saved().hasCompletedSplitTutorial = true;
    if (Farm::CultureDishSwapManager::Exist()) Farm::CultureDishSwapManager::instance->UnlockSplitting(true);
    if (splitTutorial) {
        currentTutorialState = splitTutorial;
        PlayCurrentTutorial();
        return;
    }
    // No lesson to teach it: the lab still gets the side dish the lesson would open, and the split.
    if (Farm::FarmManager::Exist() && Farm::FarmManager::instance->NumberOfUnlockedDishes() <= 1)
        Farm::FarmManager::instance->UnlockNewDish();
    // No lesson will report its end here, so the method does it itself; otherwise differentiation
    // would not be armed in this session.
    SplitTutorialCompleted();
}

void TutorialManager::DifferentiateTutorial() {
    Saved().hasCompletedDifferentiationTutorial = true;
    // Unlocked before the lesson is looked up, so the feature opens even when there is no lesson
    // to play.
    if (Farm::CultureDishSwapManager::Exist()) Farm::CultureDishSwapManager::instance->UnlockDifferentiate(true);
    if (!differentiationTutorial) return;
    currentTutorialState = differentiationTutorial;
    PlayCurrentTutorial();
}

// ---------------------------------------------------------------- one-shot popups

void TutorialManager::ShowOnce(bool Record::*flag, Engine::Ref<TutorialPopUpSettings> popUp, float delay) {
    Qev::SceneBehaviourExtensions::Invoke(
        this,
        [this, flag, popUp] {
            // Checked when the delay is over, not when it is asked for. Without popup settings the
            // flag is still set and OpenPopUp only logs a warning.
            if (!TutorialPopUp::Exist()) return;
            Saved().*flag = true;
            TutorialPopUp::instance->OpenPopUp(popUp.Get(), {});
        },
        delay);
}

void TutorialManager::ShowStaffMenuPopUp() {
    // Unsubscribed before the delay starts, so opening the menu again within that half second does
    // not schedule a second popup.
    staffMenuOpened_.Reset();
    ShowOnce(&Record::hasCompletedStaffMenuTutorial, staffMenuPopUp, kPopUpDelay);
}

void TutorialManager::ShowSuppliersPopUp() {
    suppliersMenuOpened_.Reset();
    ShowOnce(&Record::hasCompletedSuppliersTutorial, suppliersMenuPopUp, kPopUpDelay);
}

void TutorialManager::ShowOutreachStationPopUp() {
    if (OnAssignedToOutreachStation)
        OnAssignedToOutreachStation->Remove(Listener("ShowOutreachStationPopUp", &TutorialManager::ShowOutreachStationPopUp));
    ShowOnce(&Record::hasCompletedOutreachTutorial, outreachStationPopUp, kPopUpDelay);
}

void TutorialManager::ShowJournalPopUp() {
    if (OnAssignedToJournalStation)
        OnAssignedToJournalStation->Remove(Listener("ShowJournalPopUp", &TutorialManager::ShowJournalPopUp));
    ShowOnce(&Record::hasCompletedJournalStationTutorial, journalStationPopUp, kPopUpDelay);
}

void TutorialManager::ShowOfficePurchasedPopUp() {
    officeUpgraded_.Reset();
    ShowOnce(&Record::hasCompletedOfficeTutorial, onOfficePurchancedPopUp, kOfficePopUpDelay);
}

}  // namespace Vornel::Tutorial
