#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/saveload/SaveableSingleton.h"
#include "foundation/variables/RangedFloat.h"

namespace Vornel::Lab {
class NewHamburgerMenu;
}

namespace Vornel::Dilemmas {

class DilemmaDataAssetBase;
class DilemmaUIController;

// The dilemma manager's settings, on its node: the screen that plays dilemmas, the menu bar no
// random dilemma interrupts, and the waits (in days) before the first random dilemma of a game and
// between later ones.
class DilemmaManagerParameters : public Engine::Component {
public:
    DilemmaManagerParameters() = default;
    ~DilemmaManagerParameters() override = default;

    DilemmaDataAssetBase* DEBUG_TestDilemma() const { return DEBUG_testDilemma.Get(); }
    void TestDebugDilemma();

    void OnStarted() override;

    Engine::Ref<DilemmaUIController> dilemmaController{};
    Engine::Ref<Lab::NewHamburgerMenu> hamburgerMenu{};
    Qev::Variables::RangedFloat timeBeforeFirstDilemma{1.0f, 1.5f};
    Qev::Variables::RangedFloat timeInBetweenRandomDilemas{0.5f, 2.5f};
    Engine::Ref<DilemmaDataAssetBase> DEBUG_testDilemma{};
};

// Plays dilemmas: short scenes that end in a choice with an outcome. Once the tutorial has switched
// them on, a random dilemma falls due at a random time ("now" is the day clock's days passed + day
// fraction); on the first tick outside the night after that, one of the candidates the player's
// career and the lab's variables allow is picked and handed to the dilemma screen, and the next
// time is drawn. Each dilemma plays at most once a game by the random schedule. Other code triggers
// dilemmas directly (hiring, the tutorial), and the main story plays its groups of scenes through
// the same screen. The schedule and the dilemmas played are saved; the candidates are rebuilt from
// the assets at every start, so unlocks made in play last until the lab is left.
class DilemmaManager : public Qev::SaveableSingleton<DilemmaManager> {
public:
    using Callback = std::function<void()>;

    DilemmaManager() = default;
    ~DilemmaManager() override = default;

    // A dilemma of the random schedule is on screen.
    bool IsCurrentlyPlayingDilemma() const { return playingDilemma.Get() != nullptr; }
    // The answer of the dilemma whose completion is running, else the last answer given (1 to 3;
    // -1 before any).
    int LastChoice() const;
    DilemmaManagerParameters* DilemmaParameters();

    // Plays one dilemma now; false when a random one may not start (then no completion runs).
    bool TriggerdDilemma(DilemmaDataAssetBase* newDilemma, Callback onDilemmaComplete, bool isRandomDilemma);
    // Plays the scenes one after the other (a main-story group).
    void TriggerDilemmas(std::vector<Engine::Ref<DilemmaDataAssetBase>> storyObject, Callback onDilemmaComplete);
    void UnlockDilemmaSystem();
    void UnlockDilemma(DilemmaDataAssetBase* dilemma);
    // Moves a next dilemma due less than `time` days ahead to now + time.
    void AddTimeToQueuedEvent(float time);
    void PlayRandomDilemma(Callback onComplete);
    void DEBUG_PlayRandomDilemma(Callback onComplete) { PlayRandomDilemma(std::move(onComplete)); }
    void OnTimeInitlizeation();

    // The next candidate the player may get now, taken out of the candidates (and put back at the
    // end when it can repeat); none when no candidate may be played.
    DilemmaDataAssetBase* PickRandomDilemma();
    bool IsEligible(const DilemmaDataAssetBase& dilemma) const;
    // The player is free, no story plays and no menu of the bar is open; a pre-story that wants a
    // lab member gets one here, or the dilemma cannot start.
    bool CanStartDilemma(DilemmaDataAssetBase& dilemma);

    void VisitFields(Engine::FieldVisitor& v) override;

    bool isFirstDilemma = true;
    float timeOfNextDilema = -1.0f;
    bool dilemiasUnlocked = false;
    bool hasBeenInilized = false;
    std::vector<int> playedDilemmaIDs{};
    std::vector<Engine::Ref<DilemmaDataAssetBase>> potentialDilemmas{};
    std::vector<Engine::Ref<DilemmaDataAssetBase>> lockedDilemmas{};
    int savedPlayingDilemma = -1;
    Engine::Ref<DilemmaDataAssetBase> playingDilemma{};
    Engine::Event<> onDilemmaCompelete{};
    Engine::Event<> onDilemmaStart{};
    Engine::Ref<DilemmaManagerParameters> dilemmaParameters{};

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void LoadDilemmas();
    void DrawNextTime();
    void TimeUpdate();
    static bool IsPlayerAway();
    static float Now();
};

// One entry of the debug menu's list of dilemmas: plays its dilemma and hides the list.
class DilemmaDebugButton : public Engine::Component {
public:
    void Init(DilemmaDataAssetBase* dilemma, Engine::Node* menu);
    void OnButtonPresssed();

    void OnCreated() override;

    Engine::Ref<Engine::Text> dilemmatext{};
    Engine::Ref<Engine::Button> button{};
    Engine::Ref<DilemmaDataAssetBase> linkedDilemma{};
    Engine::Ref<Engine::Node> dillemaDebugMenu{};
};

}  // namespace Vornel::Dilemmas
