/*
 * Saves C++ objects as JSON and reads them back from a single field list per class. VisitFields
 * hands each name and member to a FieldVisitor, whose mode decides whether the member is encoded
 * into the JSON or decoded from it. Encode and Decode choose their branch at compile time from the
 * member's type, call themselves for the items of containers, and give a nested Serializable a
 * visitor of its own. A field that fails adds an error to the visitor's list and the visit goes
 * on. Asset references are stored as paths, and Fields wraps the whole process, hooks included,
 * for callers.
 */
#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/Object.h"

namespace Engine {

using Json = nlohmann::ordered_json;

class FieldVisitor;
// DataAsset.h includes this header, so the class can only be declared here. Code that reads a Ref
// field needs its full definition for the dynamic_cast in Decode.
class DataAsset;

// A class whose saved fields are listed once, base class first, in VisitFields.
class Serializable {
public:
    virtual ~Serializable() = default;
    // The same list serves both directions, so it is non-const and hands out its members by
    // mutable reference even when the object is only being written.
    virtual void VisitFields(FieldVisitor& visitor) { (void)visitor; }
    // Called before the fields are written and after they were read.
    virtual void OnBeforeWrite() {}
    virtual void OnAfterRead() {}
};

// Resolves a data asset by resource path while reading; lives in the asset store.
DataAsset* LoadAssetForField(const std::string& path);
std::string AssetPathForField(const DataAsset* asset);

// Walks a class's field list either writing it to JSON or overwriting it from JSON.
// Reading touches only the keys present; a key of the wrong type is an error for that field alone.
class FieldVisitor {
public:
    enum class Mode { Write, Read };

    // The visitor keeps just a pointer, so the JSON must outlive it. The callers here pass an
    // object that already exists, so a class with no fields gives {} and not null.
    static FieldVisitor Writer(Json& out) { return FieldVisitor(Mode::Write, &out, nullptr); }
    static FieldVisitor Reader(const Json& in) { return FieldVisitor(Mode::Read, nullptr, &in); }

    bool IsReading() const { return mode_ == Mode::Read; }
    bool IsWriting() const { return mode_ == Mode::Write; }
    const std::vector<std::string>& Errors() const { return errors_; }

    // Handles one field. When writing, ordered_json keeps the order of the calls, and a name used
    // twice keeps its first place with the last value. When reading, a missing key leaves the
    // member as it was and is not an error.
    template <class T>
    void operator()(const char* name, T& value) {
        if (mode_ == Mode::Write) {
            (*out_)[name] = Encode(value);
            return;
        }
        // Fields::Overwrite and the nested branch of Decode check this beforehand; a visitor made
        // directly on something else reads nothing and reports nothing.
        if (!in_->is_object()) return;
        auto it = in_->find(name);
        if (it == in_->end()) return;
        std::string error;
        // Errors inside a nested object are named by their path ("inner.x").
        const std::size_t outer = prefix_.size();
        prefix_ += name;
        prefix_ += '.';
        const bool ok = Decode(*it, value, error);
        // Cut back before this field's own error is built: a failing top-level "x" is reported as
        // "x: ..." and not as "x.x: ...".
        prefix_.resize(outer);
        if (!ok) errors_.push_back(prefix_ + name + ": " + error);
    }

    // --- encoding of one value
    template <class T>
    Json Encode(T& value);
    template <class T>
    bool Decode(const Json& j, T& value, std::string& error);

private:
    FieldVisitor(Mode mode, Json* out, const Json* in) : mode_(mode), out_(out), in_(in) {}

