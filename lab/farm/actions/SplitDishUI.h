#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "lab/farm/actions/LineDrawer.h"
#include "gameui/drag/DishActionUI.h"

namespace Vornel::Farm {

class FarmManager;

// The split action. Dropped on a dish with cells to spare while an empty dish waits, it stops the
// clock, takes the screen's controls away and lets the player draw one straight line across the
// dish. The line's chord cuts the disc; the smaller piece's share of the disc's area (0 for a
// graze, 0.5 through the centre) is the share of live and of dead cells moved to the first empty
// side dish, never less than a tenth. A line that does not run across the whole dish is drawn
// again. The cancel button gives up at any time.
class SplitDishUI : public UI::DishActionUI {
public:
    static inline const std::string EMPTY_DISH = "YOU CAN'T SPLIT AN EMPTY DISH.";
    static inline const std::string DIFFERENTIATING = "YOU CAN'T SPLIT A DISH WHILST IT IS DIFFERENTIATING.";
    static inline const std::string TOO_FEW_CELLS = "There are not enough cells in this dish to be split!";
    static inline const std::string NO_EMPTY_DISH = "There are no emptied dishes to split to!";
    static inline const std::string NOTHING_MOVED =
        "NO CELLS WERE MOVED. CUT OFF A BIGGER PART OF THE DISH TO SPLIT IT.";
    static constexpr float PI = 3.1415927f;
    static constexpr float MIN_SHARE = 0.1f;
    static constexpr float MAX_SHARE = 0.9f;

    SplitDishUI() = default;
    ~SplitDishUI() override = default;

    void OnDroppedOverDish() override;
    void SplitDish();
    void StartMiniGame();
    void LineDrawn();
    // The share of the disc cut off on the line's smaller side; -1 when the line does not run
    // across the dish.
    float CalculateSplit();
    void DoSplitDish(float split);
    void CancelGame();
    bool IsSplitting() const { return cancelListener_.IsActive(); }

    // How many points of the segment P..Q lie on the circle (0, 1 for a tangent, 2): both crossings
    // must lie on the segment for 2.
    static int FindLineCircleIntersections(glm::vec3 circlePosition, float radius, glm::vec2 lineStartPosition,
                                           glm::vec2 lineEndPosition, glm::vec2& intersectionA, glm::vec2& intersectionB);
    static float AreaOfTriangle(glm::vec3 pointA, glm::vec3 pointB, glm::vec3 pointC);
    // The chord's share of the disc for the two crossings; -1, with a warning, for no disc.
    static float ChordShare(glm::vec2 centre, float radius, glm::vec2 a, glm::vec2 b);

    Engine::Ref<FarmManager> farmManager{};
    Engine::Ref<Engine::Button> cancelButton{};
    // The registered template each stroke's drawer is made from.
    std::string lineDrawerTemplate = LineDrawer::TEMPLATE_NAME;
    Engine::Ref<LineDrawer> lineDrawer{};

private:
    void EndGame();

    Engine::Subscription cancelListener_{};
};

}  // namespace Vornel::Farm
