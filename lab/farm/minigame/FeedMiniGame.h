#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "foundation/variables/FloatVariable.h"
#include "lab/farm/CultureDish.h"
#include "lab/farm/CultureDishUpgrade.h"
#include "lab/farm/FarmManager.h"
#include "lab/farm/minigame/MiniGameBase.h"
#include "lab/farm/minigame/PositionFeedBackground.h"
#include "lab/farm/minigame/SyringePullBack.h"

namespace Vornel::Farm {

// Feeding the displayed dish by timing: after a word on what medium is, a marker sweeps the bar
// from the first press of the syringe's plunger; pulling the plunger back slows it, letting go
// stops the game. The closer to the bar's centre it stops (within gameDifficulty of it), the higher
// the score and the more of the dish's need it feeds; the dish's own feeding takes the medium from
// the stock, once. A score popup says how it went, and closing it ends the game.
class FeedMiniGame : public MiniGameBase {
public:
    static inline const std::string INTRO_TEXT =
        "Stem Cells are fed with a liquid called Medium! You need to give your Stems Cells the right amount for them to Grow!";

    FeedMiniGame() = default;
    ~FeedMiniGame() override = default;

    std::string GameName() const override { return "Vornel::Farm::FeedMiniGame"; }
    float PullBackSpeed() const;
    void CalculateFinalScore();
    // 1 at the centre down to 0 at gameDifficulty from it; with no difficulty, 1 only exactly there.
    static float ScoreFor(float markerValue, float gameDifficulty);
    void FeedDish();
    float CalculateFeedAmount(float feedLevel, const CultureDish& feedingDish) const;
    static float CalculateFeedAmount(float feedLevel, float dishCapacity, float currentDishFeedLevel,
                                     float currentDishOptimalFeedPercentage);
    // The share of the score the popup names: the score in percent, down to a multiple of 5.
    static int ShownPercent(float score);
    void ClearUIUp();

    Engine::Ref<Engine::Button> cancelButton{};
    Engine::Ref<SyringePullBack> syringeGrip{};
    Engine::Ref<Engine::Slider> slider{};
    float startingBarSpeed = 5.0f;
    float maxPullBackSpeed = 2.0f;
    float sliderFrom = 0.0f;
    float sliderTo = 0.0f;
    float completion = 0.0f;
    bool shouldSliderMove = true;
    Engine::Ref<PositionFeedBackground> gameDifficultyBackground{};
    float delayAfterGameCompeltionAndEndSequence = 1.0f;
    Engine::Ref<CultureDishUpgrade> dishUpgrade{};
    Engine::Ref<FarmManager> farmManager{};
    // Lowered by what is fed, when it is not the medium stock, which the dish's feeding charges.
    Engine::Ref<Qev::Variables::FloatVariable> labFeed{};
    Engine::Ref<Engine::Node> syringeObject{};

protected:
    void OnCreated() override;
    void ActivateBehaviour() override;
    void ResetBehaviour() override;
    void StartGameBehaviour() override;
    void UpdateMiniGame() override;
    void PostGameBehaviour() override;
    void EndBehaviour() override;
    void CancelBehaviour() override;

private:
    Engine::Routine PreGameIntro();

    Engine::Subscription introClosed_{};
    Engine::Subscription pressed_{};
    Engine::Subscription released_{};
    Engine::Subscription scoreClosed_{};
};

}  // namespace Vornel::Farm
