/*
 * Sets a room's starting state on its node and switches the node later.
 */
#include "lab/equipment/UpgradeRoom.h"

#include "engine/core/Node.h"

namespace Vornel::Lab::Equipment {

void UpgradeRoom::OnCreated() { GetNode().SetActive(!startOff); }

void UpgradeRoom::SetActive(bool set) { GetNode().SetActive(set); }

}  // namespace Vornel::Lab::Equipment
