/*
 * Turns floating-point numbers into JSON and back, and takes whole objects through the same trip.
 * Writing runs the object's before-write hook, then its field list with a writing visitor. Reading
 * first checks that the JSON is an object, then runs the field list with a reading visitor, calls
 * the after-read hook and returns the collected errors.
 */
#include "engine/data/Fields.h"

#include <cmath>
#include <limits>

namespace Engine {

namespace fields_detail {

std::string TypeName(const Json& j) { return j.type_name(); }

Json EncodeFloat(float f) {
    if (std::isnan(f)) return Json("NaN");
    if (std::isinf(f)) return Json(f > 0 ? "Infinity" : "-Infinity");
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), f);
    double shortest = static_cast<double>(f);
    // 0.1f widened directly would be saved as 0.10000000149011612; going through its shortest text
    // gives the double 0.1, which is saved as 0.1.
    if (ec == std::errc()) std::from_chars(buffer, end, shortest);
    // A few shortest texts sit so near the midpoint of two floats that, read as a double and then
    // narrowed, they land on the neighbour (7.038531e-26): those keep the exact value instead.
    if (static_cast<float>(shortest) != f) shortest = static_cast<double>(f);
    // -0 stays a float number: as the integer 0 it would lose its sign.
    const bool negativeZero = shortest == 0.0 && std::signbit(shortest);
    // A whole value such as 3.0f is written as 3. The limit stays under 2^53, well inside int64,
    // so the cast is exact.
    if (std::floor(shortest) == shortest && std::fabs(shortest) < 9.0e15 && !negativeZero)
        return Json(static_cast<std::int64_t>(shortest));
    return Json(shortest);
}

Json EncodeDouble(double d) {
    // JSON has no NaN or infinity and the library would dump them as null, so they travel as
    // strings that DecodeFloating knows.
    if (std::isnan(d)) return Json("NaN");
    if (std::isinf(d)) return Json(d > 0 ? "Infinity" : "-Infinity");
    return Json(d);
}

bool DecodeFloating(const Json& j, double& out, std::string& error) {
    if (j.is_number()) {
        out = j.get<double>();
        return true;
    }
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "NaN") return out = std::numeric_limits<double>::quiet_NaN(), true;
        if (s == "Infinity") return out = std::numeric_limits<double>::infinity(), true;
        if (s == "-Infinity") return out = -std::numeric_limits<double>::infinity(), true;
    }
    error = "expected a number, got " + TypeName(j);
    return false;
}

}  // namespace fields_detail

Json Fields::ToJsonValue(Serializable& object) {
    Json out = Json::object();
    object.OnBeforeWrite();
    FieldVisitor writer = FieldVisitor::Writer(out);
    object.VisitFields(writer);
    return out;
}

std::string Fields::ToJson(Serializable& object) { return ToJsonValue(object).dump(); }

std::vector<std::string> Fields::Overwrite(Serializable& object, const Json& json) {
    if (!json.is_object()) return {"expected a JSON object, got " + fields_detail::TypeName(json)};
    FieldVisitor reader = FieldVisitor::Reader(json);
    object.VisitFields(reader);
    // Runs even when some fields failed, so the hook can meet an object that is only partly
    // overwritten.
    object.OnAfterRead();
    return reader.Errors();
}

std::vector<std::string> Fields::Overwrite(Serializable& object, const std::string& jsonText) {
    // With exceptions off, bad text comes back as a discarded value instead of throwing.
    Json parsed = Json::parse(jsonText, nullptr, false);
    if (parsed.is_discarded()) return {"not valid JSON"};
    return Overwrite(object, parsed);
}

}  // namespace Engine
