#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "gameui/menus/PopUpMenuEditorController.h"
#include "presentation/widgets/SlidingNumberText.h"

namespace Vornel::Lab::Station {

class DifferentiationStation;

// The differentiation result screen: the new cells on its first page, the mystery cell on its
// second, the failure on its third. However it is closed, closing confirms the result.
class DifferentiationUI : public UI::PopUpMenuEditorController {
public:
    using PopUpMenuEditorController::CloseMenu;

    DifferentiationUI() = default;
    ~DifferentiationUI() override = default;

    // Stays closed while the station has no result.
    void OpenMenu() override;
    void CloseMenu(bool force, bool fade = true, bool isOpeningOtherMenu = false) override;

    void InitializeScreen(Qev::UI::SlidingNumberText* aliveText, Qev::UI::SlidingNumberText* deadText,
                          Engine::Image* aliveImage, Engine::Image* deadImage);
    void InitializeSuccessScreen();
    void InitializeUnknownScreen();
    void InitializeFailScreen() {}
    void SuccessConfirmed();
    void FailConfirmed();
    void UnknownConfirmed();

    void OnStarted() override;

    Engine::Ref<DifferentiationStation> differentiationStation{};
    Engine::Ref<Qev::UI::SlidingNumberText> aliveCellsText{};
    Engine::Ref<Engine::Image> aliveCellsImage{};
    Engine::Ref<Qev::UI::SlidingNumberText> deadCellsText{};
    Engine::Ref<Engine::Image> deadCellsImage{};
    Engine::Ref<Qev::UI::SlidingNumberText> unknownAliveCellsText{};
    Engine::Ref<Qev::UI::SlidingNumberText> unknownDeadCellsText{};
};

}  // namespace Vornel::Lab::Station
