/*
 * Registers the requirement type as an asset and hands its fields to a visitor under their own
 * names.
 */
#include "progression/quests/QuestRequirementType.h"

#include "engine/data/Assets.h"

namespace Vornel::Quests {

ENGINE_REGISTER_ASSET(QuestRequirementType);

void QuestRequirementType::VisitFields(Engine::FieldVisitor& v) {
    v("requirementClockImage", requirementClockImage);
    v("displaySprite", displaySprite);
    v("attachedEnum", attachedEnum);
}

}  // namespace Vornel::Quests
