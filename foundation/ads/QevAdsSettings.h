#pragma once

#include <cstdint>
#include <string>

#include "engine/data/DataAsset.h"

namespace Qev::Ads {

enum class AdNetwork : std::int32_t {
    // The one advertising service supported.
    HostkitAds = 0,
};

// How the game asks for adverts: test adverts or real ones, which service, the least game time
// between two, and the service's game id per platform.
class QevAdsSettings : public Engine::DataAsset {
public:
    static inline const std::string DATA_LOCATION = "Qev/AdsSettings";

    // Entered per platform; only the Android record is read.
    class AddSettings : public Engine::Serializable {
    public:
        void VisitFields(Engine::FieldVisitor& v) override;
        std::string hostkitGameId{};
    };

    QevAdsSettings() = default;

    void VisitFields(Engine::FieldVisitor& v) override;

    bool isTestMode = true;
    AdNetwork adNetwork = AdNetwork::HostkitAds;
    // Seconds of game time that each advert asked for adds to the next allowed time.
    float minimumTimeBetweenAds = 30.0f;
    AddSettings iosSettings{};
    AddSettings andriodSettings{};
};

}  // namespace Qev::Ads
