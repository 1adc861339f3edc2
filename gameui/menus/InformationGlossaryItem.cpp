/*
 * Registers the glossary entry as an asset type and hands its three fields to a visitor by name.
 */
#include "gameui/menus/InformationGlossaryItem.h"

#include "engine/data/Assets.h"

namespace Vornel::UI {

ENGINE_REGISTER_ASSET(InformationGlossaryItem);

void InformationGlossaryItem::VisitFields(Engine::FieldVisitor& v) {
    v("itemName", itemName);
    v("itemDescription", itemDescription);
    v("itemSprite", itemSprite);
}

}  // namespace Vornel::UI
