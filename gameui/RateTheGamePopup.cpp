/*
 * Runs the rating prompt as a small state machine around rateState. Creation restores the state
 * and the next allowed time from the settings, then prepares the panel and hooks up the buttons. A
 * request opens the popup at once or after the waiting time, depending on the state. Each answer
 * reports itself, moves the state on and closes the popup, which is where the settings are saved.
 */
#include "gameui/RateTheGamePopup.h"

#include <charconv>
#include <chrono>

#include "base/debug/DebugTools.h"
#include "engine/core/Application.h"
#include "engine/data/Settings.h"
#include "foundation/analytics/AnalyticsWrapper.h"
#include "foundation/log/ConsoleLog.h"

namespace Vornel::Util {

namespace {
// The stored text, or -1 when it is missing or not a whole number.
std::int64_t ParseMilliseconds(const std::string& text) {
    // from_chars stops at the first character it can't use, so "12a" parses but leaves ptr short
    // of end and gives -1. An overflowing number sets ec and gives -1 too.
    std::int64_t value = -1;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty() ? value : -1;
}
}  // namespace

std::int64_t RateTheGamePopup::NowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(Engine::Application::Now().time_since_epoch()).count();
}

void RateTheGamePopup::OnCreated() {
    Singleton::OnCreated();
    RecoverSavedStatesFromDisk();
    InitilizeUI();
    AddButtonListeners();
    packageName = Engine::Application::Identifier();
}

void RateTheGamePopup::OnStarted() { DebugReset(); }

void RateTheGamePopup::RecoverSavedStatesFromDisk() {
    const int stored = Engine::Settings::GetInt(PLAYERPREF_STATE_KEY, static_cast<int>(RateState::NotReadyToRate));
    // The range check comes before the cast, so a stored 0 or 7 falls back to NotReadyToRate
    // instead of becoming a value the enum doesn't name.
    rateState = stored >= 1 && stored <= 4 ? static_cast<RateState>(stored) : RateState::NotReadyToRate;
    const std::string next = Engine::Settings::GetString(PLAYERPREF_KEY_NEXTRATE, "-1");
    nextPopupMnimumToRate = ParseMilliseconds(next);
    // A missing entry reads as "-1" by default, so it passes without a warning.
    if (next != "-1" && nextPopupMnimumToRate == -1)
        Qev::ConsoleLog::PrintWarning("The stored next rate time is not a number: " + next);
}

void RateTheGamePopup::InitilizeUI() {
    scaleTo = GetNode().GetComponentInChildren<Qev::Movement::SimpleScaleTo>(true);
    if (scaleTo) {
        scaleTo->GetTransform().SetLocalScale(glm::vec3(0.0f));
        scaleTo->SetEnabled(false);
    }
    if (blocker) blocker->SetActive(false);
}

void RateTheGamePopup::AddButtonListeners() {
    if (rateGameButton) Keep(rateGameButton->onClick.Add([this] { RateGame(); }));
    if (neverRateGameAgainGameButton) Keep(neverRateGameAgainGameButton->onClick.Add([this] { NeverRateGameAgain(); }));
    if (remindMeLaterButton) Keep(remindMeLaterButton->onClick.Add([this] { AskAgainLater(); }));
}

void RateTheGamePopup::DebugReset() {
    if (!DebugTools::IsDebugMode()) return;
    // Runs from OnStarted, after OnCreated has loaded the settings, and replaces the loaded values
    // in memory; the stored ones stay until an answer writes them.
    nextPopupMnimumToRate = 0;
    rateState = RateState::NotReadyToRate;
}

void RateTheGamePopup::AllowRateGamePopup() {
    // Only NotReadyToRate moves on, so a "later" or "never" restored from the settings survives
    // this call.
    if (!Exist() || instance->rateState != RateState::NotReadyToRate) return;
    instance->rateState = RateState::CanTriggerRate;
    Qev::ConsoleLog::Print("Game Rate popup can now be activated");
}

void RateTheGamePopup::RequestToRate() {
    if (Exist())
        instance->TriggerRateDialog();
    else
        Qev::ConsoleLog::PrintWarning("No Rate Game popup present after request for one");
}

void RateTheGamePopup::TriggerRateDialog() {
    switch (rateState) {
        case RateState::DontTriggerAgain:
        case RateState::NotReadyToRate: return;
        case RateState::CanTriggerRate: OpenPopup(); return;
        case RateState::RateAgainLater:
            // An unreadable or missing time is -1, which lies before now, so the prompt opens at
            // once instead of being held back for good.
            if (nextPopupMnimumToRate < NowMilliseconds()) {
                // The answer handlers ignore presses in any state but CanTriggerRate, so the state
                // must change before the popup opens.
                rateState = RateState::CanTriggerRate;
                OpenPopup();
            }
            return;
    }
}

void RateTheGamePopup::OpenPopup() {
    if (blocker) blocker->SetActive(true);
    if (!scaleTo) return;
    scaleTo->SetEnabled(true);
    scaleTo->Scale(timeForPopupToOpen, 0.0f, 1.0f, popupEasingOptions.lerpType, popupEasingOptions.inoutType);
}

void RateTheGamePopup::ClosePopup() {
    // Each answer sets rateState before it closes the popup, so the value written here is the new
    // one.
    Engine::Settings::SetInt(PLAYERPREF_STATE_KEY, static_cast<int>(rateState));
    Engine::Settings::Save();
    if (blocker) blocker->SetActive(false);
    if (scaleTo) scaleTo->Scale(timeForPopupToOpen, 1.0f, 0.0f, popupEasingOptions.lerpType, popupEasingOptions.inoutType);
}

void RateTheGamePopup::Answer(const char* event, RateState next) {
    Qev::Analytics::AnalyticsWrapper::SendDesignEventUpdate(HIGH_LEVEL_ANALYTICS_LAYER, event);
    rateState = next;
}

void RateTheGamePopup::RateGame() {
    // The first answer leaves CanTriggerRate, so a second press while the panel shrinks does
    // nothing.
    if (rateState != RateState::CanTriggerRate) return;
    Answer("RatedGame", RateState::DontTriggerAgain);
    Engine::Application::OpenStorePage(packageName);
    ClosePopup();
}

void RateTheGamePopup::NeverRateGameAgain() {
    if (rateState != RateState::CanTriggerRate) return;
    Answer("NeverAskAgain", RateState::DontTriggerAgain);
    ClosePopup();
}

void RateTheGamePopup::AskAgainLater() {
    if (rateState != RateState::CanTriggerRate) return;
    Answer("AskLater", RateState::RateAgainLater);
    // Must come before ClosePopup, whose Save then covers both the new time and the new state.
    CaculateNextTriggerTime();
    ClosePopup();
}

void RateTheGamePopup::CaculateNextTriggerTime() {
    // With the default wait of 21600000 ms the next prompt is due six hours from now.
    nextPopupMnimumToRate = NowMilliseconds() + minTimeBetweenPopups;
    Engine::Settings::SetString(PLAYERPREF_KEY_NEXTRATE, std::to_string(nextPopupMnimumToRate));
}

}  // namespace Vornel::Util
