#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/variables/FloatVariable.h"

namespace Engine {
class Slider;
}

namespace Qev::UI {

// Writes what the player sets on a slider into a float variable. The slider starts at the
// variable's value; the variable is not followed afterwards.
class SliderToFloatVarrible : public Engine::Component {
public:
    SliderToFloatVarrible() = default;
    ~SliderToFloatVarrible() override = default;

    // Always takes the slider on this node.
    void OnCreated() override;

    Engine::Ref<Variables::FloatVariable> floatValue{};
    Engine::Ref<Engine::Slider> slider{};
};

}  // namespace Qev::UI
