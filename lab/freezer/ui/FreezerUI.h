#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameui/menus/PopUpMenuEditorController.h"
#include "lab/farm/BaseCellData.h"
#include "presentation/widgets/SlidingNumberText.h"

namespace Vornel::Lab {

// The freezer menu's rows, one per cell type, filled each time the menu opens: a type the player
// has ever frozen shows its picture, its name in capitals and its count gliding up from 0 (also
// when none is left); a type never frozen shows the mystery picture and "???".
class FreezerUI : public Engine::Component {
public:
    class FreezerEntry {
    public:
        Engine::Ref<Farm::BaseCellData> cellType{};
        Engine::Ref<Engine::Node> baseEntryTransform{};
        Engine::Ref<Engine::Image> cellImage{};
        Engine::Ref<Engine::Text> cellNameText{};
        Engine::Ref<Qev::UI::SlidingNumberText> cellCountText{};
    };

    FreezerUI() = default;
    ~FreezerUI() override = default;

    void FreezerOpen();
    // Nothing without a freezer.
    void UpdateFreezerEntries();

    std::vector<FreezerEntry> freezerEntries{};
    Engine::Ref<Farm::BaseCellData> mysteryCellType{};
    Engine::Ref<UI::PopUpMenuEditorController> popupMenu{};

protected:
    void OnCreated() override;
};

}  // namespace Vornel::Lab
