/*
 * Asks for a video advert and reports both the request and its outcome to analytics. The two
 * halves are joined by the static lastCallFrom, which TryToPlayAd sets before ShowAds and AdResult
 * reads when the callback comes.
 */
#include "base/ads/VornelAdsHelper.h"

#include "base/debug/DebugTools.h"
#include "base/tutorial/MainTutorial.h"
#include "foundation/analytics/AnalyticsWrapper.h"

namespace Vornel::Util {

void VornelAdsHelper::TryToPlayAd(const std::string& callingFrom) {
    // Leaves before lastCallFrom changes, so a request held back here cannot rename the outcome of
    // an advert already asked for.
    if (MainTutorial::IsRunning() || DebugTools::IsAdsDisabled()) return;
    lastCallFrom = callingFrom;
    Qev::Analytics::AnalyticsWrapper::SendDesignEventUpdate("ADS", callingFrom, "Try", Now());
    // One callback for every request: the outcome is told under the latest placement.
    static const Qev::Ads::QevAdsWrapper::AdCallback outcome = [](Qev::Ads::QevAdsWrapper::AdResult r) { AdResult(r); };
    Qev::Ads::QevAdsWrapper::ShowAds(Qev::Ads::QevAdsWrapper::AdType::Video, outcome);
}

void VornelAdsHelper::AdResult(Qev::Ads::QevAdsWrapper::AdResult result) {
    Qev::Analytics::AnalyticsWrapper::SendDesignEventUpdate("ADS", lastCallFrom,
                                                            Qev::Ads::QevAdsWrapper::ResultName(result), Now());
}

}  // namespace Vornel::Util
