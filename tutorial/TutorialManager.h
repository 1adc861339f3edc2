#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "foundation/singleton/Singleton.h"
#include "foundation/statemachine/GenericStateMachine.h"
#include "foundation/variables/EventVariable.h"
#include "lab/actions/GeneratedAction.h"
#include "tutorial/SavedTutorialManager.h"
#include "tutorial/TutorialPopUpSettings.h"
#include "tutorial/TutorialState.h"

namespace Vornel::Tutorial {

// Guides a new game through its first days: a chain of steps from startingState along each
// step's nextState, played one at a time on the state machine, with how far the player got saved
// as a step index (-1 once the main tutorial is over). A new game starts the chain; a loaded one
// applies the lasting effects of the steps before the saved one again, then starts that step over.
// Passing the chain's last step ends the main tutorial: the clock is let go, day skipping allowed, and the two
// later lessons and five one-shot explanation popups are armed for their moments. Menus, adverts,
// the main story and the prompts ask it whether the main tutorial is over, and the menus whether
// they may close. It belongs to the lab scene.
class TutorialManager : public Qev::Singleton<TutorialManager> {
public:
    // Tries a step whose managers are missing this often, a second apart, before passing it over.
    static constexpr int VALIDATION_RETRIES = 5;
    static constexpr float VALIDATION_RETRY_SECONDS = 1.0f;

    TutorialManager() = default;
    ~TutorialManager() override = default;

    bool IsMainTutorialComplete() const;
    // Setting it true while the tutorial runs ends the tutorial.
    void IsMainTutorialComplete(bool value);
    // While true, open menus refuse to close.
    bool IsMenuForceLocked() const { return isMenuforcedLocked; }
    void IsMenuForceLocked(bool value) { isMenuforcedLocked = value; }

    // The word from outside that the lab has loaded after the character was made: it moves the
    // chain's first step on, once; at any later step it changes nothing.
    void NextState();
    // After each step's own advance.
    void UpdateState();
    // Ends a lesson.
    void ClearCurrentTutorial();
    void SplitTutorialCompleted();
    void DifferentiationTutorialCompleted() {}
    // A step moved on past the chain's last one.
    void ChainEnded();
    // The step after `from` may not start yet: it is tried again, and passed over after
    // VALIDATION_RETRIES tries so that the tutorial never stalls.
    void ValidationFailed(TutorialState& from, TutorialState& next);

    const SaveLoad::SavedTutorialManager* SavedRecord() const { return savedTutorialManager.Get(); }

    bool isTutorialEnabled = true;
    Engine::Ref<TutorialState> startingState{};
    Engine::Ref<TutorialState> currentTutorialState{};
    bool DEBUG_SkipMainTutorial = true;
    // What the lab scene gives DEBUG_SkipMainTutorial: the game as shipped plays the tutorial; the
    // developers' command line can start past it.
    static inline bool skipMainTutorialInNewLabs = false;
    Engine::Ref<SaveLoad::SavedTutorialManager> savedTutorialManager{};
    TutorialState::StateMachine stateMachine{};
    Engine::Ref<TutorialState> splitTutorial{};
    Engine::Ref<TutorialState> differentiationTutorial{};
    Engine::Ref<TutorialPopUpSettings> journalStationPopUp{};
    Engine::Ref<TutorialPopUpSettings> outreachStationPopUp{};
    Engine::Ref<TutorialPopUpSettings> staffMenuPopUp{};
    Engine::Ref<TutorialPopUpSettings> suppliersMenuPopUp{};
    Engine::Ref<TutorialPopUpSettings> onOfficePurchancedPopUp{};
    Engine::Ref<GeneratedAction> OnAssignedToOutreachStation{};
    Engine::Ref<GeneratedAction> OnAssignedToJournalStation{};
    Engine::Ref<Qev::EventVariable> OnOfficeUpgraded{};
    bool isMenuforcedLocked = false;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

private:
    SaveLoad::SavedTutorialManager& Saved();
    void EnableTutorial();
    void PlayCurrentTutorial();
    void EndTutorial();
    void EnableTriggeredTutorials();
    void ArmDifferentiationTutorial(float timeToWait);
    void SplitTutorial();
    void DifferentiateTutorial();
    // A one-shot popup: its flag is set only once the popup is up, so one that never showed comes
    // again at the next start.
    void ShowOnce(bool SaveLoad::SavedTutorialManager::*flag, Engine::Ref<TutorialPopUpSettings> popUp, float delay);
    void ShowStaffMenuPopUp();
    void ShowSuppliersPopUp();
    void ShowOutreachStationPopUp();
    void ShowJournalPopUp();
    void ShowOfficePurchasedPopUp();
    GeneratedAction::PlainListener Listener(const char* method, void (TutorialManager::*handler)());
    void PlayFromStart();

    Engine::Subscription staffMenuOpened_{};
    Engine::Subscription suppliersMenuOpened_{};
    Engine::Subscription officeUpgraded_{};
    const TutorialState* retrying_ = nullptr;
    int retries_ = 0;
};

}  // namespace Vornel::Tutorial
