/*
 * Reads and writes a button's caption and picture through references that may be empty, in which
 * case writes do nothing.
 */
#include "presentation/widgets/GraphicalButton.h"

namespace Qev::UI {

std::optional<std::string> GraphicalButton::Text() const {
    // A blank caption comes back as an empty string, so nullopt means only that there is no label.
    if (const Engine::Text* label = textComponent.Get()) return label->text;
    return std::nullopt;
}

void GraphicalButton::Text(const std::string& value) {
    if (Engine::Text* label = textComponent.Get()) label->text = value;
}

Engine::Sprite* GraphicalButton::Sprite() const {
    const Engine::Image* image = imageComponent.Get();
    return image ? image->GetSprite() : nullptr;
}

void GraphicalButton::Sprite(Engine::Sprite* value) {
    if (Engine::Image* image = imageComponent.Get()) image->SetSprite(value);
}

}  // namespace Qev::UI
