#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace Vornel::Farm {

// A slot's fill picture: the dish's fill drawn in the dead cells' grey, with the live share of it
// over that in the cells' colour.
class SideDishCellFillingUI : public Engine::Component {
public:
    SideDishCellFillingUI() = default;
    ~SideDishCellFillingUI() override = default;

    void UpdateCell(float dishFillLevel, float aliveCellPercentage, Engine::Color aliveCellsColor, bool isEnabled);

    Engine::Ref<Engine::Image> deadCellImage{};
    Engine::Ref<Engine::Image> aliveCellImage{};
};

}  // namespace Vornel::Farm
