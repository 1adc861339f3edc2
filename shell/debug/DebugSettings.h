#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/data/DataAsset.h"
#include "foundation/saveload/SaveLoadManager.h"

namespace Vornel {

class DebugTools;

// The switches DebugTools starts with, kept as data so a developer build flips them without a
// rebuild. The lab scene's builder applies them to the component before its creation step.
class DebugSettings : public Engine::DataAsset {
public:
    static inline const std::string DATA_LOCATION = "Data/Util/DebugSettings";

    DebugSettings() = default;
    ~DebugSettings() override = default;

    void ApplyTo(DebugTools& tools) const;

    void VisitFields(Engine::FieldVisitor& v) override;

    bool isDebugMode = false;
    bool isAdsDisabled = false;
    bool isDilemmaSystemUnlckedFromStart = true;
    bool isStoryDisabled = true;
    bool isStaffSettingDebugMode = false;
    bool isStaffAnimationDisabled = true;
    bool forceStartWithStaffRoom = false;
    bool forceStartWithReserachRoom = false;
    Engine::Ref<Qev::SaveLoad::SaveLoadManager> saveManager{};
    bool showLogsInBuild = false;
};

}  // namespace Vornel
