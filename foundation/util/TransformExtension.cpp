#include "foundation/util/TransformExtension.h"

namespace Qev {

Engine::Node* TransformExtension::FindDeepChild(const Engine::Node& parent, const std::string& name) {
    if (Engine::Node* direct = parent.FindChild(name)) return direct;
    for (Engine::Node* child : parent.Children()) {
        if (child->IsDestroyed()) continue;
        if (Engine::Node* found = FindDeepChild(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace Qev
