#pragma once

#include <any>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/devtools/DemoOverrideMethodAttribute.h"

namespace Qev {

// The methods marked as developer shortcuts, by component type: C++ cannot find them by looking
// at a type, so each is listed once, beside its class, with its mark and how to call it.
//   static const bool listed = DemoOverrideMethods::Register<Lab>("AddCells", {KeyCode::C},
//       [](Lab& lab, const std::vector<std::any>&) { lab.AddCells(); });
class DemoOverrideMethods {
public:
    struct Method {
        std::string name{};
        DemoOverrideMethodAttribute attribute;
        // Whether a component is of the type the method belongs to.
        std::function<bool(const Engine::Component&)> isOfType{};
        std::function<void(Engine::Component&, const std::vector<std::any>&)> call{};
    };

    DemoOverrideMethods() = delete;

    template <class T>
    static bool Register(std::string name, DemoOverrideMethodAttribute attribute,
                         std::function<void(T&, const std::vector<std::any>&)> call) {
        All().push_back(Method{std::move(name), std::move(attribute),
                               [](const Engine::Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
                               [call = std::move(call)](Engine::Component& c, const std::vector<std::any>& args) {
                                   call(static_cast<T&>(c), args);
                               }});
        return true;
    }

    // A deque: the controller keeps pointers to the entries as more are listed.
    static std::deque<Method>& All();
};

}  // namespace Qev
