#pragma once

#include <string>

#include "foundation/ads/QevAdsWrapper.h"

namespace Vornel::Util {

// The one place the game asks for a video advert, by placement name ("QUEST", "CLOSE_CULUTRE_DISH",
// "COLAB_ADVERT"). None is asked for during the main tutorial or when the debug switch turns ads
// off; otherwise every request is reported to analytics ("Try"), even when the ads wrapper then
// turns it down for coming too soon, and so is how the advert ended.
class VornelAdsHelper {
public:
    VornelAdsHelper() = delete;

    static void TryToPlayAd(const std::string& callingFrom);
    // The advert's outcome, under the placement of the most recent request.
    static void AdResult(Qev::Ads::QevAdsWrapper::AdResult result);

    // The placement of the most recent request that got past the rules.
    static inline std::string lastCallFrom{};

    // The time of day a request is reported with: set once at start-up by the clock, which sits
    // above the helper (a plain pointer, so never initialised later); none, it is 0.
    static inline float (*dayTime)() = nullptr;

private:
    static float Now() { return dayTime != nullptr ? dayTime() : 0.0f; }
};

}  // namespace Vornel::Util
