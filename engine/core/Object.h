#pragma once

#include <memory>
#include <string>

namespace Engine {

// Shared by an object and every Ref to it, so a Ref can tell that its object is gone.
struct LifeToken {
    bool alive = true;
};

// Base of everything the engine hands out by reference: nodes, components and data assets.
class Object {
public:
    explicit Object(std::string name = {}) : name_(std::move(name)) {}
    virtual ~Object() { life_->alive = false; }

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Destroyed objects read as none everywhere, even while their memory still exists.
    bool IsDestroyed() const { return !life_->alive; }
    // Destroy was asked for; the object goes at the end of the frame.
    bool IsPendingDestroy() const { return pendingDestroy_ || IsDestroyed(); }

    const std::shared_ptr<LifeToken>& Life() const { return life_; }

protected:
    void MarkPendingDestroy() { pendingDestroy_ = true; }
    void MarkDestroyed() { life_->alive = false; }

private:
    friend class World;
    std::string name_;
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
    bool pendingDestroy_ = false;
};

// A weak handle: reads as null once its object has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object) {
        if (object) life_ = object->Life();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.Raw()), life_(other.LifeOf()) {}

    T* Get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }

    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    // The pointer as stored, alive or not; only for comparing identities.
    T* Raw() const { return ptr_; }
    const std::shared_ptr<LifeToken>& LifeOf() const { return life_; }

    template <class U>
    bool operator==(const Ref<U>& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

// True when the object is set and not destroyed.
template <class T>
bool IsLive(const T* object) {
    return object != nullptr && !object->IsDestroyed();
}
template <class T>
bool IsLive(const Ref<T>& ref) {
    return ref.Get() != nullptr;
}

}  // namespace Engine
