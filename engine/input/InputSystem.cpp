/*
 * Collects input events in a queue and turns them, once a frame, into the state that reads return.
 * SDL events and injected ones are queued as Raw entries; Update clears the one-frame flags, then
 * applies the queue in order. An event that would hide an earlier change of the same frame, such
 * as a release right after its press, stays queued for the next frame along with the later ones of
 * its channel. Fingers and the mouse feed each other: the first finger works button 0, and a left
 * press makes a touch. The frame hook and each read call Update, so whichever comes first in a
 * frame does the work.
 */
#include "engine/input/InputSystem.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"

namespace Engine {

namespace {
// Goes by scancode, the place of the key on the keyboard, not by the character it types. The
// ranges are mapped by offset, so A to Z, Alpha1 to Alpha9, Keypad1 to Keypad9 and F1 to F12 must
// stay consecutive in KeyCode: SDL's C is 2 past its A and becomes KeyCode::A + 2. Keys without a
// counterpart give nullopt and are ignored.
std::optional<KeyCode> FromSdl(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (code - SDL_SCANCODE_A));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (code - SDL_SCANCODE_KP_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (code - SDL_SCANCODE_F1));
    // SDL places 0 after 9 in both digit rows, so the zeros can't join the ranges above and are
    // mapped singly.
    switch (code) {
        case SDL_SCANCODE_0: return KeyCode::Alpha0;
        case SDL_SCANCODE_KP_0: return KeyCode::Keypad0;
        case SDL_SCANCODE_KP_PERIOD: return KeyCode::KeypadPeriod;
        case SDL_SCANCODE_KP_DIVIDE: return KeyCode::KeypadDivide;
        case SDL_SCANCODE_KP_MULTIPLY: return KeyCode::KeypadMultiply;
        case SDL_SCANCODE_KP_MINUS: return KeyCode::KeypadMinus;
        case SDL_SCANCODE_KP_PLUS: return KeyCode::KeypadPlus;
        case SDL_SCANCODE_KP_ENTER: return KeyCode::KeypadEnter;
        case SDL_SCANCODE_SPACE: return KeyCode::Space;
        case SDL_SCANCODE_RETURN: return KeyCode::Return;
        case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
        case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
        case SDL_SCANCODE_TAB: return KeyCode::Tab;
        case SDL_SCANCODE_DELETE: return KeyCode::Delete;
        case SDL_SCANCODE_INSERT: return KeyCode::Insert;
        case SDL_SCANCODE_HOME: return KeyCode::Home;
        case SDL_SCANCODE_END: return KeyCode::End;
        case SDL_SCANCODE_PAGEUP: return KeyCode::PageUp;
        case SDL_SCANCODE_PAGEDOWN: return KeyCode::PageDown;
        case SDL_SCANCODE_UP: return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
        case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
        case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
        case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
        case SDL_SCANCODE_MINUS: return KeyCode::Minus;
        case SDL_SCANCODE_EQUALS: return KeyCode::Equals;
        case SDL_SCANCODE_LEFTBRACKET: return KeyCode::LeftBracket;
        case SDL_SCANCODE_RIGHTBRACKET: return KeyCode::RightBracket;
        case SDL_SCANCODE_BACKSLASH: return KeyCode::Backslash;
        case SDL_SCANCODE_SEMICOLON: return KeyCode::Semicolon;
        case SDL_SCANCODE_APOSTROPHE: return KeyCode::Quote;
        case SDL_SCANCODE_GRAVE: return KeyCode::BackQuote;
        case SDL_SCANCODE_COMMA: return KeyCode::Comma;
        case SDL_SCANCODE_PERIOD: return KeyCode::Period;
        case SDL_SCANCODE_SLASH: return KeyCode::Slash;
        default: return std::nullopt;
    }
}

// SDL numbers mouse buttons from 1 (left, middle, right, x1, x2); ours are left 0, right 1, middle 2.
int FromSdlButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        case SDL_BUTTON_X1: return 3;
        case SDL_BUTTON_X2: return 4;
        default: return -1;
    }
}

glm::ivec2 SizeOfWindow(Uint32 windowId) {
    // An event may come without a window id; then the focused window stands in, first by keyboard,
    // then by mouse. With no window at all the size is {0, 0}, which callers read as unknown.
    SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : SDL_GetKeyboardFocus();
    if (!window) window = SDL_GetMouseFocus();
    if (!window) return {0, 0};
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return {w, h};
}

