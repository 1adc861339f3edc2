/*
 * Steps the glide each frame, formats the number and hands the text to WriteLabel. Derived kinds
 * replace SetText to change the format; the glide and the label handling stay here.
 */
#include "presentation/widgets/SlidingNumberText.h"

#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "foundation/util/NumberText.h"

namespace Qev::UI {

void SlidingNumberText::OnCreated() {
    if (!numberText) numberText = GetComponent<Engine::Text>();
}

void SlidingNumberText::OnFrame() {
    GlideStep();
    // isInt wins over the kind's own format: SetText is not called from here while it is set.
    if (isInt)
        SetTextInt();
    else
        SetText();
}

void SlidingNumberText::SetText() {
    Extensions::NumberText::Buffer text;
    WriteLabel(Extensions::NumberText::Rounded(currentNumber, 2, text));
}

void SlidingNumberText::SetTextInt() {
    fmt::memory_buffer text;
    // Truncation goes towards zero, so 2.9 shows "2". Adding 0.0f makes -0.4 show "0" instead of
    // "-0".
    fmt::format_to(std::back_inserter(text), "{:.0f}", std::trunc(currentNumber) + 0.0f);
    WriteLabel({text.data(), text.size()});
}

void SlidingNumberText::WriteFixed3() {
    Extensions::NumberText::Buffer text;
    WriteLabel(Extensions::NumberText::Fixed(currentNumber, 3, text));
}

void SlidingNumberText::WriteLabel(std::string_view text) {
    Engine::Text* label = numberText.Get();
    if (!label || label->text == text) return;
    label->text.assign(text.data(), text.size());
}

}  // namespace Qev::UI
