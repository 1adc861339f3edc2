// The farm's part of the lab scene: the dishes, the freezer, the culture-dish screen in the UI
// canvas's menu layer, and the dishes' lines in a headless day report.
#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "lab/farm/BaseCellData.h"
#include "lab/farm/CultureDish.h"
#include "lab/farm/CultureDishDeathGrowthLevels.h"
#include "lab/farm/CultureDishUpgrade.h"
#include "lab/farm/FarmManager.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "foundation/util/NumberText.h"
#include "lab/farm/ui/CultureDishScreen.h"
#include "lab/freezer/Freezer.h"
#include "gameui/GameUiTemplates.h"
#include "base/scenes/LabSceneParts.h"

namespace {

using Engine::Assets;
using Vornel::LabSceneParts;

void AddFarm(const LabSceneParts::Context& context) {
    // The main dish first, then the side dishes in slot order.
    static constexpr const char* dishes[] = {"Farm/Dishes/MainCultureDish", "Farm/Dishes/SideCultureDish_1",
                                             "Farm/Dishes/SideCultureDish_2", "Farm/Dishes/SideCultureDish_3",
                                             "Farm/Dishes/SideCultureDish_4"};
    context.world.CreateNode("FarmManager")
        ->AddComponentWith<Vornel::Farm::FarmManager>([](Vornel::Farm::FarmManager& farm) {
            farm.doNotDestoryOnLoad = false;
            for (const char* path : dishes)
                if (auto* dish = Assets::Load<Vornel::Farm::CultureDish>(path)) farm.cultureDishes.emplace_back(dish);
            farm.currentCultureDishUpgrade =
                Assets::Load<Vornel::Farm::CultureDishUpgrade>("Farm/Upgrades/DishUpgrade_Standard");
            farm.cultureDishGrowthDeathSimulation =
                Assets::Load<Vornel::Farm::CultureDishDeathGrowthLevels>("Farm/Settings/CultureDishGrowth");
            farm.REMOVE_DEAD_CELLS_ACTION = Assets::Load<Vornel::GeneratedAction>("Data/GeneratedActions/GA_REMOVE_DEAD_CELLS");
            // The split opens once the first dish has grown a little past the 20 cells a lab starts
            // with, on the first day: a new lab has a side dish to fill from early on.
            farm.cellsBeforeSplitTutorial = 25;
        });
}

void AddCultureDishScreen(const LabSceneParts::Context& context) {
    using Vornel::UI::GameUiTemplates;
    Engine::Node* menus =
        context.world.Find(std::string(GameUiTemplates::kGameUiCanvas) + "/" + GameUiTemplates::kMenuLayer);
    Engine::Node* farmNode = context.world.Find("FarmManager");
    auto* farm = farmNode != nullptr ? farmNode->GetComponent<Vornel::Farm::FarmManager>() : nullptr;
    if (menus == nullptr || farm == nullptr) return;
    Vornel::Farm::CultureDishScreen::Build(*menus, *farm);
}

void AddFreezer(const LabSceneParts::Context& context) {
    context.world.CreateNode("Freezer")->AddComponentWith<Vornel::Shared::Freezer>([&](Vornel::Shared::Freezer& f) {
        f.saveManager = context.saveManager;
        f.doNotDestoryOnLoad = false;
    });
}

// "dish MainCultureDish: Stem, live 20, dead 0, feed 40", one per unlocked dish in dish order.
void ReportDishes(std::vector<std::string>& lines) {
    if (!Vornel::Farm::FarmManager::Exist()) return;
    for (const Vornel::Farm::CultureDish* dish : Vornel::Farm::FarmManager::instance->UnlockedDishes()) {
        const Vornel::Farm::BaseCellData* type = dish->CurrentCellType();
        lines.push_back(fmt::format("dish {}: {}, live {}, dead {}, feed {}", dish->GetName(),
                                    type != nullptr ? type->DisplayName() : "Empty", dish->AliveCells(),
                                    dish->DeadCells(), Qev::Extensions::NumberText::Rounded(dish->dishFeedQuantity)));
    }
}

// After the clock and the shared variables: the dishes join the clock's ticks when the farm starts.
const Vornel::LabScenePart farmPart(200, "Farm", AddFarm);
const Vornel::LabScenePart freezerPart(210, "Freezer", AddFreezer);
// After the menus it links to: the pickers and the suppliers.
const Vornel::LabScenePart dishScreenPart(220, "CultureDishScreen", AddCultureDishScreen);
const Vornel::LabDayReport dishReport(200, ReportDishes);

}  // namespace
