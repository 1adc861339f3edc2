/*
 * Drives a pop-up bubble through one run: Initialize shows it and fires the animator's trigger,
 * and the completion event registered in OnCreated calls Complete, which ends it. The callback
 * given to Initialize is held until then.
 */
#include "gameui/rewards/WorkCompletedBubble.h"

#include <utility>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "presentation/audio/QevAudioManager.h"

namespace Vornel::UI {

Engine::RectTransform* WorkCompletedBubble::WorkCompletedRect() const {
    return workCompletedImage ? workCompletedImage->GetComponent<Engine::RectTransform>() : nullptr;
}

void WorkCompletedBubble::OnCreated() {
    if (!animator) animator = GetComponent<Engine::Animator>();
    if (animator) Keep(animator->RegisterEvent(COMPLETE_EVENT, [this] { Complete(); }));
}

void WorkCompletedBubble::Initialize(Engine::Sprite* workCompletedSprite, Callback onComplete) {
    GetNode().SetActive(true);
    onCompleteAction = std::move(onComplete);
    if (workCompletedImage) workCompletedImage->sprite = workCompletedSprite;
    if (animator) animator->SetTrigger(TRIGGER);
}

void WorkCompletedBubble::Complete() {
    if (workCompleteAudioClip && Qev::QevAudioManager::Exist())
        Qev::QevAudioManager::instance->PlaySFX(*workCompleteAudioClip);
    // Emptying the field before the call means a second completion event finds no callback to run.
    // The bubble is destroyed last, so the callback can still read WorkCompletedRect.
    Callback done = std::move(onCompleteAction);
    onCompleteAction = nullptr;
    if (done) done();
    GetWorld().Destroy(&GetNode());
}

}  // namespace Vornel::UI
