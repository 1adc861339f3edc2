#include "shell/menu/ReturnToMenuUI.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "shell/menu/LabSettingsMenuUI.h"
#include "shell/scenes/SceneManager.h"

void ReturnToMenuUI::OnStarted() {
    if (auto* button = GetComponent<Engine::Button>()) Keep(button->onClick.Add([this] { ReturnToMenu(); }));
}

void ReturnToMenuUI::ReturnToMenu() {
    // Leaving the lab must save it and take its listeners off the shared assets, as the settings'
    // own way back does; elsewhere there is nothing to keep.
    if (auto* settings = GetWorld().FindObjectOfType<Vornel::Lab::LabSettingsMenuUI>(true)) {
        settings->LoadMainMenu();
        return;
    }
    using Vornel::SceneManagement::SceneManager;
    if (SceneManager::Exist()) SceneManager::instance->LoadScene(menuScene);
}
