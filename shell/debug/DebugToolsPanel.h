#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/util/VersionNumber.h"
#include "lab/farm/BaseCellData.h"
#include "progression/dilemmas/DilemmaDataAssetBase.h"

namespace Vornel {

// The developers' panel beside DebugTools: the version, the next main-story event, a random
// dilemma, the list of every dilemma, and the menu of actions and variables. The switches stay on
// DebugTools, at the bottom of the game, where every system can read them; the panel reaches the
// story, the dilemmas, the freezer and the staff, so it sits with the shell. Outside debug mode the
// panel and its menus stay hidden.
//
// Opening a menu or playing something disables the panel's buttons until it is done: the story's
// end, the dilemma's end or the menu's close button brings them back.
class DebugToolsPanel : public Engine::Component {
public:
    static inline const std::string DILEMMA_FOLDER = "Data\\StoryAndDilemmas\\Dilemmas\\";
    static constexpr float kDilemmaEntryHeight = 220.0f;

    DebugToolsPanel() = default;
    ~DebugToolsPanel() override = default;

    // Debug buttons: cells into the freezer, happiness for every member.
    void DEBUG_ADD_CELL(Farm::BaseCellData* cell);
    void DEBUG_ADD_CELL_10(Farm::BaseCellData* cell);
    void DEBUG_ADD_CELL_100(Farm::BaseCellData* cell);
    void DEBUG_STAFF_HAPPINSSE(float amount);

    void PlayNextStory();
    void PlayRandomDilemma();
    void OpenDilemmaMenu();
    void OpenDebugVarMenu();
    void CloseDilemmaMenu();
    void CloseDebugVarMenu();
    void SetPanelButtonsInteractable(bool interactable);

    Engine::Ref<Qev::Utils::VersionNumber> versionNumber{};
    Engine::Ref<Engine::Text> versionNumberText{};
    Engine::Ref<Engine::Button> playNextStory{};
    Engine::Ref<Engine::Button> openDebugVarMenuCloseButton{};
    Engine::Ref<Engine::Button> openDebugVarMenuButton{};
    Engine::Ref<Engine::Button> playRandomDilemma{};
    Engine::Ref<Engine::Button> dilemmaMenuButton{};
    Engine::Ref<Engine::Button> dilemmaMenuCloseButton{};
    Engine::Ref<Engine::Node> openDebugVarMenu{};
    // The registered template of one entry of the dilemma list.
    std::string dilemmaDebugButtonTemplate{};
    Engine::Ref<Engine::RectTransform> dilemmaMenuContentPane{};
    Engine::Ref<Engine::Node> dillemaDebugMenu{};
    std::vector<Engine::Ref<Dilemmas::DilemmaDataAssetBase>> dilemmaList{};

protected:
    void OnStarted() override;

private:
    void FillDilemmaList();
    void BindDilemmaEntry(Engine::Node& entry, Dilemmas::DilemmaDataAssetBase& dilemma);
    void PlayDilemma(Dilemmas::DilemmaDataAssetBase* dilemma);
    void AddCells(Farm::BaseCellData* cell, int count);
};

}  // namespace Vornel
