#pragma once

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "gameui/menus/PopUpMenuEditorController.h"
#include "presentation/widgets/SlidingNumberText.h"

namespace Vornel::Lab::Equipment {

class RoomUpgradeCard;

// The equipment shop, a tabbed menu of the menu bar: the rooms, the equipment and the boosts, each
// card buying or upgrading its item, with the grant shown at the top and kept up to date. The
// tutorial narrows it to the staff room for its own step.
class EquipmentPopupUI : public UI::PopUpMenuEditorController {
public:
    EquipmentPopupUI() = default;
    ~EquipmentPopupUI() override = default;

    // Each grant display glides to the grant after a change.
    void GrantText(float changeValue);
    // The displays not on screen jump to the grant now; the shown ones are gliding already.
    void ForceUpdateGrantText();
    void EnableTutorialObjects();
    void DisableTutorialObjects();
    void ResetFollowingTutorial();

    std::vector<Engine::Ref<Qev::UI::SlidingNumberText>> grantText{};
    Engine::Ref<RoomUpgradeCard> labRoomCard{};
    Engine::Ref<RoomUpgradeCard> staffRoomCard{};
    Engine::Ref<RoomUpgradeCard> officeRoomCard{};
    Engine::Ref<Engine::Node> tutorialRays{};

protected:
    void OnStarted() override;
    void OnEnabled() override;

private:
    static float Grant();
    void SetRoomLocks(bool lab, bool staffRoom, bool office);
};

}  // namespace Vornel::Lab::Equipment
