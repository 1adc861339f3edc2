#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Vornel::Temp {

// A font and the size to try it at.
class FontStruct {
public:
    std::string font{};
    int fontSize = 36;
};

// A throw-away screen for trying fonts: each NextFont shows the next one on two sample labels,
// with its name and its place in the list ("2" of "/ 3").
class FontSwitchingTesting : public Engine::Component {
public:
    FontSwitchingTesting() = default;
    ~FontSwitchingTesting() override = default;

    // Nothing without fonts.
    void NextFont();
    void SetFont(const std::string& font, int size);

    Engine::Ref<Engine::Text> topText{};
    Engine::Ref<Engine::Text> bottomText{};
    Engine::Ref<Engine::Text> fontName{};
    Engine::Ref<Engine::Text> numberText{};
    Engine::Ref<Engine::Text> totalNumberText{};
    std::vector<FontStruct> fonts{};
    int count = 0;

protected:
    void OnStarted() override;
};

}  // namespace Vornel::Temp
