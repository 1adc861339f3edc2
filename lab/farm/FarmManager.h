#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleSystem.h"
#include "foundation/singleton/Singleton.h"
#include "lab/actions/GeneratedAction.h"
#include "lab/farm/CultureDish.h"
#include "lab/farm/CultureDishDeathGrowthLevels.h"
#include "lab/farm/CultureDishUpgrade.h"
#include "presentation/widgets/LerpToNumber.h"
#include "presentation/widgets/LerpToSlider.h"

namespace Vornel::Farm {

class CultureDishCellVisualController;
class SideCultureDishUI;

// The lab's culture dishes: an ordered list, the main dish first, then one per side slot of the
// dish screen. Every dish reads its capacity (the one dish upgrade) and its growth tuning from
// here. One dish at a time is displayed in the main slot; changing it is blocked for half a second
// after each change. The manager initialises the dishes at scene start, unlocks and locks them,
// answers questions about them and arms the tutorial's two waits for the displayed dish to grow.
// It also keeps the dish screen's main-dish panel (bars, type, live count, feed tint, particles,
// cell pictures) and slot views in step with the displayed dish; without them it works the same.
// It saves nothing: the dishes save themselves.
class FarmManager : public Qev::Singleton<FarmManager> {
public:
    // What the main-dish panel shows of the displayed dish; the panel's widgets follow it.
    struct MainDishStats {
        float aliveShare = 0.0f;
        float feedPercent = 0.0f;
        float cellHappiness = 0.0f;
        // The bar over the capacity the dish may not use, and the filled part of the rest.
        float maxCapacityFill = 0.0f;
        float capacityFill = 0.0f;
        std::string cellTypeText{};
        int aliveCells = 0;
        bool hasCellType = false;
    };

    static constexpr float SWAP_BLOCK_SECONDS = 0.5f;

    FarmManager() = default;
    ~FarmManager() override = default;

    const std::vector<Engine::Ref<CultureDish>>& CultureDishes() const { return cultureDishes; }
    CultureDishUpgrade* CurrentCultureDishUpgrade() const { return currentCultureDishUpgrade.Get(); }
    CultureDishDeathGrowthLevels* CultureDishGrowthDeathSimulation() const {
        return cultureDishGrowthDeathSimulation.Get();
    }
    // Some unlocked dish has live cells.
    bool ContainsCells() const;
    // ... of a type other than cells under differentiation.
    bool ContainsValidCells() const;
    // The unlocked clean dishes, the displayed one included.
    std::vector<CultureDish*> CleanedCultureDishes() const;
    int NumberOfUnlockedDishes() const;
    std::vector<CultureDish*> UnlockedDishes() const;

    Engine::Event<>& OnDisplayDishChanged() { return onDisplayDishChanged; }
    // Drops the listeners the farm itself put on the display change; other components keep theirs.
    void RemoveDisplayDishChangedDelegates();

    // Puts the main dish back in the main slot and initialises every dish.
    void RefreshSideDishes();
    // Empties and locks every side dish but the displayed one; the main dish stays unlocked.
    void LockDishes();
    // Unlocks and empties the first locked side dish.
    void UnlockNewDish();
    // Never the displayed dish, even an empty one.
    CultureDish* GetEmptySideDish() const;
    CultureDish* GetCultureDishByName(const std::string& cultureDishName) const;
    // Shows the dish in the main slot; the one shown before. During a change the argument comes
    // straight back and nothing changes.
    CultureDish* DisplayCultureDish(CultureDish* sideDishToDisplay);
    void UpdateDishInfo();
    void UpdateMainDishStatsUI(CultureDish* dish);
    void UpdateParticleSystem(CultureDish* dish);
    void DisableParticles();
    // Hides and shows the displayed dish's cell pictures with the screen.
    void CloseCultureDish();
    void RefreshDish();
    // The share of the manager's capacity the dish may use: 1 when they are the same upgrade.
    float CapacityRatio(const CultureDish& dish) const;
    // "Empty", "???" under differentiation, else the type's name without "CELL_".
    static std::string CellTypeLabel(const CultureDish& dish);
    void RemoveDeadCells(float aliveCellsToRemove, float deadCellsToRemove);

    // Runs the callback once, on a change of the displayed dish's counts, when it holds more than
    // cellsBeforeSplitTutorial cells; follows the displayed dish.
    void WaitForSplitTutorial(std::function<void()> onSplitTutorial);
    void WaitForSplitTutorial();
    void CancelWaitForSplitTutorial();
    // Runs the callback once, from timeToWait days on, when the displayed dish has at least
    // cellsBeforeDifferentiateTutorial live cells; tested now, each tick and on count changes.
    void WaitForDifferentiateTutorial(std::function<void()> differentiateAction, float timeToWait);
    void WaitForDifferentiateTutorial();
    void CheckForDifferentiateTutorial();
    void CancelWaitForDifferentiateTutorial();

    // Editor-set.
    std::vector<Engine::Ref<CultureDish>> cultureDishes{};
    Engine::Ref<CultureDishUpgrade> currentCultureDishUpgrade{};
    Engine::Ref<CultureDishDeathGrowthLevels> cultureDishGrowthDeathSimulation{};
    Engine::Ref<GeneratedAction> REMOVE_DEAD_CELLS_ACTION{};
    int cellsBeforeDifferentiateTutorial = 50;
    int cellsBeforeSplitTutorial = 75;
    // The dish screen's views; all optional.
    Engine::Ref<SideCultureDishUI> tempMainCultureDishUI{};
    std::vector<Engine::Ref<SideCultureDishUI>> sideCultureDishsUI{};
    Engine::Ref<Engine::Image> maxCapacityImage{};
    Engine::Ref<Qev::UI::LerpToSlider> capacitySlider{};
    Engine::Ref<Qev::UI::LerpToSlider> aliveSlider{};
    Engine::Ref<Qev::UI::LerpToSlider> feedSlider{};
    Engine::Ref<Qev::UI::LerpToSlider> happinessSlider{};
    Engine::Ref<Engine::Image> cellTypeImageOfMainDish{};
    Engine::Ref<Engine::Sprite> cellTypeImageIfAllDeadOrEmpty{};
    Engine::Ref<Engine::Text> cellTypeText{};
    Engine::Ref<Qev::LerpToNumber> numberOfAliveCellsInMainDish{};
    Engine::Ref<Engine::UIParticleSystem> mainDishParticles{};
    Engine::Ref<Engine::Image> mainDishFeedImage{};
    Engine::Ref<CultureDishCellVisualController> dishVisuals{};

    Engine::Ref<CultureDish> displayCultureDish{};
    MainDishStats mainDishStats{};
    Engine::Event<> onDisplayDishChanged{};
    bool isSwaping = false;
    std::function<void()> splitTutorialAction{};
    std::function<void()> differentiateTutorialAction{};
    float timeToPlayDifferentiateTutorialAt = -1.0f;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    static float Now();
    CultureDish* MainDish() const;
    // The main slot's dish: the displayed one when there is no slot view.
    CultureDish* MainSlotDish() const;
    static void MoveSlider(const Engine::Ref<Qev::UI::LerpToSlider>& slider, float value);
    CultureDish* DishAt(std::size_t index) const;

    Engine::Subscriptions displayedDishListeners_{};
    Engine::Subscriptions ownDisplayListeners_{};
    Engine::Subscription splitCheck_{};
    Engine::Subscription differentiateCheck_{};
    Engine::Subscription differentiateTick_{};
};

}  // namespace Vornel::Farm
