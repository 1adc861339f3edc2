#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "foundation/containers/SerializableDictionaryBase.h"
#include "foundation/saveload/SaveableSingleton.h"
#include "foundation/variables/IOnVarribleUpdate.h"
#include "lab/farm/BaseCellData.h"
#include "lab/farm/BaseCellDataEnum.h"

namespace Vornel::Shared {

// The lab's frozen cells, counted by cell type under the type's name without "CELL_". A type with
// an entry is discovered, even with none of its cells left: that is how the game knows which
// types the player has found. A second store counts every cell ever frozen. A new game starts
// with stem cells discovered and none frozen. Saved with the game.
class Freezer : public Qev::SaveableSingleton<Freezer>, public Qev::Utils::IOnVarribleUpdate {
public:
    class FreezerDictionary : public SerializableDictionaryBase<std::string, int> {};
    // Cell types with their counts, in the cell folder's order.
    class FreezerCells : public SerializableDictionaryBase<Engine::Ref<Farm::BaseCellData>, int> {};

    static inline const std::string FREEZER_ANALYTICS_TOP_LEVEL_EVENT = "FREEZER";
    static inline const std::string CELLS_ADDED_DESCRIPTOR = "ADD";
    static inline const std::string CELLS_REMOVED_DESCRIPTOR = "REMOVE";

    Freezer() = default;
    ~Freezer() override = default;

    // Adding no cells still discovers the type, but only a real addition (1 or more) counts as
    // freezing and answers true; fewer than none are refused.
    bool AddToFreezer(Farm::BaseCellData* cellType, int numberOfCells);
    bool AddToFreezer(Farm::BaseCellDataEnum cellType, int numberOfCells);
    bool RemoveCells(Farm::BaseCellData* cellType, int numberOfCells);
    bool RemoveCells(Farm::BaseCellDataEnum cellType, int numberOfCells);
    // 0 for no type, -1 for a type never frozen.
    int GetNumberOfCells(const Farm::BaseCellData* cell) const;
    bool HasDiscoveredCellType(const Farm::BaseCellData* cell) const;
    bool HasDiscoveredCellType(Farm::BaseCellDataEnum cell) const;
    // Every type a stem cell can become; stem cells themselves are not asked.
    bool HasDiscoveredAllCellTypes() const;
    FreezerCells GetFreezerCells() const;
    // Empty for no cell.
    static std::string GetCellName(const Farm::BaseCellData* cell);
    // Every type undiscovered again; the lifetime counts stay.
    void ClearFreezer();

    Engine::Event<>& OnVariableChange() override { return onVariableChange_; }

    void VisitFields(Engine::FieldVisitor& v) override;

    FreezerDictionary freezerStorage{};
    FreezerDictionary lifetimeFreezerStorage{};

protected:
    void OnCreated() override;

private:
    Engine::Event<> onVariableChange_{};
};

}  // namespace Vornel::Shared
