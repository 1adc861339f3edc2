/*
 * Subscribes to the button on its own node at start and hands sfx to the audio manager on each
 * click; sfx is read at the click, so it can be set later.
 */
#include "shell/audio/SimpleButtonAudioScript.h"

#include "foundation/log/ConsoleLog.h"
#include "presentation/audio/QevAudioManager.h"

namespace Vornel::Audio {

void SimpleButtonAudioScript::OnStarted() {
    linkedButton = GetComponent<Engine::Button>();
    // No button on the node: nothing to hear.
    if (linkedButton) Keep(linkedButton->onClick.Add([this] { PlaySFX(); }));
}

void SimpleButtonAudioScript::PlaySFX() {
    if (!Qev::QevAudioManager::Exist()) {
        Qev::ConsoleLog::Print("No audio manager exists");
        return;
    }
    if (sfx) Qev::QevAudioManager::instance->PlaySFX(*sfx);
}

}  // namespace Vornel::Audio
