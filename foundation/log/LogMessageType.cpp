/*
 * Defines the fixed message types and builds the text put before a message, an optional colour tag
 * and then the label; ErrorPrefix is AppendErrorPrefix on an empty string.
 */
#include "foundation/log/LogMessageType.h"

namespace Qev {

// constinit makes the build fail if one of these should need code at run time to set it up.
constinit const LogMessageType LogMessageType::EDITOR{"Editor log", "white"};
constinit const LogMessageType LogMessageType::NETWORKING{"Networking log", "blue"};
constinit const LogMessageType LogMessageType::TEST{"Test log", "green"};
constinit const LogMessageType LogMessageType::GENERAL{"General log", "black"};
constinit const LogMessageType LogMessageType::SERIOUS{"Serious log", "red"};
constinit const LogMessageType LogMessageType::WARNING{"Warning Log", "yellow"};
constinit const LogMessageType LogMessageType::IO{"IO Log", "orange"};

std::string LogMessageType::ErrorPrefix(bool withColour) const {
    std::string text;
    AppendErrorPrefix(text, withColour);
    return text;
}

void LogMessageType::AppendErrorPrefix(std::string& text, bool withColour) const {
    if (withColour) {
        text += "<color=";
        text += colour;
        text += ">";
    }
    text += prefix;
    text += ": ";
}

}  // namespace Qev
