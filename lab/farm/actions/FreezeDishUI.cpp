/*
 * A drop checks the dish and asks the player; the cells go to the freezer only from the popup's
 * confirm callback. That callback looks the displayed dish up again, so it acts on the dish shown
 * at that moment and not on the one that was checked.
 */
#include "lab/farm/actions/FreezeDishUI.h"

#include "foundation/log/ConsoleLog.h"
#include "lab/farm/FarmManager.h"
#include "lab/farm/actions/TellPlayer.h"
#include "lab/freezer/Freezer.h"
#include "presentation/audio/QevAudioManager.h"

namespace Vornel::Farm {

void FreezeDishUI::OnDroppedOverDish() {
    DishActionUI::OnDroppedOverDish();
    FreezeDish();
}

void FreezeDishUI::FreezeDish() {
    CultureDish* dish = farmManager ? farmManager->displayCultureDish.Get() : nullptr;
    if (dish == nullptr) return;
    const BaseCellData* type = dish->CurrentCellType();
    // The first test that matches picks the message. The null test must stay ahead of the rest
    // because the next one reads through type.
    const char* refusal = type == nullptr                                        ? EMPTY_DISH.c_str()
                          : type->attachedEnum == BaseCellDataEnum::CELL_Unknown ? DIFFERENTIATING.c_str()
                          : dish->isDishCleaned()                                ? EMPTY_DISH.c_str()
                          : dish->AliveCells() <= 0                              ? DEAD_CELLS.c_str()
                                                                                 : nullptr;
    if (refusal != nullptr) {
        TellPlayer(refusal);
        return;
    }
    if (UI::VornelPopupManager::Exist())
        UI::VornelPopupManager::instance->ShowAreYouSurePopup([this] { OnConfirmFreezingDish(); }, {}, QUESTION);
}

void FreezeDishUI::OnConfirmFreezingDish() {
    CultureDish* dish = farmManager ? farmManager->displayCultureDish.Get() : nullptr;
    if (dish == nullptr) return;
    // A missing freezer counts as a failed store, just like a freezer that refuses.
    const bool frozen =
        Shared::Freezer::Exist() && Shared::Freezer::instance->AddToFreezer(dish->CurrentCellType(), dish->AliveCells());
    if (!frozen) {
        // The cells are worth more in the dish than lost.
        Qev::ConsoleLog::PrintWarning("Unable to freeze cells " + dish->GetName() + "; the dish keeps them");
        return;
    }
    // Clearing has to follow AddToFreezer, which takes its cell type and live count from this
    // dish.
    dish->ClearDish();
    farmManager->UpdateDishInfo();
    PlayFreezerFX();
}

void FreezeDishUI::PlayFreezerFX() {
    if (dishFrozenEffect && Qev::QevAudioManager::Exist()) Qev::QevAudioManager::instance->PlaySFX(*dishFrozenEffect);
}

}  // namespace Vornel::Farm
