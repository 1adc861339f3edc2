/*
 * Plays sfx at start, or nothing without a sound or audio manager.
 */
#include "shell/audio/SimplePlayAudioOnWake.h"

#include "presentation/audio/QevAudioManager.h"

void SimplePlayAudioOnWake::OnStarted() {
    if (sfx && Qev::QevAudioManager::Exist()) Qev::QevAudioManager::instance->PlaySFX(*sfx);
}
