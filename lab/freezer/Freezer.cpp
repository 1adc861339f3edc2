/*
 * Keeps two stores of counts under one key, the type's display name: freezerStorage for what lies
 * in the freezer and lifetimeFreezerStorage for everything ever added. The enum overloads look the
 * type up and pass it to the pointer overloads, which check the input, change the stores and raise
 * onVariableChange_ for the listeners; adding also reports to game actions, analytics and
 * achievements. An entry's presence marks a type as discovered, so a withdrawal writes the new
 * count and leaves the entry in place even at zero.
 */
#include "lab/freezer/Freezer.h"

#include "engine/data/Assets.h"
#include "foundation/analytics/AnalyticsWrapper.h"
#include "foundation/log/ConsoleLog.h"
#include "lab/actions/GeneratedActionManager.h"
#include "base/achievements/AchievementCounter.h"
#include "base/debug/DebugTools.h"

namespace Vornel::Shared {

namespace {

using Achivements::AchivementDataAssetEnum;
using Achivements::AchivementLinkedTypeEnum;
using Achivements::AchievementCounter;
using Farm::BaseCellData;
using Farm::BaseCellDataEnum;
using Qev::ConsoleLog;
using Qev::VerboseLevel;
using Qev::Analytics::AnalyticsWrapper;

// Reads a missing key as 0, which suits adding up; GetNumberOfCells is the one that tells none
// from never, with -1.
int CountOf(const Freezer::FreezerDictionary& store, const std::string& key) {
    int count = 0;
    store.TryGetValue(key, count);
    return count;
}

}  // namespace

void Freezer::OnCreated() {
    needSaving = !DebugTools::IsDebugMode();
    // Before the save is read: a saved freezer replaces this, a new game keeps it.
    AddToFreezer(BaseCellDataEnum::CELL_Stem, 0);
    SaveableSingleton<Freezer>::OnCreated();
}

bool Freezer::AddToFreezer(BaseCellDataEnum cellType, int numberOfCells) {
    return AddToFreezer(BaseCellData::GetByEnum(cellType), numberOfCells);
}

bool Freezer::AddToFreezer(BaseCellData* cellType, int numberOfCells) {
    if (cellType == nullptr) {
        ConsoleLog::PrintWarning("Trying to add an invalid item to freezer");
        return false;
    }
    if (numberOfCells < 0) {
        ConsoleLog::PrintWarning("Trying to add " + std::to_string(numberOfCells) + " " + GetCellName(cellType) +
                                 " cells to freezer");
        return false;
    }
    // The display name is also the key in the saved stores, so a renamed type would no longer find
    // its old counts.
    const std::string key = GetCellName(cellType);
    lifetimeFreezerStorage.Item(key, CountOf(lifetimeFreezerStorage, key) + numberOfCells);
    // Has to be asked before the next line, which creates the entry and would make every type look
    // known.
    const bool discovered = !freezerStorage.ContainsKey(key);
    freezerStorage.Item(key, CountOf(freezerStorage, key) + numberOfCells);
    const bool actions = GeneratedActionManager::Exist();
    if (discovered && actions) GeneratedActionManager::instance->SendTrigger("DISCOVER_NEW_CELL", true);

    ConsoleLog::Print("Added " + std::to_string(numberOfCells) + " " + key + " to freezer. Total of type: " +
                      std::to_string(CountOf(freezerStorage, key)));
    // Raised for an addition of 0 too, since that may have made a new entry, and listeners such as
    // the freezer tiles then have to swap their locked face.
    onVariableChange_.Raise();
    const float amount = static_cast<float>(numberOfCells);
    if (actions) {
        if (GeneratedAction* freezeAction = cellType->freezeAction.Get())
            GeneratedActionManager::instance->SendTrigger(freezeAction, amount);
        GeneratedActionManager::instance->SendTrigger("FREEZE_CELL", amount);
    }
    // Nothing was frozen: the type is known now, no more.
    if (numberOfCells < 1) return false;

    AnalyticsWrapper::SendDesignEventUpdate(FREEZER_ANALYTICS_TOP_LEVEL_EVENT, CELLS_ADDED_DESCRIPTOR,
                                            cellType->GetName(), amount);
    if (actions) GeneratedActionManager::instance->SendTrigger("FREEZE_DISH", true);
    if (AchievementCounter* counter = AchievementCounter::Live()) {
        AchievementCounter& achievements = *counter;
        achievements.UnlockAchivement(AchivementDataAssetEnum::A__3_ICEICEBABY);
        achievements.IncrementAchivement(AchivementLinkedTypeEnum::ON_FREEZE_DISH, 1.0f);
        // Stem cells count by amount, so freezing 5 adds 5 here, while ON_FREEZE_DISH above goes
        // up by 1 for each call.
        if (cellType->attachedEnum == BaseCellDataEnum::CELL_Stem)
            achievements.IncrementAchivement(AchivementLinkedTypeEnum::FREEZE_STEM_CELL, amount);
    }
    return true;
}

// The REMOVE event goes out before the attempt, so a refused withdrawal is reported as well; the
// other overload sends its REMOVAL event after cells were really taken.
bool Freezer::RemoveCells(BaseCellDataEnum cellType, int numberOfCells) {
    BaseCellData* cell = BaseCellData::GetByEnum(cellType);
    if (cell != nullptr)
        AnalyticsWrapper::SendDesignEventUpdate(FREEZER_ANALYTICS_TOP_LEVEL_EVENT, CELLS_REMOVED_DESCRIPTOR,
                                                cell->GetName(), static_cast<float>(numberOfCells));
    return RemoveCells(cell, numberOfCells);
}

bool Freezer::RemoveCells(BaseCellData* cellType, int numberOfCells) {
    if (numberOfCells < 1 || cellType == nullptr) {
        ConsoleLog::PrintWarning("Can't take " + std::to_string(numberOfCells) + " " + GetCellName(cellType) +
                                 " cells out of the freezer");
        return false;
    }
    const std::string key = GetCellName(cellType);
    int count = 0;
    if (!freezerStorage.TryGetValue(key, count)) {
        ConsoleLog::PrintWarning("Has never frozen any " + key + " cells ");
        return false;
    }
    // All or nothing: asking for 5 with 3 in store takes none and answers false.
    if (count < numberOfCells) {
        ConsoleLog::PrintWarning("Doesn't have enough " + key + " cells in freezer");
        return false;
    }
    // Taking 3 of 3 keeps the entry with 0, so GetNumberOfCells gives 0 and not -1, and the type
    // stays discovered.
    freezerStorage.Item(key, count - numberOfCells);
    ConsoleLog::Print("Removed " + std::to_string(numberOfCells) + " " + key + " from freezer. Total of type: " +
                      std::to_string(count - numberOfCells));
    AnalyticsWrapper::SendDesignEventUpdate(FREEZER_ANALYTICS_TOP_LEVEL_EVENT, "REMOVAL", cellType->GetName(),
                                            static_cast<float>(numberOfCells));
    onVariableChange_.Raise();
    return true;
}

int Freezer::GetNumberOfCells(const BaseCellData* cell) const {
    if (cell == nullptr) return 0;
    int count = 0;
    return freezerStorage.TryGetValue(GetCellName(cell), count) ? count : -1;
}

bool Freezer::HasDiscoveredCellType(const BaseCellData* cell) const {
    return cell != nullptr && freezerStorage.ContainsKey(GetCellName(cell));
}

bool Freezer::HasDiscoveredCellType(BaseCellDataEnum cell) const {
    return HasDiscoveredCellType(BaseCellData::GetByEnum(cell));
}

bool Freezer::HasDiscoveredAllCellTypes() const {
    for (BaseCellDataEnum type : {BaseCellDataEnum::CELL_Blood, BaseCellDataEnum::CELL_Eye,
                                  BaseCellDataEnum::CELL_Intestines, BaseCellDataEnum::CELL_Liver,
                                  BaseCellDataEnum::CELL_Neuron, BaseCellDataEnum::CELL_Skin})
        if (!HasDiscoveredCellType(type)) return false;
    return true;
}

Freezer::FreezerCells Freezer::GetFreezerCells() const {
    FreezerCells cells;
    // Goes through the cell assets and not the store, because the store holds names alone; an
    // entry whose name matches no loaded type is left out. The ContainsKey test keeps a type from
    // being added twice.
    for (BaseCellData* cell : Engine::Assets::LoadAll<BaseCellData>(BaseCellData::DATA_LOCATION)) {
        int count = 0;
        if (freezerStorage.TryGetValue(GetCellName(cell), count) && !cells.ContainsKey(cell)) cells.Add(cell, count);
    }
    return cells;
}

std::string Freezer::GetCellName(const BaseCellData* cell) { return cell != nullptr ? cell->DisplayName() : ""; }

// Stem cells lose their entry as well, since the opening AddToFreezer of OnCreated is not repeated
// here.
void Freezer::ClearFreezer() {
    ConsoleLog::Print("Clearing freezer", VerboseLevel::INFO);
    freezerStorage.Clear();
    freezerStorage = FreezerDictionary{};
    onVariableChange_.Raise();
}

void Freezer::VisitFields(Engine::FieldVisitor& v) {
    SaveableSingleton<Freezer>::VisitFields(v);
    v("freezerStorage", freezerStorage);
    v("lifetimeFreezerStorage", lifetimeFreezerStorage);
}

}  // namespace Vornel::Shared
