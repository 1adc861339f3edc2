#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/saveload/SaveLoadManager.h"

namespace Vornel::Menu {

// The main menu: readies the save manager when the menu scene starts, switches the menu's panels
// (main, about, settings, save slots) by animator triggers, and starts a game: character creation
// for an empty slot, the lab for a slot with a game, behind the scene loader's transition.
class MainMenuController : public Engine::Component {
public:
    MainMenuController() = default;
    ~MainMenuController() override = default;

    // The continue button: the current slot, to character creation when it holds no game.
    void LoadCurrentGame();
    // Saves the current slot and loads the next scene. An empty slot (or goToCustomization) goes to
    // character creation with every shared variable back at its default first, so nothing of the
    // game played before reaches the new slot's first save.
    void LoadGame(bool goToCustomization);
    void LoadConceptsScene();
    void ShowMainMenu();
    void ShowAboutScreen();
    void ShowSettingsMenu();
    void ShowSaveLoadMenu();

    // Every shared variable at its default, through the shared-variables manager when one exists,
    // else straight on the variable assets.
    static void ResetSharedVariables();

    Engine::Ref<Qev::SaveLoad::SaveLoadManager> saveManager{};
    Engine::Ref<Engine::Animator> menuAnimator{};
    std::string gameScene{};
    std::string customizationScene{};
    std::string conceptScene{};
    Engine::Ref<Engine::ScrollRect> creditsScrollRect{};

protected:
    void OnCreated() override;

private:
    void Trigger(const char* name);
};

}  // namespace Vornel::Menu
