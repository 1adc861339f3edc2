/*
 * Exercises writing structs as JSON and reading JSON back over them, both through the one
 * VisitFields method of each struct. The struct hands the visitor its names and members in turn,
 * and that order becomes the order of keys in the text. Fields::Overwrite changes only what the
 * JSON mentions and returns a list of errors, so a bad field costs that field and not the rest.
 * The fixture sets the test asset root because Sample holds an asset reference, which is written
 * as a path and looked up again on reading.
 */
#include "engine/data/Fields.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "TestAssetTypes.h"
#include "engine/data/Assets.h"
#include "support/ReportCapture.h"
#include "support/TestWorld.h"

// An enum that authored files may name by code, as the story kinds are.
namespace coded {
enum class Weather { Sun = 0, Rain = 1 };
// Being in the enum's own namespace, it can be found by argument-dependent lookup. The match is
// exact, and out is left alone when it returns false; the comma form assigns out and then returns
// true.
inline bool FieldEnumFromCode(const std::string& code, Weather& out) {
    if (code == "SUN") return out = Weather::Sun, true;
    if (code == "RAIN") return out = Weather::Rain, true;
    return false;
}
}  // namespace coded

namespace {

using Engine::FieldVisitor;
using Engine::Fields;
using Engine::Json;

// The values have gaps, so writing an enumerator's position instead of its value would show:
// Frantic is 7, not 2. It has no code function, unlike Weather.
enum class Mood { Calm = 0, Busy = 2, Frantic = 7 };

struct Inner : Engine::Serializable {
    int x = 0;
    std::string tag;
    // Counts the calls of OnAfterRead and is not visited, so it never reaches the JSON.
    int afterReads = 0;
    void VisitFields(FieldVisitor& v) override {
        v("x", x);
        v("tag", tag);
    }
    void OnAfterRead() override { ++afterReads; }
};

struct Base : Engine::Serializable {
    bool flag = false;
    void VisitFields(FieldVisitor& v) override { v("flag", flag); }
};

struct Sample : Base {
    int count = 0;
    std::int64_t big = 0;
    float ratio = 0.0f;
    double precise = 0.0;
    Mood mood = Mood::Calm;
    std::string name;
    std::vector<int> list;
    Inner inner;
    std::vector<Inner> inners;
    glm::vec2 at{0.0f};
    glm::vec3 pos{0.0f};
    Engine::Color tint;
    Engine::Ref<EngineTests::EngineTestNumber> asset;
    // Visited last, so the wrong-type tests can use it to show that reading went on after a bad
    // field.
    std::string note;

    void VisitFields(FieldVisitor& v) override {
        // Base fields go first, which makes flag the first key. Leaving this call out would
        // silently drop them.
        Base::VisitFields(v);
        v("count", count);
        v("big", big);
        v("ratio", ratio);
        v("precise", precise);
        v("mood", mood);
        v("name", name);
        v("list", list);
        v("inner", inner);
        v("inners", inners);
        v("at", at);
        v("pos", pos);
        v("tint", tint);
        v("asset", asset);
        v("note", note);
    }
};

class FieldsTest : public ::testing::Test {
protected:
    void SetUp() override { tw.UseAssetRoot(EngineTests::TestAssetRoot()); }
    Testing::TestWorld tw;
};

TEST_F(FieldsTest, RoundTripGivesCompactJsonInDeclarationOrder) {
    Sample s;
    s.flag = true;
    s.count = -3;
    // This is 2^53 + 1; a double would turn it into 9007199254740992.
    s.big = 9007199254740993;  // not a double: must not pass through one
    // Widened to double this is 0.10000000149..., so the expected text 0.1 requires writing it
    // with float precision.
    s.ratio = 0.1f;
    s.precise = 0.1;
    s.mood = Mood::Frantic;
    s.name = "Ünïcode \"q\"";
    s.list = {1, 2, 3};
    s.inner.x = 5;
    s.inner.tag = "t";
    s.inners.resize(2);
    s.inners[0].x = 1;
    s.inners[1].tag = "b";
    s.at = {0.5f, -2.0f};
    s.pos = {1.0f, 2.5f, -3.0f};
    s.tint = {1.0f, 0.5f, 0.25f, 1.0f};
    // Loaded under a mixed-case spelling but written as the store's own lower-case path.
    s.asset = Engine::Assets::Load<EngineTests::EngineTestNumber>("Engine/Numbers/VAR_ONE");
    ASSERT_TRUE(s.asset);

    const std::string json = Fields::ToJson(s);
    EXPECT_EQ(json,
              R"({"flag":true,"count":-3,"big":9007199254740993,"ratio":0.1,"precise":0.1,"mood":7,"name":"Ünïcode \"q\"",)"
              R"("list":[1,2,3],"inner":{"x":5,"tag":"t"},"inners":[{"x":1,"tag":""},{"x":0,"tag":"b"}],)"
              R"("at":{"x":0.5,"y":-2},"pos":{"x":1,"y":2.5,"z":-3},"tint":{"r":1,"g":0.5,"b":0.25,"a":1},)"
              R"("asset":"engine/numbers/var_one","note":""})");

