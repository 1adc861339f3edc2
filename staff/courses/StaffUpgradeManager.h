#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/singleton/Singleton.h"
#include "lab/actions/GeneratedAction.h"
#include "presentation/audio/SimpleAudioEvent.h"
#include "staff/roster/StaffMember.h"

namespace Vornel::Staff {

class StaffUpgradeBase;

// Sends lab members away: on a course that costs grant and improves the member, everyone's mood
// and the lab's reputation when they are back, or home to rest for the rest of the day. The member
// is hidden while away and comes back on the first tick past its finish time. Nothing of it is
// saved: a reload brings everyone back, and a course under way gives nothing.
class StaffUpgradeManager : public Qev::Singleton<StaffUpgradeManager> {
public:
    using UpgradeFlags = StaffMember::UpgradeFlags;

    static inline const std::string STAFF_UPGRADE_TOP_LEVEL_EVENT = "STAFF_UPGRADE";
    static inline const std::string STAFF_SENT_HOME_DESCRIPTOR = "STAFF_SENT_HOME";
    static inline const std::string STAFF_UPGRADE_DESCRIPTOR = "STAFF_UPGRADE";
    static inline const std::string STAFF_UPGRADE_COMPLETED_DESCRIPTOR = "UPGRADE_COMPLETED";

    StaffUpgradeManager() = default;
    ~StaffUpgradeManager() override = default;

    const std::vector<Engine::Ref<StaffUpgradeBase>>& StaffUpgradeBases() const { return staffUpgrades; }
    bool CanUserAffordUpgrade(const StaffUpgradeBase* upgrade) const;
    // NULL_COURSE for a missing member or course; nothing is paid unless the member leaves.
    UpgradeFlags BeginUpgrade(StaffMember* staffMember, StaffUpgradeBase* upgrade);
    void SendStaffMemberHome(StaffMember* staffMember);
    void UpgradeCompleted(StaffMember* staffMember, StaffUpgradeBase* upgrade);
    void SendHomeCompleted(StaffMember* staffMember) { (void)staffMember; }
    static std::string MakeUpgradeCompletedString(const StaffMember& staffMember, const StaffUpgradeBase& upgrade);
    // No story plays and no dilemma of the random schedule is on screen.
    static bool CanShowStaffReturnedMessage();
    void DEBUG_StaffMemberUpgrade();
    void DEBUG_SendStaffMemberHome();

    std::vector<Engine::Ref<StaffUpgradeBase>> staffUpgrades{};
    Engine::Ref<StaffUpgradeBase> homeUpgrade{};
    Engine::Ref<Qev::SimpleAudioEvent> onSentOnCourseSFX{};
    Engine::Ref<GeneratedAction> sendStaffHome_ACTION{};
    Engine::Ref<GeneratedAction> sendStaffToConference_ACTION{};
    bool useDebugStaffMemberUpgrade = false;
    Engine::Ref<StaffMember> debugStaffMember{};
    Engine::Ref<StaffUpgradeBase> debugUpgrade{};

private:
    // Waits frame by frame until the message can be shown.
    Engine::Routine ShowWhenFree(std::string message);
    static void ShowMessage(const std::string& message);
};

}  // namespace Vornel::Staff
