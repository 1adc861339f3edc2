#pragma once

#include "engine/core/Object.h"
#include "foundation/singleton/Singleton.h"

namespace Qev {

class QevAudioManager;

// Holds the audio manager for the scene; nothing reads it.
class QevGameManager : public Singleton<QevGameManager> {
public:
    QevGameManager() = default;

    Engine::Ref<QevAudioManager> audioManager{};
};

}  // namespace Qev
