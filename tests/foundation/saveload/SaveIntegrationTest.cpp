/*
 * Saves a slot holding hundreds of generated assets and scene components, restarts, and checks
 * that each object's fields come back as they were. Objects are compared through their JSON form,
 * in maps keyed by name that are taken fresh, after changes, after the restart and after a switch
 * to another slot. The order matters: the manager starts first, counters are made again after each
 * start, and only then are fields read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "SaveLoadFixture.h"
#include "TestRecords.h"
#include "engine/core/Node.h"
#include "engine/data/Assets.h"
#include "engine/data/Fields.h"
#include "foundation/variables/BoolVariable.h"
#include "foundation/variables/FloatVariable.h"
#include "foundation/variables/IntVariable.h"
#include "foundation/variables/StringVariable.h"

namespace SaveLoadTesting {
namespace {

using namespace Qev::Variables;

class SaveIntegrationTest : public SaveLoadFixture {
protected:
    // Together 310 assets and 20 counters, so a full field map holds 330 entries.
    static constexpr int kFloats = 120, kInts = 80, kBools = 50, kStrings = 50, kDishes = 10, kCounters = 20;

    static std::map<std::string, std::string> GeneratedAssets() {
        std::map<std::string, std::string> files;
        // The value is pasted into the JSON as it stands, so a string has to bring its own quotes.
        // Each index divisible by 7 (0, 7, 14 and so on) is marked constSave, which mixes
        // cross-slot and slot objects within each variable type.
        auto variable = [&](const std::string& type, const std::string& name, int i, const std::string& value) {
            files["Gen/" + name + ".json"] = R"({"type":")" + type + R"(","needSaving":true,"constSave":)" +
                                             (i % 7 == 0 ? "true" : "false") +
                                             R"(,"hasDefaultValue":true,"DefaultValue":)" + value + "}";
        };
        for (int i = 0; i < kFloats; ++i) variable("FloatVariable", "VAR_F_" + std::to_string(i), i, "1.5");
        for (int i = 0; i < kInts; ++i) variable("IntVariable", "VAR_I_" + std::to_string(i), i, "2");
        for (int i = 0; i < kBools; ++i) variable("BoolVariable", "VAR_B_" + std::to_string(i), i, "false");
        for (int i = 0; i < kStrings; ++i) variable("StringVariable", "VAR_S_" + std::to_string(i), i, "\"none\"");
        for (int i = 0; i < kDishes; ++i) files["Gen/Dish_" + std::to_string(i) + ".json"] = R"({"type":"TestDishRecord"})";
        return files;
    }

    // Changes every saved field of every kind, with values that are awkward to write as text.
    static void Play(Engine::DataAsset& asset, int i) {
        // One third and 0.1 have no exact binary form, -0.0 must keep its sign, 1e-38 is below the
        // smallest normal float, and 16777217 is rounded to 16777216 on becoming a float.
        const float awkward[] = {1.0f / 3.0f, -0.0f, 1e-38f, 3.4e38f, 16777217.0f, -2.5f, 0.1f};
        if (auto* f = dynamic_cast<FloatVariable*>(&asset)) {
            f->Value(awkward[i % 7] * static_cast<float>(i + 1));
            f->hasMaxValue = i % 2 == 0;
            f->maxValue = 1e6f + static_cast<float>(i);
        } else if (auto* n = dynamic_cast<IntVariable*>(&asset)) {
            // Even indexes stay close to the largest int, odd ones are large negatives: i = 3
            // gives -3000009.
            n->Value(i % 2 ? -i * 1000003 : 2147483647 - i);
        } else if (auto* b = dynamic_cast<BoolVariable*>(&asset)) {
            b->Value(i % 3 == 0);
            b->DeveloperDescription = "flag " + std::to_string(i);
        } else if (auto* s = dynamic_cast<StringVariable*>(&asset)) {
            // Mixes multi-byte UTF-8 with quotes, a newline, a tab and a backslash, which JSON has
            // to escape.
            s->Value("lab \xE2\x80\x94 \"" + std::to_string(i) + "\"\n\t\xF0\x9F\xA7\xAA \\");
        } else if (auto* d = dynamic_cast<TestDishRecord*>(&asset)) {
            d->liveCells = awkward[i % 7] * 1000.0f;
            d->deadCells = static_cast<float>(i) + 0.125f;
            // The next double above 0.3, which turns into 0.3 itself if too few digits are
            // written.
            d->feed = std::nextafter(0.3, 1.0);
            d->capacity = 500 + i;
            d->cellType = i % 2 ? TestCellKind::Blood : TestCellKind::Null;
            d->frozen = true;
            d->label = "dish " + std::to_string(i);
            d->growth.minValue = -1.0f / 7.0f;
            d->growth.maxValue = 7.0f;
            d->history = {i, -i, i * i};
            d->counts.Add("Stem", i);
            d->counts.Add("Blood", -i);
        }
    }

    // A counter that is not in the world is skipped, not reported, so callers compare map sizes
    // before they compare entries.
    std::map<std::string, std::string> FieldsOfAll() {
        std::map<std::string, std::string> fields;
        for (Engine::DataAsset* asset : Engine::Assets::LoadAllUnder("Gen"))
            fields[asset->GetName()] = Engine::Fields::ToJson(*asset);
        for (int i = 0; i < kCounters; ++i) {
            auto* node = world->World().Find("Counter " + std::to_string(i));
            if (node != nullptr) fields[node->GetName()] = Engine::Fields::ToJson(*node->GetComponent<TestSavedCounter>());
        }
        return fields;
    }

    // Counters are scene components, not assets, so they have to be created again after a restart.
    // needSaving is set by the initialiser passed to AddComponentWith.
    void MakeCounters() {
        for (int i = 0; i < kCounters; ++i)
            world->World().CreateNode("Counter " + std::to_string(i))->AddComponentWith<TestSavedCounter>(
                [](TestSavedCounter& c) { c.needSaving = true; });
    }
};

TEST_F(SaveIntegrationTest, SlotOfHundredsOfObjectsComesBackFieldForField) {
    UseAssetCopy(GeneratedAssets());
    Manager().OnStart();
    MakeCounters();
    const auto assets = Engine::Assets::LoadAllUnder("Gen");
    ASSERT_EQ(assets.size(), static_cast<std::size_t>(kFloats + kInts + kBools + kStrings + kDishes));
    const auto fresh = FieldsOfAll();
    for (std::size_t i = 0; i < assets.size(); ++i) Play(*assets[i], static_cast<int>(i));
    for (int i = 0; i < kCounters; ++i) {
        auto* c = world->World().Find("Counter " + std::to_string(i))->GetComponent<TestSavedCounter>();
        c->count = i * 11;
        c->note = "counted " + std::to_string(i);
    }
    const auto played = FieldsOfAll();
    ASSERT_EQ(played.size(), fresh.size());
    ASSERT_TRUE(Manager().SaveGame());

    Restart();
    Manager().OnStart();
    // The counters are created after the manager has started, so the saved values must also reach
    // objects that appear late.
    MakeCounters();
    const auto reloaded = FieldsOfAll();
    ASSERT_EQ(reloaded.size(), played.size());
    for (const auto& [name, json] : played) EXPECT_EQ(reloaded.at(name), json) << name;
    EXPECT_FALSE(Logged("Unable to"));

    // The other slot is empty: its slot objects are fresh, its cross-slot objects are as played.
    Manager().LoadGame(2);
    const auto slotTwo = FieldsOfAll();
    for (const auto& [name, json] : slotTwo) {
        // Read from the JSON text, so it relies on ToJson writing no space after the colon. With
        // one, cross-slot objects would be compared with their fresh state.
        const bool crossSlot = json.find("\"constSave\":true") != std::string::npos;
        EXPECT_EQ(json, crossSlot ? played.at(name) : fresh.at(name)) << name;
    }
}

}  // namespace
}  // namespace SaveLoadTesting
