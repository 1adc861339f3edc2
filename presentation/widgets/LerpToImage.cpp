/*
 * Steps the glide each frame and then copies the number into the image's fill; ForceSlider skips
 * the glide and writes the fill without waiting for a frame.
 */
#include "presentation/widgets/LerpToImage.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"

namespace Qev::UI {

void LerpToImage::OnCreated() {
    if (!image) image = GetComponent<Engine::Image>();
}

void LerpToImage::SetSlider() {
    if (Engine::Image* shown = image.Get()) shown->SetFillAmount(currentNumber);
}

void LerpToImage::OnFrame() {
    GlideStep();
    SetSlider();
}

void LerpToImage::ForceSlider(float value) {
    JumpTo(value);
    SetSlider();
}

}  // namespace Qev::UI