    Sample back;
    EXPECT_TRUE(Fields::Overwrite(back, json).empty());
    EXPECT_EQ(Fields::ToJson(back), json);
    EXPECT_EQ(back.big, s.big);
    EXPECT_EQ(back.mood, Mood::Frantic);
    EXPECT_EQ(back.asset.Get(), s.asset.Get());
    // The hook ran on the nested object too, and once only.
    EXPECT_EQ(back.inner.afterReads, 1);

    Sample empty;
    EXPECT_NE(Fields::ToJson(empty).find(R"("asset":null)"), std::string::npos);
}

// A list of flags is a list of proxies in memory; it still goes out and comes back as JSON bools.
TEST_F(FieldsTest, AListOfFlagsRoundTripsAsBools) {
    struct Flags : Engine::Serializable {
        std::vector<bool> flags;
        void VisitFields(FieldVisitor& v) override { v("flags", flags); }
    } s;
    s.flags = {true, false, true};
    const std::string json = Fields::ToJson(s);
    EXPECT_EQ(json, R"({"flags":[true,false,true]})");
    Flags back;
    EXPECT_TRUE(Fields::Overwrite(back, json).empty());
    EXPECT_EQ(back.flags, s.flags);
}

// Compares representations, because == would call two NaNs different and would not tell 0.0 from
// -0.0.
std::uint32_t Bits(float f) {
    std::uint32_t b = 0;
    std::memcpy(&b, &f, sizeof b);
    return b;
}
std::uint64_t Bits(double d) {
    std::uint64_t b = 0;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

// The defaults match no case below, so a field that was not read back fails the comparison instead
// of passing by luck.
struct OneFloat : Engine::Serializable {
    float f = 12345.0f;
    double d = 12345.0;
    void VisitFields(FieldVisitor& v) override {
        v("f", f);
        v("d", d);
    }
};

struct FloatCase {
    const char* name;
    float f;
    double d;
};
// GoogleTest finds this by argument lookup and prints the case's name where it would otherwise
// dump the struct's bytes.
void PrintTo(const FloatCase& c, std::ostream* out) { *out << c.name; }

class FloatRoundTrip : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatRoundTrip, ReadsBackBitForBit) {
    OneFloat out;
    out.f = GetParam().f;
    out.d = GetParam().d;
    const std::string json = Fields::ToJson(out);
    OneFloat in;
    ASSERT_TRUE(Fields::Overwrite(in, json).empty()) << json;
    // Float and double are checked separately because each has its own shortest text and its own
    // rounding when read.
    EXPECT_EQ(Bits(in.f), Bits(out.f)) << json;
    EXPECT_EQ(Bits(in.d), Bits(out.d)) << json;
}

float FromBits(std::uint32_t b) {
    float f = 0;
    std::memcpy(&f, &b, sizeof f);
    return f;
}

