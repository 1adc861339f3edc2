#pragma once

#include <cstdint>
#include <vector>

#include "foundation/saveload/SaveableSceneBehaviour.h"

namespace Vornel::Lab::Station {

// What lasts of a station, saved with the slot beside it on its node: whether it may be used, the
// work done on the task under way (0: none) and who works there, by staff id.
class SavedBaseLabStation : public Qev::SaveLoad::SaveableSceneBehaviour {
public:
    SavedBaseLabStation() { needSaving = true; }
    ~SavedBaseLabStation() override = default;

    bool HasBeenUnlocked() const { return hasBeenUnlocked; }

    void VisitFields(Engine::FieldVisitor& v) override;

    bool hasBeenUnlocked = false;
    float completedWork = 0.0f;
    std::vector<std::int32_t> currentLabMembers{};
    // Kept in the record; nothing counts it.
    std::int32_t jobsCompleted = 0;
};

}  // namespace Vornel::Lab::Station
