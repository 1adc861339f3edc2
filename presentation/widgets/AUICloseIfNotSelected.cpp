/*
 * Watches for presses outside the panel's rectangle and runs a timed button lock. OnFrame takes
 * the touch or the mouse route to a window point, converts it and tests it against the rectangle.
 * The lock is just the flag isButtonCooldown: CooldownButton raises it and the Cooldown routine
 * lowers it, so a kind has to check it itself.
 */
#include "presentation/widgets/AUICloseIfNotSelected.h"

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Qev::UI {

void AUICloseIfNotSelected::OnStarted() {
    if (auto* canvas = GetNode().GetComponentInParent<Engine::Canvas>()) cam = canvas->RootCanvas()->worldCamera;
}

void AUICloseIfNotSelected::OnFrame() {
    if (!GetNode().IsActiveSelf()) return;
    glm::vec2 windowPoint{0.0f};
    if (usesTouchPressTest) {
        if (Engine::Input::TouchCount() == 0) return;
        windowPoint = Engine::Input::GetTouch(0).position;
    } else {
        if (!Engine::Input::GetMouseButtonDown(Engine::MouseButton::Left)) return;
        windowPoint = Engine::Input::MousePosition();
    }
    // The rectangle is tested in screen points, so the window point must be converted first.
    const glm::vec2 screenPoint = Engine::Input::ToScreenPoint(windowPoint);
    if (!Engine::RectTransform::Of(GetNode()).ContainsScreenPoint(screenPoint)) ClickedAway();
}

void AUICloseIfNotSelected::CooldownButton() {
    if (cooldownRoutine.IsRunning()) return;
    isButtonCooldown = true;
    cooldownRoutine = StartRoutine(Cooldown());
    // Off screen there is nothing to time it; it must not stay locked.
    if (!cooldownRoutine.IsRunning()) isButtonCooldown = false;
}

Engine::Routine AUICloseIfNotSelected::Cooldown() {
    co_await Engine::WaitSeconds(buttonCooldownTime);
    isButtonCooldown = false;
}

}  // namespace Qev::UI
