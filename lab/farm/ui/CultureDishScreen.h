#pragma once

#include "engine/core/Node.h"

namespace Vornel::Farm {

class FarmManager;

// The culture-dish screen as the lab builds it, in portrait at the reference 1080 x 1920: a back
// button, the title and the way to the suppliers along the top; the displayed dish's type and live
// count; the dish itself, large, with its cell pictures, medium and bubbles, the four dish actions
// in a column at its side and the clean button under it; the other dishes in a row of slots; and
// the bars of fill, live cells, medium and happiness with their numbers. It hands the farm its
// panel and slot views. Controls sit at fixed places, so a script can play the screen by taps and
// drags (the constants below, in reference units from the screen's centre, y up).
class CultureDishScreen {
public:
    static constexpr const char* kNodeName = "CultureDishScreen";
    static constexpr float kDishX = -170.0f;
    static constexpr float kDishY = 352.0f;
    static constexpr float kDishSize = 620.0f;
    // From the dish's centre to where a drop still counts.
    static constexpr float kDishRadius = 290.0f;
    static constexpr float kActionX = 356.0f;
    // Feed, split, differentiate, freeze, top to bottom.
    static constexpr float kActionY[4] = {560.0f, 392.0f, 224.0f, 56.0f};
    static constexpr float kHeaderY = 844.0f;
    static constexpr float kBackX = -432.0f;
    static constexpr float kSupplierX = 432.0f;
    static constexpr float kCleanY = -40.0f;
    static constexpr float kSlotY = -290.0f;
    static constexpr float kSlotX[4] = {-369.0f, -123.0f, 123.0f, 369.0f};

    CultureDishScreen() = delete;

    // Builds the screen under the menu layer and wires it to the farm; the menus it links to (the
    // pickers, the suppliers) are found in the same layer.
    static Engine::Node* Build(Engine::Node& menuLayer, FarmManager& farm);
};

}  // namespace Vornel::Farm