bool IsDone(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }
}  // namespace

InputSystem& InputSystem::Install(World& world) {
    // Asking twice gives the same system, so its queue and held keys are not lost.
    if (auto* existing = world.GetSystem<InputSystem>()) return *existing;
    return *world.AddSystem(std::make_unique<InputSystem>());
}

InputSystem* InputSystem::Current() {
    World* world = World::TryCurrent();
    return world ? world->GetSystem<InputSystem>() : nullptr;
}

void InputSystem::BeforeFrame(World& world) {
    (void)world;
    // Runs the update at the frame's start even if nobody reads input, so presses don't pile up in
    // the queue.
    Update();
}

glm::ivec2 InputSystem::WindowSize() const {
    // Until an event has told the window's size, the output size stands in.
    return windowSize_.x > 0 && windowSize_.y > 0 ? windowSize_ : Screen::Size();
}

// ---------------------------------------------------------------- queueing

void InputSystem::QueueTouch(int fingerId, TouchPhase phase, glm::vec2 position) {
    // Nothing is applied here. The phase only picks the kind of event; the phase a reader sees is
    // worked out later by ApplyTouch.
    Raw raw;
    raw.id = fingerId;
    raw.position = position;
    switch (phase) {
        case TouchPhase::Began: raw.kind = RawKind::TouchDown; break;
        case TouchPhase::Moved: raw.kind = RawKind::TouchMove; break;
        // A finger held still is simply one that does not move.
        case TouchPhase::Stationary: return;
        case TouchPhase::Ended: raw.kind = RawKind::TouchUp; break;
        case TouchPhase::Canceled: raw.kind = RawKind::TouchCancel; break;
    }
    queue_.push_back(std::move(raw));
}

void InputSystem::QueueMouseMove(glm::vec2 position) {
    Raw raw;
    raw.kind = RawKind::MouseMove;
    raw.position = position;
    queue_.push_back(std::move(raw));
}

void InputSystem::QueueMouseButton(int button, bool pressed) {
    // Apply indexes mouse_ with this id unchecked, so the range has to be kept here.
    if (button < 0 || button >= kMouseButtons) return;
    Raw raw;
    raw.kind = pressed ? RawKind::MouseDown : RawKind::MouseUp;
    raw.id = button;
    queue_.push_back(std::move(raw));
}

void InputSystem::QueueScroll(glm::vec2 delta) {
    Raw raw;
    raw.kind = RawKind::Scroll;
    raw.position = delta;
    queue_.push_back(std::move(raw));
}

void InputSystem::QueueKey(KeyCode key, bool pressed) {
    // As with the buttons, this check is what lets Apply index keys_ directly.
    if (key == KeyCode::None || key >= KeyCode::Count) return;
    Raw raw;
    raw.kind = pressed ? RawKind::KeyDown : RawKind::KeyUp;
    raw.id = static_cast<int>(key);
    queue_.push_back(std::move(raw));
}

void InputSystem::QueueText(std::string text) {
    if (text.empty()) return;
    Raw raw;
    raw.kind = RawKind::Text;
    raw.text = std::move(text);
    queue_.push_back(std::move(raw));
}