// Covers the ends of both ranges and what plain JSON numbers cannot hold. Tiny is already denormal
// in both types, 0x007fffff has a zero exponent and a full mantissa, and Whole is 2^24 and 2^53,
// up to which each type holds every whole number. The lambda turns case names into test names, so
// they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Awkward, FloatRoundTrip,
    ::testing::Values(FloatCase{"Tenth", 0.1f, 0.1}, FloatCase{"Third", 1.0f / 3.0f, 1.0 / 3.0},
                      FloatCase{"Tiny", 1e-38f, 1e-308}, FloatCase{"Max", FLT_MAX, DBL_MAX},
                      FloatCase{"Lowest", -FLT_MAX, -DBL_MAX}, FloatCase{"MinNormal", FLT_MIN, DBL_MIN},
                      FloatCase{"SmallestDenormal", std::numeric_limits<float>::denorm_min(),
                                std::numeric_limits<double>::denorm_min()},
                      FloatCase{"LargestDenormal", FromBits(0x007fffffu), 2.2250738585072009e-308},
                      FloatCase{"Zero", 0.0f, 0.0}, FloatCase{"NegativeZero", -0.0f, -0.0},
                      FloatCase{"NaN", std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()},
                      FloatCase{"Infinity", std::numeric_limits<float>::infinity(), std::numeric_limits<double>::infinity()},
                      FloatCase{"NegativeInfinity", -std::numeric_limits<float>::infinity(),
                                -std::numeric_limits<double>::infinity()},
                      FloatCase{"Whole", 16777216.0f, 9007199254740992.0}, FloatCase{"BigWhole", 1e20f, 1e300},
                      // Its shortest text lands between two floats once read as a double.
                      FloatCase{"DoubleRounding", FromBits(0x15ae43fdu), 7.038531e-26},
                      FloatCase{"NegativeDoubleRounding", FromBits(0x95ae43fdu), -7.038531e-26}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FieldsTest, ReadingTouchesOnlyThePresentKeysAndIgnoresUnknownOnes) {
    Sample s;
    s.count = 4;
    s.name = "kept";
    s.list = {9};
    // The type key and the unknown nested object raise no error; name and list are absent and keep
    // their old values, so reading does not reset a struct first.
    const auto errors = Fields::Overwrite(s, R"({"type":"Whatever","count":5,"unknown":{"deep":[1]},"inner":{"tag":"t"}})");
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(s.count, 5);
    EXPECT_EQ(s.name, "kept");
    EXPECT_EQ(s.list, std::vector<int>{9});
    EXPECT_EQ(s.inner.tag, "t");

    // Valid JSON that is not an object, and text that does not parse, each give a single error and
    // leave the struct untouched.
    EXPECT_EQ(Fields::Overwrite(s, "[1,2]").size(), 1u);
    EXPECT_EQ(Fields::Overwrite(s, "{not json").size(), 1u);
    EXPECT_EQ(s.count, 5);

    // A whole number written with a point is still a whole number.
    EXPECT_TRUE(Fields::Overwrite(s, R"({"count":2.0})").empty());
    EXPECT_EQ(s.count, 2);
}

struct WrongCase {
    const char* name;
    const char* json;   // one bad field
    // For a nested field this is the dotted path, such as inner.x.
    const char* field;  // the field the error names
};
void PrintTo(const WrongCase& c, std::ostream* out) { *out << c.name; }

// Takes the asset root from FieldsTest, which the asset cases need to look up their paths.
class WrongFieldType : public FieldsTest, public ::testing::WithParamInterface<WrongCase> {};

TEST_P(WrongFieldType, IsAnErrorForThatFieldAloneAndChangesNothing) {
    Testing::ReportCapture reports;  // the asset store reports missing assets too
    Json json = Json::parse(GetParam().json);
    // Adds one good field beside the bad one, to be checked after the error.
    json["note"] = "read";
    Sample s;
    const auto errors = Fields::Overwrite(s, json);
    ASSERT_EQ(errors.size(), 1u) << json.dump();
    // rfind with position 0 tests only the start of the string, so the message has to begin with,
    // say, "count: ".
    EXPECT_EQ(errors[0].rfind(std::string(GetParam().field) + ": ", 0), 0u) << errors[0];
    EXPECT_EQ(s.note, "read") << "the fields after it are still read";
    // With note emptied again, s must equal a fresh Sample if the bad field changed nothing.
    s.note.clear();
    Sample fresh;
    // The nested case is left out because its tag is read as "kept", so s rightly differs from a
    // fresh one.
    if (std::string(GetParam().field) != "inner.x") {
        EXPECT_EQ(Fields::ToJson(s), Fields::ToJson(fresh));
    }
}

