/*
 * Flattens the hierarchy depth first, each parent before its children, once into pathNodes and
 * afresh for each GetPreviousNodeObject call.
 */
#include "presentation/steering/BasicPath.h"

namespace Qev::AI {

namespace {
void Collect(const Engine::Node& node, bool activeOnly, std::vector<Engine::Node*>& out) {
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Engine::Node* child = node.GetChild(i);
        // Skipping an inactive child also skips everything below it, even nodes that are
        // themselves active.
        if (activeOnly && !child->IsActiveSelf()) continue;
        out.push_back(child);
        Collect(*child, activeOnly, out);
    }
}
}  // namespace

void BasicPath::OnCreated() {
    std::vector<Engine::Node*> found;
    Collect(GetNode(), true, found);
    pathNodes.assign(found.begin(), found.end());
}

Engine::Node* BasicPath::GetPreviousNodeObject() const {
    std::vector<Engine::Node*> below;
    Collect(GetNode(), false, below);
    if (below.empty()) return nullptr;
    // Inactive nodes count here, unlike in pathNodes.
    return below.size() == 1 ? below.front() : below[below.size() - 2];
}

}  // namespace Qev::AI
