/*
 * Loads the advert settings once, starts the service and rations requests. ShowAds is the static
 * way in: it makes the wrapper if needed, checks the settings and allowance, and picks the method
 * for the type. Those methods meet in Show, which starts the waiting routine and moves the
 * allowance on. Settings and start flags are static and so shared across wrappers, while the
 * allowance belongs to the instance.
 */
#include "foundation/ads/QevAdsWrapper.h"

#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "foundation/ads/HostkitAdImplementation.h"
#include "foundation/log/ConsoleLog.h"

namespace Qev::Ads {

void QevAdsWrapper::OnStarted() {
    // A wrapper made by a request has already counted that request from 0.
    if (nextAdCanBePlayedAt < 0.0f) nextAdCanBePlayedAt = 0.0f;
    Initilize();
}

void QevAdsWrapper::Initilize() {
    if (hasBeenInitilized || settingsLookedFor_) return;
    // Set before the load, so a missing asset is neither searched for nor logged again on later
    // requests.
    settingsLookedFor_ = true;
    settings = Engine::Assets::Load<QevAdsSettings>(QevAdsSettings::DATA_LOCATION);
    if (!settings) {
        ConsoleLog::PrintError(
            "Could not find Ads settings. Please create it from the Tools menu and keep it in: Qev/AdsSettings");
        return;
    }
    ConsoleLog::Print("Ads Initlized");
    if (settings->adNetwork == AdNetwork::HostkitAds) Internal::HostkitAdImplementation::Initilize(*settings);
    hasBeenInitilized = true;
}

bool QevAdsWrapper::ShowAds(AdType type, AdCallback AdFinished) {
    if (!Exist()) Create(false);
    // Settings are read at the first request; without them no advert is asked for and no gap taken.
    Initilize();
    QevAdsWrapper* wrapper = instance.Get();
    // Show repeats these checks because ShowAd and its siblings are public and can be called
    // without passing here.
    if (wrapper == nullptr || !settings || wrapper->TooEarly()) return false;
    switch (type) {
        case AdType::Video: wrapper->ShowAd(std::move(AdFinished)); break;
        case AdType::RewardVideo: wrapper->ShowRewardAd(std::move(AdFinished)); break;
        case AdType::Banner: wrapper->ShowBannerAd(std::move(AdFinished)); break;
        case AdType::Personalized: wrapper->ShowPersonalizedAd(std::move(AdFinished)); break;
        default: WorkOutNextAdShowTime(); break;
    }
    return true;
}

void QevAdsWrapper::WorkOutNextAdShowTime() {
    if (!Exist() || !settings) return;
    QevAdsWrapper& wrapper = *instance;
    // Lifts the unstarted -1 to 0 first, so a gap of 30 gives 30 rather than 29.
    if (wrapper.nextAdCanBePlayedAt < 0.0f) wrapper.nextAdCanBePlayedAt = 0.0f;
    // Adds to the old allowance, not to the current time. With a gap of 30 and an allowance of 0
    // at time 100, four requests pass, taking it to 30, 60, 90 and 120; the fifth must wait until
    // 120.
    wrapper.nextAdCanBePlayedAt += settings->minimumTimeBetweenAds;
}

void QevAdsWrapper::AdFinished(AdResult result) { ConsoleLog::Print(ResultName(result)); }

const char* QevAdsWrapper::ResultName(AdResult result) {
    switch (result) {
        case AdResult::Failed: return "Failed";
        case AdResult::Skipped: return "Skipped";
        case AdResult::Finished: return "Finished";
    }
    return "Unknown";
}

bool QevAdsWrapper::ShowAd(AdCallback adResult) { return Show(AdType::Video, std::move(adResult)); }
bool QevAdsWrapper::ShowRewardAd(AdCallback adResult) { return Show(AdType::RewardVideo, std::move(adResult)); }
bool QevAdsWrapper::ShowBannerAd(AdCallback adResult) { return Show(AdType::Banner, std::move(adResult)); }
bool QevAdsWrapper::ShowPersonalizedAd(AdCallback adResult) { return Show(AdType::Personalized, std::move(adResult)); }

bool QevAdsWrapper::TooEarly() const {
    // An allowance equal to the game time is not too early.
    return static_cast<double>(nextAdCanBePlayedAt) > Engine::Time::GameTime();
}

bool QevAdsWrapper::Show(AdType type, AdCallback adResult) {
    Initilize();
    if (!settings || TooEarly()) return false;
    if (settings->adNetwork == AdNetwork::HostkitAds)
        StartRoutine(Internal::HostkitAdImplementation::ShowAdWhenReady(type, std::move(adResult)));
    // The gap is taken when the advert is asked for, whether or not the routine ever gets to show
    // one.
    WorkOutNextAdShowTime();
    return true;
}

// Clears only the static state; an existing wrapper keeps its allowance.
void QevAdsWrapper::ResetForTesting() {
    settings = nullptr;
    hasBeenInitilized = false;
    settingsLookedFor_ = false;
}

}  // namespace Qev::Ads
