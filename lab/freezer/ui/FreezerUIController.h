#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "lab/actions/GeneratedAction.h"
#include "lab/farm/BaseCellData.h"
#include "lab/freezer/Freezer.h"
#include "presentation/widgets/SlidingNumberText.h"

namespace Vornel::UI {

// A list of cell types that refreshes whenever cells are frozen: each type in the freezer shows
// its picture and slides to its count, any other the stand-by picture and 0.
class FreezerUIController : public Engine::Component {
public:
    class FreezerCellEntry {
    public:
        Engine::Ref<Qev::UI::SlidingNumberText> text{};
        Engine::Ref<Engine::Image> cellTypeImage{};
        Engine::Ref<Farm::BaseCellData> cellType{};
    };

    FreezerUIController() = default;
    ~FreezerUIController() override = default;

    void RefreshUI();

    Engine::Ref<GeneratedAction> cellsAddedToFreezer{};
    std::vector<FreezerCellEntry> cellEntries{};
    Engine::Ref<Farm::BaseCellData> unknownCellType{};
    Engine::Ref<Shared::Freezer> freezer{};

protected:
    void OnStarted() override;
    // The action outlives the screen: its listener goes with it.
    void OnDestroyed() override;

private:
    GeneratedAction::PlainListener Listener();
};

}  // namespace Vornel::UI
