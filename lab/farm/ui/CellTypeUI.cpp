/*
 * Fills or blanks one picker entry, skipping parts that are unset; hiding drops the alpha to 0 and
 * leaves the node active.
 */
#include "lab/farm/ui/CellTypeUI.h"

#include "engine/core/Node.h"

namespace Vornel::UI {

void CellTypeUI::OnCreated() { canvasGroup = GetComponent<Engine::CanvasGroup>(); }

void CellTypeUI::SetInformation(const std::string& cellName, Engine::Sprite* cellSprite, int cellCount) {
    if (cellNameText) cellNameText->text = cellName;
    if (cellTypeImage) cellTypeImage->sprite = cellSprite;
    if (cellCountText) {
        // Jumps to 0 first, so the slide never starts from the previous count.
        cellCountText->SetNumber(0.0f, true);
        cellCountText->SetNumber(static_cast<float>(cellCount));
    }
    if (canvasGroup) canvasGroup->alpha = 1.0f;
}

void CellTypeUI::SetHidden() {
    if (canvasGroup) canvasGroup->alpha = 0.0f;
}

}  // namespace Vornel::UI
