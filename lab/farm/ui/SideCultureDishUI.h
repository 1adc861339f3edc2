#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/variables/FloatVariable.h"
#include "lab/farm/CultureDish.h"
#include "lab/farm/CultureDishUpgrade.h"
#include "lab/farm/ui/SideDishCellFillingUI.h"

namespace Vornel::Farm {

class FarmManager;

// One dish's slot on the dish screen: its fill picture, a warning mark when the dish is too dead,
// too full or too hungry, and a button that brings the dish into the main slot. The main slot is
// one of these too.
class SideCultureDishUI : public Engine::Component {
public:
    SideCultureDishUI() = default;
    ~SideCultureDishUI() override = default;

    // False, logged, without a dish or a farm.
    bool Init(CultureDish* startingDish, FarmManager* farm);
    void UpdateUI();
    void CheckForWarning();
    void DisplayWarning(bool isEnabled);
    // The slot's click: its dish swaps into the main slot, and the slot takes the one shown there.
    void RequestDisplayDish();
    // Whether the dish is in a state the warning is for.
    bool NeedsWarning() const;

    Engine::Ref<Qev::Variables::FloatVariable> feedLeftBeforeWarning{};
    Engine::Ref<Qev::Variables::FloatVariable> dishCapacityBeforeWarning{};
    Engine::Ref<Qev::Variables::FloatVariable> deadCellPercentBeforeWarning{};
    Engine::Ref<Engine::Image> warningImage{};
    Engine::Ref<CultureDishUpgrade> cultureDishUpgrade{};
    Engine::Ref<CultureDish> cultureDish{};
    Engine::Ref<SideDishCellFillingUI> fillingCellUI{};
    Engine::Ref<FarmManager> farmManager{};
    Engine::Ref<Engine::Button> selectButton{};

private:
    Engine::Subscription click_{};
};

}  // namespace Vornel::Farm
