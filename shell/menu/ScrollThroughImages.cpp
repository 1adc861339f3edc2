/*
 * Shows one sprite of a list on the Image of its own node, moving on with each click. The first
 * picture is set in OnCreated, so the Image and the list have to be there by then.
 */
#include "shell/menu/ScrollThroughImages.h"

#include "presentation/popups/PopupManager.h"

namespace Vornel::Menu {

void ScrollThroughImages::OnCreated() {
    image = GetComponent<Engine::Image>();
    Show();
}

void ScrollThroughImages::OnStarted() {
    if (Qev::UI::PopupManager::Exist())
        Qev::UI::PopupManager::instance->ShowTextPopUp("Tap on image to scroll through other concepts", "OK", "OK", false);
}

void ScrollThroughImages::OnPointerClick(Engine::PointerEventData& eventData) {
    (void)eventData;
    ShowNext();
}

void ScrollThroughImages::ShowNext() {
    if (images.empty()) return;
    // With three pictures, index 2 steps to 3, which is past the end, and goes back to 0.
    if (++currentImage >= static_cast<int>(images.size())) currentImage = 0;
    Show();
}

void ScrollThroughImages::Show() {
    // An empty list fails the range test too.
    if (!image || currentImage < 0 || currentImage >= static_cast<int>(images.size())) return;
    image->sprite = images[static_cast<std::size_t>(currentImage)].Get();
}

}  // namespace Vornel::Menu
