/*
 * Variable assets hold a value and tell listeners when it changes, and these tests fix the exact
 * events, their amounts and their order. A listener helper turns each callback into a short text
 * in one shared log, which is compared with the expected sequence. Float and int variables differ
 * on purpose-built cases: where the cap applies, and whether a change is announced before or after
 * storing. Further tests cover silent writes, defaults copied in on enabling, unloaded assets and
 * the saved JSON.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/data/Assets.h"
#include "engine/data/Fields.h"
#include "foundation/variables/BoolVariable.h"
#include "foundation/variables/ColorVariable.h"
#include "foundation/variables/FloatVariable.h"
#include "foundation/variables/IntVariable.h"
#include "foundation/variables/StringVariable.h"
#include "support/TestWorld.h"

namespace {

using Qev::Variables::BoolVariable;
using Qev::Variables::ColorVariable;
using Qev::Variables::FloatVariable;
using Qev::Variables::IntVariable;
using Qev::Variables::StringVariable;

// What a variable's listeners heard, in order: "change 2", "update", "add 2".
class Heard {
public:
    // Subscribes to a variable's events in one call. The callbacks capture this, so the object
    // must stay where it is while its subscriptions live.
    template <class V>
    void Listen(V& variable) {
        subs.Add(variable.onChange.Add([this](auto d) { events.push_back("change " + Text(d)); }));
        subs.Add(variable.onUpdate.Add([this] { events.push_back("update"); }));
        // Not all variable kinds have onAdd; this check drops the subscription at compile time for
        // those that lack it.
        if constexpr (requires { variable.onAdd; })
            subs.Add(variable.onAdd.Add([this](float a) { events.push_back("add " + Text(a)); }));
    }
    std::vector<std::string> events;

private:
    static std::string Text(float f) {
        // to_string gives six decimals: "2.000000" loses its zeros to become "2.", then the dot,
        // leaving "2". Zero itself ends as "0" because the dot stops the trimming.
        std::string s = std::to_string(f);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }
    Engine::Subscriptions subs;
};

using Events = std::vector<std::string>;

class VariableTest : public ::testing::Test {
protected:
    Testing::TestWorld world;
    Heard heard;

    FloatVariable* CappedFloat(float value, float cap) {
        auto* v = Engine::Assets::Create<FloatVariable>("VAR_FLOAT");
        v->hasMaxValue = true;
        v->maxValue = cap;
        // Set before Listen, so the start value leaves no trace in the log. It may exceed the cap,
        // which some rows rely on.
        v->ForceSetValue(value);
        heard.Listen(*v);
        return v;
    }
    IntVariable* CappedInt(int value, int cap) {
        auto* v = Engine::Assets::Create<IntVariable>("VAR_INT");
        v->hasMaxValue = true;
        v->maxValue = cap;
        v->ForceSetValue(value);
        heard.Listen(*v);
        return v;
    }
};

TEST_F(VariableTest, FloatApplyChangeHonoursTheCap) {
    struct Case {
        float start, amount;
        float result;
        Events events;
    };
    // 8 + 5 = 13 stops at 10, so the change and the add both report 2, not 5. onAdd is raised for
    // a positive applied amount alone, so falls and zero changes end with the update.
    const Case cases[] = {
        {8, 5, 10, {"change 2", "update", "add 2"}},
        {12, 5, 10, {"change -2", "update"}},  // already above: brought down, nothing added
        {3, 4, 7, {"change 4", "update", "add 4"}},
        {3, -4, -1, {"change -4", "update"}},
        {3, 0, 3, {"change 0", "update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " + " << c.amount);
        // The log is shared by all rows, so the events of the previous row must go first.
        heard.events.clear();
        FloatVariable* v = CappedFloat(c.start, 10);
        v->ApplyChange(c.amount);
        EXPECT_EQ(v->Value(), c.result);
        EXPECT_EQ(heard.events, c.events);
    }
}

TEST_F(VariableTest, FloatCapIsReachedExactlyDespiteRounding) {
    // 0.15f + (0.7f - 0.15f) is a hair below 0.7f.
    FloatVariable* v = CappedFloat(0.15f, 0.7f);
    // The plus operator respects the cap too but stores nothing; the variable still holds 0.15 for
    // the next step.
    EXPECT_EQ(*v + 1.0f, 0.7f);
    v->ApplyChange(1.0f);
    EXPECT_EQ(v->Value(), 0.7f);
}

TEST_F(VariableTest, FloatApplyChangeFromAnotherVariableLeavesItAlone) {
    FloatVariable* v = CappedFloat(8, 10);
    // Built directly instead of through Assets, which is enough for a plain operand.
    FloatVariable amount(5.0f);
    v->ApplyChange(amount);
    EXPECT_EQ(v->Value(), 10.0f);
    EXPECT_EQ(amount.Value(), 5.0f);
}

TEST_F(VariableTest, FloatIncrementAtTheCap) {
    FloatVariable* v = CappedFloat(9.5f, 10);
    // 9.5 + 1 would pass 10, so the increment is refused outright and stays silent, whereas
    // ApplyChange would fill up to the cap.
    ++*v;
    EXPECT_EQ(v->Value(), 9.5f);
    EXPECT_TRUE(heard.events.empty());

    v->ForceSetValue(9);
    // 9 + 1 lands exactly on the cap, which is allowed.
    ++*v;
    EXPECT_EQ(v->Value(), 10.0f);
    EXPECT_EQ(heard.events, (Events{"change 1", "update", "add 1"}));
}

TEST_F(VariableTest, FloatDecrementHasNoFloor) {
    FloatVariable* v = CappedFloat(0.5f, 10);
    --*v;
    EXPECT_EQ(v->Value(), -0.5f);
    EXPECT_EQ(heard.events, (Events{"change -1", "update"}));
    // Subtraction yields a result without storing it: -0.5 - 2 = -2.5.
    EXPECT_EQ(*v - 2.0f, -2.5f);
}

TEST_F(VariableTest, FloatSetterDoesNotCapAndRaisesChangeAfterStoring) {
    FloatVariable* v = CappedFloat(4, 10);
    float seen = 0;
    // Reads the variable from inside the callback, to learn whether the new value is already
    // stored when the change is announced.
    auto peek = v->onChange.Add([&](float) { seen = v->Value(); });
    v->Value(15.0f);
    EXPECT_EQ(v->Value(), 15.0f);
    EXPECT_EQ(seen, 15.0f);
    EXPECT_EQ(heard.events, (Events{"change 11", "update"}));
}

TEST_F(VariableTest, IntSetterCapsAndRaisesChangeBeforeStoring) {
    IntVariable* v = CappedInt(5, 10);
    int seen = 0;
    auto peek = v->onChange.Add([&](int) { seen = v->Value(); });
    v->Value(7);
    EXPECT_EQ(v->Value(), 7);
    // The opposite of the float setter: a listener that reads the variable still finds 5 and must
    // add the 2 it was given to get 7.
    EXPECT_EQ(seen, 5);
    // 12 is cut to 10 before the difference is taken, so the change from 7 is 3, not 5.
    v->Value(12);
    EXPECT_EQ(v->Value(), 10);
    EXPECT_EQ(heard.events, (Events{"change 2", "update", "change 3", "update"}));
}

TEST_F(VariableTest, IntApplyChangeAddsWhatWasReallyApplied) {
    struct Case {
        int start, amount;
        int result;
        Events events;
    };
    // A variable at 12 under a cap of 10 is pulled down by 2 even though 5 was to be added. At the
    // cap a change of 0 is still announced, followed by the update.
    const Case cases[] = {
        {5, 8, 10, {"change 5", "update", "add 5"}},
        {5, 3, 8, {"change 3", "update", "add 3"}},
        {12, 5, 10, {"change -2", "update"}},
        {10, 4, 10, {"change 0", "update"}},
        {5, -3, 2, {"change -3", "update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " + " << c.amount);
        heard.events.clear();
        IntVariable* v = CappedInt(c.start, 10);
        v->ApplyChange(c.amount);
        EXPECT_EQ(v->Value(), c.result);
        EXPECT_EQ(heard.events, c.events);
    }
}

TEST_F(VariableTest, IntIncrementAtTheCapAddsNothing) {
    IntVariable* v = CappedInt(10, 10);
    // Unlike the float version, the int increment at the cap goes ahead and raises a change of 0.
    ++*v;
    EXPECT_EQ(v->Value(), 10);
    EXPECT_EQ(heard.events, (Events{"change 0", "update"}));
}

TEST_F(VariableTest, IntSumsStopAtTheEndsOfTheRange) {
    auto* v = Engine::Assets::Create<IntVariable>("VAR_BIG");
    v->ForceSetValue(std::numeric_limits<int>::max() - 1);
    // The plain sum would overflow int, which is undefined in C++, so the result has to stop at
    // the largest int.
    v->ApplyChange(5);
    EXPECT_EQ(v->Value(), std::numeric_limits<int>::max());
    // The operator's sum is a float and may exceed the int range; 2147483648 is a power of two, so
    // the comparison is exact.
    EXPECT_EQ(*v + 1, static_cast<float>(std::int64_t{std::numeric_limits<int>::max()} + 1));
}

TEST_F(VariableTest, ForceSetValueIgnoresTheCapAndRaisesNothing) {
    FloatVariable* f = CappedFloat(1, 10);
    // The log stays empty after this, so code that uses it must notify listeners by other means.
    f->ForceSetValue(50);
    IntVariable* i = CappedInt(1, 10);
    i->ForceSetValue(50);
    EXPECT_EQ(f->Value(), 50.0f);
    EXPECT_EQ(i->Value(), 50);
    EXPECT_TRUE(heard.events.empty());
}

TEST_F(VariableTest, OtherKindsRaiseOnlyUpdate) {
    auto* flag = Engine::Assets::Create<BoolVariable>("VAR_FLAG");
    auto* text = Engine::Assets::Create<StringVariable>("VAR_TEXT");
    auto* colour = Engine::Assets::Create<ColorVariable>("VAR_COLOUR");
    int changes = 0;
    int updates = 0;
    Engine::Subscriptions subs;
    subs.Add(flag->onChange.Add([&](bool) { ++changes; }));
    subs.Add(text->onChange.Add([&](std::string) { ++changes; }));
    subs.Add(colour->onChange.Add([&](Engine::Color) { ++changes; }));
    // The three update lists share one type although their variables differ, which lets one loop
    // subscribe to them all.
    for (auto* u : {&flag->onUpdate, &text->onUpdate, &colour->onUpdate}) subs.Add(u->Add([&] { ++updates; }));
    flag->SetValue(true);
    text->SetValue("lab");
    colour->SetValue(Engine::Color::Red());
    // These kinds do have a change list, but SetValue does not raise it; a listener must use
    // onUpdate and read the value itself.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(updates, 3);
    EXPECT_TRUE(static_cast<bool>(*flag));
    EXPECT_EQ(static_cast<std::string>(*text), "lab");
    EXPECT_EQ(colour->Value(), Engine::Color::Red());
}

TEST_F(VariableTest, SetValueFromAnotherVariable) {
    auto* target = Engine::Assets::Create<StringVariable>("VAR_TARGET");
    auto* source = Engine::Assets::Create<StringVariable>("VAR_SOURCE");
    source->ForceSetValue("copied");
    target->SetValue(*source);
    EXPECT_EQ(target->Value(), "copied");
}

TEST_F(VariableTest, MissingFlagIsFalse) {
    EXPECT_FALSE(BoolVariable::ToBool(nullptr));
    auto* flag = Engine::Assets::Create<BoolVariable>("VAR_GONE");
    flag->ForceSetValue(true);
    Engine::Ref<BoolVariable> ref(flag);
    EXPECT_TRUE(BoolVariable::ToBool(ref));
    // flag dangles after this, while ref notices the loss and reads as missing.
    Engine::Assets::UnloadAll();
    EXPECT_FALSE(BoolVariable::ToBool(ref));
}

TEST_F(VariableTest, DetachedVariablesHoldTheirValueWithoutListeners) {
    std::vector<float> changes;
    // The listener is attached at construction but does not hear the starting 3; the later write
    // of 5 reports 5 - 3 = 2.
    FloatVariable withListener(3.0f, [&](float d) { changes.push_back(d); });
    EXPECT_EQ(withListener.Value(), 3.0f);
    EXPECT_TRUE(changes.empty());
    withListener.Value(5.0f);
    EXPECT_EQ(changes, (std::vector<float>{2.0f}));
    // Copy initialisation compiles only while the constructor from int is not explicit.
    IntVariable fromInt = 4;
    EXPECT_EQ(fromInt.Value(), 4);
}

// Enabling: default copied in through the setter, lists emptied (onAdd kept), no save without a file.
TEST_F(VariableTest, EnableCopiesTheDefaultAndEmptiesTheChangeLists) {
    auto* v = Engine::Assets::Create<FloatVariable>("VAR_DEFAULTED");
    v->ForceSetValue(42);
    v->hasDefaultValue = true;
    v->DefaultValue = 7;
    std::vector<float> heardAtEnable;
    auto atEnable = v->onChange.Add([&](float d) { heardAtEnable.push_back(d); });
    int adds = 0;
    auto add = v->onAdd.Add([&](float) { ++adds; });
    // The order inside matters: the default goes through the setter first, so the listener hears 7
    // - 42 = -35, and the lists are emptied afterwards.
    v->OnEnabled();
    EXPECT_EQ(v->Value(), 7.0f);
    EXPECT_EQ(heardAtEnable, (std::vector<float>{-35.0f}));
    EXPECT_EQ(v->onChange.Count(), 0u);
    EXPECT_EQ(v->onUpdate.Count(), 0u);
    // onAdd still has its listener, so this add is counted although change listeners are gone.
    v->ApplyChange(1);
    EXPECT_EQ(adds, 1);
}

TEST_F(VariableTest, IntDefaultOnEnableIsCapped) {
    auto* v = Engine::Assets::Create<IntVariable>("VAR_INT_DEFAULT");
    v->hasMaxValue = true;
    v->maxValue = 3;
    v->hasDefaultValue = true;
    v->DefaultValue = 9;
    // The default of 9 passes through the capping int setter and arrives as 3.
    v->OnEnabled();
    EXPECT_EQ(v->Value(), 3);
}

TEST_F(VariableTest, WithoutDefaultEnableKeepsTheValue) {
    auto* v = Engine::Assets::Create<FloatVariable>("VAR_PLAIN");
    v->ForceSetValue(42);
    // Without hasDefaultValue this number is only stored, and enabling leaves 42 in place.
    v->DefaultValue = 7;
    v->OnEnabled();
    EXPECT_EQ(v->Value(), 42.0f);
}

TEST_F(VariableTest, SavedKeysOfAFloatVariableInOrder) {
    auto* v = Engine::Assets::Create<FloatVariable>("VAR_KEYS");
    v->DeveloperDescription = "feed stock";
    v->hasMaxValue = true;
    v->maxValue = 100;
    v->DefaultValue = 10.5f;
    v->ForceSetValue(0.1f);
    // The order of the keys is checked as text. 0.1f must be written as 0.1, not with the extra
    // digits of its double form, and must read back as the same float.
    EXPECT_EQ(Engine::Fields::ToJson(*v),
              R"({"needSaving":false,"constSave":false,"saveManager":null,"DeveloperDescription":"feed stock",)"
              R"("hasMaxValue":true,"maxValue":100,"hasDefaultValue":false,"DefaultValue":10.5,"value":0.1})");

    auto* read = Engine::Assets::Create<FloatVariable>("VAR_READ");
    EXPECT_TRUE(Engine::Fields::Overwrite(*read, Engine::Fields::ToJson(*v)).empty());
    EXPECT_EQ(read->Value(), 0.1f);
    EXPECT_EQ(read->maxValue, 100.0f);
}

TEST_F(VariableTest, ColourIsSavedAsARecordAndStartsTransparent) {
    auto* v = Engine::Assets::Create<ColorVariable>("VAR_TINT");
    EXPECT_EQ(v->Value(), Engine::Color::Clear());
    // These channel values are exact in binary, so the text below has no rounding digits.
    v->ForceSetValue({0.5f, 0.25f, 1, 1});
    const Engine::Json json = Engine::Fields::ToJsonValue(*v);
    EXPECT_EQ(json["value"].dump(), R"({"r":0.5,"g":0.25,"b":1,"a":1})");
}

}  // namespace
