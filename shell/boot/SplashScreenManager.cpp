/*
 * Asks the scene manager to load the menu as soon as this component starts.
 */
#include "shell/boot/SplashScreenManager.h"

#include "foundation/log/ConsoleLog.h"
#include "shell/scenes/SceneManager.h"

namespace Vornel::Menu {

void SplashScreenManager::OnStarted() {
    using SceneManagement::SceneManager;
    if (!SceneManager::Exist()) {
        Qev::ConsoleLog::PrintError("No scene manager in the splash scene; the menu cannot load");
        return;
    }
    // The routine belongs to the scene manager, which outlives this scene.
    SceneManager::instance->StartRoutine(SceneManager::instance->LoadSceneAsync(menuMenuScene));
}

}  // namespace Vornel::Menu
