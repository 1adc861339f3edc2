#pragma once

#include <string>

namespace Qev {

// Reads one number from a text file of "name: value" lines.
class LoadFromFile {
public:
    LoadFromFile() = delete;

    // The number after the first ":" of the first line containing ID (the whole line when it has
    // no ":"), read with a "." as the decimal point whatever the machine's language. -1 when no
    // line contains ID, when the file cannot be opened (logged) and when the text there is not a
    // number (logged).
    static float LoadFloat(const std::string& fileName, const std::string& ID);
};

}  // namespace Qev
