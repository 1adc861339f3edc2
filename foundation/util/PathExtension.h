#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Qev::Extensions {

class PathExtension {
public:
    PathExtension() = delete;

    // Joins the parts with one "/" between them. A later part that starts with a separator is
    // appended under the path rather than replacing it, so Combine("/a/", "/b/") is "/a/b/";
    // the first part keeps its leading separator. Empty parts add nothing.
    static std::string Combine(std::initializer_list<std::string_view> paths);
    static std::string Combine(const std::vector<std::string>& paths);

    static bool IsSeparator(char c) { return c == '/' || c == '\\'; }
};

}  // namespace Qev::Extensions
