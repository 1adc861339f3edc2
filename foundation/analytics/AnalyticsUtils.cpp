/*
 * Turns an AnalyticsValue into typed lists and then into texts for an event line. ValueTexts picks
 * the extractor by data type, Extract checks that the variant holds exactly that type, and Texts
 * converts the elements in order. An empty optional means a mismatch and is passed up unchanged,
 * while an engaged empty list is a valid array without elements.
 */
#include "foundation/analytics/AnalyticsUtils.h"

#include <fmt/format.h>

namespace Qev::Analytics::Internal {

namespace {

// No conversion takes place: an int 3 asked for as float gives none, and so does a single int
// asked for as an array.
template <class T>
std::optional<std::vector<T>> Extract(const AnalyticsValue& value, bool isArray) {
    if (isArray) {
        if (std::holds_alternative<std::monostate>(value)) return std::vector<T>{};
        if (const auto* array = std::get_if<std::vector<T>>(&value)) return *array;
        return std::nullopt;
    }
    if (const auto* single = std::get_if<T>(&value)) return std::vector<T>{*single};
    return std::nullopt;
}

template <class T, class ToText>
std::optional<std::vector<std::string>> Texts(const std::optional<std::vector<T>>& values, ToText toText) {
    if (!values) return std::nullopt;
    std::vector<std::string> texts;
    texts.reserve(values->size());
    // Copied as T because std::vector<bool> hands out proxies instead of bool references.
    for (const T item : *values) texts.push_back(toText(item));
    return texts;
}

}  // namespace

std::optional<std::vector<float>> AnalyticsUtils::ExtractFloats(const AnalyticsValue& value, bool isArray) {
    return Extract<float>(value, isArray);
}

std::optional<std::vector<int>> AnalyticsUtils::ExtractInts(const AnalyticsValue& value, bool isArray) {
    return Extract<int>(value, isArray);
}

std::optional<std::vector<bool>> AnalyticsUtils::ExtractBools(const AnalyticsValue& value, bool isArray) {
    return Extract<bool>(value, isArray);
}

std::optional<std::vector<std::string>> AnalyticsUtils::ExtractStrings(const AnalyticsValue& value, bool isArray) {
    return Extract<std::string>(value, isArray);
}

std::optional<std::vector<std::string>> AnalyticsUtils::ValueTexts(AnalyticsWrapper::DataType dataType, bool isArray,
                                                                   const AnalyticsValue& value) {
    using DataType = AnalyticsWrapper::DataType;
    switch (dataType) {
        case DataType::floatData: return Texts(ExtractFloats(value, isArray), FloatText);
        case DataType::intData: return Texts(ExtractInts(value, isArray), [](int i) { return std::to_string(i); });
        case DataType::boolData: return Texts(ExtractBools(value, isArray), BoolText);
        case DataType::stringData: return ExtractStrings(value, isArray);
        case DataType::title: break;
    }
    return std::nullopt;
}

// 0.1f gives "0.1", where std::to_string would pad it to "0.100000".
std::string AnalyticsUtils::FloatText(float value) { return fmt::format("{}", value); }

}  // namespace Qev::Analytics::Internal
