#pragma once

#include <string>
#include <string_view>

namespace Qev {

// The label and colour in front of a logged message. Only the seven instances below exist, so a
// type can be compared by address.
class LogMessageType {
public:
    static const LogMessageType EDITOR;
    static const LogMessageType NETWORKING;
    static const LogMessageType TEST;
    static const LogMessageType GENERAL;
    static const LogMessageType SERIOUS;
    static const LogMessageType WARNING;
    static const LogMessageType IO;

    LogMessageType(const LogMessageType&) = delete;
    LogMessageType& operator=(const LogMessageType&) = delete;

    std::string GetPrefix() const { return std::string(prefix); }
    // "<color=red>Serious log: " with colour, "Serious log: " without; the caller closes the tag.
    std::string ErrorPrefix(bool withColour = true) const;
    // The same, added to the end of `text`.
    void AppendErrorPrefix(std::string& text, bool withColour = true) const;

    // Views of literals, so the instances are ready before any other static code can log.
    const std::string_view prefix{};
    const std::string_view colour{};

private:
    constexpr LogMessageType(std::string_view prefixText, std::string_view colourName)
        : prefix(prefixText), colour(colourName) {}
};

}  // namespace Qev
