#pragma once

#include <string>

#include "foundation/analytics/AnalyticsWrapper.h"
#include "foundation/saveload/SaveableDataAsset.h"

namespace Qev::Analytics {

// The player's answer to the consent question and where events go. The answer is saved; the
// client's keys are authored in the asset only, never saved, logged or shown.
class AnalyticsSettings : public SaveLoad::SaveableDataAsset {
public:
    static inline const std::string DATA_LOCATION = "Qev/AnaltyicsSettings";

    AnalyticsSettings() = default;

    bool CanSend() const { return canSend; }
    // Stores the answer, lets the wrapper follow it, then saves.
    void CanSend(bool value);
    bool BeenSet() const { return beenSet; }
    void BeenSet(bool value);
    AnalyticsWrapper::OutputType Output() const { return output; }
    void Output(AnalyticsWrapper::OutputType value) { output = value; }

    // Whatever the asset holds, the answer starts unasked; a saved answer then replaces it, and
    // the wrapper starts from it in every run.
    void OnEnabled() override;

    void EDITOR_ForceInitilize();

    void VisitFields(Engine::FieldVisitor& v) override;
    Engine::Serializable& SavedFields() override { return savedFields; }

    bool canSend = false;
    bool beenSet = false;
    AnalyticsWrapper::OutputType output = AnalyticsWrapper::OutputType::text;
    // For the analytics service client; empty for the local stand-in.
    std::string gameKey{};
    std::string secretKey{};

private:
    // The saved part: the base's fields and the answer, without the keys.
    class SavedPart : public Engine::Serializable {
    public:
        explicit SavedPart(AnalyticsSettings& owner) : owner_(owner) {}
        void VisitFields(Engine::FieldVisitor& v) override;

    private:
        AnalyticsSettings& owner_;
    };
    void VisitSavedFields(Engine::FieldVisitor& v);

    SavedPart savedFields{*this};
};

}  // namespace Qev::Analytics
