#pragma once

#include "engine/core/Object.h"
#include "gameui/menus/PopUpMenuEditorController.h"
#include "progression/projects_ui/AvailableReserachProjectsUI.h"
#include "progression/projects_ui/CurrentResearchProjectsUI.h"

namespace Vornel::Lab::ResearchProjects {

// The research-project menu: tab one the offered projects, tab two the running ones (pressable only
// while one runs). It opens on tab two while a project runs, showing a finished project's details
// or the project the HUD asked for (QuestToShow), and on tab one otherwise.
//
// The lab has one: it is Current() from its creation, and it puts itself in the menu bar's
// research-project slot when that is empty, so the bar opens it.
class ResearchProjectUI : public UI::PopUpMenuEditorController {
public:
    using PopUpMenuEditorController::CloseMenu;

    ResearchProjectUI() = default;
    ~ResearchProjectUI() override = default;

    // The lab's menu; none before it is created or after it is gone.
    static ResearchProjectUI* Current() { return current_.Get(); }

    void OnCreated() override;
    void OnStarted() override;
    void OpenMenu() override;

    void UpdateUI();
    void QuestToShow(Quests::BaseQuestData* quest) { questToShow = quest; }
    void SwapToAvailableProject() { TabOnePressed(); }
    void SwapToCurrentProject();

    Engine::Ref<AvailableReserachProjectsUI> availableReserach{};
    Engine::Ref<CurrentResearchProjectsUI> currentReserach{};
    bool swapToCurrentProjectAfterProjectSelected = true;
    Engine::Ref<Quests::BaseQuestData> questToShow{};
    // Opens closed: the menu's node is hidden before the first frame is drawn.
    bool startClosed = true;

private:
    void ListenToQuests();

    static inline Engine::Ref<ResearchProjectUI> current_{};
    bool listening_ = false;
};

}  // namespace Vornel::Lab::ResearchProjects
