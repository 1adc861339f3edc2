/*
 * Registers the settings as an asset type and ties each field to its key. The platform records are
 * visited as nested objects with a key of their own.
 */
#include "foundation/ads/QevAdsSettings.h"

#include "engine/data/Assets.h"

namespace Qev::Ads {

ENGINE_REGISTER_ASSET(QevAdsSettings);

void QevAdsSettings::AddSettings::VisitFields(Engine::FieldVisitor& v) { v("hostkitGameId", hostkitGameId); }

void QevAdsSettings::VisitFields(Engine::FieldVisitor& v) {
    v("isTestMode", isTestMode);
    v("adNetwork", adNetwork);
    v("minimumTimeBetweenAds", minimumTimeBetweenAds);
    v("iosSettings", iosSettings);
    v("andriodSettings", andriodSettings);
}

}  // namespace Qev::Ads
