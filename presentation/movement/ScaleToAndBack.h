#pragma once

#include "presentation/movement/SimpleScaleTo.h"

namespace Qev::Movement {

// Every scale goes to the end and back again over twice the time; then, with
// disableAfterComplete, the component switches itself off (ready for the next enable).
class ScaleToAndBack : public SimpleScaleTo {
public:
    ScaleToAndBack() = default;
    ~ScaleToAndBack() override = default;

    Engine::Routine ScaleTo(float timeToComplete, glm::vec3 startScale, glm::vec3 endScale, LerpsType easingType,
                            InOutType easingInOut) override;

    bool disableAfterComplete = true;
};

}  // namespace Qev::Movement
