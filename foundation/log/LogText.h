#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace Qev {

// The text form of whatever a caller hands the logger: strings as they are, anything fmt can
// format through fmt, nothing as empty text. Built at the call, so logging never needs a cast.
// Text the caller holds is only looked at, not copied: a LogText lives as long as the call.
class LogText {
public:
    LogText(std::string_view text) : text_(text) {}
    LogText(const std::string& text) : text_(text) {}
    LogText(std::string&& text) : owns_(true), owned_(std::move(text)), text_(owned_) {}
    LogText(const char* text) : text_(text != nullptr ? std::string_view(text) : std::string_view()) {}
    LogText(std::nullptr_t) {}

    template <class T>
        requires(!std::is_convertible_v<const T&, std::string_view> &&
                 !std::is_convertible_v<const T&, const char*> && fmt::is_formattable<T>::value)
    LogText(const T& value) {
        try {
            owned_ = fmt::to_string(value);
        } catch (...) {
            // A formatter that fails leaves the message empty rather than failing the caller.
            owned_.clear();
        }
        owns_ = true;
        text_ = owned_;
    }

    // A copy views its own text where the original owned it.
    LogText(const LogText& other)
        : owns_(other.owns_), owned_(other.owned_), text_(owns_ ? std::string_view(owned_) : other.text_) {}
    LogText(LogText&& other) noexcept
        : owns_(other.owns_), owned_(std::move(other.owned_)), text_(owns_ ? std::string_view(owned_) : other.text_) {}
    LogText& operator=(const LogText&) = delete;
    LogText& operator=(LogText&&) = delete;

    std::string_view Str() const { return text_; }

private:
    bool owns_ = false;
    std::string owned_{};
    std::string_view text_{};
};

}  // namespace Qev
