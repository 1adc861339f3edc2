/*
 * Turns the station's differentiation outcome into one of three result pages and passes the
 * player's confirmation back when the menu closes. Opening reads the outcome, fills the matching
 * page, selects its tab and then runs the base menu's opening; closing runs the base menu's close
 * and then calls the station's matching confirm method. The outcome is not stored here but read
 * again from the station at each step, so the station has to hold it until the menu has closed.
 */
#include "lab/stations/DifferentiationUI.h"

#include "engine/core/Node.h"
#include "foundation/log/ConsoleLog.h"
#include "lab/farm/BaseCellData.h"
#include "lab/stations/DifferentiationStation.h"
#include "gameui/LabHud.h"

namespace Vornel::Lab::Station {

void DifferentiationUI::OnStarted() {
    // The lab's UI hub finds the screen through its field; the scene builds the hub after the stations.
    if (LabHud* hud = LabHud::Live(); hud != nullptr && !hud->DifferentiationScreen()) hud->DifferentiationScreen() = this;
}

void DifferentiationUI::OpenMenu() {
    // A missing station and a station without an outcome both give null here, and are handled like
    // NotAssigned: a log line, and the menu stays closed.
    const DifferentiationOutcomeStats* result = differentiationStation ? differentiationStation->Outcome() : nullptr;
    if (result == nullptr || result->outcome == DifferentiationOutcome::NotAssigned) {
        Qev::ConsoleLog::Print("Couldn't open menu, differentiation station outcome wasn't assigned");
        return;
    }
    // The template leaves this node inactive, so it is switched on before its page is filled.
    GetNode().SetActive(true);
    switch (result->outcome) {
        case DifferentiationOutcome::Success:
            InitializeSuccessScreen();
            // The tab numbers follow page_1 to page_3 as the template assigns them: success,
            // unknown, failure. The switch lists failure second, but it still opens the third tab.
            TabOnePressed();
            break;
        case DifferentiationOutcome::Failure:
            InitializeFailScreen();
            TabThreePressed();
            break;
        case DifferentiationOutcome::Unknown:
            InitializeUnknownScreen();
            TabTwoPressed();
            break;
        case DifferentiationOutcome::NotAssigned: break;
    }
    PopUpMenuEditorController::OpenMenu();
}

void DifferentiationUI::InitializeScreen(Qev::UI::SlidingNumberText* aliveText, Qev::UI::SlidingNumberText* deadText,
                                         Engine::Image* aliveImage, Engine::Image* deadImage) {
    const DifferentiationOutcomeStats* result = differentiationStation ? differentiationStation->Outcome() : nullptr;
    if (result == nullptr) return;
    if (aliveText) aliveText->SetNumber(static_cast<float>(result->aliveCells));
    if (deadText) deadText->SetNumber(static_cast<float>(result->deadCells));
    const Farm::BaseCellData* type = Farm::BaseCellData::GetByEnum(result->cellType);
    // An unknown cell type leaves the picture that the template gave the card; the counts above
    // are set either way.
    if (aliveImage && type) aliveImage->sprite = type->CellSprite();
    if (deadImage && type) deadImage->sprite = type->DeadCellSprite();
}

void DifferentiationUI::InitializeSuccessScreen() {
    InitializeScreen(aliveCellsText.Get(), deadCellsText.Get(), aliveCellsImage.Get(), deadCellsImage.Get());
}

void DifferentiationUI::InitializeUnknownScreen() {
    // Null images keep the page's mystery art, so the screen does not show which cell type the
    // result holds.
    InitializeScreen(unknownAliveCellsText.Get(), unknownDeadCellsText.Get(), nullptr, nullptr);
}

void DifferentiationUI::CloseMenu(bool force, bool fade, bool isOpeningOtherMenu) {
    PopUpMenuEditorController::CloseMenu(force, fade, isOpeningOtherMenu);
    // Read after the base close and before the confirm call. Each case leaves the switch straight
    // after confirming, so the result is not touched once the station has handled it.
    const DifferentiationOutcomeStats* result = differentiationStation ? differentiationStation->Outcome() : nullptr;
    if (result == nullptr) return;
    switch (result->outcome) {
        case DifferentiationOutcome::Unknown: UnknownConfirmed(); break;
        case DifferentiationOutcome::Failure: FailConfirmed(); break;
        case DifferentiationOutcome::Success: SuccessConfirmed(); break;
        case DifferentiationOutcome::NotAssigned: break;
    }
}

void DifferentiationUI::SuccessConfirmed() {
    if (differentiationStation) differentiationStation->SuccessConfirmed();
}

void DifferentiationUI::FailConfirmed() {
    if (differentiationStation) differentiationStation->FailConfirmed();
}

void DifferentiationUI::UnknownConfirmed() {
    if (differentiationStation) differentiationStation->UnknownCellConfirmed();
}

}  // namespace Vornel::Lab::Station
