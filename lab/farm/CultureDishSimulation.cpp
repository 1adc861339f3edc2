/*
 * Works out how a dish's live cells, dead cells and feed change, either for one tick or for the
 * rest of a day in a single call. The tick returns a difference to add to the current amounts,
 * while the whole-day path returns the final amounts themselves. Both build on the same capacity
 * and feed terms; the tick then skews the sum by happiness, and the day loop adds minimum-share,
 * random, productivity and dead-cell terms instead. Everything is static and works on its
 * arguments, so the caller owns the state. The whole-day path validates its input before it
 * touches any of it.
 */
#include "lab/farm/CultureDishSimulation.h"

#include <cmath>
#include <string>

#include "foundation/log/ConsoleLog.h"
#include "foundation/variables/RangedFloat.h"
#include "lab/farm/CultureDishDeathGrowthLevels.h"

namespace Vornel::Farm {

namespace {

using Qev::ConsoleLog;

// Low bound first, then the high one, so that a range upside down gives its high end and never
// undefined behaviour.
float ClampTo(float value, float low, float high) {
    // With low 0 and high -5, a value of 3 gives -5 and a value of -1 gives 0.
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

// The result is false in every case, so a validation step can log its reason and return in one
// statement.
bool Refuse(const std::string& reason) {
    ConsoleLog::PrintWarning("Can't Calculate culture dish at the end of the day. " + reason);
    return false;
}

// Cut at the day point between these, a random death strikes a whole-day calculation once.
const Qev::Variables::RangedFloat kRandomDeathTime{0.35f, 0.75f};
const Qev::Variables::RangedFloat kUnitDraw{0.0f, 1.0f};

}  // namespace

// The three limits are independent: with maxima of 100 and 100, a dish may keep 100 live and 100
// dead cells after this call.
void CultureDishSimulation::Clamp(CultureDishSimulation& simulation, int maxAlive, int maxDead, int maxFeed) {
    simulation.numberOfAliveCells = ClampTo(simulation.numberOfAliveCells, 0.0f, static_cast<float>(maxAlive));
    simulation.numberOfDeadCells = ClampTo(simulation.numberOfDeadCells, 0.0f, static_cast<float>(maxDead));
    simulation.feedLevel = ClampTo(simulation.feedLevel, 0.0f, static_cast<float>(maxFeed));
}

// ---------------------------------------------------------------- the tick

CultureDishSimulation CultureDishSimulation::CaculateTickChange(const CultureDishSimulation& startingValues,
                                                                float cellFeedCost,
                                                                const CultureDishDeathGrowthLevels* levels,
                                                                int dishCapacity, float deltaTime,
                                                                float cellHappiness, float labProductivity) {
    (void)labProductivity;
    const float a = startingValues.numberOfAliveCells;
    const float d = startingValues.numberOfDeadCells;
    const float f = startingValues.feedLevel;
    // Tested before the levels and the capacity, so an empty dish gives a zero change without a
    // warning, and its feed is not eaten.
    if (a <= 0.0f) return {};
    if (levels == nullptr) {
        ConsoleLog::PrintWarning("No cell growth levels to grow the dish by");
        return {};
    }
    if (dishCapacity <= 0) {
        ConsoleLog::PrintWarning("A dish of capacity " + std::to_string(dishCapacity) + " can't grow any cells");
        return {};
    }

    // Capacity death comes first and the feed term sees only the survivors. With default levels,
    // capacity 100, 90 live, 10 dead and feed 95: death is -64, which leaves 26 live; growth is 50
    // * 69 / 74, about 46.6; the sum is about -17.4 cells a day.
    const float capacityDeath = CapacityDeathCheck(*levels, a, d, dishCapacity);
    const float x = a + capacityDeath;
    float change = capacityDeath + CalculateCellFeedGrowthOrDeath(*levels, x, f, dishCapacity);
    change = CellHappinessAffect(*levels, change, cellHappiness, dishCapacity);

    // A switched-off direction leaves these at their starting values, so the population difference
    // can be zero while feed is still eaten.
    float newAlive = a;
    float newDead = d;
    if (change >= 0.0f) {
        if (levels->enableGrowth) newAlive = a + change;
    } else if (levels->enableDeath) {
        newAlive = a - std::fabs(change);
        newDead = d + std::fabs(change);
    }
    if (change < 0.0f) {
        // Dead cells may fill only the room the live ones leave, and may not outnumber the cells
        // the dish started with. The first limit also trims a dish that began over capacity.
        newDead = ClampTo(newDead, 0.0f, static_cast<float>(dishCapacity) - newAlive);
        newDead = ClampTo(newDead, 0.0f, a + d);
    }
    // The amounts above are whole-day ones and only the difference is scaled. Starved of all feed
    // at happiness 0.5, 5 cells in a dish of 100 give newAlive = 5 - 12.5 = -7.5, and a deltaTime
    // of 0.01 turns that into a change of -0.125. Feed is charged on the live cells at the start
    // of the tick.
    return {(newAlive - a) * deltaTime, (newDead - d) * deltaTime, -(cellFeedCost * deltaTime * a)};
}

float CultureDishSimulation::CapacityDeathCheck(const CultureDishDeathGrowthLevels& levels, float numberOfAliveCells,
                                                float numberOfDeadCells, int dishCapacity) {
    // Dead cells take up room too, and a total exactly equal to the capacity already counts as
    // full.
    if (numberOfAliveCells + numberOfDeadCells < static_cast<float>(dishCapacity) || !levels.enableDeathAtCapacity)
        return 0.0f;
    const float death = std::pow(levels.cellFeedDeathRaiseLevel, std::fabs(levels.capacitysDeathRate));
    // The loss stops at the live cells present: a death of 64 in a dish with 20 live cells gives
    // -20. Because of the absolute value, exponents of 2 and -2 act alike.
    return ClampTo(0.0f - death, -numberOfAliveCells, numberOfAliveCells);
}

// Feed is weighed directly against the number of live cells, one unit to one cell, and equal
// amounts give no change. In a dish of 100 with 40 live cells, feed 30 gives -12.5 * (1 - 30/40) =
// -3.125 a day, and feed 70 gives 50 * 30 / 60 = 25 a day.
float CultureDishSimulation::CalculateCellFeedGrowthOrDeath(const CultureDishDeathGrowthLevels& levels,
                                                            float numberOfAliveCells, float feedAtTime,
                                                            int dishCapacity) {
    (void)levels;
    const float k = static_cast<float>(dishCapacity);
    const float x = numberOfAliveCells;
    if (feedAtTime < x) {
        // Starving: at most an eighth of the capacity a day.
        if (x <= 0.0f) return 0.0f;
        return -0.125f * k * (1.0f - feedAtTime / x);
    }
    // Growing: half the capacity a day when the feed fills the room left. A dish with no room
    // left has nothing to grow into.
    const float room = k - x;
    // Only an exact zero is caught, to avoid the division. With live cells above capacity the room
    // is negative, and surplus feed then yields a loss.
    if (room == 0.0f) return 0.0f;
    return 0.5f * k * (feedAtTime - x) / room;
}

// The shift uses the size of the change, so happiness above 0.5 raises the result whatever its
// sign. At 0.75 a gain of 10 becomes 15 and a loss of 10 becomes 5; at 0 the gain is wiped out and
// the loss doubles; at 0.5 nothing changes.
float CultureDishSimulation::CellHappinessAffect(const CultureDishDeathGrowthLevels& levels, float cellChange,
                                                 float cellHappiness, int dishCapacity) {
    (void)levels;
    (void)dishCapacity;
    // Happy cells grow faster and lose less; unhappy ones the other way round.
    return cellChange + (2.0f * cellHappiness - 1.0f) * std::fabs(cellChange);
}

// ---------------------------------------------------------------- the whole day

float CultureDishSimulation::CaculatesMinimumPercentageAliveCellDeath(const CultureDishDeathGrowthLevels& levels,
                                                                      float numberOfAliveCells, int dishCapacity) {
    if (!levels.enableMinimumNumberPercentAliveCells || dishCapacity <= 0) return 0.0f;
    // A live share equal to the minimum still counts as too low.
    if (levels.minimumPercentageOfAliveCellsInDish < numberOfAliveCells / static_cast<float>(dishCapacity))
        return 0.0f;
    // The exponent keeps its sign here, unlike the one for capacity death, so a negative rate
    // gives less than one cell when the base is above 1.
    const float death = std::pow(levels.cellFeedDeathRaiseLevel, levels.minimumPercentageOfAliveCellsDeathRate);
    return -ClampTo(death, 0.0f, numberOfAliveCells);
}

int CultureDishSimulation::CaculateRandomCellDeath(const CultureDishDeathGrowthLevels& levels,
                                                   float numberOfAliveCells) {
    if (!levels.enableRandomChanceOfDeath || numberOfAliveCells <= 0.0f) return 0;
    // A started cell gets a draw of its own: 3.2 live cells mean 4 draws, so the count can exceed
    // the live amount by a fraction. The cost grows with the population.
    const int draws = static_cast<int>(std::ceil(numberOfAliveCells));
    int died = 0;
    for (int i = 0; i < draws; ++i)
        if (kUnitDraw.RandomPointBetween() < levels.chanceOfCellToRandomDiePerCell) ++died;
    return died;
}

float CultureDishSimulation::CaculateLabProductivtyModifier(const CultureDishDeathGrowthLevels& levels,
                                                            float labProductivity, float cellChange) {
    // Losses pass through untouched. With the default modifier of 2, a gain of 10 at productivity
    // 0.25 becomes 15, and at productivity -1 it becomes -10, so a gain can turn into a loss.
    if (cellChange <= 0.0f || !levels.enableLabProductivtyModifier) return cellChange;
    return cellChange + cellChange * levels.labProductivityGrowthModifier * labProductivity;
}

float CultureDishSimulation::CaculateDeadCellsModifier(const CultureDishDeathGrowthLevels& levels, float cellChange,
                                                       int dishCapacity, float numberOfDeadCells,
                                                       float numberOfAliveCells) {
    if (numberOfDeadCells <= 0.0f || !levels.enableDeadCellsModifier || dishCapacity <= 0) return cellChange;
    const float k = static_cast<float>(dishCapacity);
    // This equals dead cells over capacity: 25 dead in a dish of 100 give 0.25, which at the
    // default modifier of 20 takes 5 off the change.
    const float deadShare = 1.0f - (k - numberOfDeadCells) / k;
    // The upper bound also holds growth to the present live count, so a dish with dead cells can
    // at most double in one call.
    return ClampTo(cellChange - deadShare * levels.deadCellshModifier, -numberOfAliveCells, numberOfAliveCells);
}

std::optional<CultureDishSimulation> CultureDishSimulation::CalculateEndOfDay(
    const CultureDishSimulation* startingValues, float cellFeedCost, const CultureDishDeathGrowthLevels* levels,
    int dishCapacity, float currentTime, float timeBetweenObjectUpdates, float labProductivity) {
    // This has to come before the pointers are dereferenced below.
    if (!ValidateSimulationVariables(startingValues, cellFeedCost, levels, dishCapacity, currentTime,
                                     timeBetweenObjectUpdates, labProductivity))
        return std::nullopt;
    const CultureDishSimulation& start = *startingValues;
    if (start.numberOfAliveCells == 0.0f) return CultureDishSimulation(0.0f, start.numberOfDeadCells, start.feedLevel);

    const float k = static_cast<float>(dishCapacity);
    const float step = timeBetweenObjectUpdates;
    float alive = start.numberOfAliveCells;
    float dead = start.numberOfDeadCells;
    float feed = start.feedLevel;
    // Highest live count reached so far; together with the starting dead cells it bounds how many
    // dead cells there can be.
    float top = alive;
    bool randomDeathDue = true;
    // The start of a step decides whether it runs: from 0 in steps of 0.25 there are four passes.
    // A currentTime of 1 gives none, and the starting amounts go straight to the rounding.
    for (float t = currentTime; t < 1.0f; t += step) {
        // Feed is taken before the feed term reads it, and is charged on the live cells at the
        // start of the call, not on the current ones: 40 cells at cost 1 and step 0.25 eat 10 each
        // pass.
        feed = ClampTo(feed - cellFeedCost * step * start.numberOfAliveCells, 0.0f, k);

        float change = CapacityDeathCheck(*levels, alive, dead, dishCapacity);
        // The terms form a ladder: a full dish suffers capacity death alone, a dish below its
        // minimum live share loses only by that, and the feed counts only when neither applies.
        if (change == 0.0f) {
            change += CaculatesMinimumPercentageAliveCellDeath(*levels, alive, dishCapacity);
            if (change >= 0.0f) change += CalculateCellFeedGrowthOrDeath(*levels, alive + change, feed, dishCapacity);
        }
        // The moment is drawn anew on each pass until one succeeds. The flag is then cleared even
        // if no cell died, so the draws happen once per call.
        if (randomDeathDue && t >= kRandomDeathTime.RandomPointBetween()) {
            const int died = CaculateRandomCellDeath(*levels, alive);
            if (died >= 1) change = ClampTo(change - static_cast<float>(died), 0.0f, alive);
            randomDeathDue = false;
        }
        // Productivity must scale the gain before dead cells reduce it; in the other order it
        // would scale only what they left.
        change = CaculateLabProductivtyModifier(*levels, labProductivity, change);
        change = CaculateDeadCellsModifier(*levels, change, dishCapacity, dead, alive);

        if (change >= 0.0f) {
            if (levels->enableGrowth) alive += change;
            if (alive > top) top = alive;
        } else {
            if (levels->enableDeath) {
                dead += std::fabs(change);
                alive -= std::fabs(change);
            }
            dead = ClampTo(dead, 0.0f, k - alive);
            dead = ClampTo(dead, 0.0f, top + start.numberOfDeadCells);
        }
    }

    // Counts drop their fractions while feed keeps its own. Each count is then limited by the room
    // the other leaves, measured before either limit: 80 live and 30 dead in a dish of 100 become
    // 70 and 20, while 60 and 30 stay as they are.
    const float wholeAlive = std::trunc(alive);
    const float wholeDead = std::trunc(dead);
    return CultureDishSimulation(ClampTo(wholeAlive, 0.0f, ClampTo(k - wholeDead, 0.0f, k)),
                                 ClampTo(wholeDead, 0.0f, ClampTo(k - wholeAlive, 0.0f, k)), ClampTo(feed, 0.0f, k));
}

// Stops at the first failing check, so one reason is logged per call. The null checks precede any
// use of the pointers, and the capacity must be known positive before the amounts are compared
// with it.
bool CultureDishSimulation::ValidateSimulationVariables(const CultureDishSimulation* startingValues,
                                                        float cellFeedCost, const CultureDishDeathGrowthLevels* levels,
                                                        int dishCapacity, float currentTime,
                                                        float timeBetweenObjectUpdates, float labProductivity) {
    if (startingValues == nullptr) return Refuse("No starting Values");
    const CultureDishSimulation& start = *startingValues;
    if (start.feedLevel < 0.0f) return Refuse("Negative starting feed");
    if (start.numberOfAliveCells < 0.0f) return Refuse("Negative starting alive cells");
    if (start.numberOfDeadCells < 0.0f) return Refuse("Negative starting dead cells");
    if (cellFeedCost < 0.0f) return Refuse("Cost to feed can't be negative");
    if (cellFeedCost == 0.0f) return Refuse("Cost to feed can't be zero");
    if (levels == nullptr) return Refuse("no cell growth levels");
    if (currentTime > 1.0f || currentTime < 0.0f) return Refuse("Current time is invalid");
    if (dishCapacity == 0) return Refuse("Zero Dish Capacity");
    if (dishCapacity < 0) return Refuse("Negative Dish Capacity");
    const float k = static_cast<float>(dishCapacity);
    if (start.numberOfAliveCells + start.numberOfDeadCells > k) return Refuse("Invalid number of cells already in dish");
    if (start.feedLevel > k) return Refuse("Invalid ammount of starting feed");
    if (cellFeedCost > k) return Refuse("Invalid ammount of ending feed");
    if (labProductivity > 1.0f || labProductivity < -1.0f) return Refuse("Invalid lab production values");
    if (timeBetweenObjectUpdates < 0.0f) return Refuse("Can't have time steps less than 0");
    // A zero step would never advance the time in CalculateEndOfDay and its loop would not end.
    if (timeBetweenObjectUpdates == 0.0f) return Refuse("Can't have time steps equal than 0");
    if (timeBetweenObjectUpdates > 1.0f) return Refuse("Can't have time steps greater 0");
    return true;
}

void CultureDishSimulation::VisitFields(Engine::FieldVisitor& v) {
    v("numberOfAliveCells", numberOfAliveCells);
    v("numberOfDeadCells", numberOfDeadCells);
    v("feedLevel", feedLevel);
}

}  // namespace Vornel::Farm
