#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {
class World;
}

namespace Vornel {

// Plays whole days of the lab without a player: loads the "Lab" scene, reports each day's end (a
// line of the lab's numbers, then one per unlocked dish) and tells when the asked-for number of
// days has ended. The caller steps the frames.
class HeadlessDayRun {
public:
    using LineOut = std::function<void(const std::string&)>;

    HeadlessDayRun(int days, LineOut out) : daysToRun(days), out_(std::move(out)) {}

    // Loads the lab and listens to its clock before the clock's own end-of-day steps. False, logged,
    // when the scene brought no clock.
    bool Begin(Engine::World& world);
    bool IsDone() const { return daysEnded >= daysToRun; }

    // "day 3 ended: grant 100, reputation 0.1, feed 20": days passed with this one, then the
    // grant, the reputation and the feed stock.
    static std::string DayEndLine();
    // One line per unlocked culture dish, in dish order: "dish MainCultureDish: Stem, live 20,
    // dead 0, feed 40".
    static std::vector<std::string> DishLines();

    int daysToRun = 0;
    int daysEnded = 0;

private:
    LineOut out_{};
    Engine::Subscription endOfDay_{};
};

}  // namespace Vornel
