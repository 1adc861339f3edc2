/*
 * Edits one line of UTF-8 text while focused. OnFrame gathers the frame's keys into a copy of the
 * text and hands it to Set, which limits it, stores it, refreshes the visuals and raises the
 * change event. Clicks and selection start an edit through ActivateInputField, while deselection,
 * disabling, Enter or loss of interactability end it through DeactivateInputField. Both check
 * focused_ first, so calls that come back through the selection do nothing.
 */
#include "engine/ui/InputField.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {
// In UTF-8 every byte of a character after its first has the form 10xxxxxx.
bool IsContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

std::size_t CodePointCount(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if (!IsContinuationByte(c)) ++n;
    return n;
}

// Drops trailing bytes up to and including the lead byte, so "é" (C3 A9) goes in one step and no
// broken sequence is left.
void PopCodePoint(std::string& s) {
    while (!s.empty()) {
        const unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if (!IsContinuationByte(c)) break;
    }
}

// Phones show their keyboard for SDL text input; only asked when there is a video system.
void SetTextInput(bool on) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// Canvas units; thin, as a text caret is.
constexpr float kCaretWidth = 4.0f;

// Control characters and line breaks do not belong in a one-line field.
std::string Printable(const std::string& s) {
    std::string out;
    // Read as unsigned, bytes from 0x80 up pass the test, so multi-byte UTF-8 characters survive
    // whole.
    for (unsigned char c : s)
        if (c >= 0x20 && c != 0x7F) out.push_back(static_cast<char>(c));
    return out;
}
}  // namespace

// The limit counts code points, not bytes, and zero or less means no limit.
std::string InputField::Limited(const std::string& value) const {
    if (characterLimit <= 0 || CodePointCount(value) <= static_cast<std::size_t>(characterLimit)) return value;
    std::string out;
    std::size_t points = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(value[i]);
        // Stops at the lead byte of the first character over the limit; with a limit of 3 that is
        // the fourth, so the third keeps all its bytes.
        if (!IsContinuationByte(c) && points++ == static_cast<std::size_t>(characterLimit)) break;
        out.push_back(value[i]);
    }
    return out;
}

void InputField::SetText(const std::string& value) { Set(value, true); }
void InputField::SetTextWithoutNotify(const std::string& value) { Set(value, false); }

void InputField::Set(const std::string& value, bool notify) {
    const std::string limited = Limited(value);
    // Compared after limiting, so typing into a full field changes nothing and raises no event.
    if (limited == text_) {
        Refresh();
        return;
    }
    text_ = limited;
    Refresh();
    // Raised last, so handlers find the new text already stored and shown.
    if (notify) onValueChanged.Raise(text_);
}

Graphic* InputField::Caret() const { return caret_.Get(); }

void InputField::Refresh() {
    // The caret shows for the first half of each second: at 1.3 s the remainder 0.3 shows it, at
    // 1.7 s it is hidden.
    const bool caretOn = focused_ && std::fmod(caretTime_, 1.0f) < 0.5f;
    if (Text* t = textComponent.Get()) {
        // What the player typed is text, not markup: "<color=red>" shows as typed.
        t->richText = false;
        if (t->text != text_) t->text = text_;
        ShowCaret(*t, caretOn);
    } else if (Image* caret = caret_.Get()) {
        caret->SetEnabled(false);
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty() && !focused_);
}

void InputField::ShowCaret(Text& text, bool on) {
    Image* caret = caret_.Get();
    // The caret is made the first time it has to show. It is no raycast target, so it does not
    // catch clicks meant for the field.
    if (!caret) {
        if (!on) return;
        Node* node = text.GetNode().AddChild("Caret");
        caret = node->AddComponentWith<Image>([](Image& image) { image.raycastTarget = false; });
        caret_ = caret;
    }
    if (on) {
        // Placed from the text's bottom-left corner, at the end of its last line.
        const Rect local = text.GetRectTransform().GetRect();
        const Rect end = text.EndOfTextRect();
        RectTransform::Of(caret->GetNode())
            .Set({0, 0}, {0, 0}, {0.5f, 0}, {end.x - local.x, end.y - local.y}, {kCaretWidth, end.height});
        caret->color = text.color;
    }
    caret->SetEnabled(on);
}

void InputField::ActivateInputField() {
    if (focused_ || !IsActiveAndEnabled() || !IsInteractable()) return;
    // Set before SetSelected below, because OnSelect calls this method again and must find the
    // field already focused.
    focused_ = true;
    caretTime_ = 0.0f;
    SetTextInput(true);
    if (EventSystem* events = EventSystem::Current(); events && events->CurrentSelected() != &GetNode())
        events->SetSelected(&GetNode());
    Refresh();
}

// Ends the edit once per focus. The flag is cleared before onEndEdit is raised, so a handler that
// calls this again returns at once.
void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    SetTextInput(false);
    Refresh();
    onEndEdit.Raise(text_);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    ActivateInputField();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::OnEnabled() {
    Selectable::OnEnabled();
    Refresh();
}

void InputField::OnDisabled() {
    // The edit ends before the base class handles the disabling, so onEndEdit is raised for text
    // still being typed.
    DeactivateInputField();
    Selectable::OnDisabled();
}

void InputField::OnFrame() {
    if (!focused_) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    // Unscaled time keeps the caret blinking when the game's time scale is zero.
    caretTime_ += Time::UnscaledDeltaTime();
    std::string edited = text_;
    // Backspace acts on the old text before this frame's characters are added, so it does not
    // remove one just typed.
    if (Input::GetKeyDown(KeyCode::Backspace)) PopCodePoint(edited);
    edited += Printable(Input::InputString());
    if (edited != text_) {
        // Restarts the blink so that the caret stays visible while typing.
        caretTime_ = 0.0f;
        Set(edited, true);
    } else {
        Refresh();
    }
    // Checked after the text is stored, so characters from the same frame are part of what
    // onEndEdit reports. If this field is selected, clearing the selection ends the edit through
    // OnDeselect; otherwise it is ended directly.
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
        if (EventSystem* events = EventSystem::Current(); events && events->CurrentSelected() == &GetNode())
            events->SetSelected(nullptr);
        else
            DeactivateInputField();
    }
}

}  // namespace Engine
