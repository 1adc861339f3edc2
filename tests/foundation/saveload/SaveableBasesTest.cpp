/*
 * Checks saved scene components, a saved singleton and a data asset against a manager that keeps
 * one file per object in a numbered slot. Each test asks the fixture for its manager before it
 * builds a component, since registration and loading already happen while the component is being
 * created. Most then change fields, save, and either restart or load another slot to see which
 * values come back. The slot files and the log come from the fixture, so a save is judged by the
 * file it leaves or the message it writes.
 */
#include <gtest/gtest.h>

#include <string>

#include "SaveLoadFixture.h"
#include "TestRecords.h"
#include "engine/core/Node.h"
#include "engine/data/Files.h"
#include "foundation/saveload/SaveToDisk.h"

namespace SaveLoadTesting {
namespace {

using Engine::Files;
using Qev::SaveLoad::SaveToDisk;

class SaveableBasesTest : public SaveLoadFixture {
protected:
    // The fields are set in the callback and not after the call returns, because creation already
    // consults needSaving to register and load. A note given here also belongs to the built state:
    // an empty slot brings back "built", not the "fresh" of the field's own initialiser.
    TestSavedCounter* MakeCounter(const std::string& nodeName, bool needSaving = true, const std::string& note = "built") {
        Engine::Node* node = world->World().CreateNode(nodeName);
        return node->AddComponentWith<TestSavedCounter>([&](TestSavedCounter& c) {
            c.needSaving = needSaving;
            c.note = note;
        });
    }
    TestSavedClock* MakeClock(const std::string& nodeName) {
        Engine::Node* node = world->World().CreateNode(nodeName);
        return node->AddComponentWith<TestSavedClock>([](TestSavedClock& c) { c.needSaving = true; });
    }
};

TEST_F(SaveableBasesTest, ComponentRegistersAndLoadsAtCreationUnderItsNodeName) {
    auto& manager = Manager();
    TestSavedCounter* counter = MakeCounter("Lab Counter");
    EXPECT_TRUE(manager.IsRegistered(*counter));
    EXPECT_EQ(counter->saveManager.Get(), &manager);
    // Both values differ from what the builder sets (0 and "built"), so after the restart they can
    // only have come from the file.
    counter->count = 12;
    counter->note = "saved";
    counter->SaveObject();
    EXPECT_TRUE(Files::Exists(SlotFile(1, "Lab Counter")));

    Restart();
    // The builder writes "built" into note once more. Finding "saved" afterwards shows that the
    // load runs after the callback and overwrites it.
    TestSavedCounter* again = MakeCounter("Lab Counter");
    // Read in the creation step, before anything else on the node runs.
    EXPECT_EQ(again->count, 12);
    EXPECT_EQ(again->note, "saved");
}

TEST_F(SaveableBasesTest, UnsavedComponentStillFindsItsManagerButIsNotRegistered) {
    auto& manager = Manager();
    TestSavedCounter* counter = MakeCounter("Quiet", false);
    // Finding the manager does not depend on needSaving; only the registration does.
    EXPECT_EQ(counter->saveManager.Get(), &manager);
    EXPECT_FALSE(manager.IsRegistered(*counter));
    // Saving an unsaved component is a quiet no-op: it leaves no file and does not count as a
    // failed save.
    counter->SaveObject();
    EXPECT_FALSE(Files::Exists(SlotFile(1, "Quiet")));
    EXPECT_FALSE(Logged("Failed to save"));
}

TEST_F(SaveableBasesTest, RefusedComponentSaveIsLogged) {
    auto& manager = Manager();
    TestSavedCounter* counter = MakeCounter("Counter");
    // Debug mode makes the manager refuse the save, and the component reports the refusal under
    // its node name.
    manager.isDebugMode = true;
    counter->SaveObject();
    EXPECT_TRUE(Logged("Failed to save Counter"));
}

TEST_F(SaveableBasesTest, EmptySlotGivesAComponentItsBuiltState) {
    auto& manager = Manager();
    TestSavedCounter* counter = MakeCounter("Counter", true, "built");
    counter->count = 3;
    counter->note = "played";
    // Slot 1 now holds count 3 and note "played", while slot 2 has no file. Loading slot 2 must
    // therefore undo the played values, giving 0 and "built" with one Reset call, and loading slot
    // 1 must bring "played" back.
    ASSERT_TRUE(manager.SaveGame());
    manager.LoadGame(2);
    EXPECT_EQ(counter->count, 0);
    EXPECT_EQ(counter->note, "built");
    EXPECT_EQ(counter->resetCalls, 1);
    manager.LoadGame(1);
    EXPECT_EQ(counter->note, "played");
}

TEST_F(SaveableBasesTest, DestroyedComponentIsSkippedAndDropped) {
    auto& manager = Manager();
    TestSavedCounter* counter = MakeCounter("Gone");
    world->World().Destroy(&counter->GetNode());
    // Destroy only marks the node; the flush really removes it, so the manager is left with an
    // entry whose component is gone. The counter pointer must not be used past this point.
    world->World().FlushDestroys();
    ASSERT_TRUE(manager.SaveGame());
    EXPECT_FALSE(Files::Exists(SlotFile(1, "Gone")));
    // There is no value to compare here: the load only has to get through without touching the
    // destroyed component.
    manager.LoadGame();
}

TEST_F(SaveableBasesTest, SingletonKeepsTheFirstAndItsDuplicateNeverLoads) {
    auto& manager = Manager();
    TestSavedClock* first = MakeClock("Clock");
    EXPECT_EQ(TestSavedClock::instance.Get(), first);
    EXPECT_TRUE(TestSavedClock::Exist());
    EXPECT_TRUE(first->GetNode().SurvivesSceneLoad());
    EXPECT_TRUE(manager.IsRegistered(*first));

    // The duplicate is refused during its own creation but stays in the world until the frame
    // ends, so the checks on copy must come before Step.
    TestSavedClock* copy = MakeClock("Clock copy");
    EXPECT_EQ(TestSavedClock::instance.Get(), first);
    EXPECT_FALSE(copy->HasBeenCreated());
    EXPECT_FALSE(manager.IsRegistered(*copy));
    world->Step();
    EXPECT_EQ(world->World().Find("Clock copy"), nullptr);
    EXPECT_TRUE(TestSavedClock::Exist());
}

TEST_F(SaveableBasesTest, SingletonSavesItsFlagBeforeItsOwnFields) {
    Manager();
    TestSavedClock* clock = MakeClock("Clock");
    clock->dayTime = 0.25f;
    // The text follows the visiting order: base fields first, dayTime last, with the manager
    // written as its asset path. 0.25 is exact in binary, so no rounding digits appear.
    EXPECT_EQ(Engine::Fields::ToJson(*clock),
              R"({"needSaving":true,"constSave":false,"saveManager":"util/saveloading/savemanager",)"
              R"("doNotDestoryOnLoad":true,"dayTime":0.25})");
    clock->SaveObject();
    Restart();
    // The static instance must not outlive the restarted world, or the next clock would be taken
    // for a duplicate and would not load.
    EXPECT_FALSE(TestSavedClock::Exist());
    TestSavedClock* again = MakeClock("Clock");
    EXPECT_FLOAT_EQ(again->dayTime, 0.25f);
}

TEST_F(SaveableBasesTest, SingletonCreateMakesANamedNodeOnce) {
    Manager();
    TestSavedClock::Create(false);
    ASSERT_TRUE(TestSavedClock::Exist());
    EXPECT_EQ(TestSavedClock::instance->GetNode().GetName(), "(singleton) SaveLoadTesting.TestSavedClock");
    TestSavedClock* made = TestSavedClock::instance.Get();
    // With an instance present, a second Create leaves it in place. Destroy is likewise
    // repeatable: the last call finds no instance and does nothing.
    TestSavedClock::Create(false);
    EXPECT_EQ(TestSavedClock::instance.Get(), made);
    TestSavedClock::Destroy();
    EXPECT_FALSE(TestSavedClock::Exist());
    TestSavedClock::Destroy();
}

TEST_F(SaveableBasesTest, DataAssetKnowsWhetherItLoaded) {
    auto& manager = Manager();
    auto& dish = Asset<TestDishRecord>("Farm/TestDish_Main");
    EXPECT_FALSE(dish.hasObjectLoaded);
    // Without a file LoadObj reports false; once SaveObj has written one, the same call reports
    // true.
    EXPECT_FALSE(dish.LoadObj());
    dish.SaveObj();
    EXPECT_TRUE(dish.LoadObj());
    // Without its manager the asset can neither load nor save, yet both calls must return
    // normally. Clearing this pointer does not unregister the asset, as the last check shows.
    dish.saveManager = nullptr;
    EXPECT_FALSE(dish.LoadObj());
    dish.SaveObj();
    EXPECT_TRUE(manager.IsRegistered(dish));
}

}  // namespace
}  // namespace SaveLoadTesting
