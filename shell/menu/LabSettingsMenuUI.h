#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "foundation/util/VersionNumber.h"
#include "gameui/menus/InformationGlossary.h"
#include "gameui/menus/PopUpMenuEditorController.h"

namespace Vornel::Lab {

// The lab's settings menu of the menu bar: the game's version, the play-data consent, the
// glossary, and the way back to the main menu. Going back saves the game first, then takes every
// listener off the shared data assets (they outlive the lab, the lab's components do not) and
// loads the menu: a missing manager is reported and only its own step is skipped.
class LabSettingsMenuUI : public UI::PopUpMenuEditorController {
public:
    static inline const std::string VERSION_PREFIX = "VORNEL V";
    static inline const std::string QUEUE_STORY_QUESTION =
        "THIS WILL QUEUE THE ENTIRE VORNEL STORY TO PLAY UNTIL IT HAS COMPLETED. ARE YOU SURE?";

    LabSettingsMenuUI() = default;
    ~LabSettingsMenuUI() override = default;

    void OnCreated() override;

    void UpdateGDPRConfirmation(bool newValue);
    void OpenInformationGlossary();
    void OpenMainMenu();
    void LoadMainMenu();
    void QueueAllMainStories();
    void QueueAllMainStories_YES();

    std::string mainMenuScene{};
    Engine::Ref<Engine::Button> mainMenuButton{};
    Engine::Ref<Engine::Text> versionNumberText{};
    Engine::Ref<Qev::Utils::VersionNumber> versionNumber{};
    Engine::Ref<Engine::Toggle> GDPR_toggle{};
    Engine::Ref<Engine::Button> informationGlossaryButton{};
    Engine::Ref<UI::InformationGlossary> informationGlossary{};
    Engine::Ref<Qev::SaveLoad::SaveLoadManager> saveManager{};

protected:
    void OnStarted() override;
};

}  // namespace Vornel::Lab
