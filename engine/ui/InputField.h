#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Graphic;
class Image;
class Text;

// A one-line text box: pressing it takes the keyboard (typed text, Backspace, Return to finish);
// pressing elsewhere finishes too. Its text shows in textComponent exactly as typed (never read as
// colour or style tags), the placeholder while empty; the blinking caret is a graphic of its own
// at the end of the text.
class InputField : public Selectable, public IPointerClickHandler {
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    // Most characters (Unicode code points) it takes; 0 for no limit.
    int characterLimit = 0;
    // Raised on each change of the text, typed or set.
    Event<const std::string&> onValueChanged;
    // Raised when editing finishes (Return, or focus lost).
    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return text_; }
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // The caret, made the first time the field is focused; null before.
    Graphic* Caret() const;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Set(const std::string& value, bool notify);
    void Refresh();
    void ShowCaret(Text& text, bool on);
    std::string Limited(const std::string& value) const;

    std::string text_;
    Ref<Image> caret_;
    bool focused_ = false;
    float caretTime_ = 0.0f;
};

}  // namespace Engine
