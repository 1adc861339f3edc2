/*
 * Keeps the node tree in order: parents own their children, the world owns the roots, and parent_
 * is a plain back pointer. Changes to parent, order, activity or components edit these lists and
 * flags, then tell the world through NoteTreeChange. Activity is worked out by climbing to the
 * root, so a change compares the state before and after and has the world activate or deactivate
 * the subtree only when the result differs.
 */
#include "engine/core/Node.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/core/World.h"

namespace Engine {

Node::Node(World& world, std::string name) : Object(std::move(name)), world_(&world) {}

Node::~Node() {
    // Components first: they may still look at their children while going.
    components_.clear();
    children_.clear();
}

Node& Node::Root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return *n;
}

// A snapshot of plain pointers, so the caller can move children while walking it; ownership stays
// here, and children marked destroyed are included.
std::vector<Node*> Node::Children() const {
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

std::string Node::Path() const {
    std::string path = GetName();
    for (const Node* n = parent_; n; n = n->parent_) path = n->GetName() + "/" + path;
    return path;
}

void Node::CountVisit() const { world_->CountNodeVisit(); }

std::vector<Component*> Node::Components() const {
    std::vector<Component*> out;
    out.reserve(components_.size());
    for (auto& c : components_) out.push_back(c.get());
    return out;
}

Node* Node::AddChild(std::string name) { return world_->CreateNode(std::move(name), this); }

bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = parent_; n; n = n->parent_)
        if (n == ancestor) return true;
    return false;
}

// Lifts the deeper node until both are level, then climbs in step until the parents match. With
// depths 3 and 1, the first node goes up two levels before the two are compared.
bool Node::PrecedesInHierarchy(const Node& a, const Node& b) {
    if (&a == &b) return false;
    auto depth = [](const Node* n) {
        std::size_t d = 0;
        for (; n->parent_; n = n->parent_) ++d;
        return d;
    };
    const Node* x = &a;
    const Node* y = &b;
    std::size_t dx = depth(x), dy = depth(y);
    while (dx > dy) x = x->parent_, --dx;
    while (dy > dx) y = y->parent_, --dy;
    // One is an ancestor of the other: the ancestor comes first.
    if (x == y) return x == &a;
    while (x->parent_ != y->parent_) x = x->parent_, y = y->parent_;
    // Both are now siblings, or both roots with a null parent, so their index in the shared list
    // decides.
    return x->SiblingIndex() < y->SiblingIndex();
}

void Node::SetParent(Node* newParent, bool keepWorldPose) {
    if (newParent == parent_) return;
    // Moving under itself or a descendant would close a loop, and every climb to the root would
    // then never end.
    if (newParent == this || (newParent && newParent->IsChildOf(this))) {
        Report::Send(Severity::Error, "Cannot move node '" + GetName() + "' under itself");
        return;
    }
    // The world pose and activity must be read before the move, since both depend on the old
    // ancestors.
    const glm::vec3 position = transform_.Position();
    const glm::quat rotation = transform_.Rotation();
    const glm::vec3 scale = transform_.LossyScale();
    const bool wasActive = IsActiveInHierarchy();

    auto owned = world_->DetachNode(*this);
    if (!owned) return;
    // The old parent is reported while parent_ still points to it; the node itself is reported
    // once in its new place.
    if (parent_) world_->NoteTreeChange(*parent_);
    parent_ = newParent;
    world_->Container(newParent).push_back(std::move(owned));

    if (keepWorldPose) {
        transform_.SetPosition(position);
        transform_.SetRotation(rotation);
        const glm::vec3 parentScale = parent_ ? parent_->transform_.LossyScale() : glm::vec3(1.0f);
        // Dividing by the parent's scale gives the local one: world 6 under a parent of 2 becomes
        // 3. A zero parent axis keeps the world value, avoiding a division by zero.
        transform_.SetLocalScale({parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                                  parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                                  parentScale.z != 0 ? scale.z / parentScale.z : scale.z});
    }
    world_->NoteTreeChange(*this);
    const bool nowActive = IsActiveInHierarchy();
    if (wasActive && !nowActive) world_->DeactivateTree(*this);
    if (!wasActive && nowActive) world_->ActivateTree(*this);
}

std::size_t Node::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : world_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

void Node::SetSiblingIndex(std::size_t index) {
    auto& list = parent_ ? parent_->children_ : world_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
    if (it == list.end()) return;
    const auto from = static_cast<std::size_t>(it - list.begin());
    // The index is the final position, counted after removal: moving A to 2 in A B C D gives B C A
    // D. Anything past the end becomes the last place.
    index = std::min(index, list.size() - 1);
    if (index == from) return;
    auto owned = std::move(*it);
    list.erase(it);
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
    world_->NoteTreeChange(*this);
}

void Node::SetAsLastSibling() {
    auto& list = parent_ ? parent_->children_ : world_->roots_;
    SetSiblingIndex(list.size());
}

Node* Node::FindChild(const std::string& name) const {
    for (auto& c : children_)
        if (!c->IsDestroyed() && c->GetName() == name) return c.get();
    return nullptr;
}

Node* Node::Find(const std::string& path) const {
    const Node* n = this;
    std::size_t start = 0;
    // Each round takes one name and steps down one level, stopping at the first name not found.
    // The <= lets an empty path or a trailing slash look for a child with an empty name.
    while (n && start <= path.size()) {
        const auto slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        n = n->FindChild(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Node*>(n == this ? nullptr : n);
}

bool Node::IsActiveInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->activeSelf_) return false;
        // The staged flag counts only on a root, where it holds the whole tree inactive.
        if (!n->parent_ && n->staged_) return false;
    }
    return true;
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool wasActive = IsActiveInHierarchy();
    activeSelf_ = active;
    world_->NoteTreeChange(*this);
    const bool nowActive = IsActiveInHierarchy();
    // Under an inactive ancestor the result stays false either way, so only the node's own flag
    // changes.
    if (wasActive == nowActive) return;
    if (nowActive)
        world_->ActivateTree(*this);
    else
        world_->DeactivateTree(*this);
}

void Node::MarkSurviveSceneLoad() { Root().survivesSceneLoad_ = true; }

bool Node::SurvivesSceneLoad() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    return n->survivesSceneLoad_;
}

void Node::AttachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    // The back pointer must be set before the world hears of the component, which reaches its
    // world and transform through it.
    c.node_ = this;
    components_.push_back(std::move(component));
    world_->NoteTreeChange(*this);
    world_->OnComponentAttached(c);
}

}  // namespace Engine
