/*
 * Runs the two-tab project menu: it chooses the tab on opening, keeps tab two pressable only while
 * a project runs, and closes when the running tab reports an abort or a claim. QuestToShow leaves
 * a request that the next OpenMenu uses up.
 */
#include "progression/projects_ui/ResearchProjectUI.h"

#include "engine/core/Node.h"
#include "progression/quests/QuestManager.h"
#include "gameui/LabHud.h"
#include "shell/hud/NewHamburgerMenu.h"

namespace Vornel::Lab::ResearchProjects {

void ResearchProjectUI::OnCreated() {
    PopUpMenuEditorController::OnCreated();
    // The first menu created keeps the place; a later one takes it only once the first is gone.
    if (!current_) current_ = this;
    ListenToQuests();
    if (page_1) availableReserach = page_1->GetComponent<AvailableReserachProjectsUI>();
    if (page_2) currentReserach = page_2->GetComponent<CurrentResearchProjectsUI>();
    if (currentReserach) {
        Keep(currentReserach->onQuestAborted.Add([this] { CloseMenuByStory(); }));
        Keep(currentReserach->onQuestCompleted.Add([this] { CloseMenu(); }));
    }
    if (availableReserach) Keep(availableReserach->onSelectQuest.Add([this] { SwapToCurrentProject(); }));
    UpdateUI();
}

void ResearchProjectUI::ListenToQuests() {
    // Called at creation and again at start. The flag keeps the second call from subscribing
    // twice, which would run UpdateUI twice per event.
    if (listening_ || !Quests::QuestManager::Exist()) return;
    listening_ = true;
    Keep(Quests::QuestManager::instance->onQuestUpdate.Add([this] { UpdateUI(); }));
    Keep(Quests::QuestManager::instance->onQuestListUpdate.Add([this] { UpdateUI(); }));
}

void ResearchProjectUI::OnStarted() {
    // The UI canvas is built, and so created, before the quest manager.
    ListenToQuests();
    UpdateUI();
    // The menu bar is built after the project screens.
    if (LabHud* hud = LabHud::Live())
        if (NewHamburgerMenu* bar = hud->MenuBar(); bar != nullptr && !bar->researchProjectUI)
            bar->researchProjectUI = this;
    if (startClosed) {
        startClosed = false;
        GetNode().SetActive(false);
    }
}

void ResearchProjectUI::UpdateUI() {
    TabTwoInteractable(Quests::QuestManager::Exist() && Quests::QuestManager::instance->IsQuestActive());
}

void ResearchProjectUI::OpenMenu() {
    // If the menu is opened before OnStarted has run, this keeps OnStarted from hiding it again.
    startClosed = false;
    Quests::QuestManager* manager = Quests::QuestManager::Exist() ? Quests::QuestManager::instance.Get() : nullptr;
    if (manager != nullptr && manager->IsQuestActive()) {
        // A project asked for takes precedence over a finished one; it is shown further down, once
        // the menu is open.
        if (!questToShow)
            if (const Quests::ActiveQuest* finished = manager->GetFirstCompletedActiveQuest(); finished != nullptr && currentReserach)
                currentReserach->ShowProjectDescription(finished->QuestData());
        TabTwoPressed();
    } else {
        if (availableReserach) availableReserach->UpdateQuestProjectsList();
        TabOnePressed();
    }
    PopUpMenuEditorController::OpenMenu();
    if (questToShow) {
        if (currentReserach) currentReserach->ShowProjectDescription(questToShow.Get());
        // Used once: left set, it would bring up the same project at each later opening.
        questToShow = nullptr;
    }
}

void ResearchProjectUI::SwapToCurrentProject() {
    if (swapToCurrentProjectAfterProjectSelected) TabTwoPressed();
}

}  // namespace Vornel::Lab::ResearchProjects
