/*
 * Puts the shared variables, the dish actions and the clock into their starting state and moves on
 * from Enter itself, waiting for nothing. Each manager is optional: a missing one skips its own
 * part and the state still goes on.
 */
#include "tutorial/states/IntroState.h"

#include "engine/data/Assets.h"
#include "lab/clock/DaySimulator.h"
#include "lab/farm/ui/CultureDishSwapManager.h"
#include "lab/variables/SharedVariablesManager.h"

namespace Vornel::Tutorial {

ENGINE_REGISTER_ASSET(IntroState);

void IntroState::Enter() {
    TutorialState::Enter();
    if (SharedVariablesManager::Exist()) {
        if (auto* grant = SharedVariablesManager::instance->Get("GRANT")) grant->SetValue(0.0f);
        if (auto* reputation = SharedVariablesManager::instance->Get("LAB_REPUTATION")) reputation->SetValue(0.1f);
    }
    if (Farm::CultureDishSwapManager::Exist()) {
        Farm::CultureDishSwapManager& dish = *Farm::CultureDishSwapManager::instance;
        dish.UnlockFeeding(false);
        dish.UnlockFreezing(false);
        dish.UnlockSplitting(false);
        dish.UnlockDifferentiate(false);
    }
    if (DaySimulator::Exist()) DaySimulator::instance->TutorialPause();
    // Comes last, so the next state finds the values and locks already set.
    NextState();
}

}  // namespace Vornel::Tutorial
