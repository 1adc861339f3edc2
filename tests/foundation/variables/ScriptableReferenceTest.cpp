/*
 * References let a caller read and write a number, flag or colour without knowing whether it sits
 * in the reference itself or in a shared variable asset. The tests drive both routes and watch
 * which side changes and which events are raised. They also cover a variable that has been
 * unloaded, where reads fall back to the constant and each access logs an error. The fixture
 * catches those errors through the console sink. The saved layouts of references and lists are
 * compared as JSON.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/data/Assets.h"
#include "engine/data/Fields.h"
#include "foundation/variables/BoolReference.h"
#include "foundation/variables/ColorReference.h"
#include "foundation/variables/FloatReference.h"
#include "foundation/variables/IntReference.h"
#include "foundation/variables/RangedFloat.h"
#include "foundation/variables/SerlizedListWrapper.h"
#include "foundation/variables/ValueReference.h"
#include "support/TestWorld.h"

namespace {

using Qev::Variables::BoolReference;
using Qev::Variables::BoolVariable;
using Qev::Variables::ColorReference;
using Qev::Variables::FloatReference;
using Qev::Variables::FloatVariable;
using Qev::Variables::IntReference;
using Qev::Variables::IntVariable;
using Qev::Variables::RangedFloat;
using Qev::Variables::ValueReference;
using Qev::Variables::Serialized::SerlizedListWrapper;

class ReferenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so TearDown must replace it before the fixture is
        // destroyed.
        Engine::Console::SetSink([this](Engine::ConsoleEntry kind, const std::string& text) {
            if (kind == Engine::ConsoleEntry::Error) errors.push_back(text);
        });
    }
    void TearDown() override { Engine::Console::SetSink({}); }

    FloatVariable* Variable(float value) {
        auto* v = Engine::Assets::Create<FloatVariable>("VAR_REFERENCED");
        v->hasMaxValue = true;
        v->maxValue = 10;
        // Stores the start value past the cap and without raising events, so tests may begin from
        // any number.
        v->ForceSetValue(value);
        return v;
    }

    Testing::TestWorld world;
    std::vector<std::string> errors;
};

TEST_F(ReferenceTest, ConstantIsReadAndWrittenWithoutTouchingTheVariable) {
    FloatVariable* variable = Variable(4);
    FloatReference reference(variable);
    // A reference built from a variable starts with UseConstant false, so the switch to the
    // constant is made by hand.
    reference.UseConstant = true;
    reference.ConstantValue = 1.5f;
    EXPECT_EQ(reference.Value(), 1.5f);
    EXPECT_EQ(reference.Set(2.5f), 2.5f);
    reference.ApplyChange(1.0f);
    // Set stored 2.5 and ApplyChange added 1 to it, both in the reference, while the variable
    // stays at 4.
    EXPECT_EQ(reference.ConstantValue, 3.5f);
    EXPECT_EQ(variable->Value(), 4.0f);
}

TEST_F(ReferenceTest, VariableIsReadAndWrittenThroughItsSetter) {
    FloatVariable* variable = Variable(4);
    FloatReference reference(variable);
    std::vector<float> changes;
    auto sub = variable->onChange.Add([&](float d) { changes.push_back(d); });
    int adds = 0;
    auto add = variable->onAdd.Add([&](float) { ++adds; });
    EXPECT_FALSE(reference.UseConstant);
    EXPECT_EQ(static_cast<float>(reference), 4.0f);
    reference.Set(6);
    // ApplyChange on a reference is a plain sum: the variable's cap and onAdd stay out of it.
    reference.ApplyChange(7.0f);
    EXPECT_EQ(variable->Value(), 13.0f);
    // Setting 6 over 4 raises 2, then 6 + 7 = 13 raises 7 and passes the cap of 10, because the
    // float setter does not cap.
    EXPECT_EQ(changes, (std::vector<float>{2.0f, 7.0f}));
    EXPECT_EQ(adds, 0);
}

TEST_F(ReferenceTest, IntReferenceGoesThroughTheIntCap) {
    auto* variable = Engine::Assets::Create<IntVariable>("VAR_INT_REFERENCED");
    variable->hasMaxValue = true;
    variable->maxValue = 10;
    variable->ForceSetValue(8);
    IntReference reference(variable);
    // 8 + 5 = 13 is cut to 10 by the int variable's own setter. The constant below has no cap, so
    // 3 + 5 gives 8.
    reference.ApplyChange(5);
    EXPECT_EQ(variable->Value(), 10);
    IntReference constant(3);
    constant.ApplyChange(5);
    EXPECT_EQ(static_cast<int>(constant), 8);
}

TEST_F(ReferenceTest, OnEnabledCopiesTheDefaultIntoWhicheverIsUsed) {
    FloatVariable* variable = Variable(4);
    FloatReference toVariable(variable);
    FloatReference toConstant(9.0f);
    for (FloatReference* r : {&toVariable, &toConstant}) {
        r->hasDefaultValue = true;
        r->DefaultValue = 2;
        // The same call writes 2 into the variable for one reference and into ConstantValue for
        // the other, depending on UseConstant.
        r->OnEnabled();
    }
    EXPECT_EQ(variable->Value(), 2.0f);
    EXPECT_EQ(toConstant.ConstantValue, 2.0f);

    FloatReference noDefault(9.0f);
    // hasDefaultValue is still false, so this default must be ignored.
    noDefault.DefaultValue = 2;
    noDefault.OnEnabled();
    EXPECT_EQ(noDefault.Value(), 9.0f);
}

TEST_F(ReferenceTest, MissingVariableReadsTheConstantWithAnError) {
    FloatVariable* variable = Variable(4);
    FloatReference reference(variable);
    reference.ConstantValue = 1;
    // The raw pointer dangles from here on; only the reference may be used, since it can tell that
    // its target has gone.
    Engine::Assets::UnloadAll();  // the variable is gone
    EXPECT_EQ(reference.Value(), 1.0f);
    reference.Set(5);
    reference.ApplyChange(5);
    EXPECT_EQ(reference.ConstantValue, 1.0f);
    // One error each from Value, Set and ApplyChange. The two writes are dropped instead of
    // landing in the constant, which stays at 1.
    EXPECT_EQ(errors.size(), 3u);

    BoolReference flag(static_cast<BoolVariable*>(nullptr));
    EXPECT_FALSE(flag.Value());
}

TEST_F(ReferenceTest, ValueReferenceFromEachSource) {
    struct Case {
        const char* name;
        ValueReference reference;
        float value;
        int whole;
    };
    auto* intVariable = Engine::Assets::Create<IntVariable>("VAR_COUNT");
    intVariable->ForceSetValue(6);
    FloatVariable* floatVariable = Variable(-1.5f);
    // Conversion to int truncates towards zero, so -2.7 gives -2 and -1.5 gives -1, where rounding
    // down would give -3 and -2.
    const Case cases[] = {
        {"int 3", ValueReference(3), 3.0f, 3},
        {"float 2.7", ValueReference(2.7f), 2.7f, 2},
        {"float -2.7", ValueReference(-2.7f), -2.7f, -2},
        {"int variable", ValueReference(intVariable), 6.0f, 6},
        {"float variable", ValueReference(floatVariable), -1.5f, -1},
        {"default", ValueReference(), 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.reference.Value(), c.value);
        EXPECT_EQ(static_cast<int>(c.reference), c.whole);
    }
    EXPECT_FALSE(ValueReference(3).useFloat);
    // An int source fills the nested int reference and leaves useFloat false, which is how a read
    // knows which half to use.
    EXPECT_TRUE(ValueReference(intVariable).IntVariable.Variable.Get() == intVariable);
}

TEST_F(ReferenceTest, SavedKeysOfReferencesAndLists) {
    FloatReference reference(1.5f);
    EXPECT_EQ(Engine::Fields::ToJson(reference),
              R"({"UseConstant":true,"ConstantValue":1.5,"Variable":null,"hasDefaultValue":false,"DefaultValue":0})");

    ValueReference value(2);
    const Engine::Json json = Engine::Fields::ToJsonValue(value);
    std::vector<std::string> keys;
    // The keys are collected in document order, so the comparison fixes their order as well as
    // their names.
    for (auto& [key, _] : json.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"useFloat", "IntVariable", "FloatVariable"}));
    EXPECT_EQ(json["IntVariable"]["ConstantValue"], 2);

    ColorReference colour;
    // An unset colour is zero in all four channels, alpha included, so it starts transparent.
    EXPECT_EQ(Engine::Fields::ToJsonValue(colour)["ConstantValue"].dump(), R"({"r":0,"g":0,"b":0,"a":0})");

    SerlizedListWrapper<RangedFloat> list;
    list.list.emplace_back(1.0f, 2.0f);
    EXPECT_EQ(Engine::Fields::ToJson(list), R"({"list":[{"minValue":1,"maxValue":2}]})");
    SerlizedListWrapper<RangedFloat> read;
    // An empty return means that reading reported no problems. The list starts empty, so the one
    // element found afterwards came from the JSON.
    EXPECT_TRUE(Engine::Fields::Overwrite(read, Engine::Fields::ToJson(list)).empty());
    ASSERT_EQ(read.list.size(), 1u);
    EXPECT_EQ(read.list[0].maxValue, 2.0f);
}

}  // namespace
