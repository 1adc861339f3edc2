#pragma once

#include "engine/core/Object.h"
#include "foundation/singleton/Singleton.h"
#include "base/debug/DebugSwitches.h"

namespace Vornel {

// The developers' switches of the lab scene. Other components read them once, at creation or
// before their first frame, through the static properties; every switch counts only while the
// master flag is on, and without a live DebugTools every property is false, so a build with the
// flag off plays as the real game whatever the switches say.
class DebugTools : public Qev::Singleton<DebugTools>, public DebugSwitches {
public:
    DebugTools() = default;
    ~DebugTools() override = default;

    static bool IsDebugMode();
    // Sets the live instance's flag; nothing without one.
    static void IsDebugMode(bool value);
    static bool IsAdsDisabled();
    static bool IsDilemmaSystemUnlckedFromStart();
    static bool IsStoryDisabled();
    static bool IsStaffSettingDebugMode();
    static bool IsStaffAnimationDisabled();
    static bool ForceStartWithStaffRoom();
    static bool ForceStartWithReserachRoom();

    // Puts the lab's shared variables back to their defaults, when they exist: set once at start-up
    // by the lab, which sits above the debug tools (a plain pointer, so never initialised later).
    static inline void (*resetSharedVariables)() = nullptr;

protected:
    // The log level, the save manager's debug flag and the variable reset are set even by a copy
    // that is about to go: only the registration and the save manager's start wait for the singleton.
    bool AllowCreation() override;
    void OnCreated() override;

private:
    // The live instance when its master flag is on.
    static const DebugTools* Active();
};

}  // namespace Vornel
