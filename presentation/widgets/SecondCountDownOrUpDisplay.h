#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "foundation/singleton/BaseSceneNode.h"

namespace Qev {

// A whole-second count shown as a number in a label, or by switching on the n-th of a row of
// nodes. A count-down ticks a sound each second while its tick sounds last (they are used up),
// then plays a final sound; either count raises countComplete at its end and hides the display.
class SecondCountDownOrUpDisplay : public BaseSceneNode {
public:
    using CountComplete = Engine::Event<>;

    SecondCountDownOrUpDisplay() = default;
    ~SecondCountDownOrUpDisplay() override = default;

    // s, s-1, ... 1, a second each. The caller adds its listener to the event returned.
    CountComplete& StartCountDown(int second);
    // 0, 1, ... s-1, a second each.
    CountComplete& StartCountUp(int second);
    void CallCountComplete();

    bool usesRichTextMesh = true;
    Engine::Ref<Engine::Text> textMesh{};
    std::vector<Engine::Ref<Engine::Node>> countDownObject{};
    std::vector<Engine::Ref<Engine::AudioClip>> countDownSounds{};
    Engine::Ref<Engine::AudioClip> finalSFX{};
    CountComplete countComplete{};

protected:
    void OnCreated() override;

private:
    void ShowLabel();
    void Show(int number);
    void Hide();
    void PlaySound(Engine::AudioClip* clip);
    Engine::Routine CountDown(int second);
    Engine::Routine CountUp(int second);
};

}  // namespace Qev
