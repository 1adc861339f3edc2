#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/physics/PhysicsListener.h"
#include "presentation/customization/DropInPlaceCustomizationManager.h"
#include "presentation/customization/DropInPlaceStruct.h"

namespace Qev::Customization {

// A placeable object. Let go over a drop plane (a trigger volume tagged
// "CustomizeObjectDropPlane"), the scene's interaction code records it: it is locked, moved under
// the customization root above the plane, and its template and pose go into the manager's
// record. Removing it frees it again. free -> over a plane -> locked -> free.
class DropInPlaceCustomizationObject : public Engine::Component, public Engine::PhysicsListener {
public:
    DropInPlaceCustomizationObject() = default;
    ~DropInPlaceCustomizationObject() override = default;

    bool IsInCorrectLocation() const { return inCorrectLocation; }
    bool IsLockedInPlace() const { return lockedInPlace; }
    void SetAttachParent(Engine::Node* parent) { attachParent = parent; }

    // True when recorded; refused off a plane (unless shouldAddToDB), without a manager or without
    // a plane to attach to.
    virtual bool AddObjectToDatabase();
    // True only when the manager had the record. Moves it under resetParent (the top of the
    // scene without one).
    bool RemoveObjectFromDatabase(Engine::Node* resetParent);
    // Leaves an inert copy: the listed components go, then this one.
    void RemoveComponents();

    void OnCreated() override;
    void OnVolumeEntered(Engine::Collider& other) override;
    void OnVolumeExited(Engine::Collider& other) override;

    Engine::Ref<DropInPlaceCustomizationManager> customizationManager;
    DropInPlaceStruct scenenodeToAddToDB{};
    Engine::Ref<Engine::Node> attachParent;
    std::vector<Engine::Ref<Engine::Component>> componentsToRemove;
    bool inCorrectLocation = false;
    glm::vec3 lockedPosition{0.0f};
    glm::quat lockedRotation{0.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 lockedScale{0.0f};
    // The template to record; unset keeps the one already in scenenodeToAddToDB.
    std::string template_;
    bool lockedInPlace = false;
    bool shouldAddToDB = false;
    int correctColliderCounter = 0;
};

}  // namespace Qev::Customization
