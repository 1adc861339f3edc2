/*
 * Runs a count as a routine that shows a number, waits a second and repeats, then hides the
 * display and raises countComplete. The start methods switch the label on and return that event
 * for the caller to listen to. Show and Hide work on the label or on the row of nodes, as
 * usesRichTextMesh says.
 */
#include "presentation/widgets/SecondCountDownOrUpDisplay.h"

#include <string>

#include "presentation/audio/QevAudioManager.h"

namespace Qev {

void SecondCountDownOrUpDisplay::OnCreated() { Hide(); }

SecondCountDownOrUpDisplay::CountComplete& SecondCountDownOrUpDisplay::StartCountDown(int second) {
    ShowLabel();
    (void)StartRoutine(CountDown(second));
    return countComplete;
}

SecondCountDownOrUpDisplay::CountComplete& SecondCountDownOrUpDisplay::StartCountUp(int second) {
    ShowLabel();
    (void)StartRoutine(CountUp(second));
    return countComplete;
}

void SecondCountDownOrUpDisplay::CallCountComplete() { countComplete.Raise(); }

void SecondCountDownOrUpDisplay::ShowLabel() {
    // Hide switches the label's node off, so each count has to switch it on again before its first
    // number.
    if (usesRichTextMesh && textMesh) textMesh->GetNode().SetActive(true);
}

void SecondCountDownOrUpDisplay::Show(int number) {
    if (usesRichTextMesh) {
        if (textMesh) textMesh->text = std::to_string(number);
        return;
    }
    for (auto& node : countDownObject)
        if (node) node->SetActive(false);
    // The number itself is the index: a count-down from 3 uses entries 3, 2 and 1, but not 0. A
    // number outside the row leaves every node off.
    if (number >= 0 && static_cast<std::size_t>(number) < countDownObject.size())
        if (Engine::Node* shown = countDownObject[static_cast<std::size_t>(number)].Get()) shown->SetActive(true);
}

void SecondCountDownOrUpDisplay::Hide() {
    if (usesRichTextMesh) {
        if (textMesh) textMesh->GetNode().SetActive(false);
        return;
    }
    for (auto& node : countDownObject)
        if (node) node->SetActive(false);
}

void SecondCountDownOrUpDisplay::PlaySound(Engine::AudioClip* clip) {
    if (clip && QevAudioManager::Exist()) QevAudioManager::instance->PlaySFX(clip, 1.0f);
}

Engine::Routine SecondCountDownOrUpDisplay::CountDown(int second) {
    // With a second of 0 or less the loop is skipped, and the count goes straight to its end.
    for (int n = second; n >= 1; --n) {
        Show(n);
        if (!countDownSounds.empty()) {
            // Sounds go with the first numbers shown: two sounds on a count from 3 tick at 3 and
            // 2, and 1 is silent.
            Engine::Ref<Engine::AudioClip> tick = countDownSounds.front();
            countDownSounds.erase(countDownSounds.begin());
            PlaySound(tick.Get());
        }
        co_await Engine::WaitSeconds(1.0);
    }
    // Hiding comes before the event, so a listener that starts another count keeps its label on.
    Hide();
    PlaySound(finalSFX.Get());
    CallCountComplete();
}

Engine::Routine SecondCountDownOrUpDisplay::CountUp(int second) {
    // A count to 3 shows 0, 1 and 2, and completes after the third second without showing 3.
    for (int n = 0; n < second; ++n) {
        Show(n);
        co_await Engine::WaitSeconds(1.0);
    }
    Hide();
    CallCountComplete();
}

}  // namespace Qev
