#include "foundation/analytics/AnalyticsSettings.h"

#include "engine/data/Assets.h"

namespace Qev::Analytics {

ENGINE_REGISTER_ASSET(AnalyticsSettings);

void AnalyticsSettings::CanSend(bool value) {
    canSend = value;
    AnalyticsWrapper::Initilize();
    SaveObj();
}

void AnalyticsSettings::BeenSet(bool value) {
    beenSet = value;
    SaveObj();
}

void AnalyticsSettings::OnEnabled() {
    canSend = false;
    beenSet = false;
    SaveLoad::SaveableDataAsset::OnEnabled();
    // The consent panel is asked once per install, so a saved answer must start the wrapper here
    // in every later run; the wrapper loads this very asset, so only that one does it.
    if (ResourcePath() == Engine::Assets::Normalise(DATA_LOCATION)) AnalyticsWrapper::Initilize();
}

void AnalyticsSettings::EDITOR_ForceInitilize() { AnalyticsWrapper::Initilize(); }

void AnalyticsSettings::VisitSavedFields(Engine::FieldVisitor& v) {
    SaveLoad::SaveableDataAsset::VisitFields(v);
    v("canSend", canSend);
    v("beenSet", beenSet);
    v("output", output);
}

void AnalyticsSettings::VisitFields(Engine::FieldVisitor& v) {
    VisitSavedFields(v);
    v("gameKey", gameKey);
    v("secretKey", secretKey);
}

void AnalyticsSettings::SavedPart::VisitFields(Engine::FieldVisitor& v) { owner_.VisitSavedFields(v); }

}  // namespace Qev::Analytics
