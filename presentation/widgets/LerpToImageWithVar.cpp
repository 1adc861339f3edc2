/*
 * Turns a variable's changes into glides of an image's fill: the update event sets the share as
 * the target, and the frame step moves the fill and, if asked, the tint.
 */
#include "presentation/widgets/LerpToImageWithVar.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "presentation/widgets/VariableShare.h"

namespace Qev::UI {

void LerpToImageWithVar::OnStarted() {
    Variables::FloatVariable* variable = floatVar.Get();
    if (!variable) return;
    Keep(variable->onUpdate.Add([this] { OnVarChanged(); }));
    OnVarChanged();
}

void LerpToImageWithVar::OnFrame() {
    LerpToImage::OnFrame();
    if (!lerpColor) return;
    // The tint follows the gliding number, not its target, and a share above 1 stays at colorB.
    if (Engine::Image* shown = image.Get())
        shown->color = Engine::Lerp(colorA, colorB, std::clamp(currentNumber, 0.0f, 1.0f));
}

void LerpToImageWithVar::OnVarChanged() {
    if (const Variables::FloatVariable* variable = floatVar.Get()) SetNumber(ShareOfMaximum(*variable));
}

}  // namespace Qev::UI
