/*
 * Shows the switches to a field visitor one by one, each under a text key; DebugSettings passes
 * its own VisitFields on to here.
 */
#include "base/debug/DebugSwitches.h"

namespace Vornel {

void DebugSwitches::VisitSwitches(Engine::FieldVisitor& v) {
    // The text is the key, apart from the member's name: renaming a key would cut it off from
    // settings already stored under it.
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
