#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "presentation/easing/EasingLerp.h"

namespace Vornel::UI {

// One star of a rating: a half and a full fill, and a pulse that grows it to animScaleMultiplier
// times its size at half of animTime and back.
class Star : public Engine::Component {
public:
    enum class StarFill : std::int32_t { Half = 0, Full = 1, None = 2 };

    Star() = default;
    ~Star() override = default;

    float AnimTime() const { return animTime; }
    StarFill Fill() const { return fill_; }
    void SetStarFill(StarFill fill, bool animate = true);
    void Animate();

    Engine::Ref<Engine::Node> halfStar{};
    Engine::Ref<Engine::Node> fullStar{};
    float animTime = 0.3f;
    float animScaleMultiplier = 1.3f;
    Qev::EasingLerp inLerpType{Qev::EasingLerps::Quad, Qev::EasingLerps::EaseOut};
    Qev::EasingLerp outLerpType{Qev::EasingLerps::Quad, Qev::EasingLerps::EaseIn};
    glm::vec3 initialScale{1.0f};

protected:
    void OnCreated() override;

private:
    Engine::Routine DoAnimate();

    Engine::RoutineHandle animationRoutine_{};
    StarFill fill_ = StarFill::None;
};

}  // namespace Vornel::UI
