#pragma once

#include <string>
#include <variant>
#include <vector>

namespace Qev::Analytics {

// What a generic update carries: nothing, one value, or an array of one element type.
using AnalyticsValue = std::variant<std::monostate, float, int, bool, std::string, std::vector<float>, std::vector<int>,
                                    std::vector<bool>, std::vector<std::string>>;

}  // namespace Qev::Analytics
