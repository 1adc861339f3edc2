#include "shell/menu/ReturnToMenuUI.h"

#include "engine/ui/Button.h"
#include "shell/scenes/SceneManager.h"

void ReturnToMenuUI::OnStarted() {
    if (auto* button = GetComponent<Engine::Button>()) Keep(button->onClick.Add([this] { ReturnToMenu(); }));
}

void ReturnToMenuUI::ReturnToMenu() {
    using Vornel::SceneManagement::SceneManager;
    if (SceneManager::Exist()) SceneManager::instance->LoadScene(menuScene);
}
