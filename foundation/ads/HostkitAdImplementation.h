#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "engine/services/AdsClient.h"
#include "foundation/ads/QevAdsSettings.h"
#include "foundation/ads/QevAdsWrapper.h"

namespace Qev::Ads::Internal {

// The calls to the advertising service client for the HostkitAds network.
class HostkitAdImplementation {
public:
    HostkitAdImplementation() = delete;

    static constexpr double kReadyPollSeconds = 0.25;

    static void Initilize(const QevAdsSettings& settings);
    // "video", "rewardedVideo", "banner", "personalized"; "video" for any other value.
    static std::string PlacementOf(QevAdsWrapper::AdType adType);
    // Asks every kReadyPollSeconds of game time, for as long as it takes, then shows the advert;
    // with no content, or content that cannot be shown, it ends without a callback.
    static Engine::Routine ShowAdWhenReady(QevAdsWrapper::AdType adType, QevAdsWrapper::AdCallback adResult = {});
    // Passes a known outcome on; nothing without a callback or for a value it does not know.
    static void Result(Engine::AdShowResult result, const QevAdsWrapper::AdCallback& callBack);
};

}  // namespace Qev::Ads::Internal
