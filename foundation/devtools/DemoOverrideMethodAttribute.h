#pragma once

#include <any>
#include <utility>
#include <vector>

#include "engine/input/KeyCode.h"

namespace Qev {

// Marks a public method of a scene component as a developer shortcut: a key, or two keys held
// together, calls it with the given arguments. The marks are listed with DemoOverrideMethods.
class DemoOverrideMethodAttribute {
public:
    explicit DemoOverrideMethodAttribute(Engine::KeyCode keycode) : firstKey(keycode) {}
    DemoOverrideMethodAttribute(Engine::KeyCode first, Engine::KeyCode second)
        : firstKey(first), secondKey(second), combinationKeys(true) {}
    DemoOverrideMethodAttribute(Engine::KeyCode keycode, std::vector<std::any> arguments)
        : firstKey(keycode), variables(std::move(arguments)) {}
    DemoOverrideMethodAttribute(Engine::KeyCode first, Engine::KeyCode second, std::vector<std::any> arguments)
        : firstKey(first), secondKey(second), combinationKeys(true), variables(std::move(arguments)) {}

    Engine::KeyCode firstKey = Engine::KeyCode::None;
    Engine::KeyCode secondKey = Engine::KeyCode::None;
    bool combinationKeys = false;
    std::vector<std::any> variables{};
};

}  // namespace Qev
