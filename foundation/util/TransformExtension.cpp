/*
 * Searches node trees by recursion, by name below a given node or by tag from the world's roots,
 * and stops at the first match.
 */
#include "foundation/util/TransformExtension.h"

#include "engine/core/World.h"

namespace Qev {

Engine::Node* TransformExtension::FindDeepChild(const Engine::Node& parent, const std::string& name) {
    if (Engine::Node* direct = parent.FindChild(name)) return direct;
    for (Engine::Node* child : parent.Children()) {
        if (child->IsDestroyed()) continue;
        if (Engine::Node* found = FindDeepChild(*child, name)) return found;
    }
    return nullptr;
}

namespace {
Engine::Node* FindTagged(Engine::Node& node, const std::string& tag, bool includeInactive) {
    // A refused node hides its whole subtree. As its ancestors passed the same test on the way
    // down, the node's own flag is enough to tell that it is active in the hierarchy.
    if (node.IsPendingDestroy() || (!includeInactive && !node.IsActiveSelf())) return nullptr;
    if (node.tag == tag) return &node;
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        if (Engine::Node* found = FindTagged(*node.GetChild(i), tag, includeInactive)) return found;
    return nullptr;
}
}  // namespace

Engine::Node* TransformExtension::FindWithTag(const Engine::World& world, const std::string& tag, bool includeInactive) {
    for (Engine::Node* root : world.Roots())
        if (Engine::Node* found = FindTagged(*root, tag, includeInactive)) return found;
    return nullptr;
}

}  // namespace Qev
