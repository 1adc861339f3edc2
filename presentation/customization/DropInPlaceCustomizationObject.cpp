/*
 * Tracks whether the object touches a drop plane and, on request, writes its pose into the
 * manager's record or takes it out again. The volume callbacks keep the overlap count, the flag
 * and the plane to attach to, which the add and remove methods then read. The record held in
 * scenenodeToAddToDB must stay unchanged while the object is placed, because the manager finds its
 * entry by comparing every field.
 */
#include "presentation/customization/DropInPlaceCustomizationObject.h"

#include "engine/core/Console.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/util/TransformExtension.h"
#include "presentation/customization/DropInPlaceCustomizationRoot.h"

namespace Qev::Customization {

namespace {
const std::string kDropPlaneTag = "CustomizeObjectDropPlane";
}  // namespace

void DropInPlaceCustomizationObject::OnCreated() {
    // When no node has the tag, a manager assigned beforehand is kept.
    if (Engine::Node* holder = TransformExtension::FindWithTag(GetWorld(), "CustomizationManager"))
        customizationManager = holder->GetComponent<DropInPlaceCustomizationManager>();
    if (!customizationManager)
        ConsoleLog::Print("No CustomizationManager in scene(You might not want one", &LogMessageType::GENERAL, OutputType::Log,
                          false, false, this, VerboseLevel::DEBUG);
}

void DropInPlaceCustomizationObject::OnVolumeEntered(Engine::Collider& other) {
    const std::string& tag = other.GetNode().tag;
    if (tag == kDropPlaneTag) {
        ++correctColliderCounter;
        inCorrectLocation = true;
        attachParent = &other.GetNode();
        Engine::Console::Write(Engine::ConsoleEntry::Log, "Trigger entering correct object");
    }
    if (tag == "VRController") Engine::Console::Write(Engine::ConsoleEntry::Log, "Touching Controller");
}

void DropInPlaceCustomizationObject::OnVolumeExited(Engine::Collider& other) {
    if (other.GetNode().tag != kDropPlaneTag) return;
    --correctColliderCounter;
    // Counted because planes can overlap: inside two, leaving one takes the count from 2 to 1 and
    // the object is still in place.
    if (correctColliderCounter <= 0) inCorrectLocation = false;
    Engine::Console::Write(Engine::ConsoleEntry::Log, "Trigger leaving correct object");
}

bool DropInPlaceCustomizationObject::AddObjectToDatabase() {
    // shouldAddToDB waives only the overlap; a plane is still needed below, and SetAttachParent
    // can supply it.
    if (!inCorrectLocation && !shouldAddToDB) return false;
    // Refused before anything moves: a half-placed object would be locked with no record.
    DropInPlaceCustomizationManager* manager = customizationManager.Get();
    Engine::Node* plane = attachParent.Get();
    if (!manager || !plane) {
        ConsoleLog::PrintWarning(Describe() + (manager ? " has no drop plane to be placed on" : " has no customization manager to record it") +
                                 "; it stays where it is.");
        return false;
    }
    // Placed again while locked: its old record goes, or it could never be removed.
    if (lockedInPlace) manager->RemoveFromDatabase(scenenodeToAddToDB);

    // The nearest customization root at or above the plane wins; without one, the top node of the
    // plane's hierarchy is used.
    Engine::Node* newParent = nullptr;
    if (auto* root = plane->GetComponentInParent<DropInPlaceCustomizationRoot>())
        newParent = &root->GetNode();
    else
        newParent = &plane->Root();
    Engine::Node& node = GetNode();
    // Reparenting must come before the pose is read, since the record holds local values and they
    // have to be relative to the new parent.
    node.SetParent(newParent, true);
    if (!template_.empty()) scenenodeToAddToDB.template_ = template_;
    const Engine::Transform& t = node.GetTransform();
    scenenodeToAddToDB.localPosition = lockedPosition = t.LocalPosition();
    scenenodeToAddToDB.localRotation = lockedRotation = t.LocalRotation();
    scenenodeToAddToDB.localScale = lockedScale = t.LocalScale();
    lockedInPlace = true;
    ConsoleLog::Print("Adding customization object " + node.GetName() + " to database.", &LogMessageType::GENERAL,
                      OutputType::Log, false, false, this, VerboseLevel::DEBUG);
    // Adding raises the manager's event inside this call, so the lock and the record are complete
    // by then.
    manager->AddToDatabase(scenenodeToAddToDB);
    return true;
}

bool DropInPlaceCustomizationObject::RemoveObjectFromDatabase(Engine::Node* resetParent) {
    // Same gate as placing; a refusal leaves parent, record and lock alone. Past it, the object is
    // moved and unlocked even when the manager is gone or has no such entry, and only the result
    // tells.
    if (!inCorrectLocation && !shouldAddToDB) return false;
    GetNode().SetParent(resetParent, true);
    Engine::Console::Write(Engine::ConsoleEntry::Log, "Removing object database");
    DropInPlaceCustomizationManager* manager = customizationManager.Get();
    const bool removed = manager && manager->RemoveFromDatabase(scenenodeToAddToDB);
    lockedInPlace = false;
    return removed;
}

void DropInPlaceCustomizationObject::RemoveComponents() {
    Engine::World& world = GetWorld();
    for (auto& component : componentsToRemove)
        if (Engine::Component* c = component.Get()) world.Destroy(c);
    // This component goes last because the loop reads its list; listed components that are already
    // gone are skipped.
    world.Destroy(this);
}

}  // namespace Qev::Customization
