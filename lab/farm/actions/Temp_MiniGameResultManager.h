#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "foundation/singleton/Singleton.h"

namespace Vornel::Farm {

class FarmManager;

// A developer's panel for trying dish operations from two sliders: feed the displayed dish to a
// share of its capacity, take out its dead cells, or move a share of its cells to an empty dish.
class Temp_MiniGameResultManager : public Qev::Singleton<Temp_MiniGameResultManager> {
public:
    static inline const std::string NOT_ENOUGH_MEDIUM =
        "YOU DON'T HAVE ENOUGH MEDIUM TO FEED THE CELLS THIS MUCH. TRY MAKING SOME MORE AT THE MEDIUM STATION.";
    static inline const std::string NO_EMPTY_DISH = "NO EMPTY SIDE DISH AVAILABLE!";
    static inline const std::string UNKNOWN_CELLS = "YOU CAN'T SPLIT A UNKNOWN CELL";

    Temp_MiniGameResultManager() = default;
    ~Temp_MiniGameResultManager() override = default;

    void AddFeedToDish();
    void RemoveDeadCellsFromCurrentDish();
    void TryToSplitCells();

    Engine::Ref<Engine::Slider> feedSlider{};
    Engine::Ref<Engine::Slider> splitPercent{};
    Engine::Ref<FarmManager> farm{};
    Engine::Event<> OnDishFed{};
};

}  // namespace Vornel::Farm
