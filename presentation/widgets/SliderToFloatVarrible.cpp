/*
 * Links a slider to a float variable in one direction after copying the variable's value into the
 * slider. Without either of them nothing is linked.
 */
#include "presentation/widgets/SliderToFloatVarrible.h"

#include "engine/core/Node.h"
#include "engine/ui/Slider.h"

namespace Qev::UI {

void SliderToFloatVarrible::OnCreated() {
    slider = GetComponent<Engine::Slider>();
    Engine::Slider* own = slider.Get();
    Variables::FloatVariable* variable = floatValue.Get();
    if (!own || !variable) return;
    // Done before the handler is added, so this first write does not go back into the variable.
    own->SetValue(variable->Value());
    Engine::Ref<Variables::FloatVariable> target = variable;
    Keep(own->onValueChanged.Add([target](float value) {
        if (Variables::FloatVariable* live = target.Get()) live->SetValue(value);
    }));
}

}  // namespace Qev::UI
