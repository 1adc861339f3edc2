#pragma once

#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "foundation/saveload/SaveLoadManager.h"

namespace Vornel {

// The developers' switches, listed once: DebugSettings keeps them as data, DebugTools runs by them.
class DebugSwitches {
public:
    // Every switch, in the order the settings file lists them.
    void VisitSwitches(Engine::FieldVisitor& v);

    bool isDebugMode = false;
    bool isAdsDisabled = false;
    bool isDilemmaSystemUnlckedFromStart = true;
    bool isStoryDisabled = true;
    bool isStaffSettingDebugMode = false;
    bool isStaffAnimationDisabled = true;
    bool forceStartWithStaffRoom = false;
    bool forceStartWithReserachRoom = false;
    Engine::Ref<Qev::SaveLoad::SaveLoadManager> saveManager{};
    // Everything goes to the log in builds when on, nothing at all when off.
    bool showLogsInBuild = false;
};

}  // namespace Vornel
