/*
 * Turns a dish's fill and live share into the fill amounts of two images, or empties both when
 * disabled.
 */
#include "lab/farm/ui/SideDishCellFillingUI.h"

namespace Vornel::Farm {

void SideDishCellFillingUI::UpdateCell(float dishFillLevel, float aliveCellPercentage, Engine::Color aliveCellsColor,
                                       bool isEnabled) {
    Engine::Image* dead = deadCellImage.Get();
    Engine::Image* alive = aliveCellImage.Get();
    if (!isEnabled) {
        if (dead) dead->SetFillAmount(0.0f);
        if (alive) alive->SetFillAmount(0.0f);
        return;
    }
    if (dead) dead->SetFillAmount(dishFillLevel);
    if (alive) {
        // A dish 0.8 full with 0.75 of its cells alive gives 0.6 here, against 0.8 for the dead
        // image.
        alive->SetFillAmount(dishFillLevel * aliveCellPercentage);
        alive->color = aliveCellsColor;
    }
}

}  // namespace Vornel::Farm
