/*
 * Registers the two journal asset types and hands their fields to a visitor by name. The quoted
 * names are separate from the members, so renaming a member alone leaves its key as it was.
 */
#include "lab/papers/Journal.h"

#include "engine/data/Assets.h"

namespace Vornel::Lab::Papers {

ENGINE_REGISTER_ASSET(Journal);
ENGINE_REGISTER_ASSET(ReviewerComments);

void Journal::VisitFields(Engine::FieldVisitor& v) {
    v("journalName", journalName);
    v("journalDescription", journalDescription);
    v("minLabReputation", minLabReputation);
    v("journalSprite", journalSprite);
    v("labReputationEffect", labReputationEffect);
    v("happinessEffect", happinessEffect);
    v("grants", grants);
}

void ReviewerComments::VisitFields(Engine::FieldVisitor& v) {
    v("positive", positive);
    v("negative", negative);
}

}  // namespace Vornel::Lab::Papers
