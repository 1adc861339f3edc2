#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "lab/equipment/EquipmentBase.h"

namespace Vornel::Lab::Equipment {

// One room of the lab on its node, with the room item that buys it. A room that starts off is
// hidden until the upgrade manager shows it.
class UpgradeRoom : public Engine::Component {
public:
    UpgradeRoom() = default;
    ~UpgradeRoom() override = default;

    void SetActive(bool set);
    void OnCreated() override;

    Engine::Ref<EquipmentBase> linkedRoom{};
    bool startOff = true;
};

}  // namespace Vornel::Lab::Equipment
