#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/variables/FloatVariable.h"
#include "presentation/easing/EasingLerp.h"
#include "presentation/widgets/LerpToSlider.h"

namespace Vornel::Lab {

// The lab's four stat bars, refreshed on every tick of the day clock: productivity, staff and cell
// happiness out of 100, and the medium stock against its cap. A tap slides in the four numbers for
// 15 seconds. It also tells where on screen each bar is.
class LabStatsUI : public Engine::Component {
public:
    LabStatsUI() = default;
    ~LabStatsUI() override = default;

    void UpdateUI();
    void ViewTextOverviews();
    void SetOverviewText(bool isEnabled, bool force);
    glm::vec2 GetProductivityScreenPoint() const { return ScreenPointOf(productivityTransform.Get()); }
    glm::vec2 GetStaffHappinessScreenPoint() const { return ScreenPointOf(staffHappinessTransform.Get()); }
    glm::vec2 GetCellHappinessScreenPoint() const { return ScreenPointOf(cellHappinessTransform.Get()); }
    glm::vec2 GetFeedLevelScreenPoint() const { return ScreenPointOf(feedLevelTransform.Get()); }

    // "46 / 100" for 0.456; "1,250 / 2,000" for a stock and its cap.
    static std::string OutOf100(float value);
    static std::string StockOf(float stock, float cap);
    static std::string Grouped(long value);

    Engine::Ref<Engine::Canvas> uiCanvas{};
    Engine::Ref<Qev::UI::LerpToSlider> labProductivitySlider{};
    Engine::Ref<Qev::Variables::FloatVariable> labProducitivty{};
    Engine::Ref<Engine::Text> labProducitivityText{};
    Engine::Ref<Engine::Text> labProducitivityTitle{};
    Engine::Ref<Engine::RectTransform> productivityTransform{};
    Engine::Ref<Qev::UI::LerpToSlider> staffHappinessSlider{};
    Engine::Ref<Qev::Variables::FloatVariable> staffHappiness{};
    Engine::Ref<Engine::Text> staffHappinessText{};
    Engine::Ref<Engine::Text> staffHappinessTitle{};
    Engine::Ref<Engine::RectTransform> staffHappinessTransform{};
    Engine::Ref<Qev::UI::LerpToSlider> CellHappinessSlider{};
    Engine::Ref<Qev::Variables::FloatVariable> cellHappiness{};
    Engine::Ref<Engine::Text> cellHappinessText{};
    Engine::Ref<Engine::Text> cellHappinessTitle{};
    Engine::Ref<Engine::RectTransform> cellHappinessTransform{};
    Engine::Ref<Qev::UI::LerpToSlider> feedLevelSlider{};
    Engine::Ref<Qev::Variables::FloatVariable> feedLevel{};
    Engine::Ref<Qev::Variables::FloatVariable> maxFeedLevel{};
    Engine::Ref<Engine::Text> feedLevelText{};
    Engine::Ref<Engine::Text> feedLevelTitle{};
    Engine::Ref<Engine::RectTransform> feedLevelTransform{};
    // A face under the four numbers that fades with them, so they read over the bars they cover;
    // none leaves them on whatever is behind them.
    Engine::Ref<Engine::Graphic> overviewBacking{};
    float lenghTextOverviewsShownFor = 15.0f;
    float timeForOverviewTextToMoveIn = 0.5f;
    Qev::EasingLerp easingLerpType{Qev::EasingLerps::Circ, Qev::EasingLerps::EaseInOut};
    float timeTextNextDisapear = 0.0f;
    bool isShowingOverviewText = false;
    float startingYOverviewPos = 0.0f;

protected:
    void OnStarted() override;

private:
    struct Stat {
        Qev::UI::LerpToSlider* slider;
        Qev::Variables::FloatVariable* variable;
        Engine::Text* number;
        Engine::Text* title;
    };
    glm::vec2 ScreenPointOf(const Engine::RectTransform* rect) const;
    void FollowCap();
    // Rewrites a number only when what it shows changes.
    static void Write(Engine::Text* text, long& shown, long value, const std::string& formatted);

    Engine::RoutineHandle showRoutine_{};
    Engine::RoutineHandle slideRoutine_{};
    long shown_[5] = {-1, -1, -1, -1, -1};
    // The backing's own alpha when fully in.
    float backingAlpha_ = 1.0f;
};

}  // namespace Vornel::Lab
