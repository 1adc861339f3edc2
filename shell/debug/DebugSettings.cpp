/*
 * Carries debug switches from a data asset to the DebugTools component. VisitFields hands each
 * field to the engine's visitor under a name, and ApplyTo copies the current values across. The
 * copy is one-way, so a later change to the asset reaches the component only through another
 * ApplyTo.
 */
#include "shell/debug/DebugSettings.h"

#include "engine/data/Assets.h"
#include "shell/debug/DebugTools.h"

namespace Vornel {

ENGINE_REGISTER_ASSET(DebugSettings);

void DebugSettings::ApplyTo(DebugTools& tools) const {
    tools.isDebugMode = isDebugMode;
    tools.isAdsDisabled = isAdsDisabled;
    tools.isDilemmaSystemUnlckedFromStart = isDilemmaSystemUnlckedFromStart;
    tools.isStoryDisabled = isStoryDisabled;
    tools.isStaffSettingDebugMode = isStaffSettingDebugMode;
    tools.isStaffAnimationDisabled = isStaffAnimationDisabled;
    tools.forceStartWithStaffRoom = forceStartWithStaffRoom;
    tools.forceStartWithReserachRoom = forceStartWithReserachRoom;
    tools.saveManager = saveManager;
    tools.showLogsInBuild = showLogsInBuild;
}

// Neither this list nor ApplyTo's is derived from the other, so a new switch needs a line in both.
void DebugSettings::VisitFields(Engine::FieldVisitor& v) {
    v("isDebugMode", isDebugMode);
    v("isAdsDisabled", isAdsDisabled);
    v("isDilemmaSystemUnlckedFromStart", isDilemmaSystemUnlckedFromStart);
    v("isStoryDisabled", isStoryDisabled);
    v("isStaffSettingDebugMode", isStaffSettingDebugMode);
    v("isStaffAnimationDisabled", isStaffAnimationDisabled);
    v("forceStartWithStaffRoom", forceStartWithStaffRoom);
    v("forceStartWithReserachRoom", forceStartWithReserachRoom);
    v("saveManager", saveManager);
    v("showLogsInBuild", showLogsInBuild);
}

}  // namespace Vornel
