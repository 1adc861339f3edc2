#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "foundation/saveload/SaveSlotData.h"

namespace Vornel::Menu {

class MainMenuController;

// One save-slot button of the main menu: its title and date lines, opening the slot (a new game
// or the game it holds), and deleting it behind a confirmation face.
class SaveSlotUI : public Engine::Component {
public:
    static constexpr const char* EMPTY_TITLE = "Empty slot";

    SaveSlotUI() = default;
    ~SaveSlotUI() override = default;

    // "DEBUG" in the save manager's debug mode; "Empty" under "Empty slot", with the bin hidden,
    // for an empty slot; else the last save as day/month/year without leading zeros under the
    // slot's title.
    void SetTitleText();
    // Ignored while a scene is loading, so a second tap during the transition starts nothing.
    void OpenSave();
    void RequestToDelete();
    void CancleDeleteSave();
    void DeleteSave();

    // "5/3/2020" for 5 March 2020, in the machine's local time.
    static std::string DateText(Qev::SaveLoad::SaveSlotData& record);

    Engine::Ref<Qev::SaveLoad::SaveSlotData> slotData{};
    Engine::Ref<MainMenuController> menuController{};
    Engine::Ref<Qev::SaveLoad::SaveLoadManager> saveLoadManager{};
    Engine::Ref<Engine::Text> saveTitleText{};
    Engine::Ref<Engine::Text> saveDateText{};
    Engine::Ref<Engine::Node> saveGameContainer{};
    Engine::Ref<Engine::Node> clearGameContainer{};
    Engine::Ref<Engine::Button> deleteSaveBtn{};

protected:
    void OnStarted() override;

private:
    void ShowFace(bool deleting);
};

}  // namespace Vornel::Menu
