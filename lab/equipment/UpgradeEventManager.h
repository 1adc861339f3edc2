#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "foundation/variables/BoolVariable.h"
#include "lab/equipment/RoomVisualStyleChanger.h"
#include "lab/equipment/UpgradeRoom.h"

namespace Vornel::Lab::Station {
class StaffRoomStation;
}

namespace Vornel::Lab::Equipment {

// Shows the rooms the lab owns and dresses each in the style of its room item's level. The lab is
// always there; the staff room and the office appear when bought, which unlocks the staff room's
// station, shows the productivity bar with the office and asks for a wider overview of the lab.
// Nothing here is saved: it all follows from the equipment record.
//
// The camera is the shell's; it hears which overview the rooms want through onOverviewChange.
class UpgradeEventManager : public Engine::Component {
public:
    enum class Overview : std::int32_t { LabOnly = 0, LabAndStaffRoom = 1, LabAndOffice = 2, Full = 3 };

    UpgradeEventManager() = default;
    ~UpgradeEventManager() override = default;

    void UnlockStaffRoom(bool force);
    void UnlockOffice(bool force);
    void CheckAndUpgradeRoom(UpgradeRoom* roomToCheck, RoomVisualStyleChanger::RoomType roomType);
    void OnUpgradeLab();
    void OnUpgradeStaffRoom();
    void OnUpgradeOffice();
    void DebugTurnOffRooms();

    Engine::Ref<UpgradeRoom> staffRoom{};
    Engine::Ref<UpgradeRoom> office{};
    Engine::Ref<UpgradeRoom> lab{};
    Engine::Ref<Station::StaffRoomStation> staffRoomStation{};
    Engine::Ref<Qev::Variables::BoolVariable> officeRoomUnlocked{};
    Engine::Ref<Engine::Node> productivityBar{};
    Engine::Ref<RoomVisualStyleChanger> roomVisualStyleChanger{};
    // The overview the rooms ask for, and whether to snap to it.
    Engine::Event<Overview, bool> onOverviewChange{};

protected:
    void OnStarted() override;

private:
    static bool Shown(const Engine::Ref<UpgradeRoom>& room);
    void SetProductivityBar(bool shown);
};

}  // namespace Vornel::Lab::Equipment
