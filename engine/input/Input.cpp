/*
 * Answers input questions and passes on injected events by forwarding both to the current world's
 * InputSystem, which is looked up again on each call, so no pointer to it is kept here. Reads
 * never create a system; without one they return false, zero or an empty value. Injection may
 * create one, but only between frames. Injected events are queued, so a read in a frame that has
 * already been updated does not see them yet.
 */
#include "engine/input/Input.h"

#include <set>

#include "engine/core/Console.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"

namespace Engine {

namespace {
// Between frames a missing system is added; inside one that would change the world's system list
// while it is being walked, so the event is dropped with a report.
InputSystem* ForInjection() {
    if (auto* system = InputSystem::Current()) return system;
    World* world = World::TryCurrent();
    if (!world) {
        Report::Send(Severity::Error, "Input injected without a world; dropped");
        return nullptr;
    }
    if (world->IsInFrame()) {
        Report::Send(Severity::Error, "Input injected during a frame into a world without an input system; dropped");
        return nullptr;
    }
    return &InputSystem::Install(*world);
}

std::optional<KeyCode> Named(std::string_view name) {
    auto key = KeyNames::Find(name);
    if (!key) {
        // The set outlives the call, so a name polled every frame is reported the first time and
        // then stays quiet; insert gives true in second only for a name not seen before.
        static std::set<std::string, std::less<>> reported;
        if (reported.insert(std::string(name)).second)
            Report::Send(Severity::Error, "No key is named '" + std::string(name) + "'");
    }
    return key;
}

// InputString returns a reference, so the no-system case needs a string that outlives the call.
const std::string kNoText;
}  // namespace

int Input::TouchCount() {
    auto* s = InputSystem::Current();
    return s ? static_cast<int>(s->Touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
    auto* s = InputSystem::Current();
    if (!s) return {};
    const auto& touches = s->Touches();
    // The index is checked before the cast to an unsigned type, where -1 would become huge. The
    // empty Touch reads as finger 0 in phase Began, so bound the index by TouchCount() instead of
    // testing the result.
    return index >= 0 && index < static_cast<int>(touches.size()) ? touches[static_cast<std::size_t>(index)] : Touch{};
}

bool Input::GetMouseButton(int button) {
    auto* s = InputSystem::Current();
    return s && s->MouseHeld(button);
}
bool Input::GetMouseButtonDown(int button) {
    auto* s = InputSystem::Current();
    return s && s->MouseDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    auto* s = InputSystem::Current();
    return s && s->MouseUp(button);
}
glm::vec2 Input::MousePosition() {
    auto* s = InputSystem::Current();
    return s ? s->MousePosition() : glm::vec2(0.0f);
}
glm::vec2 Input::MouseScrollDelta() {
    auto* s = InputSystem::Current();
    return s ? s->ScrollDelta() : glm::vec2(0.0f);
}

bool Input::GetKey(KeyCode key) {
    auto* s = InputSystem::Current();
    return s && s->KeyHeld(key);
}
bool Input::GetKeyDown(KeyCode key) {
    auto* s = InputSystem::Current();
    return s && s->KeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    auto* s = InputSystem::Current();
    return s && s->KeyUp(key);
}
bool Input::GetKey(std::string_view name) {
    auto key = Named(name);
    return key && GetKey(*key);
}
bool Input::GetKeyDown(std::string_view name) {
    auto key = Named(name);
    return key && GetKeyDown(*key);
}
bool Input::GetKeyUp(std::string_view name) {
    auto key = Named(name);
    return key && GetKeyUp(*key);
}
bool Input::AnyKeyDown() {
    auto* s = InputSystem::Current();
    return s && s->AnyKeyDown();
}

const std::string& Input::InputString() {
    auto* s = InputSystem::Current();
    return s ? s->Text() : kNoText;
}

glm::vec2 Input::ToScreenPoint(glm::vec2 windowPoint) {
    auto* s = InputSystem::Current();
    return Screen::FromWindowPoint(windowPoint, s ? s->WindowSize() : Screen::Size());
}

glm::vec2 Input::ToWindowPoint(glm::vec2 screenPoint) {
    auto* s = InputSystem::Current();
    return Screen::ToWindowPoint(screenPoint, s ? s->WindowSize() : Screen::Size());
}

void Input::InjectTouch(int fingerId, TouchPhase phase, glm::vec2 position) {
    // Checked before ForInjection, so a bad id does not install a system. Further down, a negative
    // id means "no such finger" and would be dropped without a word.
    if (fingerId < 0) {
        Report::Send(Severity::Error, "Injected touch needs a finger id of 0 or more, got " + std::to_string(fingerId));
        return;
    }
    if (auto* s = ForInjection()) s->QueueTouch(fingerId, phase, position);
}
void Input::InjectMouseMove(glm::vec2 position) {
    if (auto* s = ForInjection()) s->QueueMouseMove(position);
}
void Input::InjectMouseButton(int button, bool pressed) {
    // The event carries no position: a left press puts its touch at the current mouse position, so
    // inject the move first.
    if (auto* s = ForInjection()) s->QueueMouseButton(button, pressed);
}
void Input::InjectScroll(glm::vec2 delta) {
    if (auto* s = ForInjection()) s->QueueScroll(delta);
}
void Input::InjectKey(KeyCode key, bool pressed) {
    if (auto* s = ForInjection()) s->QueueKey(key, pressed);
}
void Input::InjectText(std::string text) {
    if (auto* s = ForInjection()) s->QueueText(std::move(text));
}

void Input::HandleSdlEvent(const SDL_Event& event) {
    // Unlike injection this never installs a system; events that come while the world has none are
    // dropped.
    if (auto* s = InputSystem::Current()) s->HandleSdlEvent(event);
}

}  // namespace Engine
