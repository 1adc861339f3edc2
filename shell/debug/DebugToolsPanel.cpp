/*
 * Wires a panel of buttons to the story, dilemma, freezer and staff managers. On start it fills
 * the dilemma list, subscribes the buttons and closes both menus; from then on every action comes
 * from a click or from a manager's callback. The state its methods share is which buttons can be
 * clicked: an action disables them, and a completion callback or a close method enables them
 * again. Each manager is looked up at the moment of use, because it may not exist.
 */
#include "shell/debug/DebugToolsPanel.h"

#include <algorithm>

#include "base/debug/DebugTools.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "foundation/log/ConsoleLog.h"
#include "gameui/BGFadeMangager.h"
#include "lab/freezer/Freezer.h"
#include "progression/dilemmas/DilemmaManager.h"
#include "progression/story/MainStoryManager.h"
#include "staff/roster/StaffManager.h"

namespace Vornel {

void DebugToolsPanel::OnStarted() {
    // The early return also skips the wiring and the list, so outside debug mode no button gets a
    // handler.
    if (!DebugTools::IsDebugMode()) {
        // A player never sees it.
        for (Engine::Node* node : {&GetNode(), openDebugVarMenu.Get(), dillemaDebugMenu.Get()})
            if (node != nullptr) node->SetActive(false);
        return;
    }
    if (versionNumberText && versionNumber) versionNumberText->SetText(versionNumber->ToString());
    FillDilemmaList();
    // Pairs a button field with the method it runs. It points at the field so that the loop can
    // skip a button that was not assigned.
    struct Wire {
        Engine::Ref<Engine::Button>* button;
        void (DebugToolsPanel::*action)();
    };
    const Wire wires[] = {{&playNextStory, &DebugToolsPanel::PlayNextStory},
                          {&playRandomDilemma, &DebugToolsPanel::PlayRandomDilemma},
                          {&dilemmaMenuButton, &DebugToolsPanel::OpenDilemmaMenu},
                          {&openDebugVarMenuButton, &DebugToolsPanel::OpenDebugVarMenu},
                          {&dilemmaMenuCloseButton, &DebugToolsPanel::CloseDilemmaMenu},
                          {&openDebugVarMenuCloseButton, &DebugToolsPanel::CloseDebugVarMenu}};
    // The handler copies the method pointer out of the wire, because the table is local and is
    // gone by the time a click arrives.
    for (const Wire& wire : wires)
        if (Engine::Button* button = wire.button->Get()) Keep(button->onClick.Add([this, action = wire.action] { (this->*action)(); }));
    if (openDebugVarMenu) openDebugVarMenu->SetActive(false);
    if (dillemaDebugMenu) dillemaDebugMenu->SetActive(false);
    // Kept: the main story's manager may outlive the lab.
    if (Story::MainStoryManager::Exist())
        Keep(Story::MainStoryManager::instance->onStoryComplete.Add([this] { SetPanelButtonsInteractable(true); }));
}

// Loads every dilemma in the folder, keeps the list for the random pick and builds one menu entry
// for each.
void DebugToolsPanel::FillDilemmaList() {
    std::vector<Dilemmas::DilemmaDataAssetBase*> all = Engine::Assets::LoadAll<Dilemmas::DilemmaDataAssetBase>(DILEMMA_FOLDER);
    // Ordered by ID; the stable sort keeps equal IDs in load order, so 7, 2, 7 becomes 2, 7, 7
    // with the two sevens unswapped.
    std::stable_sort(all.begin(), all.end(), [](const auto* a, const auto* b) { return a->ID < b->ID; });
    dilemmaList.assign(all.begin(), all.end());
    Engine::RectTransform* pane = dilemmaMenuContentPane.Get();
    // Checked after dilemmaList is filled, so the random pick works even without a menu pane.
    if (pane == nullptr) return;
    for (Dilemmas::DilemmaDataAssetBase* dilemma : all)
        if (Engine::Node* entry = GetWorld().Instantiate(dilemmaDebugButtonTemplate, &pane->GetNode())) BindDilemmaEntry(*entry, *dilemma);
    // The height follows the number of dilemmas and the width is kept: 3 dilemmas give 3 * 220 =
    // 660.
    pane->SetSizeDelta({pane->SizeDelta().x, static_cast<float>(all.size()) * kDilemmaEntryHeight});
}

// Labels one list entry and makes its click play that dilemma. Label and button are searched for
// separately, so a template that lacks one still gets the other.
void DebugToolsPanel::BindDilemmaEntry(Engine::Node& entry, Dilemmas::DilemmaDataAssetBase& dilemma) {
    if (auto* label = entry.GetComponentInChildren<Engine::Text>(true))
        label->SetText("DEBUG_ID= " + std::to_string(dilemma.ID) + " : (" + dilemma.GetName() + ")");
    Engine::Ref<Dilemmas::DilemmaDataAssetBase> target(&dilemma);
    // The subscription is kept by the entry's own button, not by the panel as those of the fixed
    // buttons are.
    if (auto* button = entry.GetComponentInChildren<Engine::Button>(true))
        button->Keep(button->onClick.Add([this, target] {
            // The menu closes without enabling the panel's buttons, unlike CloseDilemmaMenu: the
            // dilemma starts next, and its end brings them back.
            if (dillemaDebugMenu) dillemaDebugMenu->SetActive(false);
            if (UI::BGFadeMangager::Exist()) UI::BGFadeMangager::instance->FadeToClear();
            PlayDilemma(target.Get());
        }));
}

// The two close buttons are left out on purpose: they must still work while a menu has the others
// disabled.
void DebugToolsPanel::SetPanelButtonsInteractable(bool interactable) {
    for (auto* button : {&playNextStory, &playRandomDilemma, &dilemmaMenuButton, &openDebugVarMenuButton})
        if (*button) (*button)->SetInteractable(interactable);
}

// Only starts the story event. The buttons come back through the onStoryComplete listener added in
// OnStarted.
void DebugToolsPanel::PlayNextStory() {
    SetPanelButtonsInteractable(false);
    if (Story::MainStoryManager::Exist()) Story::MainStoryManager::instance->DEBUG_PlayNextStory();
}

void DebugToolsPanel::PlayRandomDilemma() {
    SetPanelButtonsInteractable(false);
    if (!Dilemmas::DilemmaManager::Exist()) return;
    // With nothing to play no end callback will come, so the buttons are enabled again here.
    if (dilemmaList.empty()) {
        Qev::ConsoleLog::PrintWarning("No dilemma to play");
        SetPanelButtonsInteractable(true);
        return;
    }
    const int pick = Engine::Random::Range(0, static_cast<int>(dilemmaList.size()));
    PlayDilemma(dilemmaList[static_cast<std::size_t>(pick)].Get());
}

// Shared by the random pick and the list entries. It does not disable the buttons itself; both
// callers arrive with that done.
void DebugToolsPanel::PlayDilemma(Dilemmas::DilemmaDataAssetBase* dilemma) {
    if (!Dilemmas::DilemmaManager::Exist() || dilemma == nullptr) return;
    // The dilemma can end after this panel is gone, so the callback holds a reference it can test
    // instead of a bare this.
    Engine::Ref<DebugToolsPanel> self(this);
    Dilemmas::DilemmaManager::instance->TriggerdDilemma(
        dilemma,
        [self] {
            if (self) self->SetPanelButtonsInteractable(true);
        },
        false);
}

void DebugToolsPanel::OpenDilemmaMenu() {
    for (auto* button : {&playRandomDilemma, &playNextStory, &dilemmaMenuButton})
        if (*button) (*button)->SetInteractable(false);
    if (dillemaDebugMenu) dillemaDebugMenu->SetActive(true);
    if (UI::BGFadeMangager::Exist()) UI::BGFadeMangager::instance->FadeToBlack();
}

void DebugToolsPanel::OpenDebugVarMenu() {
    SetPanelButtonsInteractable(false);
    if (UI::BGFadeMangager::Exist()) UI::BGFadeMangager::instance->FadeToBlack();
    if (openDebugVarMenu) openDebugVarMenu->SetActive(true);
}

void DebugToolsPanel::CloseDilemmaMenu() {
    if (dillemaDebugMenu) dillemaDebugMenu->SetActive(false);
    if (UI::BGFadeMangager::Exist()) UI::BGFadeMangager::instance->FadeToClear();
    SetPanelButtonsInteractable(true);
}

void DebugToolsPanel::CloseDebugVarMenu() {
    if (openDebugVarMenu) openDebugVarMenu->SetActive(false);
    if (UI::BGFadeMangager::Exist()) UI::BGFadeMangager::instance->FadeToClear();
    SetPanelButtonsInteractable(true);
}

// The three cell buttons differ only in the count they pass. Without a freezer the request is
// dropped.
void DebugToolsPanel::AddCells(Farm::BaseCellData* cell, int count) {
    if (Shared::Freezer::Exist()) Shared::Freezer::instance->AddToFreezer(cell, count);
}

void DebugToolsPanel::DEBUG_ADD_CELL(Farm::BaseCellData* cell) { AddCells(cell, 1); }
void DebugToolsPanel::DEBUG_ADD_CELL_10(Farm::BaseCellData* cell) { AddCells(cell, 10); }
void DebugToolsPanel::DEBUG_ADD_CELL_100(Farm::BaseCellData* cell) { AddCells(cell, 100); }

void DebugToolsPanel::DEBUG_STAFF_HAPPINSSE(float amount) {
    if (Staff::StaffManager::Exist()) Staff::StaffManager::instance->UpdateAllStaffHappiness(amount);
}

}  // namespace Vornel
