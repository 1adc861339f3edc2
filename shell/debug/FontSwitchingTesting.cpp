/*
 * Steps through a list of fonts in a ring, one for each NextFont call, beginning on start.
 */
#include "shell/debug/FontSwitchingTesting.h"

namespace Vornel::Temp {

void FontSwitchingTesting::OnStarted() {
    if (totalNumberText) totalNumberText->SetText("/ " + std::to_string(fonts.size()));
    NextFont();
}

void FontSwitchingTesting::NextFont() {
    if (fonts.empty()) return;
    // count is a public field, so a value outside the list is brought back to the first font
    // before it is used as an index.
    if (count < 0 || count >= static_cast<int>(fonts.size())) count = 0;
    const FontStruct& entry = fonts[static_cast<std::size_t>(count)];
    SetFont(entry.font, entry.fontSize);
    // Raised before it is shown, so the number counts from 1: with three fonts, index 2 shows "3"
    // and then wraps to 0.
    ++count;
    if (numberText) numberText->SetText(std::to_string(count));
    if (count >= static_cast<int>(fonts.size())) count = 0;
}

void FontSwitchingTesting::SetFont(const std::string& font, int size) {
    for (Engine::Text* label : {topText.Get(), bottomText.Get()}) {
        if (label == nullptr) continue;
        label->font = font;
        label->fontSize = size;
    }
    if (fontName) fontName->SetText(font);
}

}  // namespace Vornel::Temp
