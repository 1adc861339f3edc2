#pragma once

#include "engine/data/Fields.h"
#include "presentation/easing/EasingLerps.h"

namespace Qev {

// One curve and its direction, set in the editor on whatever eases something.
class EasingLerp : public Engine::Serializable {
public:
    EasingLerp() = default;
    EasingLerp(EasingLerps::EasingLerpsType type, EasingLerps::EasingInOutType inOut)
        : lerpType(type), inoutType(inOut) {}

    void VisitFields(Engine::FieldVisitor& v) override;

    EasingLerps::EasingLerpsType lerpType = EasingLerps::Lerp;
    EasingLerps::EasingInOutType inoutType = EasingLerps::None;
};

}  // namespace Qev
