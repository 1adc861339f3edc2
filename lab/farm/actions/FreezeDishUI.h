#pragma once

#include <string>

#include "engine/core/Object.h"
#include "presentation/audio/SimpleAudioEvent.h"
#include "gameui/drag/DishActionUI.h"

namespace Vornel::Farm {

class FarmManager;

// The freeze action: dropped on the dish, and confirmed, the displayed dish's live cells go to the
// freezer and the dish is emptied (its dead cells are thrown away). Dishes that are empty, under
// differentiation or hold only dead cells are refused. A freezer that does not take the cells
// leaves the dish as it was.
class FreezeDishUI : public UI::DishActionUI {
public:
    static inline const std::string EMPTY_DISH = "YOU CAN'T FREEZE AN EMPTY DISH.";
    static inline const std::string DIFFERENTIATING = "YOU CAN'T FREEZE A DISH WHILST IT IS DIFFERENTIATING.";
    static inline const std::string DEAD_CELLS = "YOU CAN'T FREEZE DEAD CELLS.";
    static inline const std::string QUESTION =
        "WOULD YOU LIKE TO FREEZE YOUR CELLS? \nTHIS WILL REMOVE ALL CELLS FROM THE DISH";

    FreezeDishUI() = default;
    ~FreezeDishUI() override = default;

    void OnDroppedOverDish() override;
    void FreezeDish();
    void OnConfirmFreezingDish();
    void PlayFreezerFX();

    Engine::Ref<FarmManager> farmManager{};
    Engine::Ref<Qev::SimpleAudioEvent> dishFrozenEffect{};
};

}  // namespace Vornel::Farm
