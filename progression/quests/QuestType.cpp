/*
 * Registers the asset class with the engine and hands its picture and enum value to the field
 * visitor.
 */
#include "progression/quests/QuestType.h"

#include "engine/data/Assets.h"

namespace Vornel::Quests {

ENGINE_REGISTER_ASSET(QuestType);

void QuestType::VisitFields(Engine::FieldVisitor& v) {
    v("questImage", questImage);
    v("attachedEnum", attachedEnum);
}

}  // namespace Vornel::Quests
