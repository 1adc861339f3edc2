#pragma once

#include "foundation/singleton/Singleton.h"

namespace Vornel::SceneManagement {

// A scene may carry this to take itself down from an event; nothing in code calls it.
class LoadingSceneManager : public Qev::Singleton<LoadingSceneManager> {
public:
    LoadingSceneManager() = default;
    ~LoadingSceneManager() override = default;

    // Destroys the node that carries this manager.
    void UnloadLoadingScene();
};

}  // namespace Vornel::SceneManagement
