#pragma once

#include "lab/equipment/EquipmentCard.h"

namespace Vornel::Lab::Equipment {

// A room's card: rooms rise to the room's highest level. The lab's card, which the lab starts
// with, buys its room for free when it starts.
class RoomUpgradeCard : public EquipmentCard {
public:
    RoomUpgradeCard() = default;
    ~RoomUpgradeCard() override = default;

    void SetStarLevel() override;
    void CheckAndRemoveButtonIfFullyUpgraded(int upgradeLevel) override;

    bool isUnlockedFromStart = false;

protected:
    void OnStarted() override;
    int MaxLevel() const override;
};

}  // namespace Vornel::Lab::Equipment
