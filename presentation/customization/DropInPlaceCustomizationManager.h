#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "presentation/customization/DropInPlaceStruct.h"

namespace Engine {
class Node;
}

namespace Qev::Customization {

// The record of every object placed in a space (on the node tagged "CustomizationManager"), from
// which other places rebuild copies. It lives in memory only, as long as the manager.
class DropInPlaceCustomizationManager : public Engine::Component {
public:
    DropInPlaceCustomizationManager() = default;
    ~DropInPlaceCustomizationManager() override = default;

    void AddToDatabase(const DropInPlaceStruct& objectToAdd);
    // Removes the first entry equal in every field; the removed event is raised either way. True
    // when an entry went.
    bool RemoveFromDatabase(const DropInPlaceStruct& objectToRemove);
    // Empties the list given; raises nothing.
    void ClearDatabase(std::vector<DropInPlaceStruct>& objDatabase) { objDatabase.clear(); }
    std::vector<Engine::Node*> BuildFromDatabase(Engine::Node* parent, bool isCustomizable);
    // Always inert copies; no list gives none.
    std::vector<Engine::Node*> BuildFromDatabase(Engine::Node* parent, const std::vector<DropInPlaceStruct>* objDatabase);
    // A copy under the parent, placeable again or made inert; null when the template is unknown.
    Engine::Node* SpawnFromDropInPlaceStruct(Engine::Node* parent, const DropInPlaceStruct& objStruct, bool isCustomizable);
    std::vector<DropInPlaceStruct>& GetObjectDatabase() { return ObjectDatabase; }

    std::vector<DropInPlaceStruct> ObjectDatabase;
    Engine::Event<> ObjectAddedToDataBaseEvent;
    Engine::Event<> ObjectRemovedToDataBaseEvent;
};

}  // namespace Qev::Customization
