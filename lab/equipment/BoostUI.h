#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/SlidingNumberText.h"

namespace Vornel::Lab::Equipment {

class EquipmentPopupUI;

// The boost panel of the equipment shop: what a boost costs, how many the lab owns, and the buttons
// that buy one and use one, each live only when it can act.
class BoostUI : public Engine::Component {
public:
    BoostUI() = default;
    ~BoostUI() override = default;

    void UpdateUI();
    void PurchaseBoost();
    void UseBoost();

    Engine::Ref<EquipmentPopupUI> equipmentUI{};
    Engine::Ref<Qev::UI::SlidingNumberText> boostCostText{};
    Engine::Ref<Qev::UI::SlidingNumberText> boostCountText{};
    Engine::Ref<Engine::Button> purchaseButton{};
    Engine::Ref<Engine::Button> useBoostButton{};
    // Whether a boost runs and until when.
    Engine::Ref<Engine::Text> statusText{};

protected:
    void OnEnabled() override;
};

}  // namespace Vornel::Lab::Equipment