// The limits are chosen closely: 3000000000 exceeds a 32-bit int's 2147483647,
// 9223372036854775808.0 is 2^63, one past the largest int64, and 18446744073709551615 is 2^64 - 1.
// A list with one bad item is refused whole, so the leading 1 is not kept. Errors inside a vector
// or color name the whole field, pos and not pos.x. Null is no number here, so the NaN case above
// cannot be stored as null.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrongFieldType,
    ::testing::Values(WrongCase{"BoolFromNumber", R"({"flag":1})", "flag"},
                      WrongCase{"IntFromFraction", R"({"count":1.5})", "count"},
                      WrongCase{"IntFromText", R"({"count":"3"})", "count"},
                      WrongCase{"IntOutOfRange", R"({"count":3000000000})", "count"},
                      WrongCase{"IntFromBool", R"({"count":true})", "count"},
                      WrongCase{"Int64FromTooBigFloat", R"({"big":9223372036854775808.0})", "big"},
                      WrongCase{"Int64FromTooBigInteger", R"({"big":18446744073709551615})", "big"},
                      WrongCase{"FloatFromText", R"({"ratio":"fast"})", "ratio"},
                      WrongCase{"FloatFromNull", R"({"precise":null})", "precise"},
                      WrongCase{"EnumFromName", R"({"mood":"Busy"})", "mood"},
                      WrongCase{"StringFromNumber", R"({"name":5})", "name"},
                      WrongCase{"ListWithABadItem", R"({"list":[1,"x",3]})", "list"},
                      WrongCase{"ListFromObject", R"({"list":{"a":1}})", "list"},
                      WrongCase{"NestedField", R"({"inner":{"x":"bad","tag":"kept"}})", "inner.x"},
                      WrongCase{"NestedFromText", R"({"inner":"x"})", "inner"},
                      WrongCase{"VectorFromArray", R"({"pos":[1,2,3]})", "pos"},
                      WrongCase{"VectorPartFromText", R"({"pos":{"x":"a"}})", "pos"},
                      WrongCase{"ColorPartFromBool", R"({"tint":{"r":true}})", "tint"},
                      WrongCase{"AssetMissing", R"({"asset":"engine/numbers/nope"})", "asset"},
                      WrongCase{"AssetFromNumber", R"({"asset":5})", "asset"},
                      WrongCase{"AssetOfAnotherType", R"({"asset":"engine/links/loop_a"})", "asset"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FieldsTest, NestedErrorsKeepTheRestOfTheNestedObject) {
    Sample s;
    const auto errors = Fields::Overwrite(s, R"({"inner":{"x":"bad","tag":"kept"},"count":3})");
    ASSERT_EQ(errors.size(), 1u);
    // The error stops neither the nested object nor the fields beside it.
    EXPECT_EQ(s.inner.tag, "kept");
    EXPECT_EQ(s.count, 3);
}

TEST_F(FieldsTest, AnEnumWithCodeNamesReadsItsCodeOrItsNumberAndIsWrittenAsItsNumber) {
    // Puts an enum with a code function next to one without, so one input can show both rules.
    struct Day : Engine::Serializable {
        coded::Weather weather = coded::Weather::Sun;
        Mood mood = Mood::Calm;
        void VisitFields(FieldVisitor& v) override {
            v("weather", weather);
            v("mood", mood);
        }
    };
    struct Case {
        const char* json;
        coded::Weather expected;
        std::size_t errors;
    };
    const Case cases[] = {
        {R"({"weather":"RAIN"})", coded::Weather::Rain, 0},
        {R"({"weather":1})", coded::Weather::Rain, 0},
        // Codes are exact; an unknown one is that field's error and changes nothing.
        {R"({"weather":"rain"})", coded::Weather::Sun, 1},
        // An enum without code names still wants its number.
        {R"({"weather":"RAIN","mood":"Busy"})", coded::Weather::Rain, 1},
    };
    for (const Case& c : cases) {
        // A fresh Day for each case, so Rain from one case cannot make the next one pass. In the
        // last case weather is read as Rain although mood fails, hence one error.
        Day day;
        EXPECT_EQ(Fields::Overwrite(day, c.json).size(), c.errors) << c.json;
        EXPECT_EQ(day.weather, c.expected) << c.json;
    }
    Day day;
    day.weather = coded::Weather::Rain;
    // Writing uses the number even where a code exists, so a file authored with "RAIN" comes back
    // out with 1.
    EXPECT_EQ(Fields::ToJson(day), R"({"weather":1,"mood":0})");
}

}  // namespace
