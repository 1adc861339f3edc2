/*
 * Takes the player through one visit to the equipment menu: a story on how to open it, a second
 * story once it opens, and the next state once it closes. Two subscriptions carry this, and the
 * close one is made only in StartStory, so a close before the first open was handled moves nothing
 * on. An unattended run makes the same two steps by calling them directly.
 */
#include "tutorial/states/EquipmentMenuState.h"

#include "engine/data/Assets.h"
#include "gameui/menus/PopUpMenuEditorController.h"
#include "tutorial/states/CompleteTutorialState.h"
#include "tutorial/states/TutorialLab.h"

namespace Vornel::Tutorial {

ENGINE_REGISTER_ASSET(EquipmentMenuState);

using namespace TutorialLab;

namespace {
UI::PopUpMenuEditorController* EquipmentMenu() {
    Lab::LabHud* hud = Hud();
    return hud != nullptr ? hud->Menu(Lab::MenuButtons::Equipment) : nullptr;
}
}  // namespace

bool EquipmentMenuState::ValidationCheck() { return TheLastStepsManagersAreThere(); }

void EquipmentMenuState::Enter() {
    TutorialState::Enter();
    PlayStory(howToOpenEquipmentScreenTutroial);
    if (auto* stations = Stations()) stations->UnlockAllStations();
    if (auto* menu = EquipmentMenu()) menuOpened_ = menu->onUIOpen.Add(Guarded([this] { StartStory(); }));
    if (Lab::LabHud* hud = Hud()) hud->ShowSpecificMenuButton(Lab::MenuButtons::Equipment);
    // StartStory subscribes to the close and FinishStoryAndGoOn drops that subscription at once,
    // so a later close cannot move the chain on a second time.
    WhenUnattended([this] {
        StartStory();
        FinishStoryAndGoOn();
    });
}

void EquipmentMenuState::StartStory() {
    // Dropped first, so opening the menu again does not start the story over.
    menuOpened_.Reset();
    PlayStory(buyEquipmentScreenTutroial);
    if (auto* menu = EquipmentMenu()) menuClosed_ = menu->onUIClose.Add(Guarded([this] { FinishStoryAndGoOn(); }));
}

void EquipmentMenuState::FinishStoryAndGoOn() {
    menuClosed_.Reset();
    FinishStory([this] { NextState(); });
}

void EquipmentMenuState::Exit() {
    menuOpened_.Reset();
    menuClosed_.Reset();
}

void EquipmentMenuState::VisitFields(Engine::FieldVisitor& v) {
    TutorialState::VisitFields(v);
    v("howToOpenEquipmentScreenTutroial", howToOpenEquipmentScreenTutroial);
    v("buyEquipmentScreenTutroial", buyEquipmentScreenTutroial);
}

}  // namespace Vornel::Tutorial
