#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/data/Assets.h"
#include "foundation/variables/FloatVariable.h"
#include "lab/actions/GeneratedActionManager.h"
#include "lab/clock/DaySimulator.h"
#include "lab/farm/BaseCellData.h"
#include "lab/farm/CultureDish.h"
#include "lab/farm/CultureDishDeathGrowthLevels.h"
#include "lab/farm/CultureDishUpgrade.h"
#include "lab/farm/FarmManager.h"
#include "lab/variables/LabVariablesFixture.h"

namespace FarmTests {

using Vornel::DaySimulator;
using Vornel::GeneratedActionManager;
using Vornel::Farm::BaseCellData;
using Vornel::Farm::BaseCellDataEnum;
using Vornel::Farm::CultureDish;
using Vornel::Farm::CultureDishDeathGrowthLevels;
using Vornel::Farm::CultureDishUpgrade;
using Vornel::Farm::FarmManager;
using Qev::Variables::FloatVariable;

// The game's variables and actions, a farm of dishes made here on a capacity of 100 with the
// default growth tuning, and a stopped clock whose ticks the tests raise by hand.
class FarmFixture : public LabVariablesTests::LabVariablesFixture {
protected:
    void SetUp() override {
        LabVariablesFixture::SetUp();
        MakeManager();
        actions = world.World().CreateNode("Actions")->AddComponentWith<GeneratedActionManager>(
            [](GeneratedActionManager& m) { m.LoadAllActions(); });
        upgrade->maxNumberOfCells = 100;
        stem = BaseCellData::GetByEnum(BaseCellDataEnum::CELL_Stem);
        ASSERT_NE(stem, nullptr);
    }

    // Locked or not, empty.
    CultureDish* MakeDish(const std::string& name, bool unlocked = true) {
        auto* dish = Engine::Assets::Create<CultureDish>(name);
        dish->dishCellType = BaseCellDataEnum::CELL_NULL;
        dish->hasBeenUnlocked = unlocked;
        return dish;
    }
    // A dish holding live and dead cells of a type, and feed.
    CultureDish* MakeFilledDish(const std::string& name, int alive, int dead, float feed,
                                BaseCellDataEnum type = BaseCellDataEnum::CELL_Stem) {
        CultureDish* dish = MakeDish(name);
        dish->dishCellType = type;
        dish->aliveCellsInDish = alive;
        dish->deadCellsInDish = dead;
        dish->dishFeedQuantity = feed;
        dish->dishSimulationValues = Vornel::Farm::CultureDishSimulation(alive, dead, feed);
        return dish;
    }

    FarmManager* MakeFarm(const std::vector<CultureDish*>& dishes) {
        farm = world.World().CreateNode("Farm")->AddComponentWith<FarmManager>([&](FarmManager& f) {
            for (CultureDish* dish : dishes) f.cultureDishes.emplace_back(dish);
            f.currentCultureDishUpgrade = upgrade;
            f.cultureDishGrowthDeathSimulation = growth;
        });
        return farm;
    }

    // A stopped clock: it ticks only when a test says so.
    DaySimulator* MakeClock() {
        clock = world.World().CreateNode("Clock")->AddComponentWith<DaySimulator>([](DaySimulator& c) {
            c.doNotDestoryOnLoad = false;
            c.timeModifer = 0.0f;
            c.timeBetweenObjectUpdates = 0.125f;
        });
        return clock;
    }
    // One tick of the given day fraction, as the clock raises it.
    void Tick(float dayFraction) {
        clock->timePastSinceUpdate = dayFraction;
        clock->onUpdateTime.Raise();
        clock->timePastSinceUpdate = 0.0f;
    }

    static FloatVariable* Stock() { return Var("VAR_FEED_COUNT"); }
    float Calls(const std::string& trigger) const { return actions->GetActionCallCount(trigger); }
    std::size_t Warned(const std::string& text) const { return Logged(text, Engine::ConsoleEntry::Warning); }

    GeneratedActionManager* actions = nullptr;
    CultureDishUpgrade* upgrade = Engine::Assets::Create<CultureDishUpgrade>("Upgrade");
    CultureDishDeathGrowthLevels* growth = Engine::Assets::Create<CultureDishDeathGrowthLevels>("Growth");
    BaseCellData* stem = nullptr;
    FarmManager* farm = nullptr;
    DaySimulator* clock = nullptr;
};

}  // namespace FarmTests