    Mode mode_;
    Json* out_ = nullptr;
    const Json* in_ = nullptr;
    std::vector<std::string> errors_;
    // Path of the field being decoded, with a dot at its end; empty between top-level fields. A
    // nested visitor starts from a copy of it.
    std::string prefix_;
};

// ---------------------------------------------------------------- helpers

namespace fields_detail {
// These traits recognise a template whatever its arguments, which is_same_v cannot do, so that one
// branch of Encode and Decode serves every vector, array or Ref.
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

std::string TypeName(const Json& j);

// An enum whose namespace offers `bool FieldEnumFromCode(const std::string&, E&)` may be read from
// its code text as well as from its number: authored files can say "TWOSTAFF" where a save says 1.
template <class E>
concept HasCodeNames = requires(const std::string& code, E& out) {
    { FieldEnumFromCode(code, out) } -> std::same_as<bool>;
};

// The shortest decimal that reads back as the same float, so floats survive a round trip bit for bit.
Json EncodeFloat(float f);
Json EncodeDouble(double d);
// Sets out on success and error on failure, leaving the other alone. Whole JSON numbers are
// accepted as well, since EncodeFloat writes 3.0f as 3.
bool DecodeFloating(const Json& j, double& out, std::string& error);
}  // namespace fields_detail

template <class T>
Json FieldVisitor::Encode(T& value) {
    using namespace fields_detail;
    using V = std::remove_cv_t<T>;
    // The order of the branches matters: bool is also integral, float is also floating-point and
    // vector<bool> is also a vector, so each special case must be tested before the general one
    // that would swallow it.
    if constexpr (std::is_same_v<V, bool>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<V>) {
        // Written as a number even when the enum has code names; the names are understood when
        // reading only.
        return Json(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_same_v<V, float>) {
        return EncodeFloat(value);
    } else if constexpr (std::is_floating_point_v<V>) {
        return EncodeDouble(static_cast<double>(value));
    } else if constexpr (std::is_integral_v<V>) {
        return Json(value);
    } else if constexpr (std::is_same_v<V, std::string>) {
        return Json(value);
    } else if constexpr (std::is_same_v<V, glm::vec2>) {
        return Json{{"x", EncodeFloat(value.x)}, {"y", EncodeFloat(value.y)}};
    } else if constexpr (std::is_same_v<V, glm::vec3>) {
        return Json{{"x", EncodeFloat(value.x)}, {"y", EncodeFloat(value.y)}, {"z", EncodeFloat(value.z)}};
    } else if constexpr (std::is_same_v<V, glm::vec4>) {
        return Json{{"x", EncodeFloat(value.x)}, {"y", EncodeFloat(value.y)}, {"z", EncodeFloat(value.z)},
                    {"w", EncodeFloat(value.w)}};
    } else if constexpr (std::is_same_v<V, glm::quat>) {
        return Json{{"x", EncodeFloat(value.x)}, {"y", EncodeFloat(value.y)}, {"z", EncodeFloat(value.z)},
                    {"w", EncodeFloat(value.w)}};
    } else if constexpr (std::is_same_v<V, Color>) {
        return Json{{"r", EncodeFloat(value.r)}, {"g", EncodeFloat(value.g)}, {"b", EncodeFloat(value.b)},
                    {"a", EncodeFloat(value.a)}};
    } else if constexpr (std::is_same_v<V, std::vector<bool>>) {
        // Its items are proxies, not bools a reference can bind to.
        Json arr = Json::array();
        for (bool item : value) arr.push_back(item);
        return arr;
    } else if constexpr (IsVector<V>::value || IsArray<V>::value) {
        Json arr = Json::array();
        for (auto& item : value) arr.push_back(Encode(item));
        return arr;
    } else if constexpr (IsRef<V>::value) {
        const DataAsset* asset = value.Get();
        // An unset reference is saved as null, which Decode turns back into a reset, so clearing a
        // reference survives the round trip.
        if (!asset) return Json(nullptr);
        return Json(AssetPathForField(asset));
    } else if constexpr (std::is_base_of_v<Serializable, V>) {
        Json obj = Json::object();
        // Must come before the visit, so that whatever the hook prepares in the fields is what
        // gets written. Fields::ToJsonValue does the same for the outermost object.
        value.OnBeforeWrite();
        FieldVisitor nested = Writer(obj);
        value.VisitFields(nested);
        return obj;
    } else {
        // The condition depends on V, so it fails only when an unsupported type is really used and
        // not whenever the header is compiled.
        static_assert(sizeof(V) == 0, "This field type cannot be saved");
    }
}

template <class T>
bool FieldVisitor::Decode(const Json& j, T& value, std::string& error) {
    using namespace fields_detail;
    using V = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<V, bool>) {
        // Strict on purpose of the format: 0, 1 and "true" are refused, and the member keeps its
        // value.
        if (!j.is_boolean()) return error = "expected a bool, got " + TypeName(j), false;
        value = j.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<V>) {
        // Without a FieldEnumFromCode for this enum, text falls through to the number check below
        // and is refused there.
        if constexpr (HasCodeNames<V>) {
            if (j.is_string()) {
                if (FieldEnumFromCode(j.get<std::string>(), value)) return true;
                return error = "unknown code '" + j.get<std::string>() + "'", false;
            }
        }
        if (!j.is_number_integer()) return error = "expected an enum number, got " + TypeName(j), false;
        value = static_cast<V>(j.get<std::int64_t>());
        return true;
    } else if constexpr (std::is_floating_point_v<V>) {
        double d = 0.0;
        if (!DecodeFloating(j, d, error)) return false;
        value = static_cast<V>(d);
        return true;
    } else if constexpr (std::is_integral_v<V>) {
        if (j.is_number_integer()) {
            if constexpr (std::is_unsigned_v<V>) {
                // The parser marks non-negative integers as unsigned, so -1 is refused by this
                // test. For a uint8_t, 300 passes it but fails the next one, as 300 > 255.
                if (j.is_number_unsigned()) {
                    const auto u = j.get<std::uint64_t>();
                    if (u > static_cast<std::uint64_t>(std::numeric_limits<V>::max()))
                        return error = "number out of range", false;
                    value = static_cast<V>(u);
                    return true;
                }
                return error = "expected an unsigned number", false;
            } else {
                // Tested before the conversion to int64: 9223372036854775808 (2^63) would wrap to
                // a negative number there and could pass the range check that follows.
                if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<V>::max()))
                    return error = "number out of range", false;
                const auto i = j.get<std::int64_t>();
                if (i < static_cast<std::int64_t>(std::numeric_limits<V>::min()) ||
                    i > static_cast<std::int64_t>(std::numeric_limits<V>::max()))
                    return error = "number out of range", false;
                value = static_cast<V>(i);
                return true;
            }
        }
        if (j.is_number_float()) {
            const double d = j.get<double>();
            // The bounds as exact powers of two: max() itself rounds up to 2^digits as a double,
            // which would pass a <= test and overflow the cast.
            const double upper = std::ldexp(1.0, std::numeric_limits<V>::digits);
            // For int8_t digits is 7, so the range runs from -128 up to but not including 128; for
            // uint8_t it is 8, giving 0 up to 256. Within it 5.0 is taken as 5, while 5.5 is
            // refused.
            const double lower = std::is_signed_v<V> ? -upper : 0.0;
            if (std::floor(d) == d && d >= lower && d < upper) {
                value = static_cast<V>(d);
                return true;
            }
        }
        return error = "expected a whole number, got " + TypeName(j), false;
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (!j.is_string()) return error = "expected a string, got " + TypeName(j), false;
        value = j.get<std::string>();
        return true;
    } else if constexpr (std::is_same_v<V, glm::vec2> || std::is_same_v<V, glm::vec3> || std::is_same_v<V, glm::vec4> ||
                         std::is_same_v<V, glm::quat> || std::is_same_v<V, Color>) {
        if (!j.is_object()) return error = "expected an object, got " + TypeName(j), false;
        // Works on a copy so that a bad component changes nothing. Components without a key keep
        // their old value: {"y": 2} read over (1, 5, 3) gives (1, 2, 3).
        V result = value;
        auto part = [&](const char* key, float& target) {
            auto it = j.find(key);
            if (it == j.end()) return true;
            double d = 0.0;
            if (!DecodeFloating(*it, d, error)) return false;
            target = static_cast<float>(d);
            return true;
        };
        bool ok = true;
        if constexpr (std::is_same_v<V, Color>) {
            // The && stops at the first failing component, so error holds the message of that one.
            ok = part("r", result.r) && part("g", result.g) && part("b", result.b) && part("a", result.a);
        } else {
            ok = part("x", result.x) && part("y", result.y);
            if constexpr (!std::is_same_v<V, glm::vec2>) ok = ok && part("z", result.z);
            if constexpr (std::is_same_v<V, glm::vec4> || std::is_same_v<V, glm::quat>) ok = ok && part("w", result.w);
        }
        if (!ok) return false;
        value = result;
        return true;
    } else if constexpr (IsVector<V>::value) {
        if (!j.is_array()) return error = "expected an array, got " + TypeName(j), false;
        // A vector is replaced, not merged: items start from their defaults, and the length
        // becomes that of the JSON array. If Decode fails for an item, the old vector stays whole.
        V result;
        result.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            typename V::value_type item{};
            std::string itemError;
            if (!Decode(j[i], item, itemError)) return error = "item " + std::to_string(i) + ": " + itemError, false;
            result.push_back(std::move(item));
        }
        value = std::move(result);
        return true;
    } else if constexpr (IsArray<V>::value) {
        if (!j.is_array()) return error = "expected an array, got " + TypeName(j), false;
        // The size is fixed, so unlike a vector this starts from the current items. [7, 8] read
        // over {1, 2, 3} gives {7, 8, 3}, and items past the end are ignored.
        V result = value;
        for (std::size_t i = 0; i < j.size() && i < result.size(); ++i) {
            std::string itemError;
            if (!Decode(j[i], result[i], itemError)) return error = "item " + std::to_string(i) + ": " + itemError, false;
        }
        value = result;
        return true;
    } else if constexpr (IsRef<V>::value) {
        using Target = typename IsRef<V>::Target;
        // Null clears the reference. The failures below return before the assignment, so a missing
        // asset or one of another type leaves the old reference in place.
        if (j.is_null()) {
            value.Reset();
            return true;
        }
        if (!j.is_string()) return error = "expected an asset path, got " + TypeName(j), false;
        DataAsset* asset = LoadAssetForField(j.get<std::string>());
        if (!asset) return error = "no asset at '" + j.get<std::string>() + "'", false;
        auto* typed = dynamic_cast<Target*>(asset);
        if (!typed) return error = "asset '" + j.get<std::string>() + "' is of another type", false;
        value = Ref<Target>(typed);
        return true;
    } else if constexpr (std::is_base_of_v<Serializable, V>) {
        if (!j.is_object()) return error = "expected an object, got " + TypeName(j), false;
        // The nested visitor collects its own errors under the full path, and they are appended
        // here. The result is true even if some were found, otherwise the caller would add another
        // error for the parent. Fields that were read stay changed, and this object's OnAfterRead
        // runs before that of the object holding it.
        FieldVisitor nested = Reader(j);
        nested.prefix_ = prefix_;
        value.VisitFields(nested);
        value.OnAfterRead();
        for (auto& e : nested.errors_) errors_.push_back(e);
        return true;
    } else {
        static_assert(sizeof(V) == 0, "This field type cannot be read");
    }
}

// Whole-object helpers.
class Fields {
public:
    // Compact JSON of the object's fields, in declaration order.
    static std::string ToJson(Serializable& object);
    static Json ToJsonValue(Serializable& object);
    // Overwrites the fields whose keys are present; returns the per-field errors (empty: all read).
    // Text that is not a JSON object is one error and changes nothing.
    static std::vector<std::string> Overwrite(Serializable& object, const std::string& jsonText);
    static std::vector<std::string> Overwrite(Serializable& object, const Json& json);
    // Text, as the string overload: without it a literal is ambiguous between text and a JSON string.
    static std::vector<std::string> Overwrite(Serializable& object, const char* jsonText) {
        // A std::string must not be built from a null pointer, so null is passed on as empty text.
        return Overwrite(object, std::string(jsonText ? jsonText : ""));
    }
};

}  // namespace Engine
