#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "lab/farm/CultureDish.h"
#include "lab/farm/CultureDishUpgrade.h"

namespace Vornel::Farm {

class FarmManager;

// The displayed dish in words: how full it is, its live and dead cells and its feed, redrawn on
// each change of the dish and of the capacity, and following the farm to the next dish shown.
class CurrentCultureDishUI : public Engine::Component {
public:
    CurrentCultureDishUI() = default;
    ~CurrentCultureDishUI() override = default;

    void OnStarted() override;
    void OnDestroyed() override;
    void OnUpdate();
    void OnDisplayDishChanged();
    void DisplayPercentFilled();
    void DisplayNumberAliveCells();
    void DisplayNumberDeadCells();
    void DisplayFeedLevel();

    Engine::Ref<Engine::Text> percentFilledText{};
    Engine::Ref<Engine::Text> aliveCellsText{};
    Engine::Ref<Engine::Text> deadCellsText{};
    Engine::Ref<Engine::Text> feedText{};
    Engine::Ref<Engine::Text> TEMP_CultureDishName{};
    Engine::Ref<FarmManager> farmManager{};
    Engine::Ref<CultureDishUpgrade> currentUpgrade{};
    Engine::Ref<CultureDish> currentCultureDish{};

private:
    CultureDish* Shown() const;
    void ListenTo(CultureDish* dish);
    static void Write(const Engine::Ref<Engine::Text>& label, const std::string& text);

    Engine::Subscriptions dishListeners_{};
    Engine::Subscription upgradeListener_{};
    Engine::Subscription displayListener_{};
};

}  // namespace Vornel::Farm
