#pragma once

#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/singleton/Singleton.h"
#include "gameui/PointingHand.h"

namespace Vornel::Tutorial {

class BaseHandAction;
class TapHandAction;
class DragHandAction;

// The pointing hand on its own canvas that taps or drags over the interface as a hint, over and
// over until told to stop, fading the whole canvas in and out. One hand action and one fade run
// at a time: starting another stops the one before (WaitThenFadeIn only takes the fade's place).
// Hidden at creation.
class TutorialHand : public Qev::Singleton<TutorialHand>, public UI::PointingHand {
public:
    using Callback = std::function<void()>;

    TutorialHand() = default;
    ~TutorialHand() override = default;

    // Without an action asset the hand's default tap or drag is used.
    void PlayTapAction(Engine::RectTransform* objectToTap, TapHandAction* tapAction = nullptr);
    void PlayTapAction(glm::vec2 tappingPosition, TapHandAction* tapAction = nullptr);
    void PlayDragAction(Engine::RectTransform* dragFrom, Engine::RectTransform* dragTo,
                        DragHandAction* dragAction = nullptr);
    void PlayAction(BaseHandAction* handAction);
    // With force the hand vanishes where it is (a running fade goes on); without, it fades out,
    // then stops and goes back to its place.
    void StopCurrentAction(bool force);
    void FadeIn(Callback onComplete);
    // With fadeBackIn the hand comes back waitBeforeFadeBackIn seconds after it has faded out.
    void FadeOut(Callback onComplete, bool fadeBackIn);
    void WaitThenFadeIn();
    void ResetHandTransform();

    void ShowDrag(Engine::RectTransform* from, Engine::RectTransform* to) override { PlayDragAction(from, to); }
    void HideWhileDragging() override { FadeOut(nullptr, false); }
    void ComeBackAfterDrag() override { WaitThenFadeIn(); }
    void StopShowing() override { StopCurrentAction(false); }

    float Alpha() const { return canvasGroup ? canvasGroup->alpha : 0.0f; }
    bool IsPlaying() const { return actionRoutine.IsRunning(); }
    bool IsFading() const { return fadeRoutine.IsRunning(); }
    // The action playing or last played; none before the first.
    BaseHandAction* CurrentAction() const { return current_.Get(); }

    Engine::Ref<Engine::RectTransform> hand{};
    glm::vec3 initialHandPosition{0.0f};
    glm::vec3 initialHandScale{1.0f};
    glm::quat initialHandRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Ref<Engine::Canvas> parentCanvas{};
    Engine::Ref<DragHandAction> defaultDragAction{};
    Engine::Ref<TapHandAction> defaultTapAction{};
    float waitBeforeFadeBackIn = 2.5f;
    float fadeInSpeed = 2.0f;
    float fadeOutSpeed = 4.0f;
    Engine::RoutineHandle fadeRoutine{};
    Engine::RoutineHandle actionRoutine{};
    Engine::Ref<Engine::CanvasGroup> canvasGroup{};
    Engine::Ref<Engine::RectTransform> DEBUGTAPPINGOBJECT{};
    Engine::Ref<Engine::RectTransform> DEBUG_DRAG_FROM_OBJECT{};
    Engine::Ref<Engine::RectTransform> DEBUG_DRAG_TO_OBJECT{};

protected:
    void OnCreated() override;

private:
    Engine::Routine Fade(float fadeTo, Callback onComplete);
    Engine::Routine WaitThen(float seconds);
    void SetAlpha(float alpha);

    Engine::Ref<BaseHandAction> current_{};
};

}  // namespace Vornel::Tutorial
