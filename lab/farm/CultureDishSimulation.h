#pragma once

#include <optional>

#include "engine/data/Fields.h"

namespace Vornel::Farm {

class CultureDishDeathGrowthLevels;

// A dish's population as floats: live cells, dead cells and feed. The dish keeps one as its state
// and adds a tick's change to it; the whole counts it shows are this rounded down. All the growth
// arithmetic is 32-bit float and per whole day: a tick scales it by its day fraction.
class CultureDishSimulation : public Engine::Serializable {
public:
    CultureDishSimulation() = default;
    CultureDishSimulation(float alive, float dead, float feed)
        : numberOfAliveCells(alive), numberOfDeadCells(dead), feedLevel(feed) {}
    CultureDishSimulation(int alive, int dead, float feed)
        : numberOfAliveCells(static_cast<float>(alive)), numberOfDeadCells(static_cast<float>(dead)), feedLevel(feed) {}

    friend CultureDishSimulation operator+(const CultureDishSimulation& a, const CultureDishSimulation& b) {
        return {a.numberOfAliveCells + b.numberOfAliveCells, a.numberOfDeadCells + b.numberOfDeadCells,
                a.feedLevel + b.feedLevel};
    }
    friend CultureDishSimulation operator-(const CultureDishSimulation& a, const CultureDishSimulation& b) {
        return {a.numberOfAliveCells - b.numberOfAliveCells, a.numberOfDeadCells - b.numberOfDeadCells,
                a.feedLevel - b.feedLevel};
    }

    // In place: each value to 0..its maximum.
    static void Clamp(CultureDishSimulation& simulation, int maxAlive, int maxDead, int maxFeed);

    // The change one tick of deltaTime (day fraction) makes: growth or starvation from the feed,
    // death when the dish is full, skewed by the cells' happiness (0..1), feed eaten by every live
    // cell. labProductivity has no effect on a tick. A dish without live cells does not change.
    static CultureDishSimulation CaculateTickChange(const CultureDishSimulation& startingValues, float cellFeedCost,
                                                    const CultureDishDeathGrowthLevels* cellGrowthDeathLevels,
                                                    int dishCapacity, float deltaTime, float cellHappiness,
                                                    float labProductivity);

    // The terms, per whole day.
    static float CapacityDeathCheck(const CultureDishDeathGrowthLevels& levels, float numberOfAliveCells,
                                    float numberOfDeadCells, int dishCapacity);
    static float CalculateCellFeedGrowthOrDeath(const CultureDishDeathGrowthLevels& levels, float numberOfAliveCells,
                                                float feedAtTime, int dishCapacity);
    static float CellHappinessAffect(const CultureDishDeathGrowthLevels& levels, float cellChange, float cellHappiness,
                                     int dishCapacity);
    static float CaculatesMinimumPercentageAliveCellDeath(const CultureDishDeathGrowthLevels& levels,
                                                          float numberOfAliveCells, int dishCapacity);
    static int CaculateRandomCellDeath(const CultureDishDeathGrowthLevels& levels, float numberOfAliveCells);
    static float CaculateLabProductivtyModifier(const CultureDishDeathGrowthLevels& levels, float labProductivity,
                                                float cellChange);
    static float CaculateDeadCellsModifier(const CultureDishDeathGrowthLevels& levels, float cellChange,
                                           int dishCapacity, float numberOfDeadCells, float numberOfAliveCells);

    // The rest of a day from currentTime in steps of timeBetweenObjectUpdates, in one call: the
    // amounts at the day's end, or none when an input is refused (logged).
    static std::optional<CultureDishSimulation> CalculateEndOfDay(
        const CultureDishSimulation* startingValues, float cellFeedCost,
        const CultureDishDeathGrowthLevels* cellGrowthDeathLevels, int dishCapacity, float currentTime,
        float timeBetweenObjectUpdates, float labProductivity);
    static bool ValidateSimulationVariables(const CultureDishSimulation* startingValues, float cellFeedCost,
                                            const CultureDishDeathGrowthLevels* cellGrowthDeathLevels,
                                            int dishCapacity, float currentTime, float timeBetweenObjectUpdates,
                                            float labProductivity);

    void VisitFields(Engine::FieldVisitor& v) override;

    float numberOfAliveCells = 0.0f;
    float numberOfDeadCells = 0.0f;
    float feedLevel = 0.0f;
};

}  // namespace Vornel::Farm
