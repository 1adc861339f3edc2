/*
 * Keeps the list of placed-object records and turns records back into nodes. Adding and removing
 * change the list before raising their event, so a listener that rebuilds at once sees the new
 * state. Both build overloads spawn entry by entry and collect only the nodes that came out, so
 * the result can be shorter than the list.
 */
#include "presentation/customization/DropInPlaceCustomizationManager.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/core/World.h"
#include "presentation/customization/DropInPlaceCustomizationObject.h"

namespace Qev::Customization {

void DropInPlaceCustomizationManager::AddToDatabase(const DropInPlaceStruct& objectToAdd) {
    ObjectDatabase.push_back(objectToAdd);
    ObjectAddedToDataBaseEvent.Raise();
}

bool DropInPlaceCustomizationManager::RemoveFromDatabase(const DropInPlaceStruct& objectToRemove) {
    // The match compares floats exactly, so callers must pass the record as it was stored, not a
    // pose read again later.
    const auto at = std::find(ObjectDatabase.begin(), ObjectDatabase.end(), objectToRemove);
    const bool removed = at != ObjectDatabase.end();
    if (removed) ObjectDatabase.erase(at);
    ObjectRemovedToDataBaseEvent.Raise();
    return removed;
}

std::vector<Engine::Node*> DropInPlaceCustomizationManager::BuildFromDatabase(Engine::Node* parent, bool isCustomizable) {
    std::vector<Engine::Node*> made;
    // Building may reach listeners that change the record: walk a copy.
    const std::vector<DropInPlaceStruct> entries = ObjectDatabase;
    for (const DropInPlaceStruct& entry : entries)
        if (Engine::Node* node = SpawnFromDropInPlaceStruct(parent, entry, isCustomizable)) made.push_back(node);
    return made;
}

std::vector<Engine::Node*> DropInPlaceCustomizationManager::BuildFromDatabase(Engine::Node* parent,
                                                                              const std::vector<DropInPlaceStruct>* objDatabase) {
    std::vector<Engine::Node*> made;
    if (!objDatabase) return made;
    // The list may be the manager's own, reached through GetObjectDatabase, so it is copied here
    // too.
    const std::vector<DropInPlaceStruct> entries = *objDatabase;
    for (const DropInPlaceStruct& entry : entries)
        if (Engine::Node* node = SpawnFromDropInPlaceStruct(parent, entry, false)) made.push_back(node);
    return made;
}

Engine::Node* DropInPlaceCustomizationManager::SpawnFromDropInPlaceStruct(Engine::Node* parent, const DropInPlaceStruct& objStruct,
                                                                         bool isCustomizable) {
    Engine::Console::Write(Engine::ConsoleEntry::Log, "Creating Object");
    Engine::Node* node = GetWorld().Instantiate(objStruct.template_, parent);
    if (!node) return nullptr;
    if (auto* placeable = node->GetComponent<DropInPlaceCustomizationObject>()) {
        // A placeable copy keeps the record it was built from, so removing that copy later finds
        // the same entry.
        if (isCustomizable)
            placeable->scenenodeToAddToDB = objStruct;
        else
            placeable->RemoveComponents();
    }
    Engine::Transform& t = node->GetTransform();
    // The pose is local: an object recorded at (1, 0, 2) under its root lands at (1, 0, 2) under
    // this parent.
    t.SetLocalPosition(objStruct.localPosition);
    t.SetLocalRotation(objStruct.localRotation);
    t.SetLocalScale(objStruct.localScale);
    return node;
}

}  // namespace Qev::Customization
