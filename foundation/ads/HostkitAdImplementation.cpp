/*
 * Translates the wrapper's advert types and outcomes to and from those of the shared AdsClient.
 * ShowAdWhenReady runs as a routine: it polls until the placement is ready, fetches its content,
 * shows it and leaves Result to report the ending.
 */
#include "foundation/ads/HostkitAdImplementation.h"

#include <memory>

namespace Qev::Ads::Internal {

void HostkitAdImplementation::Initilize(const QevAdsSettings& settings) {
    Engine::AdsClient::Get().Initialize(settings.andriodSettings.hostkitGameId, settings.isTestMode);
}

std::string HostkitAdImplementation::PlacementOf(QevAdsWrapper::AdType adType) {
    switch (adType) {
        case QevAdsWrapper::AdType::Video: return "video";
        case QevAdsWrapper::AdType::RewardVideo: return "rewardedVideo";
        case QevAdsWrapper::AdType::Banner: return "banner";
        case QevAdsWrapper::AdType::Personalized: return "personalized";
    }
    return "video";
}

// Takes the callback by value because the routine outlives the call that starts it; a reference
// could dangle after the first wait.
Engine::Routine HostkitAdImplementation::ShowAdWhenReady(QevAdsWrapper::AdType adType, QevAdsWrapper::AdCallback adResult) {
    const std::string placement = PlacementOf(adType);
    while (!Engine::AdsClient::Get().IsReady(placement)) co_await Engine::WaitSeconds(kReadyPollSeconds);
    std::optional<Engine::AdContent> content = Engine::AdsClient::Get().GetContent(placement);
    if (!content || !content->showable) co_return;
    // The lambda holds its own copy of the callback, so it does not depend on the routine still
    // being alive when the outcome arrives.
    Engine::AdsClient::Get().Show(*content, [adResult](Engine::AdShowResult result) { Result(result, adResult); });
}

void HostkitAdImplementation::Result(Engine::AdShowResult result, const QevAdsWrapper::AdCallback& callBack) {
    if (!callBack) return;
    switch (result) {
        case Engine::AdShowResult::Failed: callBack(QevAdsWrapper::AdResult::Failed); return;
        case Engine::AdShowResult::Skipped: callBack(QevAdsWrapper::AdResult::Skipped); return;
        case Engine::AdShowResult::Finished: callBack(QevAdsWrapper::AdResult::Finished); return;
    }
}

}  // namespace Qev::Ads::Internal
