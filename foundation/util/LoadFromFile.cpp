/*
 * Scans a text file line by line for an ID and parses the number on the first line that holds it.
 * That first match settles the answer, even when its text is no number. As -1 also stands for
 * failure, a stored -1 looks the same to the caller.
 */
#include "foundation/util/LoadFromFile.h"

#include <charconv>
#include <fstream>

#include "foundation/log/ConsoleLog.h"

namespace Qev {

namespace {

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Invariant: a "." decimal point, no thousands separators, the whole text a number.
bool ParseFloat(const std::string& text, float& out) {
    std::string number = Trimmed(text);
    // from_chars takes neither leading spaces nor a plus sign, so " +2.5 " is cut to "2.5" first.
    if (!number.empty() && number.front() == '+') number.erase(0, 1);
    if (number.empty()) return false;
    const char* end = number.data() + number.size();
    const auto [ptr, ec] = std::from_chars(number.data(), end, out);
    // Requiring the end refuses trailing text: "2.5f" parses as 2.5 but leaves the f over.
    return ec == std::errc() && ptr == end;
}

}  // namespace

float LoadFromFile::LoadFloat(const std::string& fileName, const std::string& ID) {
    std::ifstream file(fileName);
    if (!file.is_open()) {
        ConsoleLog::PrintWarning("Could not open " + fileName + " to read " + ID, &LogMessageType::IO);
        return -1.0f;
    }
    std::string line;
    while (std::getline(file, line)) {
        // ID may stand anywhere in the line, so "speed" also matches "maxspeed: 3".
        if (line.find(ID) == std::string::npos) continue;
        const auto colon = line.find(':');
        const std::string rest = colon == std::string::npos ? line : line.substr(colon + 1);
        ConsoleLog::Print("Read this string from file: " + rest);
        float value = 0.0f;
        if (!ParseFloat(rest, value)) {
            ConsoleLog::PrintWarning("Not a number after " + ID + " in " + fileName + ": " + rest, &LogMessageType::WARNING);
            return -1.0f;
        }
        return value;
    }
    return -1.0f;
}

}  // namespace Qev
