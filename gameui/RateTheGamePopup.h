#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "foundation/singleton/Singleton.h"
#include "presentation/easing/EasingLerp.h"
#include "presentation/movement/SimpleScaleTo.h"

namespace Vornel::Util {

// Asks the player to rate the game in the store, until they answer for good. It can come once the
// main tutorial is over, and is asked for as a research project's reward is collected. "Later"
// holds it back for minTimeBetweenPopups of wall-clock time; "rate" and "never" end it. The
// state lives in the stored settings, shared by every save slot: "RateGame" (written when the
// popup closes) and "NextRate" (written on "later"). Its answers only count while it may ask.
class RateTheGamePopup : public Qev::Singleton<RateTheGamePopup> {
public:
    enum class RateState : std::int32_t { DontTriggerAgain = 1, CanTriggerRate = 2, RateAgainLater = 3, NotReadyToRate = 4 };

    static inline const std::string PLAYERPREF_STATE_KEY = "RateGame";
    static inline const std::string PLAYERPREF_KEY_NEXTRATE = "NextRate";
    static inline const std::string HIGH_LEVEL_ANALYTICS_LAYER = "RateGame";

    RateTheGamePopup() = default;
    ~RateTheGamePopup() override = default;

    // The main tutorial is over: the prompt may come from now on.
    static void AllowRateGamePopup();
    static void RequestToRate();

    void TriggerRateDialog();
    void RateGame();
    void NeverRateGameAgain();
    void AskAgainLater();
    void DebugReset();

    // Wall-clock Unix time in milliseconds.
    static std::int64_t NowMilliseconds();

    Engine::Ref<Qev::Movement::SimpleScaleTo> scaleTo{};
    Engine::Ref<Engine::Button> rateGameButton{};
    Engine::Ref<Engine::Button> neverRateGameAgainGameButton{};
    Engine::Ref<Engine::Button> remindMeLaterButton{};
    std::int64_t minTimeBetweenPopups = 21600000;
    std::int64_t nextPopupMnimumToRate = -1;
    float timeForPopupToOpen = 0.5f;
    Qev::EasingLerp popupEasingOptions{Qev::EasingLerps::Circ, Qev::EasingLerps::EaseInOut};
    std::string packageName{};
    RateState rateState = RateState::NotReadyToRate;
    // The shade behind the panel, up while the popup is.
    Engine::Ref<Engine::Node> blocker{};

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void OpenPopup();
    void ClosePopup();
    void CaculateNextTriggerTime();
    void RecoverSavedStatesFromDisk();
    void InitilizeUI();
    void AddButtonListeners();
    void Answer(const char* event, RateState next);
};

}  // namespace Vornel::Util
