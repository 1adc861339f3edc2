#include "gameui/PressInput.h"

#include "engine/input/Input.h"
#include "engine/services/AdsClient.h"

namespace Vornel::UI {

bool PressInput::PressBegan() {
    // Stories read raw presses; the press that closes an advert over one must not also advance it.
    if (Engine::AdsClient::Get().IsShowing()) return false;
    if (Engine::Input::GetMouseButtonDown(Engine::MouseButton::Left)) return true;
    for (int i = 0; i < Engine::Input::TouchCount(); ++i)
        if (Engine::Input::GetTouch(i).phase == Engine::TouchPhase::Began) return true;
    return false;
}

bool PressInput::PressHeld() {
    if (Engine::AdsClient::Get().IsShowing()) return false;
    return Engine::Input::GetMouseButton(Engine::MouseButton::Left) || Engine::Input::TouchCount() > 0;
}

}  // namespace Vornel::UI
