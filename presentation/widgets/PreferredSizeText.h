#pragma once

#include "engine/core/Object.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Qev::UI {

// A label whose rectangle grows and shrinks in height with its text, keeping its width: long
// descriptions in scroll views.
class PreferredSizeText : public Engine::Text, public Engine::ILayoutSelfController {
public:
    PreferredSizeText() = default;
    ~PreferredSizeText() override = default;

    void SetLayoutHorizontal() override {}
    // After the label has been measured: the rectangle takes the label's preferred height.
    void SetLayoutVertical() override;

    Engine::Ref<Engine::RectTransform> rect{};
};

}  // namespace Qev::UI
