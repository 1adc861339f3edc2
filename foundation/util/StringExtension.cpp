/*
 * Edits byte strings: one method capitalises a copy in place, the other copies the stretches
 * between matches.
 */
#include "foundation/util/StringExtension.h"

#include "foundation/log/ConsoleLog.h"

namespace Qev::Extensions {

std::string StringExtension::ToUpper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string StringExtension::Remove(const std::string& text, const std::string& toRemove) {
    // An empty pattern matches without moving from forward, so the loop below would not end.
    if (toRemove.empty()) {
        ConsoleLog::PrintError("Remove was given an empty text to remove from: " + text);
        return text;
    }
    std::string result;
    result.reserve(text.size());
    std::size_t from = 0;
    // Text joined by a removal is not searched again: taking "ab" out of "aabb" leaves "ab".
    for (std::size_t at = text.find(toRemove); at != std::string::npos; at = text.find(toRemove, from)) {
        result.append(text, from, at - from);
        from = at + toRemove.size();
    }
    result.append(text, from, std::string::npos);
    return result;
}

}  // namespace Qev::Extensions