void InputSystem::HandleSdlEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // Touch screens also send mouse events; the fingers already speak for themselves.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            // With no window found, the last known size stays.
            if (const glm::ivec2 size = SizeOfWindow(event.motion.windowID); size.x > 0) windowSize_ = size;
            QueueMouseMove({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            const int button = FromSdlButton(event.button.button);
            if (button < 0) return;
            // The move goes first, because a left press starts its touch at the current mouse
            // position; in the other order the touch would land where the mouse was before.
            QueueMouseMove({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            QueueMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
            return;
        }
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
            {
                // A flipped wheel reports its turns with the sign reversed; multiplying by -1
                // gives the same direction on every setup.
                const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                QueueScroll({event.wheel.preciseX * flip, event.wheel.preciseY * flip});
            }
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL can also make touches out of mouse events. The mouse makes its own touch in
            // Apply, so these would count twice.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
            const glm::ivec2 size = SizeOfWindow(event.tfinger.windowID);
            if (size.x > 0) windowSize_ = size;
            // Read after the size is stored, so the fraction is scaled by the newest size: x 0.5
            // in a window 1280 wide gives 640.
            const glm::vec2 w = WindowSize();
            Raw raw;
            raw.kind = event.type == SDL_FINGERDOWN ? RawKind::TouchDown
                       : event.type == SDL_FINGERUP ? RawKind::TouchUp
                                                     : RawKind::TouchMove;
            // SDL gives fingers as fractions of the window.
            raw.position = {event.tfinger.x * w.x, event.tfinger.y * w.y};
            raw.sdlFinger = true;
            // Only SDL's id is stored. Which of our ids it gets depends on the touches present
            // when the event is applied.
            raw.sdlId = static_cast<std::int64_t>(event.tfinger.fingerId);
            queue_.push_back(std::move(raw));
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is not a new press. Repeated characters still arrive through
            // SDL_TEXTINPUT.
            if (event.key.repeat) return;
            if (auto key = FromSdl(event.key.keysym.scancode)) QueueKey(*key, event.type == SDL_KEYDOWN);
            return;
        }
        case SDL_TEXTINPUT:
            QueueText(event.text.text);
            return;
        case SDL_WINDOWEVENT:
            // Both of these events carry the new width in data1 and the new height in data2.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED)
                windowSize_ = {event.window.data1, event.window.data2};
            else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Keys and buttons let go while another window had focus would stay held for ever.
                for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k)
                    if (keys_[static_cast<std::size_t>(k)].held) QueueKey(static_cast<KeyCode>(k), false);
                // The releases go through the queue like real ones, so game code sees each as up
                // for a frame.
                for (int b = 0; b < kMouseButtons; ++b)
                    if (mouse_[static_cast<std::size_t>(b)].held) QueueMouseButton(b, false);
            }
            return;
        default:
            return;
    }
}

// ---------------------------------------------------------------- the frame's state

std::pair<int, int> InputSystem::Channel(const Raw& raw) {
    // Names the finger, button or key whose events must stay in order: the first number is the
    // sort of input, the second its id. SDL fingers are kept apart from injected ones because
    // their ids are from another numbering.
    switch (raw.kind) {
        case RawKind::TouchDown:
        case RawKind::TouchMove:
        case RawKind::TouchUp:
        case RawKind::TouchCancel:
            // The mask cuts SDL's 64-bit id to 31 bits so that it fits an int without turning
            // negative. Two fingers that agreed in those bits would merely wait for each other.
            return raw.sdlFinger ? std::pair{1, static_cast<int>(raw.sdlId & 0x7fffffff)} : std::pair{0, raw.id};
        case RawKind::MouseDown:
        case RawKind::MouseUp: return {2, raw.id};
        case RawKind::KeyDown:
        case RawKind::KeyUp: return {3, raw.id};
        // Mouse moves, scrolling and text can share one channel, since Apply takes them at once
        // and never makes them wait.
        default: return {4, 0};
    }
}

void InputSystem::Update() {
    const std::uint64_t frame = Time::FrameCount();
    // A second call in the same frame must do nothing, or it would wipe the down and up flags
    // before everyone has read them. updated_ is needed for the first call, when frame_ does not
    // yet hold a frame that was handled.
    if (updated_ && frame == frame_) return;
    updated_ = true;
    frame_ = frame;

    // Finished touches were visible for one frame and go now, before the others are reset to
    // Stationary, which would bring them back to life.
    std::erase_if(touches_, [](const Touch& t) { return IsDone(t.phase); });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
        t.duration += Time::UnscaledDeltaTime();
    }
    // down and up last a single frame; held stays until a release is applied.
    for (Button& b : mouse_) b.down = b.up = false;
    for (Button& b : keys_) b.down = b.up = false;
    scroll_ = glm::vec2(0.0f);
    text_.clear();
    anyKeyDown_ = false;

    // An event that must wait holds back the later ones of its finger, button or key, so their
    // order is kept.
    pending_.swap(queue_);
    // The walk goes over pending_, so events that must wait can be pushed to queue_ without
    // disturbing it. They go in before any new event arrives and so stay first in line next frame.
    queue_.clear();
    held_.clear();
    for (Raw& raw : pending_) {
        const auto channel = Channel(raw);
        // Take down, up, down of one key in one frame. The first down is applied, the up has to
        // wait, and the second down waits because its channel is held. The next frame shows the
        // up, the one after that the second down.
        const bool waiting = std::find(held_.begin(), held_.end(), channel) != held_.end();
        if (waiting || !Apply(raw)) {
            if (!waiting) held_.push_back(channel);
            queue_.push_back(std::move(raw));
        }
    }
    pending_.clear();
}

