#include "shell/audio/VornelAudioManager.h"

namespace Vornel {

void VornelAudioManager::OnCreated() {
    Qev::QevAudioManager::OnCreated();
    // Not read now: until the setting first changes the manager keeps its own start level.
    if (Qev::Variables::FloatVariable* setting = sfxScriptableVolume.Get())
        Keep(setting->onChange.Add([this](float) {
            if (const Qev::Variables::FloatVariable* live = sfxScriptableVolume.Get()) sfxVolume = live->Value();
        }));
}

}  // namespace Vornel
