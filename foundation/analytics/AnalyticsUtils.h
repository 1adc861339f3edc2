#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/analytics/AnalyticsValue.h"
#include "foundation/analytics/AnalyticsWrapper.h"

namespace Qev::Analytics::Internal {

// Reads a generic update's value as its data type says. With isArray the value must be an array
// of that element type (none counts as empty); otherwise a single value, given back as a
// one-element array. A value of another type gives none.
class AnalyticsUtils {
public:
    AnalyticsUtils() = delete;

    static std::optional<std::vector<float>> ExtractFloats(const AnalyticsValue& value, bool isArray);
    static std::optional<std::vector<int>> ExtractInts(const AnalyticsValue& value, bool isArray);
    static std::optional<std::vector<bool>> ExtractBools(const AnalyticsValue& value, bool isArray);
    static std::optional<std::vector<std::string>> ExtractStrings(const AnalyticsValue& value, bool isArray);

    // Each value's text, in order, for a data type that carries values; none when the value does
    // not fit the type, or for data `title`.
    static std::optional<std::vector<std::string>> ValueTexts(AnalyticsWrapper::DataType dataType, bool isArray,
                                                              const AnalyticsValue& value);

    // Shortest text that reads back as the same float.
    static std::string FloatText(float value);
    static std::string BoolText(bool value) { return value ? "True" : "False"; }
};

}  // namespace Qev::Analytics::Internal
