/*
 * Reports a request for an ad to analytics, with the caller's name and the current day time.
 * Requests during the main tutorial, or with ads disabled, leave no trace.
 */
#include "shell/VornelAdsHelper.h"

#include "foundation/analytics/AnalyticsWrapper.h"
#include "lab/clock/DaySimulator.h"
#include "base/debug/DebugTools.h"
#include "tutorial/TutorialManager.h"

namespace Vornel::Util {

namespace {

bool InMainTutorial() {
    // No tutorial manager counts as no tutorial.
    if (!Tutorial::TutorialManager::Exist()) return false;
    const auto& tutorial = *Tutorial::TutorialManager::instance;
    return tutorial.isTutorialEnabled && !tutorial.IsMainTutorialComplete();
}

}  // namespace

void VornelAdsHelper::TryToPlayAd(const std::string& callingFrom) {
    if (InMainTutorial() || DebugTools::IsAdsDisabled()) return;
    lastCallFrom = callingFrom;
    // Without a day simulator the event still goes out, with time 0.
    const float now = DaySimulator::Exist() ? DaySimulator::instance->CurrentDayTime() : 0.0f;
    Qev::Analytics::AnalyticsWrapper::SendDesignEventUpdate("ADS", callingFrom, "Try", now);
}

}  // namespace Vornel::Util
