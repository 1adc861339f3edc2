/*
 * Answers the static questions from the live singleton and passes some switches on to other
 * systems at creation. The getters go through Active(), which is null without an instance or with
 * the master flag off, so both cases read as false.
 */
#include "base/debug/DebugTools.h"

#include "foundation/log/ConsoleLog.h"

namespace Vornel {

const DebugTools* DebugTools::Active() {
    if (!Exist()) return nullptr;
    const DebugTools* live = instance.Get();
    return live->isDebugMode ? live : nullptr;
}

bool DebugTools::IsDebugMode() { return Active() != nullptr; }

void DebugTools::IsDebugMode(bool value) {
    // Goes to the instance and not through Active(), which is null while the flag is off and so
    // could never turn it on.
    if (Exist()) instance->isDebugMode = value;
}

bool DebugTools::IsAdsDisabled() { return Active() != nullptr && Active()->isAdsDisabled; }

bool DebugTools::IsDilemmaSystemUnlckedFromStart() {
    return Active() != nullptr && Active()->isDilemmaSystemUnlckedFromStart;
}

bool DebugTools::IsStoryDisabled() { return Active() != nullptr && Active()->isStoryDisabled; }

bool DebugTools::IsStaffSettingDebugMode() { return Active() != nullptr && Active()->isStaffSettingDebugMode; }

bool DebugTools::IsStaffAnimationDisabled() { return Active() != nullptr && Active()->isStaffAnimationDisabled; }

bool DebugTools::ForceStartWithStaffRoom() { return Active() != nullptr && Active()->forceStartWithStaffRoom; }

bool DebugTools::ForceStartWithReserachRoom() { return Active() != nullptr && Active()->forceStartWithReserachRoom; }

bool DebugTools::AllowCreation() {
    Qev::ConsoleLog::BuildVerboseLevel = showLogsInBuild ? Qev::VerboseLevel::ALL : Qev::VerboseLevel::OFF;
    // Set here so that the save manager already knows the flag when OnCreated starts it.
    if (saveManager) saveManager->isDebugMode = isDebugMode;
    // The pointer is null until the lab has set it, and then there is nothing to reset.
    if (isDebugMode && resetSharedVariables != nullptr) resetSharedVariables();
    return Singleton::AllowCreation();
}

void DebugTools::OnCreated() {
    Singleton::OnCreated();
    if (saveManager) saveManager->OnStart();
}

}  // namespace Vornel
