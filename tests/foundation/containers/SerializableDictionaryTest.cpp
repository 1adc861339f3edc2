/*
 * Checks a dictionary that keeps its pairs in the order they were added and is saved as two
 * parallel arrays, one of keys and one of values. The arrays are filled only while a record is
 * written or read; between times the live pairs are the truth. The tests cover the in-memory
 * operations first, then writing, reading over existing pairs, broken input, copies, and value
 * types that cannot be saved.
 */
#include "foundation/containers/SerializableDictionaryBase.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Console.h"
#include "engine/data/Assets.h"
#include "engine/data/Fields.h"
#include "support/TestWorld.h"

namespace {

using Engine::Fields;

class StockDictionary : public SerializableDictionaryBase<std::string, int> {};

// An owner, as the freezer holds its stores.
class StockRecord : public Engine::Serializable {
public:
    void VisitFields(Engine::FieldVisitor& v) override {
        v("name", name);
        v("stock", stock);
    }
    std::string name;
    StockDictionary stock;
};

// Offers no fields to visit, so a dictionary holding it has nothing it can save.
struct Placement {
    int slot = 0;
};
class PlacementDictionary : public SerializableDictionaryBase<int, Placement> {};

std::vector<std::pair<std::string, int>> PairsOf(const StockDictionary& d) {
    // Copies in iteration order, so comparing two results checks the order as well as the
    // contents.
    return {d.begin(), d.end()};
}

class ConsoleCapture {
public:
    ConsoleCapture() {
        Engine::Console::SetSink([this](Engine::ConsoleEntry kind, const std::string& text) {
            if (kind == Engine::ConsoleEntry::Warning) warnings.push_back(text);
        });
    }
    // The sink holds this object's address, so it must be removed before the object goes.
    ~ConsoleCapture() { Engine::Console::SetSink({}); }
    std::vector<std::string> warnings;
};

TEST(SerializableDictionaryTest, NeverWrittenReadsAsEmpty) {
    StockDictionary d;
    // Starts at 7 so that the check below can tell a reset to zero from a value left alone.
    int value = 7;
    EXPECT_EQ(d.Count(), 0u);
    EXPECT_FALSE(d.ContainsKey("a"));
    EXPECT_FALSE(d.TryGetValue("a", value));
    EXPECT_EQ(value, 0);
    EXPECT_THROW(d.Item("a"), std::out_of_range);
    EXPECT_EQ(d.begin(), d.end());
    EXPECT_EQ(d.FirstOrDefault(), (std::pair<std::string, int>{}));
    EXPECT_FALSE(d.Remove("a"));
    d.Clear();
    EXPECT_EQ(d.Count(), 0u);
    EXPECT_FALSE(d.IsReadOnly());
}

TEST(SerializableDictionaryTest, DictionaryOperations) {
    StockDictionary d;
    d.Add("b", 2);
    d.Add({"a", 1});
    // With a value, Item sets: it adds a missing key here and replaces the value of an existing
    // one further down. Add instead refuses a key that is already there.
    d.Item("c", 3);
    EXPECT_THROW(d.Add("a", 9), std::invalid_argument);
    d.Item("a", 10);
    EXPECT_EQ(d.Item("a"), 10);
    EXPECT_EQ(d["c"], 3);
    // Pairs keep the order they were added in, also after a removal.
    EXPECT_EQ(PairsOf(d), (std::vector<std::pair<std::string, int>>{{"b", 2}, {"a", 10}, {"c", 3}}));
    // Removing a pair needs both halves to match. The key b holds 2, so asking for 5 removes
    // nothing.
    EXPECT_FALSE(d.Remove(std::pair<std::string, int>{"b", 5}));
    EXPECT_TRUE(d.Remove(std::pair<std::string, int>{"b", 2}));
    EXPECT_EQ(PairsOf(d), (std::vector<std::pair<std::string, int>>{{"a", 10}, {"c", 3}}));
    EXPECT_TRUE(d.Contains({"c", 3}));
    EXPECT_TRUE(d.ContainsValue(10));
    EXPECT_EQ(d.Keys(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(d.Values(), (std::vector<int>{10, 3}));
    EXPECT_EQ(d.FirstOrDefault([](const auto& p) { return p.second < 5; }).first, "c");
    std::vector<std::pair<std::string, int>> array(3);
    // Three places from index 1 leave exactly two for the two pairs. From index 2 only one is
    // left, so that copy is refused.
    d.CopyTo(array, 1);
    EXPECT_EQ(array[1].first, "a");
    EXPECT_EQ(array[2].first, "c");
    EXPECT_THROW(d.CopyTo(array, 2), std::invalid_argument);
    EXPECT_TRUE(d.Remove("a"));
    EXPECT_EQ(d.Item("c"), 3);
}

TEST(SerializableDictionaryTest, EmptyDictionaryIsSavedAsTwoEmptyArrays) {
    StockDictionary d;
    EXPECT_EQ(Fields::ToJson(d), R"({"_keys":[],"_values":[]})");
    d.Add("a", 1);
    // A dictionary that has been emptied must be saved just like one that was never used.
    d.Remove("a");
    EXPECT_EQ(Fields::ToJson(d), R"({"_keys":[],"_values":[]})");
}

TEST(SerializableDictionaryTest, WriteThenReadGivesBackThePairs) {
    StockRecord record;
    record.name = "freezer";
    record.stock.Add("Stem", 4);
    record.stock.Add("Blood", 0);
    record.stock.Add("Eye", -3);
    const std::string json = Fields::ToJson(record);
    EXPECT_EQ(json, R"({"name":"freezer","stock":{"_keys":["Stem","Blood","Eye"],"_values":[4,0,-3]}})");
    // The arrays carry the pairs through the write only.
    EXPECT_TRUE(record.stock._keys.empty());

    StockRecord copy;
    // This pair is missing from the text, so it must be gone after the read: reading replaces the
    // pairs and does not merge them.
    copy.stock.Add("Old", 1);
    // Overwrite answers with its errors, so an empty result means success.
    EXPECT_TRUE(Fields::Overwrite(copy, json).empty());
    EXPECT_EQ(PairsOf(copy.stock), PairsOf(record.stock));
    EXPECT_TRUE(copy.stock._keys.empty());
    EXPECT_TRUE(copy.stock._values.empty());
}

struct ReadCase {
    const char* name;
    const char* json;
    std::vector<std::pair<std::string, int>> expected;
    bool warns;
};

class DictionaryReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(DictionaryReadTest, ReadsOverTheLivePairs) {
    const ReadCase& c = GetParam();
    ConsoleCapture console;
    StockDictionary d;
    // A pair that exists beforehand separates a read that clears the dictionary from one that
    // leaves it alone.
    d.Add("live", 5);
    EXPECT_TRUE(Fields::Overwrite(d, std::string(c.json)).empty());
    EXPECT_EQ(PairsOf(d), c.expected);
    EXPECT_EQ(!console.warnings.empty(), c.warns);
}

// Both arrays must be present before the live pairs are touched. Keys a, b, a with values 1, 2, 3
// give a = 3 and b = 2: the repeated key keeps its first place but takes its last value. A key
// without a value gets 0 and a warning, while a value without a key is dropped silently.
INSTANTIATE_TEST_SUITE_P(
    Cases, DictionaryReadTest,
    ::testing::Values(
        ReadCase{"EmptyArraysClear", R"({"_keys":[],"_values":[]})", {}, false},
        ReadCase{"NoKeysLeavesItAlone", R"({})", {{"live", 5}}, false},
        ReadCase{"OnlyKeysLeavesItAlone", R"({"_keys":["a"]})", {{"live", 5}}, false},
        ReadCase{"RepeatedKeyKeepsLastValue", R"({"_keys":["a","b","a"],"_values":[1,2,3]})", {{"a", 3}, {"b", 2}},
                 false},
        ReadCase{"FewerValuesGiveDefaults", R"({"_keys":["a","b"],"_values":[1]})", {{"a", 1}, {"b", 0}}, true},
        ReadCase{"ExtraValuesIgnored", R"({"_keys":["a"],"_values":[1,2,3]})", {{"a", 1}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SerializableDictionaryTest, BrokenArrayIsAnErrorAndLeavesThePairs) {
    StockDictionary d;
    d.Add("live", 5);
    // The keys are readable and only the value is not, so the live pairs may be replaced only once
    // both arrays have been read.
    EXPECT_FALSE(Fields::Overwrite(d, std::string(R"({"_keys":["a"],"_values":["x"]})")).empty());
    EXPECT_EQ(PairsOf(d), (std::vector<std::pair<std::string, int>>{{"live", 5}}));
    EXPECT_FALSE(Fields::Overwrite(d, std::string(R"({"_keys":7,"_values":[1]})")).empty());
    EXPECT_EQ(d.Count(), 1u);
}

TEST(SerializableDictionaryTest, CopiesKeepTheirPairs) {
    StockDictionary d;
    d.Add("a", 1);
    StockDictionary copy = d;
    // Adding to the copy must leave the original at one pair, so the two share no storage.
    copy.Add("b", 2);
    EXPECT_EQ(d.Count(), 1u);
    EXPECT_EQ(copy.Count(), 2u);
    // A copy's arrays are none too: reading a record without them leaves the pairs.
    EXPECT_TRUE(Fields::Overwrite(copy, std::string("{}")).empty());
    EXPECT_EQ(copy.Count(), 2u);
}

TEST(SerializableDictionaryTest, UnsavedValueTypeLivesInMemoryOnly) {
    PlacementDictionary d;
    d.Add(1, Placement{3});
    // Neither array is written for such a type, unlike the two empty arrays of a dictionary that
    // can be saved.
    EXPECT_EQ(Fields::ToJson(d), "{}");
    EXPECT_EQ(d.Item(1).slot, 3);
}

class CountedAsset : public Engine::DataAsset {};

TEST(SerializableDictionaryTest, AssetKeysAreKeptByIdentity) {
    Testing::TestWorld world;
    auto* a = Engine::Assets::Create<CountedAsset>("A");
    auto* b = Engine::Assets::Create<CountedAsset>("B");
    SerializableDictionaryBase<Engine::Ref<CountedAsset>, float> totals;
    totals.Add(a, 1.5f);
    // Item adds the missing key here, so a running total needs no separate Add.
    totals.Item(b, 2.0f);
    // The old total is read and written back under the same key: 1.5 + 1.0 = 2.5. The count of two
    // below shows that no second entry was made.
    totals.Item(a, totals.Item(a) + 1.0f);
    EXPECT_FLOAT_EQ(totals.Item(a), 2.5f);
    EXPECT_FLOAT_EQ(totals.Item(b), 2.0f);
    EXPECT_EQ(totals.Count(), 2u);
}

}  // namespace
