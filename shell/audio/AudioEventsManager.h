#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "shell/audio/AudioEventData.h"

namespace Vornel::Audio {

// Plays each sound event's sound whenever its action is sent (whatever amount it carries) or its
// event variable raises its plain listeners. An event listed twice plays twice. The actions and
// variables outlive the scene: its listeners go with it.
class AudioEventsManager : public Engine::Component {
public:
    AudioEventsManager() = default;
    ~AudioEventsManager() override = default;

    std::vector<Engine::Ref<AudioEventData>> allAudioEvents{};

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void PlaySFX(const Qev::SimpleAudioEvent* clip);
    // Replaces the list by every sound event of the folder; an editor aid, not called by the game.
    void LoadAllSFX();
    GeneratedAction::PlainListener Listener(Engine::Ref<Qev::SimpleAudioEvent> clip);
};

}  // namespace Vornel::Audio