Touch* InputSystem::FindTouch(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

int InputSystem::FreeFingerId() const {
    for (int id = 0;; ++id) {
        // Touches that ended this frame still count, so a new finger does not take the id of one
        // whose Ended is still being read.
        const bool used = std::any_of(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == id; });
        if (!used) return id;
    }
}

int InputSystem::ResolveFinger(const Raw& raw) {
    if (!raw.sdlFinger) return raw.id;
    // The pair made at landing keeps the id the same until the finger lifts, when ApplyTouch
    // removes it.
    for (auto& [sdl, ours] : sdlFingers_)
        if (sdl == raw.sdlId) return ours;
    // A move or lift of a finger that never landed here, for example one already down when the
    // system was installed, gets no id and is dropped.
    if (raw.kind != RawKind::TouchDown) return -1;
    const int id = FreeFingerId();
    sdlFingers_.emplace_back(raw.sdlId, id);
    return id;
}

// Returns true when the event is used up, even if it changed nothing, and false when it must wait.
// Because of the waiting, down and up are never both set in one frame. A press while held or a
// release while not held is used up without effect.
bool InputSystem::ApplyButton(Button& b, bool pressed) {
    if (pressed) {
        if (b.held) return true;
        if (b.up) return false;  // released this frame: pressed again next frame
        b.held = b.down = true;
        return true;
    }
    if (!b.held) return true;
    if (b.down) return false;  // pressed this frame: released next frame
    b.held = false;
    b.up = true;
    return true;
}

// Follows the same rule as ApplyButton: true means used up, false means try again next frame.
bool InputSystem::ApplyTouch(RawKind kind, int id, glm::vec2 position, bool fromMouse) {
    Touch* t = FindTouch(id);
    if (kind == RawKind::TouchDown) {
        if (t && IsDone(t->phase)) return false;  // the same finger lifted this frame
        // Landing again without a lift in between counts as a move, so no finger id is in the list
        // twice.
        if (t) return ApplyTouch(RawKind::TouchMove, id, position, fromMouse);
        Touch touch;
        touch.fingerId = id;
        touch.position = touch.startPosition = position;
        touch.phase = TouchPhase::Began;
        touch.fromMouse = fromMouse;
        touches_.push_back(touch);
        // The first finger down also works the mouse, as phones do.
        if (!fromMouse && !primaryFinger_ && !mouse_[0].held && !mouse_[0].up) {
            // Button 0 is neither held nor just released here, so the press below can't be told to
            // wait. The role is given only at landing: when this finger lifts, another one already
            // down does not take over.
            primaryFinger_ = id;
            mousePosition_ = position;
            ApplyButton(mouse_[0], true);
        }
        return true;
    }
    if (!t || IsDone(t->phase)) return true;  // nothing to move or lift
    if (kind == RawKind::TouchMove) {
        // Several moves in one frame add up: from x 10 to 14 to 20 gives 4 + 6 = 10, the whole way
        // since the last frame.
        t->deltaPosition += position - t->position;
        t->position = position;
        // A finger that lands and moves in the same frame stays Began, or readers would never see
        // it land.
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
        if (primaryFinger_ == id) mousePosition_ = position;
        return true;
    }
    // A touch that landed this frame lifts in the next, so its Began is seen.
    if (t->phase == TouchPhase::Began) return false;
    // The lift has its own position, so the last bit of movement is counted as well.
    t->deltaPosition += position - t->position;
    t->position = position;
    t->phase = kind == RawKind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
    if (primaryFinger_ == id) {
        mousePosition_ = position;
        // The press this finger gave the button is from an earlier frame, since a touch still in
        // Began has already returned above.
        ApplyButton(mouse_[0], false);
        primaryFinger_.reset();
    }
    // SDL may use its id again for a later finger, which must then get a fresh one from us.
    std::erase_if(sdlFingers_, [&](const auto& entry) { return entry.second == id; });
    return true;
}

