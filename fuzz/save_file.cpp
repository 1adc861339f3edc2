// Arbitrary bytes as a save file: every input either loads or is refused with a reason; whatever
// loads must write back and read again to the same fields.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Console.h"
#include "engine/data/Fields.h"
#include "foundation/containers/SerializableDictionaryBase.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/saveload/SaveToDisk.h"
#include "foundation/saveload/SaveableDataAsset.h"
#include "foundation/variables/FloatVariable.h"
#include "foundation/variables/IntVariable.h"
#include "foundation/variables/RangedFloat.h"
#include "foundation/variables/StringVariable.h"

namespace {

using Qev::SaveLoad::LoadResult;
using Qev::SaveLoad::SaveToDisk;

// The numbers are not consecutive, so an input can hold a value that no enumerator names, such as
// 3.
enum class FuzzCellKind : int { Blood = 0, Stem = 7, Unknown = 8 };

// Shaped like a culture dish's record.
class FuzzDish : public Qev::SaveLoad::SaveableDataAsset {
public:
    class Store : public SerializableDictionaryBase<std::string, int> {};

    // The base fields come first, then plain numbers, an enum, a bool, text, a nested record,
    // lists and dictionaries. A new member has to be listed here to take part in the load and the
    // round trip.
    void VisitFields(Engine::FieldVisitor& v) override {
        SaveableDataAsset::VisitFields(v);
        v("liveCells", liveCells);
        v("feed", feed);
        v("capacity", capacity);
        v("day", day);
        v("cellType", cellType);
        v("frozen", frozen);
        v("label", label);
        v("growth", growth);
        v("stages", stages);
        v("history", history);
        v("store", store);
        v("slots", slots);
    }
    float liveCells = 10.0f;
    double feed = 0.5;
    int capacity = 100;
    std::int64_t day = 0;
    FuzzCellKind cellType = FuzzCellKind::Stem;
    bool frozen = false;
    std::string label = "dish";
    Qev::Variables::RangedFloat growth{0.0f, 1.0f};
    std::vector<Qev::Variables::RangedFloat> stages;
    std::vector<std::vector<float>> history;
    Store store;
    SerializableDictionaryBase<int, Qev::Variables::RangedFloat> slots;
};

// What loaded must survive its own write.
template <class T>
void CheckRoundTrip(T& loaded, bool enciphered) {
    // Written in the same form it was read in, since the reader is told which form to expect and
    // the second read below uses the same flag.
    const std::string file = SaveToDisk::ToFileText(loaded, enciphered);
    T again;
    // Any result but Loaded stops the run here, not just Failed: text this program wrote itself
    // has to be readable.
    if (SaveToDisk::ReadFileText(again, file, enciphered).result != LoadResult::Loaded) __builtin_trap();
    // Comparing the JSON text covers nested lists and dictionaries without needing an equality
    // operator on each type.
    if (Engine::Fields::ToJson(again) != Engine::Fields::ToJson(loaded)) __builtin_trap();
}

template <class T>
void ReadAs(std::string_view bytes, bool enciphered) {
    T record;
    const auto report = SaveToDisk::ReadFileText(record, bytes, enciphered);
    // A refusal is a normal outcome for arbitrary bytes, but it must carry an error text.
    if (report.result == LoadResult::Failed && report.error.empty()) __builtin_trap();
    if (report.result == LoadResult::Loaded) CheckRoundTrip(record, enciphered);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The initialiser of a static local runs once, on the first call, so logging is silenced
    // before any input is read.
    static const bool quiet = [] {
        // No log files, no console noise: a warning per input would drown the run.
        Engine::Console::SetSink([](Engine::ConsoleEntry, const std::string&) {});
        Qev::ConsoleLog::BuildVerboseLevel = Qev::VerboseLevel::OFF;
        return true;
    }();
    (void)quiet;
    // A view with an explicit length, so zero bytes inside the input do not end it early.
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Each input is read in both forms as four record types, eight reads in all, each into a fresh
    // record.
    for (bool enciphered : {true, false}) {
        ReadAs<Qev::Variables::IntVariable>(bytes, enciphered);
        ReadAs<Qev::Variables::FloatVariable>(bytes, enciphered);
        ReadAs<Qev::Variables::StringVariable>(bytes, enciphered);
        ReadAs<FuzzDish>(bytes, enciphered);
    }
    return 0;
}
