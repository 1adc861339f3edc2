/*
 * Fills in whichever labels and picture are set, starts the opening transition, and then polls for
 * a press on each later frame while the popup is open.
 */
#include "gameui/ScorePopup.h"

#include "engine/core/Time.h"
#include "gameui/PressInput.h"

namespace Vornel::UI {

void ScorePopup::ShowPopup(bool success, const std::string& descriptionText) {
    popupOpen = true;
    shownFrame_ = Engine::Time::FrameCount();
    if (Engine::Text* label = gameSuccessText.Get()) label->text = success ? kSuccess : kFail;
    if (Engine::Text* label = gameDescriptionText.Get()) label->text = descriptionText;
    if (Engine::Image* image = performanceImage.Get())
        image->SetSprite(success ? goodPerformanceSprite.Get() : badPerformanceSprite.Get());
    TransitionPopup(true);
}

void ScorePopup::OnFrame() {
    // Opened in frame 120, it first looks for a press in frame 121.
    if (!popupOpen || Engine::Time::FrameCount() == shownFrame_) return;
    if (PressInput::PressBegan()) ClosePopup();
}

}  // namespace Vornel::UI
