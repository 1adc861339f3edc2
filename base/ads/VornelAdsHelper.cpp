#include "base/ads/VornelAdsHelper.h"

#include "base/debug/DebugTools.h"
#include "base/tutorial/MainTutorial.h"
#include "foundation/analytics/AnalyticsWrapper.h"

namespace Vornel::Util {

void VornelAdsHelper::TryToPlayAd(const std::string& callingFrom) {
    if (MainTutorial::IsRunning() || DebugTools::IsAdsDisabled()) return;
    lastCallFrom = callingFrom;
    const float now = dayTime != nullptr ? dayTime() : 0.0f;
    Qev::Analytics::AnalyticsWrapper::SendDesignEventUpdate("ADS", callingFrom, "Try", now);
}

}  // namespace Vornel::Util
