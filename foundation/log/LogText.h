#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace Qev {

// The text form of whatever a caller hands the logger: strings as they are, anything fmt can
// format through fmt, nothing as empty text. Built at the call, so logging never needs a cast.
class LogText {
public:
    LogText(std::string_view text) : text_(text) {}
    LogText(const std::string& text) : text_(text) {}
    LogText(std::string&& text) : text_(std::move(text)) {}
    LogText(const char* text) : text_(text != nullptr ? text : "") {}
    LogText(std::nullptr_t) {}

    template <class T>
        requires(!std::is_convertible_v<const T&, std::string_view> &&
                 !std::is_convertible_v<const T&, const char*> && fmt::is_formattable<T>::value)
    LogText(const T& value) {
        try {
            text_ = fmt::to_string(value);
        } catch (...) {
            // A formatter that fails leaves the message empty rather than failing the caller.
            text_.clear();
        }
    }

    const std::string& Str() const { return text_; }

private:
    std::string text_{};
};

}  // namespace Qev
