#include "foundation/util/NumberText.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Qev::Extensions {

namespace {

// The value as it will be shown; + 0 turns a negative zero into zero.
double RoundedTo(float value, int decimals) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    const double scale = std::pow(10.0, std::clamp(decimals, 0, 9));
    return std::nearbyint(static_cast<double>(value) * scale) / scale + 0.0;
}

std::string_view Written(NumberText::Buffer& into, const fmt::format_to_n_result<char*>& result) {
    return {into.data(), std::min(result.size, into.size())};
}

}  // namespace

std::string_view NumberText::Rounded(float value, int decimals, Buffer& into) {
    // Rounded in double, then read back as the float it stands for, so 0.08 is not 0.0799999982.
    const float shown = static_cast<float>(RoundedTo(value, decimals)) + 0.0f;
    if (std::isfinite(shown) && std::fabs(shown) >= 1e7f)
        return Written(into, fmt::format_to_n(into.data(), into.size(), "{:.0f}", shown));
    return Written(into, fmt::format_to_n(into.data(), into.size(), "{:.7g}", shown));
}

std::string NumberText::Rounded(float value, int decimals) {
    Buffer buffer;
    return std::string(Rounded(value, decimals, buffer));
}

std::string_view NumberText::Fixed(float value, int decimals, Buffer& into) {
    const int places = std::clamp(decimals, 0, 9);
    return Written(into, fmt::format_to_n(into.data(), into.size(), "{:.{}f}", RoundedTo(value, places), places));
}

std::string NumberText::Fixed(float value, int decimals) {
    Buffer buffer;
    return std::string(Fixed(value, decimals, buffer));
}

}  // namespace Qev::Extensions
