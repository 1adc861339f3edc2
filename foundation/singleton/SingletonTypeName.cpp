/*
 * Turns a compiler's type name into readable dotted form, keeping the raw name where demangling
 * fails.
 */
#include "foundation/singleton/SingletonTypeName.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Qev {

std::string SingletonTypeName::Demangled(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && readable != nullptr) ? readable : type.name();
    // The demangler's text is malloc'd, so free releases it.
    std::free(readable);
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1))
        name.replace(at, 2, ".");
    return name;
}

}  // namespace Qev
