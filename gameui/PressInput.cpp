#include "gameui/PressInput.h"

#include "engine/input/Input.h"

namespace Vornel::UI {

bool PressInput::PressBegan() {
    if (Engine::Input::GetMouseButtonDown(Engine::MouseButton::Left)) return true;
    for (int i = 0; i < Engine::Input::TouchCount(); ++i)
        if (Engine::Input::GetTouch(i).phase == Engine::TouchPhase::Began) return true;
    return false;
}

bool PressInput::PressHeld() {
    return Engine::Input::GetMouseButton(Engine::MouseButton::Left) || Engine::Input::TouchCount() > 0;
}

}  // namespace Vornel::UI
