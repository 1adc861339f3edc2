/*
 * Joins path parts through one template, so the view list and the string vector follow the same
 * separator rules.
 */
#include "foundation/util/PathExtension.h"

namespace Qev::Extensions {

namespace {
template <class Range>
std::string CombineRange(const Range& paths) {
    std::string path;
    bool first = true;
    for (std::string_view part : paths) {
        // Extra separators are stripped by position: an empty first part still counts as first, so
        // "" then "/b" gives "b".
        if (!first)
            while (!part.empty() && PathExtension::IsSeparator(part.front())) part.remove_prefix(1);
        first = false;
        if (path.empty()) {
            path = part;
        } else if (!part.empty()) {
            if (!PathExtension::IsSeparator(path.back())) path += '/';
            path += part;
        }
    }
    return path;
}
}  // namespace

std::string PathExtension::Combine(std::initializer_list<std::string_view> paths) { return CombineRange(paths); }

std::string PathExtension::Combine(const std::vector<std::string>& paths) { return CombineRange(paths); }

}  // namespace Qev::Extensions
