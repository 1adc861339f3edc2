#pragma once

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "presentation/easing/EasingLerps.h"
#include "presentation/widgets/BaseTransition.h"

namespace Vornel::Util {

// Slides a UI element in from just outside one edge of its canvas to where it was built, and out
// past an edge again. Positions are kept in the canvas's own units from its bottom-left corner, so
// a resized window or a scaled canvas keeps the element's places right.
class LerpInTransition : public Qev::BaseTransition {
public:
    enum class TransitionSide { Top = 0, Bottom = 1, Left = 2, Right = 3 };
    struct LerpInOut {
        Qev::EasingLerps::EasingLerpsType lerpType = Qev::EasingLerps::Cubic;
        Qev::EasingLerps::EasingInOutType inOutType = Qev::EasingLerps::EaseOut;
        TransitionSide transitionSide = TransitionSide::Left;
    };

    LerpInTransition() = default;
    ~LerpInTransition() override = default;

    float TransitionTime() override { return transitionDuration; }
    // A positive time becomes the slide's length; startHidden puts the element off-screen, inactive.
    void Initialise(float defaultTime = -1.0f) override;
    void Enter() override;
    void Exit(bool disableOnComplete = false) override;

    // Just outside the canvas on that side, the element's near edge on the canvas's border.
    glm::vec3 GetOffScreenPosition(TransitionSide side) const;
    // The element's place in the canvas's units from its bottom-left.
    glm::vec3 CanvasPosition() const;

    float transitionDuration = 0.2f;
    LerpInOut transitionIn{};
    LerpInOut transitionOut{};
    bool startHidden = true;
    Engine::Ref<Engine::RectTransform> canvasRectTransform{};
    Engine::RoutineHandle lerpRoutine{};
    Engine::Ref<Engine::RectTransform> rectTransform{};
    glm::vec3 initialPosition{0.0f};

protected:
    void OnCreated() override;

private:
    Engine::RectTransform* CanvasRect() const;
    void MoveTo(const glm::vec3& canvasPosition);
    void Slide(const LerpInOut& lerp, bool slidingIn, bool disableOnComplete);
    Engine::Routine LerpToLocalPosition(LerpInOut lerpType, bool slidingIn, bool disableOnComplete);
};

}  // namespace Vornel::Util
