#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lab/farm/BaseCellData.h"

namespace Vornel::Lab {

// One tile of a cell type that keeps itself up to date: whenever the type or the freezer changes
// it shows the type's picture, name and frozen count, or, for a type never frozen, its locked face.
class FreezerCellUI : public Engine::Component {
public:
    FreezerCellUI() = default;
    ~FreezerCellUI() override = default;

    // Nothing without a freezer.
    void UpdateUI();

    Engine::Ref<Engine::Image> cellImage{};
    Engine::Ref<Engine::Text> cellCountText{};
    Engine::Ref<Engine::Text> cellNameText{};
    Engine::Ref<Farm::BaseCellData> cell{};
    Engine::Ref<Engine::Node> cellUnlockedContainer{};
    Engine::Ref<Engine::Node> cellLockedContainer{};

protected:
    void OnStarted() override;
};

}  // namespace Vornel::Lab
