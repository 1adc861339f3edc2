#pragma once

#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/singleton/Singleton.h"
#include "gameui/PointingHand.h"

namespace Vornel::Tutorial {

class TapHandAction;
class DragHandAction;

// The pointing hand on its own canvas that taps or drags over the interface as a hint, over and
// over until told to stop, fading in and out. Only one hand action and one fade run at a time.
//
// No hand is drawn yet: the calls keep their callbacks' promises (a fade's completion runs at
// once) and otherwise do nothing.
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
    // With force the hand vanishes where it is; without, it fades out first and goes back to its
    // place.
    void StopCurrentAction(bool force);
    void FadeIn(Callback onComplete);
    // With fadeBackIn the hand comes back waitBeforeFadeBackIn seconds after it has faded out.
    void FadeOut(Callback onComplete, bool fadeBackIn);
    void WaitThenFadeIn();
    void ShowDrag(Engine::RectTransform* from, Engine::RectTransform* to) override { PlayDragAction(from, to); }
    void HideWhileDragging() override { FadeOut(nullptr, false); }
    void ComeBackAfterDrag() override { WaitThenFadeIn(); }
    void StopShowing() override { StopCurrentAction(false); }
    void ResetHandTransform();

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
    Engine::Ref<Engine::CanvasGroup> canvasGroup{};
};

}  // namespace Vornel::Tutorial
