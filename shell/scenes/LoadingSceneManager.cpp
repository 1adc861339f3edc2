/*
 * Destroys the node it sits on, and this component with it.
 */
#include "shell/scenes/LoadingSceneManager.h"

#include "engine/core/World.h"

namespace Vornel::SceneManagement {

void LoadingSceneManager::UnloadLoadingScene() { GetWorld().Destroy(&GetNode()); }

}  // namespace Vornel::SceneManagement
