#pragma once

#include <concepts>
#include <string>
#include <typeinfo>

namespace Qev {

// The full name a manager goes by in logs and node names, namespaces joined by dots
// ("Qev.Ads.QevAdsWrapper"). A class may declare `static std::string TypeName()` to choose its own;
// otherwise the compiler's name of the type is used. A class derived from one that declares it
// inherits that name unless it declares its own.
class SingletonTypeName {
public:
    SingletonTypeName() = delete;

    template <class U>
    static std::string Of() {
        if constexpr (requires {
                          { U::TypeName() } -> std::convertible_to<std::string>;
                      })
            return std::string(U::TypeName());
        else
            return Demangled(typeid(U));
    }

    static std::string Demangled(const std::type_info& type);
};

}  // namespace Qev
