/*
 * Defines the records that the save tests write and read back: a plain object that works without a
 * manager, a data asset with many field types, a scene component and a singleton. Each names its
 * saved fields in VisitFields, and those built on a saveable base visit the base first, so its
 * keys come before their own. The key strings and their order shape the written text, so changing
 * either changes what the tests compare or can read back.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "foundation/containers/SerializableDictionaryBase.h"
#include "foundation/saveload/ISaveableObject.h"
#include "foundation/saveload/SaveableDataAsset.h"
#include "foundation/variables/RangedFloat.h"
#include "foundation/saveload/SaveableSceneBehaviour.h"
#include "foundation/saveload/SaveableSingleton.h"

namespace SaveLoadTesting {

// A bare record for the file layer: a name and one text field, no manager involved.
class TextRecord : public Engine::Object, public Engine::Serializable, public Qev::SaveLoad::ISaveableObject {
public:
    explicit TextRecord(std::string name, std::string text = {}) : Engine::Object(std::move(name)), t(std::move(text)) {}

    bool NeedSaving() override { return true; }
    bool NeedConstSave() override { return false; }
    // Null means that code using this record must not rely on a manager being there.
    Qev::SaveLoad::SaveLoadManager* SaveManager() override { return nullptr; }
    void Reset() override {}
    Engine::Object& AsObject() override { return *this; }
    std::string SaveName() override { return GetName(); }
    // The record is its own field set, so a load through this reference writes straight into t and
    // n.
    Engine::Serializable& SavedFields() override { return *this; }
    void ResetToDefaults() override {}

    void VisitFields(Engine::FieldVisitor& v) override {
        v("t", t);
        v("n", n);
    }

    std::string t;
    int n = 0;
};

// The values have gaps so that number and position differ: Stem is 7 but stands fourth, at
// position 3. Code that confused the two would give a visibly different result.
enum class TestCellKind : int { Blood = 0, Eye = 1, Null = 5, Stem = 7 };

// A dish-sized record: floats, ints, an enum, a nested record, a list and a dictionary.
class TestDishRecord : public Qev::SaveLoad::SaveableDataAsset {
public:
    class CountDictionary : public SerializableDictionaryBase<std::string, int> {};

    // Set in the constructor so that a test can save a new record without preparing it first.
    TestDishRecord() { needSaving = true; }

    void Reset() override { ++resetCalls; }

    void VisitFields(Engine::FieldVisitor& v) override {
        // Without this call the base's own saved fields would be left out of the record.
        SaveableDataAsset::VisitFields(v);
        v("liveCells", liveCells);
        v("deadCells", deadCells);
        v("feed", feed);
        v("capacity", capacity);
        v("cellType", cellType);
        v("frozen", frozen);
        v("label", label);
        v("growth", growth);
        v("history", history);
        v("counts", counts);
    }

    float liveCells = 10.0f;
    float deadCells = 0.0f;
    double feed = 1.5;
    int capacity = 100;
    TestCellKind cellType = TestCellKind::Stem;
    bool frozen = false;
    std::string label = "dish";
    Qev::Variables::RangedFloat growth{0.5f, 2.0f};
    std::vector<int> history;
    CountDictionary counts;
    // Not saved.
    int resetCalls = 0;
};

// A saved-record component, as the lab's savers are.
class TestSavedCounter : public Qev::SaveLoad::SaveableSceneBehaviour {
public:
    // Only counts the call and leaves count and note alone. When a test sees count go from 3 back
    // to 0 with resetCalls at 1, the zero was restored elsewhere, not here.
    void Reset() override { ++resetCalls; }
    void VisitFields(Engine::FieldVisitor& v) override {
        SaveableSceneBehaviour::VisitFields(v);
        v("count", count);
        v("note", note);
    }
    int count = 0;
    std::string note = "fresh";
    // Left out of VisitFields, so a load cannot overwrite the tally.
    int resetCalls = 0;
};

// Passing the class itself as the template argument gives it an instance pointer of its own type,
// so tests reach dayTime without a cast.
class TestSavedClock : public Qev::SaveableSingleton<TestSavedClock> {
public:
    void VisitFields(Engine::FieldVisitor& v) override {
        SaveableSingleton::VisitFields(v);
        v("dayTime", dayTime);
    }
    float dayTime = 0.0f;
};

}  // namespace SaveLoadTesting
