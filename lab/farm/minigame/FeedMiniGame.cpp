/*
 * A marker sweeps along a slider while the syringe grip is held, and letting go ends the round.
 * Closing the intro popup starts the game, and ResetBehaviour ties the grip's press and release to
 * the marker and to EndGame. After the release the marker's distance from zero becomes a score,
 * and a delayed FeedDish turns that score into medium for the displayed dish. Closing the score
 * popup then ends the game, which hides the whole node.
 */
#include "lab/farm/minigame/FeedMiniGame.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/util/SceneBehaviourExtensions.h"
#include "gameui/ScorePopup.h"
#include "gameui/VornelPopupManager.h"
#include "lab/variables/SharedVariablesManager.h"
#include "presentation/easing/EasingLerps.h"
#include "presentation/popups/PopupManager.h"
#include "presentation/popups/PopupText.h"

namespace Vornel::Farm {

void FeedMiniGame::OnCreated() {
    if (syringeObject) syringeObject->SetActive(false);
}

void FeedMiniGame::ActivateBehaviour() {
    // The background gets the same difficulty that the score is later worked out from, so the two
    // must not drift apart.
    if (gameDifficultyBackground) gameDifficultyBackground->PositionBackground(gameDifficulty);
    StartRoutine(PreGameIntro());
}

Engine::Routine FeedMiniGame::PreGameIntro() {
    co_await Engine::WaitSeconds(0.75);
    if (!Qev::UI::PopupManager::Exist()) {
        Qev::ConsoleLog::PrintError("Couldn't show pre-game popup, popupmanager doesn't exist");
        co_return;
    }
    // A refused popup (another is up) leaves the game waiting before it starts.
    if (Qev::UI::PopupText* intro = Qev::UI::PopupManager::instance->ShowTextPopUp(INTRO_TEXT, "OK", "OK", false)) {
        // The popup may still be open when the game has gone, so the handler holds a Ref and tests
        // it before use.
        Engine::Ref<FeedMiniGame> self = this;
        introClosed_ = intro->OnExitPopup.Add([self] { if (self) self->StartGame(); });
    }
}

void FeedMiniGame::ResetBehaviour() {
    if (syringeGrip) {
        syringeGrip->Reset();
        released_ = syringeGrip->mouseUpEvent.Add([this] { EndGame(); });
        pressed_ = syringeGrip->mouseDownEvent.Add([this] { shouldSliderMove = true; });
    }
    shouldSliderMove = false;
    completion = 0.0f;
    if (slider) {
        // The limits are read afresh because a round may have ended with sliderFrom and sliderTo
        // swapped.
        sliderFrom = slider->MinValue();
        sliderTo = slider->MaxValue();
        slider->SetValue(sliderFrom);
    }
    if (cancelButton) cancelButton->SetInteractable(true);
    if (syringeObject) syringeObject->SetActive(false);
}

void FeedMiniGame::StartGameBehaviour() {
    // The cancel button works only until play begins; ResetBehaviour turns it on again.
    if (cancelButton) cancelButton->SetInteractable(false);
    if (syringeObject) syringeObject->SetActive(true);
}

// Blends evenly between the two speeds by how far the grip is pulled: speeds of 1 and 3 with a
// half pull give 2. Without a grip it is the starting speed.
float FeedMiniGame::PullBackSpeed() const {
    const float pulled = syringeGrip ? syringeGrip->PullBackAmmount() : 0.0f;
    return startingBarSpeed + (maxPullBackSpeed - startingBarSpeed) * pulled;
}

void FeedMiniGame::UpdateMiniGame() {
    if (!shouldSliderMove || !slider) return;
    // Completion is the share of one sweep, so the speed counts sweeps per second: at 0.5 the
    // marker takes two seconds to cross.
    completion += Engine::Time::DeltaTime() * PullBackSpeed();
    if (completion <= 1.0f) {
        slider->SetValue(Qev::EasingLerps::EasingLerp(Qev::EasingLerps::Lerp, Qev::EasingLerps::None, completion, sliderFrom, sliderTo));
    } else {
        // The marker turns back at the end of the bar.
        slider->SetValue(sliderTo);
        // Swapping the ends lets the same interpolation carry the marker back. The time left over
        // from this frame is dropped, so each sweep starts exactly at an end.
        std::swap(sliderFrom, sliderTo);
        completion = 0.0f;
    }
}

void FeedMiniGame::PostGameBehaviour() {
    // The marker stops before it is scored, so it stays where the player let go.
    shouldSliderMove = false;
    CalculateFinalScore();
    Qev::SceneBehaviourExtensions::Invoke(this, [this] { FeedDish(); }, delayAfterGameCompeltionAndEndSequence);
}

float FeedMiniGame::ScoreFor(float markerValue, float gameDifficulty) {
    // No zone at all: only dead centre scores.
    if (gameDifficulty <= 0.0f) return markerValue == 0.0f ? 1.0f : 0.0f;
    // Full marks at zero, falling evenly to nothing at a distance of gameDifficulty on either
    // side. With a difficulty of 0.4, a marker at -0.1 is a quarter of the way out and scores
    // 0.75.
    return 1.0f - std::clamp(std::abs(markerValue) / gameDifficulty, 0.0f, 1.0f);
}

void FeedMiniGame::CalculateFinalScore() {
    score = ScoreFor(slider ? slider->Value() : 0.0f, gameDifficulty);
    Qev::ConsoleLog::Print("Feeding Game Score Caculations, User Got Score of " + std::to_string(score), Qev::VerboseLevel::DEBUG);
}

float FeedMiniGame::CalculateFeedAmount(float feedLevel, float dishCapacity, float currentDishFeedLevel,
                                        float currentDishOptimalFeedPercentage) {
    if (feedLevel >= 0.0f)
        return (dishCapacity + dishCapacity * (currentDishOptimalFeedPercentage / -100.0f)) * feedLevel - currentDishFeedLevel;
    return currentDishFeedLevel < 0.0f ? currentDishFeedLevel * feedLevel : 0.0f;
}

float FeedMiniGame::CalculateFeedAmount(float feedLevel, const CultureDish& feedingDish) const {
    // An assigned upgrade decides the capacity ahead of the dish's own figure.
    const float capacity = dishUpgrade ? static_cast<float>(dishUpgrade->MaxNumberOfCells()) : static_cast<float>(feedingDish.Capacity());
    return CalculateFeedAmount(feedLevel, capacity, feedingDish.OverUnderFeed(), feedingDish.OptimalFeedPercentage());
}

// Rounds down to a step of five, so 0.87 is shown as 85.
int FeedMiniGame::ShownPercent(float value) { return static_cast<int>(std::floor(value * 100.0f / 5.0f)) * 5; }

void FeedMiniGame::FeedDish() {
    // A game cancelled since its release feeds nothing.
    if (gamePhase != MiniGamePhase::PostGame) return;
    CultureDish* dish = farmManager ? farmManager->displayCultureDish.Get() : nullptr;
    if (dish != nullptr) {
        // A low score on a well fed dish can give a negative amount: with the 800 above, a score
        // of 0.1 wants 80 where 100 is present. The floor at zero keeps feeding from taking medium
        // out.
        const float amount = std::max(0.0f, CalculateFeedAmount(score, *dish));
        // The dish's feeding takes the medium from the stock; a second stock would pay twice.
        const Qev::Variables::FloatVariable* stock = SharedVariablesManager::Exist() ? SharedVariablesManager::instance->Get("FEED_COUNT") : nullptr;
        // The second stock is charged only after FeedCells reports success, so a refused feeding
        // costs it nothing.
        if (dish->FeedCells(amount, false) && labFeed && labFeed.Get() != stock) labFeed->Value(labFeed->Value() - amount);
    } else {
        Qev::ConsoleLog::PrintWarning("Feed mini-game] No dish on show to feed");
    }
    const bool success = score > 0.0f;
    const std::string description = success ? "Great work! " + std::to_string(ShownPercent(score)) +
                                                  "% of your Stem Cells have been happily fed!"
                                            : "You only managed to feed some of your Stem Cells!";
    UI::ScorePopup* popup = UI::VornelPopupManager::Exist() ? UI::VornelPopupManager::instance->ShowScorePopup(success, description) : nullptr;
    if (popup == nullptr) {
        // Nothing to close: the game ends now rather than wait for a popup that never came.
        End();
        return;
    }
    Engine::Ref<FeedMiniGame> self = this;
    scoreClosed_ = popup->OnExitPopup.Add([self] { if (self) self->End(); });
}

void FeedMiniGame::EndBehaviour() { ClearUIUp(); }
void FeedMiniGame::CancelBehaviour() { ClearUIUp(); }
void FeedMiniGame::ClearUIUp() { GetNode().SetActive(false); }

}  // namespace Vornel::Farm
