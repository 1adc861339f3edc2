/*
 * Checks a manager that links shared variables to each other: gains feed a total, one variable
 * caps another, and core values are clamped, saved, reset and looked up by key. Most tests call
 * MakeManager first, because the links exist only after its set-up, then change a value through
 * the manager or directly on a variable and read the linked one. MakeDebugTools has to come before
 * MakeManager, since the save flags are decided while the manager starts. Logged messages build up
 * during a test, so expected counts include earlier calls unless the console is cleared.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "LabVariablesFixture.h"
#include "engine/core/Application.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "foundation/saveload/SaveToDisk.h"

namespace LabVariablesTests {
namespace {

using SharedVariablesManagerTest = LabVariablesFixture;

// Callers assert that the result is not null before using it, so a failed load ends the test
// instead of crashing it.
Qev::SaveLoad::SaveLoadManager* SaveManager() {
    return Engine::Assets::Load<Qev::SaveLoad::SaveLoadManager>(Qev::SaveLoad::SaveableDataAsset::saveManagerPath);
}

TEST_F(SharedVariablesManagerTest, TotalFollowsPositiveChangesOnly) {
    SharedVariablesManager* m = MakeManager();
    ASSERT_TRUE(SharedVariablesManager::Exist());
    FloatVariable* grant = m->Get("GRANT");
    FloatVariable* total = m->Get("TOTAL_GRANT");
    ASSERT_NE(grant, nullptr);
    ASSERT_NE(total, nullptr);
    // The total is written after the grant, so whatever the first write may have done to it is
    // overwritten and the test starts from exactly 100 and 0.
    grant->Value(100.0f);
    total->Value(0.0f);

    // 100 + 50 gives 150 and the gain of 50 goes into the total. The loss that follows takes the
    // grant back to 100 but must not be subtracted from the total.
    EXPECT_FLOAT_EQ(m->ApplyChange("GRANT", 50.0f), 150.0f);
    EXPECT_FLOAT_EQ(total->Value(), 50.0f);
    EXPECT_FLOAT_EQ(m->ApplyChange("GRANT", -50.0f), 100.0f);
    EXPECT_FLOAT_EQ(total->Value(), 50.0f);
    // This assignment raises the grant by 800, yet it does not count as a gain: the total follows
    // ApplyChange, not plain writes.
    grant->Value(900.0f);
    EXPECT_FLOAT_EQ(total->Value(), 50.0f);
}

TEST_F(SharedVariablesManagerTest, MaxCapsItsBaseAndFollowsItsOwnUpdates) {
    SharedVariablesManager* m = MakeManager();
    FloatVariable* feed = m->Get("FEED_COUNT");
    FloatVariable* cap = m->Get("MAX_FEED_COUNT");
    ASSERT_NE(feed, nullptr);
    ASSERT_NE(cap, nullptr);
    EXPECT_TRUE(feed->hasMaxValue);
    // The cap is set first, so that the 90 written next already lies under the limit of 100.
    cap->Value(100.0f);
    feed->Value(90.0f);
    std::vector<float> added;
    Engine::Subscription listening = feed->onAdd.Add([&](float amount) { added.push_back(amount); });

    EXPECT_FLOAT_EQ(m->ApplyChange("FEED_COUNT", 30.0f), 100.0f);
    // The listener gets the amount that was really added: 90 + 30 would be 120, the cap stops it
    // at 100, so 10 is reported and not the 30 asked for.
    EXPECT_EQ(added, std::vector<float>{10.0f});

    // Writing the cap variable must update the base's maxValue with no further call. The same gain
    // of 30 then fits whole: 100 + 30 = 130, below 150.
    cap->Value(150.0f);
    EXPECT_FLOAT_EQ(feed->maxValue, 150.0f);
    EXPECT_FLOAT_EQ(m->ApplyChange("FEED_COUNT", 30.0f), 130.0f);
}

TEST_F(SharedVariablesManagerTest, CoreSettersClampAndNotify) {
    SharedVariablesManager* m = MakeManager();
    using Setter = std::function<void(const FloatVariable&)>;
    // One row per setter call: `written` is handed to the setter, `stored` is what the core
    // variable must hold after clamping.
    struct Case {
        const char* name;
        FloatVariable* core;
        Setter set;
        float written;
        float stored;
    };
    const float most = std::numeric_limits<float>::max();
    // Getter and setter share a name and differ by their argument, so each row pairs the getter's
    // pointer with a lambda that passes a value. The grant rows show a floor at 0 but no ceiling
    // at 1: even the largest finite float must come through unchanged.
    const std::vector<Case> cases = {
        {"reputation above", m->LabReputation(), [m](const FloatVariable& v) { m->LabReputation(v); }, 1.5f, 1.0f},
        {"reputation below", m->LabReputation(), [m](const FloatVariable& v) { m->LabReputation(v); }, -0.2f, 0.0f},
        {"grant below", m->CurrentGrant(), [m](const FloatVariable& v) { m->CurrentGrant(v); }, -3.0f, 0.0f},
        {"grant large", m->CurrentGrant(), [m](const FloatVariable& v) { m->CurrentGrant(v); }, 1.0e9f, 1.0e9f},
        {"grant at most", m->CurrentGrant(), [m](const FloatVariable& v) { m->CurrentGrant(v); }, most, most},
        {"productivity", m->LabProductivity(), [m](const FloatVariable& v) { m->LabProductivity(v); }, 7.0f, 1.0f},
        {"staff", m->StaffHappiness(), [m](const FloatVariable& v) { m->StaffHappiness(v); }, 0.4f, 0.4f},
        {"cells", m->CellHappiness(), [m](const FloatVariable& v) { m->CellHappiness(v); }, 2.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.core, nullptr);
        // 0.5 differs from each row's stored value, so every setter call makes a real change. It
        // is forced in before the listener is added and therefore not counted in `updates`.
        c.core->ForceSetValue(0.5f);
        int updates = 0;
        Engine::Subscription listening = c.core->onUpdate.Add([&] { ++updates; });
        c.set(FloatVariable(c.written));
        EXPECT_FLOAT_EQ(c.core->Value(), c.stored);
        // A clamped write still notifies once, not once for the raw value and again for the
        // corrected one.
        EXPECT_EQ(updates, 1);
    }
}

TEST_F(SharedVariablesManagerTest, DebugModeSavesNoVariable) {
    MakeDebugTools(true);
    SharedVariablesManager* m = MakeManager();
    EXPECT_EQ(Logged("Shared Variable Manager init in DEBUG", Engine::ConsoleEntry::Log), 1u);
    // Without this the loop below would pass on an empty collection.
    ASSERT_GT(m->variables.Count(), 0u);
    for (const auto& [key, variable] : m->variables) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(variable->needSaving);
        EXPECT_TRUE(variable->hasDefaultValue);
    }
    // Gives the save a changed value that would reach the disk if needSaving were ignored.
    m->Get("GRANT")->Value(4321.0f);
    auto* saves = SaveManager();
    ASSERT_NE(saves, nullptr);
    // The save manager has a debug flag of its own. It must be off here, so that an empty slot is
    // explained by the variables' flags and not by saving being disabled altogether.
    ASSERT_FALSE(saves->isDebugMode);
    saves->SaveGame();
    const std::string slot = Qev::SaveLoad::SaveToDisk::SlotFolder(saves->CurrentSaveSlotNumber());
    std::error_code ec;
    // A slot folder that was never created counts as well as an empty one. The error_code
    // overloads report trouble through `ec` instead of throwing.
    EXPECT_TRUE(!std::filesystem::exists(slot, ec) || std::filesystem::is_empty(slot, ec));
}

TEST_F(SharedVariablesManagerTest, OutsideDebugModeEveryVariableIsSaved) {
    MakeDebugTools(false);
    SharedVariablesManager* m = MakeManager();
    for (const auto& [key, variable] : m->variables) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(variable->needSaving);
        EXPECT_FALSE(variable->hasDefaultValue);
    }
    auto* saves = SaveManager();
    ASSERT_NE(saves, nullptr);
    ASSERT_TRUE(saves->SaveGame());
    const std::string slot = Qev::SaveLoad::SaveToDisk::SlotFolder(saves->CurrentSaveSlotNumber());
    std::size_t files = 0;
    // This iterator throws if the slot folder does not exist, which also fails the test. The count
    // below expects one file per variable, so a leftover file in the folder would break it.
    for (auto& entry : std::filesystem::directory_iterator(slot)) files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, m->variables.Count());
}

TEST_F(SharedVariablesManagerTest, DefaultsComeBackWithoutAnyEvent) {
    SharedVariablesManager* m = MakeManager();
    int events = 0;
    Engine::Subscriptions listening;
    for (const auto& [key, variable] : m->variables) {
        // Each variable is written before its own listeners are added, so this write is not
        // counted by them. The counter is not reset afterwards: if a later write reached a
        // variable already listened to, that would show up as an event too.
        variable->Value(variable->DefaultValue + 3.0f);
        listening += variable->onChange.Add([&](float) { ++events; });
        listening += variable->onUpdate.Add([&] { ++events; });
        listening += variable->onAdd.Add([&](float) { ++events; });
    }
    m->SetAllVarsToDefaultValues();
    EXPECT_EQ(events, 0);
    for (const auto& [key, variable] : m->variables) {
        SCOPED_TRACE(key);
        EXPECT_FLOAT_EQ(variable->Value(), variable->DefaultValue);
    }
}

TEST_F(SharedVariablesManagerTest, ClearVariableInvokesUnhooksTotalsCapsAndViews) {
    SharedVariablesManager* m = MakeManager();
    FloatVariable* grant = m->Get("GRANT");
    EXPECT_EQ(grant->onChange.Count(), 1u);  // the background effect
    EXPECT_EQ(m->CellHappiness()->onChange.Count(), 0u);

    m->ClearVariableInvokes();
    // Read after the unhooking and before the gain, so the comparison isolates what ApplyChange
    // does once the link is cut.
    const float total = m->Get("TOTAL_GRANT")->Value();
    m->ApplyChange("GRANT", 25.0f);
    EXPECT_FLOAT_EQ(m->Get("TOTAL_GRANT")->Value(), total);
    // The same check for caps: the new value must no longer travel to FEED_COUNT. 321 serves as a
    // marker and proves something only while the old limit is a different number.
    m->Get("MAX_FEED_COUNT")->Value(321.0f);
    EXPECT_NE(m->Get("FEED_COUNT")->maxValue, 321.0f);
    EXPECT_EQ(grant->onChange.Count(), 0u);
}

TEST_F(SharedVariablesManagerTest, MissingCoreOrEffectStopsTheSetUp) {
    struct Case {
        const char* error;
        bool cores;
        bool effects;
    };
    // Each row leaves out exactly one half of the wiring and expects the error that belongs to it.
    for (Case c : {Case{"CORE VARIBLES NOT SETUP", false, true},
                   Case{"CORE VARIBLES TRIGGER EFFECTS NOT SETUP", true, false}}) {
        SCOPED_TRACE(c.error);
        // Drops the previous round's messages, so that the count of 1 below belongs to this row.
        console.clear();
        auto* m = world.World().CreateNode("Variables")->AddComponentWith<SharedVariablesManager>(
            [c](SharedVariablesManager& s) {
                if (c.cores) WireCores(s);
                if (c.effects) WireEffects(s);
            });
        EXPECT_EQ(Logged(c.error, Engine::ConsoleEntry::Error), 1u);
        // The component itself was created, but a failed set-up must not leave it registered as
        // the shared instance.
        EXPECT_FALSE(SharedVariablesManager::Exist());
        // Nothing was wired: a gain of grant leaves the total alone.
        const float total = Var("VAR_TOTAL_GRANT")->Value();
        Var("VAR_GRANT")->ApplyChange(10.0f);
        EXPECT_FLOAT_EQ(Var("VAR_TOTAL_GRANT")->Value(), total);
        // The failed manager is removed and the world stepped, so the next row starts without it.
        world.World().Destroy(&m->GetNode());
        world.Step();
    }
}

TEST_F(SharedVariablesManagerTest, LookupsByKey) {
    SharedVariablesManager* m = MakeManager();
    EXPECT_EQ(m->Get("GRANT"), Var("VAR_GRANT"));
    // The total can be found by the variable's full name, by its short key or by pointer, and the
    // three must agree.
    EXPECT_EQ(m->GetTotalVar("VAR_GRANT"), Var("VAR_TOTAL_GRANT"));
    EXPECT_EQ(m->GetTotalVar("GRANT"), Var("VAR_TOTAL_GRANT"));
    EXPECT_EQ(m->GetTotalVar(Var("VAR_GRANT")), Var("VAR_TOTAL_GRANT"));
    EXPECT_EQ(Problems(), 0u);

    // Silent misses.
    EXPECT_EQ(m->GetTotalVar(""), nullptr);
    // FEED_COUNT exists but has no total. That is an ordinary answer, so it is not logged.
    EXPECT_EQ(m->GetTotalVar("FEED_COUNT"), nullptr);
    EXPECT_FLOAT_EQ(m->ApplyChange("", 5.0f), 0.0f);
    EXPECT_EQ(Problems(), 0u);

    // Reported misses.
    EXPECT_EQ(m->Get("NOPE"), nullptr);
    EXPECT_FLOAT_EQ(m->ApplyChange("NOPE", 5.0f), 0.0f);
    // Two warnings: one from Get and one from ApplyChange, which reports the same miss and returns
    // 0.
    EXPECT_EQ(Logged("COULD NOT FIND NOPE", Engine::ConsoleEntry::Warning), 2u);
    EXPECT_EQ(m->Get(""), nullptr);
    // Logged matches part of a message, so this shorter text also matches the two NOPE warnings: 2
    // + 1 = 3. An empty key is reported by Get, although ApplyChange passes over it silently.
    EXPECT_EQ(Logged("COULD NOT FIND ", Engine::ConsoleEntry::Warning), 3u);
    EXPECT_EQ(m->GetTotalVar(static_cast<const FloatVariable*>(nullptr)), nullptr);
    EXPECT_EQ(Logged("Trying to get the total var of a null var", Engine::ConsoleEntry::Error), 1u);
}

TEST_F(SharedVariablesManagerTest, BackgroundEffectHearsOnlyChangesPastItsThresholds) {
    Vornel::Lab::BackgroundTriggerEffect* effect = Effect("TE_LAB_REPUTATION");
    ASSERT_NE(effect, nullptr);
    struct Case {
        float change;
        bool heard;
    };
    // The rows place the upper threshold between 0.2, which is not heard, and 0.21, which is; the
    // lower one lies between -0.2 and -0.25. A change of zero must stay unheard as well.
    for (Case c : {Case{0.2f, false}, Case{0.21f, true}, Case{-0.2f, false}, Case{-0.25f, true}, Case{0.0f, false}}) {
        SCOPED_TRACE(c.change);
        EXPECT_EQ(effect->TriggerEffectTest(c.change), c.heard);
    }
}

}  // namespace
}  // namespace LabVariablesTests
