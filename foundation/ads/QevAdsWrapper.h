#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "foundation/ads/QevAdsSettings.h"
#include "foundation/singleton/Singleton.h"

namespace Qev::Ads {

// The single door to the advertising service. Adverts are rationed by a running allowance: it
// starts at 0 when the wrapper starts and each advert asked for moves it on by the settings'
// minimum gap, whatever the time it was asked at; an advert may be asked for whenever the
// allowance is not ahead of the game time. So a long run averages at most one advert per gap, and
// after a long stretch without any several may follow. A request that gets through starts a
// routine on the wrapper that waits until the service has the advert ready, shows it and reports
// how it ended; a true answer means asked for, not shown.
class QevAdsWrapper : public Singleton<QevAdsWrapper> {
public:
    enum class AdType : std::int32_t { Video = 0, RewardVideo = 1, Banner = 2, Personalized = 3 };
    enum class AdResult : std::int32_t { Failed = 0, Skipped = 1, Finished = 2 };
    using AdCallback = std::function<void(AdResult)>;

    QevAdsWrapper() = default;
    ~QevAdsWrapper() override = default;

    // Loads the settings and starts the service, once a run; a missing settings asset is logged
    // once and leaves the wrapper refusing every advert.
    static void Initilize();
    // Makes the wrapper when there is none. False while too early or without settings.
    static bool ShowAds(AdType type, AdCallback AdFinished = {});
    static void WorkOutNextAdShowTime();
    // A ready-made callback that logs the outcome; the game does not use it.
    static void AdFinished(AdResult result);
    static const char* ResultName(AdResult result);

    bool ShowAd(AdCallback adResult = {});
    bool ShowRewardAd(AdCallback adResult = {});
    bool ShowBannerAd(AdCallback adResult = {});
    bool ShowPersonalizedAd(AdCallback adResult = {});

    // Forgets the settings and the service's start (tests).
    static void ResetForTesting();

    // Game time in seconds; -1 until the wrapper starts.
    float nextAdCanBePlayedAt = -1.0f;

    static inline Engine::Ref<QevAdsSettings> settings{};
    static inline bool hasBeenInitilized = false;

protected:
    void OnStarted() override;

private:
    bool Show(AdType type, AdCallback adResult);
    bool TooEarly() const;

    // The settings were looked for this run (found or not).
    static inline bool settingsLookedFor_ = false;
};

}  // namespace Qev::Ads
