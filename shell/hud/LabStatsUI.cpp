/*
 * Keeps four stat bars in step with their variables on each tick of the day clock, and slides the
 * matching numbers in and out on request. OnStarted notes where the numbers rest, puts them off,
 * sets the bars and subscribes to the clock. UpdateUI then feeds the sliders and compares
 * whole-number values with those kept in shown_ before it touches a text. Two routines run the
 * overview: one holds the time it stays in, the other moves and fades the texts, and starting a
 * slide ends the one before.
 */
#include "shell/hud/LabStatsUI.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "lab/clock/DaySimulator.h"
#include "shell/hud/HudSlide.h"

namespace Vornel::Lab {

std::string LabStatsUI::Grouped(long value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in when the digits left are a multiple of three: 1250 gets one at i = 1,
        // with three left, for 1,250. The test on i keeps 250 from becoming ,250.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return value < 0 ? "-" + out : out;
}

std::string LabStatsUI::OutOf100(float value) { return Grouped(std::lround(value * 100.0f)) + " / 100"; }

std::string LabStatsUI::StockOf(float stock, float cap) {
    return Grouped(static_cast<long>(stock)) + " / " + Grouped(static_cast<long>(cap));
}

void LabStatsUI::OnStarted() {
    // The resting height and the backing's alpha have to be read before SetOverviewText below,
    // which works out its heights and fades from them.
    if (labProducitivityText) startingYOverviewPos = labProducitivityText->GetRectTransform().AnchoredPosition().y;
    if (overviewBacking) backingAlpha_ = overviewBacking->color.a;
    SetOverviewText(false, true);
    const Stat stats[] = {{labProductivitySlider.Get(), labProducitivty.Get(), nullptr, nullptr},
                          {staffHappinessSlider.Get(), staffHappiness.Get(), nullptr, nullptr},
                          {CellHappinessSlider.Get(), cellHappiness.Get(), nullptr, nullptr},
                          {feedLevelSlider.Get(), feedLevel.Get(), nullptr, nullptr}};
    for (const Stat& stat : stats)
        if (stat.slider && stat.variable) stat.slider->ForceSlider(stat.variable->Value());
    FollowCap();
    if (maxFeedLevel) Keep(maxFeedLevel->onUpdate.Add([this] { FollowCap(); }));
    if (DaySimulator::Exist()) Keep(DaySimulator::instance->onUpdateTime.Add([this] { UpdateUI(); }));
}

void LabStatsUI::FollowCap() {
    if (feedLevelSlider && feedLevelSlider->slider && maxFeedLevel) feedLevelSlider->slider->SetMaxValue(maxFeedLevel->Value());
}

void LabStatsUI::Write(Engine::Text* text, long& shown, long value, const std::string& formatted) {
    if (text == nullptr || value == shown) return;
    shown = value;
    text->SetText(formatted);
}

void LabStatsUI::UpdateUI() {
    const Stat stats[] = {{labProductivitySlider.Get(), labProducitivty.Get(), labProducitivityText.Get(), nullptr},
                          {staffHappinessSlider.Get(), staffHappiness.Get(), staffHappinessText.Get(), nullptr},
                          {CellHappinessSlider.Get(), cellHappiness.Get(), cellHappinessText.Get(), nullptr}};
    for (std::size_t i = 0; i < 3; ++i) {
        const Stat& stat = stats[i];
        if (!stat.variable) continue;
        const float value = stat.variable->Value();
        if (stat.slider) stat.slider->SetNumber(value);
        const long percent = std::lround(value * 100.0f);
        // A value of 0.456 gives 45.6 and is kept as 46, so a later 0.459 leaves the text alone.
        // The -1 each slot starts with lets a first value of 0 be written.
        if (stat.number && percent != shown_[i]) Write(stat.number, shown_[i], percent, OutOf100(value));
    }
    if (!feedLevel || !maxFeedLevel) return;
    if (feedLevelSlider) feedLevelSlider->SetNumber(feedLevel->Value());
    FollowCap();
    const long stock = static_cast<long>(feedLevel->Value());
    const long cap = static_cast<long>(maxFeedLevel->Value());
    if (feedLevelText && (stock != shown_[3] || cap != shown_[4])) {
        shown_[4] = cap;
        Write(feedLevelText.Get(), shown_[3], stock, StockOf(feedLevel->Value(), maxFeedLevel->Value()));
    }
}

glm::vec2 LabStatsUI::ScreenPointOf(const Engine::RectTransform* rect) const {
    if (rect == nullptr) return {0.0f, 0.0f};
    glm::vec3 middle{0.0f};
    // A quarter of each of the four corners adds up to the middle: x values of 0, 0, 100 and 100
    // give 50.
    for (const glm::vec3& corner : rect->GetWorldCorners()) middle += corner * 0.25f;
    // An overlay canvas's world points are screen points already.
    if (uiCanvas && uiCanvas->worldCamera) middle = uiCanvas->worldCamera->WorldToScreenPoint(middle);
    return {middle.x, middle.y};
}

void LabStatsUI::ViewTextOverviews() {
    if (isShowingOverviewText) {
        // The running routine reads this time again each frame, so raising it is enough: due at
        // 115, a tap at 110 moves it to 130.
        timeTextNextDisapear += lenghTextOverviewsShownFor;
        return;
    }
    showRoutine_.Stop();
    showRoutine_ = StartRoutine(ShowOverviewFor<LabStatsUI, &LabStatsUI::SetOverviewText>(this));
}

void LabStatsUI::SetOverviewText(bool isEnabled, bool force) {
    // Out is twice the resting height, so a text resting at -40 waits at -80; at 0 it would only
    // fade.
    const float out = startingYOverviewPos * 2.0f;
    const HudSlide slide{isEnabled, force, static_cast<float>(Engine::Time::GameTime()), timeForOverviewTextToMoveIn, easingLerpType,
                         isEnabled ? out : startingYOverviewPos, isEnabled ? startingYOverviewPos : out};
    slideRoutine_.Stop();
    slideRoutine_ = StartRoutine(PlaySlide(slide, [this](float height, float alpha) {
        const std::pair<Engine::Text*, Engine::Text*> rows[] = {{labProducitivityText.Get(), labProducitivityTitle.Get()},
                                                                {staffHappinessText.Get(), staffHappinessTitle.Get()},
                                                                {cellHappinessText.Get(), cellHappinessTitle.Get()},
                                                                {feedLevelText.Get(), feedLevelTitle.Get()}};
        for (const auto& [number, title] : rows) {
            if (number == nullptr) continue;
            HudSlide::Place(*number, height, alpha);
            if (title) title->color = number->color;
        }
        if (overviewBacking) overviewBacking->color.a = alpha * backingAlpha_;
    }));
}

}  // namespace Vornel::Lab
