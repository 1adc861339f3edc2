#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/SlidingNumberText.h"

namespace Vornel::UI {

// One entry of the cell-type picker: the type's picture, its name and a count that slides up from
// 0 each time the entry is filled.
class CellTypeUI : public Engine::Component {
public:
    CellTypeUI() = default;
    ~CellTypeUI() override = default;

    Engine::Button* CellTypeButton() const { return cellTypeButton.Get(); }

    void SetInformation(const std::string& cellName, Engine::Sprite* cellSprite, int cellCount);
    void SetHidden();

    void OnCreated() override;

    Engine::Ref<Engine::Image> cellTypeImage{};
    Engine::Ref<Engine::Button> cellTypeButton{};
    Engine::Ref<Engine::Text> cellNameText{};
    // Optional.
    Engine::Ref<Qev::UI::SlidingNumberText> cellCountText{};
    Engine::Ref<Engine::CanvasGroup> canvasGroup{};
};

}  // namespace Vornel::UI
