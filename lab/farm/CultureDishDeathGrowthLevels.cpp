/*
 * Gives the dish growth tuning its asset registration and its list of named fields. A visitor
 * handed to the one method meets the switches and their numbers in a fixed order, the two overall
 * switches for growth and death last. No range is checked and no value is derived here; the dish
 * arithmetic reads the fields directly.
 */
#include "lab/farm/CultureDishDeathGrowthLevels.h"

#include "engine/data/Assets.h"

namespace Vornel::Farm {

ENGINE_REGISTER_ASSET(CultureDishDeathGrowthLevels);

// The key strings repeat the member spellings exactly, odd ones included. Data keyed by these
// strings stops matching if a key is changed alone.
void CultureDishDeathGrowthLevels::VisitFields(Engine::FieldVisitor& v) {
    v("enableOverFeedDeath", enableOverFeedDeath);
    v("overFeedDeadPercentage", overFeedDeadPercentage);
    v("enableOverFeedStopGrowth", enableOverFeedStopGrowth);
    v("overFeedGrowthStopPercentage", overFeedGrowthStopPercentage);
    v("enableCellHappinnessEffect", enableCellHappinnessEffect);
    v("cellHappinessEffect", cellHappinessEffect);
    v("lowCellHappinesRange", lowCellHappinesRange);
    v("highCellHappinesRange", highCellHappinesRange);
    v("lowHappinessAffect", lowHappinessAffect);
    v("highHappinessAffect", highHappinessAffect);
    v("enableUnderFeedDeath", enableUnderFeedDeath);
    v("underFeedDeadPercentage", underFeedDeadPercentage);
    v("enableUnderFeedStopGrowth", enableUnderFeedStopGrowth);
    v("underFeedGrowthStopPercentage", underFeedGrowthStopPercentage);
    v("cellRaiseGrowthLevel", cellRaiseGrowthLevel);
    v("cellFeedGrowthPowerLevel", cellFeedGrowthPowerLevel);
    // Base of two powers: with the defaults, death at capacity is 8^2 = 64 cells and death below
    // the minimum live share is 8^-0.005, about 0.99 of a cell.
    v("cellFeedDeathRaiseLevel", cellFeedDeathRaiseLevel);
    v("cellFeedDeathPowerLevel", cellFeedDeathPowerLevel);
    v("enableMinimumNumberPercentAliveCells", enableMinimumNumberPercentAliveCells);
    v("minimumPercentageOfAliveCellsInDish", minimumPercentageOfAliveCellsInDish);
    v("minimumPercentageOfAliveCellsDeathRate", minimumPercentageOfAliveCellsDeathRate);
    v("enableDeathAtCapacity", enableDeathAtCapacity);
    v("capacitysDeathRate", capacitysDeathRate);
    v("enableRandomChanceOfDeath", enableRandomChanceOfDeath);
    v("chanceOfCellToRandomDiePerCell", chanceOfCellToRandomDiePerCell);
    v("enableNumberOfCellsModifier", enableNumberOfCellsModifier);
    v("numberOfCellsModifier", numberOfCellsModifier);
    v("enableDeadCellsModifier", enableDeadCellsModifier);
    v("deadCellshModifier", deadCellshModifier);
    v("enableLabProductivtyModifier", enableLabProductivtyModifier);
    v("labProductivityGrowthModifier", labProductivityGrowthModifier);
    v("enableGrowth", enableGrowth);
    v("enableDeath", enableDeath);
}

}  // namespace Vornel::Farm
