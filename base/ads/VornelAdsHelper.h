#pragma once

#include <string>

namespace Vornel::Util {

// The one place the game asks for a video advert, by placement name ("QUEST", "CLOSE_CULUTRE_DISH",
// "COLAB_ADVERT"). None is asked for during the main tutorial or when the debug switch turns ads
// off; otherwise the request is reported to analytics.
//
// This build has no advertising service: a request is remembered and reported, and nothing is shown.
class VornelAdsHelper {
public:
    VornelAdsHelper() = delete;

    static void TryToPlayAd(const std::string& callingFrom);

    // The placement of the most recent request that got past the rules.
    static inline std::string lastCallFrom{};

    // The time of day a request is reported with: set once at start-up by the clock, which sits
    // above the helper (a plain pointer, so never initialised later); none, it is 0.
    static inline float (*dayTime)() = nullptr;
};

}  // namespace Vornel::Util
