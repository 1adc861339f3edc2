#pragma once

#include "engine/data/DataAsset.h"

namespace Vornel::Farm {

// The growth tuning every dish shares, set on the farm manager. The tick reads the capacity-death
// and on/off switches; the whole-day calculation reads the rest. Authored data, not saved.
class CultureDishDeathGrowthLevels : public Engine::DataAsset {
public:
    CultureDishDeathGrowthLevels() = default;
    ~CultureDishDeathGrowthLevels() override = default;

    void VisitFields(Engine::FieldVisitor& v) override;

    bool enableOverFeedDeath = true;
    float overFeedDeadPercentage = 0.95f;
    bool enableOverFeedStopGrowth = true;
    float overFeedGrowthStopPercentage = 0.9f;
    bool enableCellHappinnessEffect = true;
    float cellHappinessEffect = 0.5f;
    float lowCellHappinesRange = 0.5f;
    float highCellHappinesRange = 0.8f;
    float lowHappinessAffect = 0.0f;
    float highHappinessAffect = 0.0f;
    bool enableUnderFeedDeath = true;
    float underFeedDeadPercentage = -0.95f;
    bool enableUnderFeedStopGrowth = true;
    float underFeedGrowthStopPercentage = -0.75f;
    float cellRaiseGrowthLevel = 4.0f;
    float cellFeedGrowthPowerLevel = 1.05f;
    // Base of the capacity death: a full dish loses this ^ |capacitysDeathRate| live cells a day.
    float cellFeedDeathRaiseLevel = 8.0f;
    float cellFeedDeathPowerLevel = 1.05f;
    bool enableMinimumNumberPercentAliveCells = true;
    float minimumPercentageOfAliveCellsInDish = 0.1f;
    float minimumPercentageOfAliveCellsDeathRate = -0.005f;
    bool enableDeathAtCapacity = true;
    float capacitysDeathRate = 2.0f;
    bool enableRandomChanceOfDeath = false;
    float chanceOfCellToRandomDiePerCell = 0.01f;
    bool enableNumberOfCellsModifier = true;
    float numberOfCellsModifier = 0.005f;
    bool enableDeadCellsModifier = true;
    float deadCellshModifier = 20.0f;
    bool enableLabProductivtyModifier = false;
    float labProductivityGrowthModifier = 2.0f;
    bool enableGrowth = true;
    bool enableDeath = true;
};

}  // namespace Vornel::Farm
