#pragma once

#include "foundation/variables/FloatReference.h"
#include "presentation/movement/MovementEnums.h"
#include "presentation/movement/SimpleConstantDirectionalMove.h"

namespace Qev::Movement {

// A drift that wraps: once its coordinate on killAxis passes killWorldPosition in the direction of
// travel, it jumps to repositionWorldPoint on that axis (the other two stay) and, with a random
// speed, draws a new one.
class WrappingConstantDirectionalMove : public SimpleConstantDirectionalMove {
public:
    WrappingConstantDirectionalMove() = default;
    ~WrappingConstantDirectionalMove() override = default;

    void MoveObject() override;

    Axis killAxis = Axis::X;
    Variables::FloatReference killWorldPosition{0.0f};
    Variables::FloatReference repositionWorldPoint{10.0f};
    TranformSpace tranformSpace = TranformSpace::Global;
};

}  // namespace Qev::Movement
