/*
 * Keeps a row of tabs in step with the list of running research projects, where a tab's index is
 * also the project's index in that list. Clicks, quest events and the HUD border's coming and
 * going mostly end in ButtonSelected, which fills the requirements box, the tab title and the
 * animator trigger together. The open tab is remembered twice: selectedPage holds its index, or -1
 * for none, and selectedQuest_ holds the project it showed. Comparing the two against the live
 * list reveals when that index no longer means the same project.
 */
#include "progression/projects_ui/QuestSelection.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "foundation/log/ConsoleLog.h"
#include "presentation/easing/TransformRoutineLerps.h"
#include "progression/projects_ui/ResearchRequiermentsBox.h"
#include "progression/quests/QuestManager.h"
#include "gameui/LabHud.h"
#include "shell/hud/NewHamburgerMenu.h"

namespace Vornel::UI {

namespace {
// Indexed by tab number, so the order matters: tab 0 fires "Tab1".
constexpr const char* kTabTriggers[] = {"Tab1", "Tab2", "Tab3"};
}  // namespace

void QuestSelection::OnStarted() {
    if (Quests::QuestManager::Exist()) {
        questManager = Quests::QuestManager::instance;
        Keep(questManager->onQuestComplete.Add([this] { CheckForCompletedQuests(); }));
        Keep(questManager->onQuestRewardCollection.Add([this] { CheckForCompletedQuests(); }));
        // The stale selection goes first, so the tabs are redrawn against the list as it now
        // stands.
        Keep(questManager->onQuestUpdate.Add([this] {
            ForgetGoneProject();
            DrawTabs();
        }));
    }
    if (Lab::LabHud* live = Lab::LabHud::Live()) {
        Lab::LabHud& hud = *live;
        // The tabs stand over the lab with the HUD's border, and leave with it for a story.
        Keep(hud.BorderCameOnScreen().Add([this] {
            ShowTabs(true);
            CheckForCompletedQuests();
        }));
        Keep(hud.BorderWentOffScreen().Add([this] { ShowTabs(false); }));
        // A menu that is already assigned wins over the HUD's.
        if (!hamburgerMenu) hamburgerMenu = hud.MenuBar();
        // The border may already be away at start, and then no event would come to hide the tabs.
        if (!hud.IsBorderOnScreen()) ShowTabs(false);
    }
    uiAnimator = GetComponent<Engine::Animator>();
    CheckForCompletedQuests();
    InitiatlizeButtons();
    DrawTabs();
}

float QuestSelection::ParentWidth() const {
    const Engine::Node* parent = GetNode().Parent();
    return parent != nullptr ? Engine::RectTransform::Of(*const_cast<Engine::Node*>(parent)).Size().x : 0.0f;
}

// Opens the first finished project in list order and returns true. Passing canClose as false keeps
// a repeat call from toggling an already open tab shut. With unfinished projects running, the
// selection stays as it was.
bool QuestSelection::CheckForCompletedQuests() {
    std::vector<Quests::ActiveQuest>* running = questManager ? questManager->ActiveResearchQuests() : nullptr;
    if (running != nullptr)
        for (std::size_t i = 0; i < questButtons.size() && i < running->size(); ++i)
            if ((*running)[i].IsCompleted()) {
                ButtonSelected(i, static_cast<int>(i), false);
                return true;
            }
    if (!questManager || !questManager->IsQuestActive()) {
        OpenQuest(-1);
        selectedPage = -1;
    }
    return false;
}

void QuestSelection::InitiatlizeButtons() {
    for (std::size_t i = 0; i < questButtons.size(); ++i)
        if (questButtons[i].button)
            Keep(questButtons[i].button->onClick.Add([this, i] { ButtonSelected(i, static_cast<int>(i), true); }));
    // The first tab's width stands for all of them when the box is placed.
    if (!questButtons.empty() && questButtons.front().button)
        buttonWidth = Engine::RectTransform::Of(questButtons.front().button->GetNode()).SizeDelta().x;
}

// Opens the project under a tab, or closes it when canClose is set and that tab is already open.
// With page 1 open, a click on tab 1 leaves project null, which empties the box and title, fires
// "Closed" and sets selectedPage to -1.
void QuestSelection::ButtonSelected(std::size_t tab, int questNumber, bool canClose) {
    std::vector<Quests::ActiveQuest>* running = questManager ? questManager->ActiveResearchQuests() : nullptr;
    if (!questManager || !questManager->IsQuestActive() || running == nullptr || questNumber < 0 ||
        questNumber >= static_cast<int>(running->size())) {
        // No project under the tab: whatever it showed is closed before the menu opens, so the
        // menu's own border and tab calls find nothing open to come back here with.
        ClearSelection();
        if (hamburgerMenu)
            hamburgerMenu->OpenResearchProjectScreen();
        else
            Qev::ConsoleLog::PrintError("Research project UI not assigned on" + GetNode().GetName());
        return;
    }
    const bool closing = canClose && questNumber == selectedPage;
    const Quests::ActiveQuest* project = closing ? nullptr : &(*running)[static_cast<std::size_t>(questNumber)];
    selectedQuest_ = project != nullptr ? project->QuestData() : nullptr;
    if (questRequrementsDisplay) {
        questRequrementsDisplay->currentQuest = project != nullptr ? project->QuestData() : nullptr;
        questRequrementsDisplay->UpdateQuestData();
        // Tab 0 maps to minus half the parent's width, and each further tab adds one button width.
        // With 200-wide buttons in a 600-wide parent, tab 2 gives 400 - 300 = 100.
        if (project != nullptr)
            PositionRequirementsBox({static_cast<float>(questNumber) * buttonWidth - ParentWidth() / 2.0f, 0.0f, 0.0f});
    }
    OpenQuest(closing ? -1 : questNumber);
    // The project's own title: a random project's drawn one, not its template's.
    if (tab < questButtons.size() && questButtons[tab].titleText)
        questButtons[tab].titleText->SetText(project != nullptr ? project->Title() : std::string());
    selectedPage = closing ? -1 : questNumber;
}

void QuestSelection::PositionRequirementsBox(glm::vec3 position) {
    // Ends a slide still under way, so two routines never pull the box to different places.
    boxPositionRoutine.Stop();
    if (!questRequrementsDisplay) return;
    Engine::Ref<Engine::Node> box(&questRequrementsDisplay->GetNode());
    boxPositionRoutine = StartRoutine(Qev::TransformRoutineLerps::LocalPosition(box, position, questRequirementsLerpSpeed, {},
                                                                                Qev::EasingLerps::EaseOut,
                                                                                Qev::EasingLerps::Back));
}

// Numbers outside 0 to 2 fire "Closed", which is why callers pass -1 to close.
void QuestSelection::OpenQuest(int questNumber) {
    if (!uiAnimator) return;
    uiAnimator->SetTrigger(questNumber >= 0 && questNumber < 3 ? kTabTriggers[questNumber] : "Closed");
}

void QuestSelection::ShowTabs(bool shown) {
    // Must come before the close below: a page past the end of the list would send ButtonSelected
    // down its no-project branch and open the menu.
    ForgetGoneProject();
    if (!shown && selectedPage >= 0) ButtonSelected(static_cast<std::size_t>(selectedPage), selectedPage, true);
    // Switches the parent node, so everything beneath it shows or hides along with this one.
    if (Engine::Node* tabs = GetNode().Parent()) tabs->SetActive(shown);
}

// Resets the animator and the selection only; the box and title keep their contents, which
// ClearSelection empties.
void QuestSelection::CloseQuest() {
    OpenQuest(-1);
    selectedPage = -1;
    selectedQuest_ = nullptr;
}

void QuestSelection::ClearSelection() {
    // The box is emptied only if it still shows the selected project. This and the title need the
    // old selection, so CloseQuest runs last.
    if (questRequrementsDisplay && questRequrementsDisplay->currentQuest.Get() == selectedQuest_.Get()) {
        questRequrementsDisplay->currentQuest = nullptr;
        questRequrementsDisplay->UpdateQuestData();
    }
    if (selectedPage >= 0 && static_cast<std::size_t>(selectedPage) < questButtons.size() &&
        questButtons[static_cast<std::size_t>(selectedPage)].titleText)
        questButtons[static_cast<std::size_t>(selectedPage)].titleText->SetText("");
    CloseQuest();
}

// Clears the selection when its index no longer leads to the same project. If page 1 is open and
// project 0 leaves the list, the open project moves to index 0, so page 1 no longer matches and is
// closed.
void QuestSelection::ForgetGoneProject() {
    if (selectedPage < 0) return;
    std::vector<Quests::ActiveQuest>* running = questManager ? questManager->ActiveResearchQuests() : nullptr;
    const auto page = static_cast<std::size_t>(selectedPage);
    const bool there = running != nullptr && page < running->size() && selectedQuest_ &&
                       (*running)[page].QuestData() == selectedQuest_.Get();
    if (!there) ClearSelection();
}

void QuestSelection::RefreshButtons() {
    if (questManager && questManager->IsQuestActive()) return;
    CloseQuest();
}

// Redraws icons for all tabs but blanks titles only on empty ones, since ButtonSelected writes the
// rest. With two projects and three tabs, the third gets the empty icon at 0.55 alpha.
void QuestSelection::DrawTabs() {
    std::vector<Quests::ActiveQuest>* running = questManager ? questManager->ActiveResearchQuests() : nullptr;
    for (std::size_t i = 0; i < questButtons.size(); ++i) {
        const Quests::ActiveQuest* project = running != nullptr && i < running->size() ? &(*running)[i] : nullptr;
        if (Engine::Image* icon = questButtons[i].icon.Get()) {
            const Quests::BaseQuestData* quest = project != nullptr ? project->QuestData() : nullptr;
            // A running project without a type or quest data also falls back to the empty icon,
            // yet stays fully opaque.
            icon->SetSprite(quest != nullptr && quest->questType ? quest->questType->questImage.Get() : emptyTabIcon.Get());
            icon->SetColor(Engine::Color{1.0f, 1.0f, 1.0f, project != nullptr ? 1.0f : 0.55f});
        }
        if (project == nullptr && questButtons[i].titleText) questButtons[i].titleText->SetText("");
    }
}

}  // namespace Vornel::UI
