#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Engine {

class World;

// A scene node: name, active flag, parent, ordered children, transform and components.
class Node : public Object {
public:
    Node(World& world, std::string name);
    ~Node() override;

    World& GetWorld() const { return *world_; }
    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    // --- hierarchy
    Node* Parent() const { return parent_; }
    Node& Root();
    std::size_t ChildCount() const { return children_.size(); }
    Node* GetChild(std::size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    std::vector<Node*> Children() const;
    // Makes a new child node at the end of the child list.
    Node* AddChild(std::string name);
    // Moves this node under another parent (null: a root of its scene); keeps its world pose by default.
    void SetParent(Node* newParent, bool keepWorldPose = true);
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Node* ancestor) const;
    // True when a comes before b in a depth-first walk of the world (a parent before its children,
    // children in sibling order, roots in theirs). Goes up from both; walks nothing else.
    static bool PrecedesInHierarchy(const Node& a, const Node& b);
    // First direct child of this name.
    Node* FindChild(const std::string& name) const;
    // The path of names below this node, separated by "/".
    Node* Find(const std::string& path) const;

    // --- activity
    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const;
    void SetActive(bool active);

    // Keeps the root of this node across scene loads.
    void MarkSurviveSceneLoad();
    bool SurvivesSceneLoad() const;

    std::string tag;
    int layer = 0;

    // --- components
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = owned.get();
        AttachComponent(std::move(owned));
        return raw;
    }
    // Runs configure on the new component before any of its steps: the place for editor-set fields.
    template <class T, class F>
    T* AddComponentWith(F&& configure) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        configure(*raw);
        AttachComponent(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // The same into the caller's buffer (cleared first): no allocation once it has grown.
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        out.clear();
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
    }
    // Depth first, this node first, in child order.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        out.clear();
        CollectInChildren(out, includeInactive);
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !IsActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (auto* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    std::size_t ComponentCount() const { return components_.size(); }
    std::vector<Component*> Components() const;
    Component* GetComponentAt(std::size_t index) const { return index < components_.size() ? components_[index].get() : nullptr; }

    // The names from the root down, separated by "/" ("Canvas/HUD/Clock"): how reports name it.
    std::string Path() const;

private:
    friend class World;
    friend class Component;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !IsActiveInHierarchy()) return;
        CountVisit();
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        for (auto& child : children_) child->CollectInChildren(out, includeInactive);
    }
    void AttachComponent(std::unique_ptr<Component> component);
    void CountVisit() const;

    World* world_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_{*this};
    bool activeSelf_ = true;
    bool survivesSceneLoad_ = false;
    bool staged_ = false;
};

template <class T>
T* Component::GetComponent() const {
    return node_ ? node_->GetComponent<T>() : nullptr;
}

}  // namespace Engine
