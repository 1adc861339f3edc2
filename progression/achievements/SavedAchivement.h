#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/data/Fields.h"

namespace Vornel::Achivements {

class AchivementDataAsset;

// The progress of one achievement in a save: its id, whether it is complete and the value reached.
// The asset is not saved; after a load it is found again by id (Initialize).
class SavedAchivement : public Engine::Serializable {
public:
    SavedAchivement() = default;
    explicit SavedAchivement(AchivementDataAsset* asset);

    // Binds the asset with this id; false when there is none (or the id is negative).
    bool Initialize();
    int ID() const { return id; }
    bool IsInitialized() const { return achivement.Get() != nullptr; }
    // The asset's goal; 0 without an asset.
    float Goal() const;
    float CurrentValue() const { return currentValue; }
    // Held within 0 .. goal; nothing is stored without a bound asset.
    void CurrentValue(float value);
    AchivementDataAsset* Achievement() const { return achivement.Get(); }
    // The device's game service's identifier.
    std::string GetID() const;
    void Increment() {}

    void VisitFields(Engine::FieldVisitor& v) override;

    int id = -1;
    Engine::Ref<AchivementDataAsset> achivement{};
    bool isCompleted = false;
    float currentValue = 0.0f;
};

}  // namespace Vornel::Achivements
