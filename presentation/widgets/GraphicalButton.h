#pragma once

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Qev::UI {

// A button whose caption and picture code can set, as the list picker does for each option.
class GraphicalButton : public Engine::Button {
public:
    GraphicalButton() = default;
    ~GraphicalButton() override = default;

    // None without a label.
    std::optional<std::string> Text() const;
    void Text(const std::string& value);
    // None without an image.
    Engine::Sprite* Sprite() const;
    void Sprite(Engine::Sprite* value);

    Engine::Ref<Engine::Text> textComponent{};
    Engine::Ref<Engine::Image> imageComponent{};
    Engine::Ref<Engine::Sprite> spriteToUse{};
};

}  // namespace Qev::UI
