/*
 * Shows the manager's records as child nodes. Either record event leads to a full rebuild: the
 * previous copies are destroyed, new ones are built, and generatedObjects remembers them for the
 * next round.
 */
#include "presentation/customization/DropInPlaceParentObject.h"

#include "engine/core/Console.h"
#include "engine/core/World.h"

namespace Qev::Customization {

void DropInPlaceParentObject::OnCreated() {
    DropInPlaceCustomizationManager* manager = customizationManager.Get();
    // isCustomizable is read once, here, while persistantUpdate is read at each event and so can
    // be switched later.
    if (isCustomizable || !manager) return;
    added_ = manager->ObjectAddedToDataBaseEvent.Add([this] { DataBaseUpdated(); });
    removed_ = manager->ObjectRemovedToDataBaseEvent.Add([this] { DataBaseUpdated(); });
}

void DropInPlaceParentObject::OnDestroyed() {
    // The callbacks capture this object, so they must not outlive it.
    added_.Reset();
    removed_.Reset();
}

void DropInPlaceParentObject::DataBaseUpdated() {
    if (!persistantUpdate) return;
    Engine::Console::Write(Engine::ConsoleEntry::Log, "Persitant changes noted: Building Objects");
    BuildObjectsFromManager();
}

void DropInPlaceParentObject::BuildObjectsFromManager() {
    // Old copies go even when there is no manager to build new ones.
    if (!generatedObjects.empty()) DestroyGeneratedChildObjects();
    DropInPlaceCustomizationManager* manager = customizationManager.Get();
    if (!manager) return;
    for (Engine::Node* node : manager->BuildFromDatabase(&GetNode(), isCustomizable)) generatedObjects.emplace_back(node);
}

void DropInPlaceParentObject::DestroyGeneratedChildObjects() {
    Engine::World& world = GetWorld();
    for (auto& ref : generatedObjects)
        if (Engine::Node* node = ref.Get()) world.Destroy(node);
    generatedObjects.clear();
}

}  // namespace Qev::Customization
