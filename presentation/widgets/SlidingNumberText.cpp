#include "presentation/widgets/SlidingNumberText.h"

#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "engine/core/Node.h"
#include "engine/ui/Text.h"

namespace Qev::UI {

void SlidingNumberText::OnCreated() {
    if (!numberText) numberText = GetComponent<Engine::Text>();
}

void SlidingNumberText::OnFrame() {
    GlideStep();
    if (isInt)
        SetTextInt();
    else
        SetText();
}

void SlidingNumberText::SetText() {
    // Halves go to the even neighbour; + 0 keeps a tiny negative from showing as "-0".
    const float rounded = std::nearbyint(currentNumber * 100.0f) / 100.0f + 0.0f;
    fmt::memory_buffer text;
    fmt::format_to(std::back_inserter(text), "{:.7g}", rounded);
    WriteLabel({text.data(), text.size()});
}

void SlidingNumberText::SetTextInt() {
    fmt::memory_buffer text;
    fmt::format_to(std::back_inserter(text), "{:.0f}", std::trunc(currentNumber) + 0.0f);
    WriteLabel({text.data(), text.size()});
}

void SlidingNumberText::WriteFixed3() {
    fmt::memory_buffer text;
    fmt::format_to(std::back_inserter(text), "{:.3f}", currentNumber + 0.0f);
    WriteLabel({text.data(), text.size()});
}

void SlidingNumberText::WriteLabel(std::string_view text) {
    Engine::Text* label = numberText.Get();
    if (!label || label->text == text) return;
    label->text.assign(text.data(), text.size());
}

}  // namespace Qev::UI