// Carries out one event on the state; false sends it back to the queue. Ids of buttons and keys
// were checked when they were queued.
bool InputSystem::Apply(const Raw& raw) {
    switch (raw.kind) {
        case RawKind::TouchDown:
        case RawKind::TouchMove:
        case RawKind::TouchUp:
        case RawKind::TouchCancel: {
            // An SDL finger gets its id here, once the earlier touches of the frame are in place.
            const int id = ResolveFinger(raw);
            if (id < 0) return true;
            return ApplyTouch(raw.kind, id, raw.position, false);
        }
        case RawKind::MouseMove:
            mousePosition_ = raw.position;
            // While the left button holds a touch, the mouse drags it along.
            if (mouseTouch_) ApplyTouch(RawKind::TouchMove, *mouseTouch_, raw.position, true);
            return true;
        case RawKind::MouseDown: {
            Button& b = mouse_[static_cast<std::size_t>(raw.id)];
            // ApplyButton also returns true for a button already held, and going on from there
            // would start a second touch for the same press.
            if (b.held) return true;
            if (!ApplyButton(b, true)) return false;
            // A finger already working the mouse is in the touch list, so the press adds no second
            // touch beside it.
            if (raw.id == 0 && !primaryFinger_) {
                mouseTouch_ = FreeFingerId();
                ApplyTouch(RawKind::TouchDown, *mouseTouch_, mousePosition_, true);
            }
            return true;
        }
        case RawKind::MouseUp: {
            Button& b = mouse_[static_cast<std::size_t>(raw.id)];
            // When the release has to wait, the touch must stay down too, so both end in the same
            // frame.
            if (!ApplyButton(b, false)) return false;
            if (raw.id == 0 && mouseTouch_) {
                // Button and touch went down together, so once the button may rise the touch is
                // past Began and this lift is taken at once. The id is cleared afterwards, because
                // the call still needs it.
                ApplyTouch(RawKind::TouchUp, *mouseTouch_, mousePosition_, true);
                mouseTouch_.reset();
            }
            return true;
        }
        case RawKind::Scroll:
            // Turns add up over the frame: events of 1, 1 and 0.5 read as 2.5.
            scroll_ += raw.position;
            return true;
        case RawKind::KeyDown: {
            Button& k = keys_[static_cast<std::size_t>(raw.id)];
            // Noted before ApplyButton changes it, so that pressing a key already held does not
            // count as a new press.
            const bool wasHeld = k.held;
            if (!ApplyButton(k, true)) return false;
            if (!wasHeld) anyKeyDown_ = true;
            return true;
        }
        case RawKind::KeyUp:
            return ApplyButton(keys_[static_cast<std::size_t>(raw.id)], false);
        case RawKind::Text:
            text_ += raw.text;
            return true;
    }
    return true;
}

// ---------------------------------------------------------------- reads

namespace {
template <class Array>
const typename Array::value_type* At(const Array& a, int index) {
    // An index out of range gives null, which the reads below turn into "not pressed".
    return index >= 0 && index < static_cast<int>(a.size()) ? &a[static_cast<std::size_t>(index)] : nullptr;
}
}  // namespace

// Reads update first, which is why they are not const. The reference stays, but what it shows
// changes with the next frame's update; copy a Touch to keep it. Adding at the end and erasing in
// place keep the landing order.
const std::vector<Touch>& InputSystem::Touches() {
    Update();
    return touches_;
}
bool InputSystem::MouseHeld(int button) {
    Update();
    auto* b = At(mouse_, button);
    return b && b->held;
}
bool InputSystem::MouseDown(int button) {
    Update();
    auto* b = At(mouse_, button);
    return b && b->down;
}
bool InputSystem::MouseUp(int button) {
    Update();
    auto* b = At(mouse_, button);
    return b && b->up;
}
glm::vec2 InputSystem::MousePosition() {
    Update();
    // Stays where it was last set, also after the finger that moved it has lifted.
    return mousePosition_;
}
glm::vec2 InputSystem::ScrollDelta() {
    Update();
    return scroll_;
}
bool InputSystem::KeyHeld(KeyCode key) {
    Update();
    auto* k = At(keys_, static_cast<int>(key));
    return k && k->held;
}
bool InputSystem::KeyDown(KeyCode key) {
    Update();
    auto* k = At(keys_, static_cast<int>(key));
    return k && k->down;
}
bool InputSystem::KeyUp(KeyCode key) {
    Update();
    auto* k = At(keys_, static_cast<int>(key));
    return k && k->up;
}
bool InputSystem::AnyKeyDown() {
    Update();
    return anyKeyDown_;
}
// The same string is cleared and refilled each frame, so copy it to keep the text longer.
const std::string& InputSystem::Text() {
    Update();
    return text_;
}

}  // namespace Engine
