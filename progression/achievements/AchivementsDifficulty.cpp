/*
 * Registers the difficulty and the type assets with the engine and lists the fields each hands to
 * a visitor; AchivementsType has its code here as well.
 */
#include "progression/achievements/AchivementsDifficulty.h"

#include "engine/data/Assets.h"
#include "progression/achievements/AchivementsType.h"

namespace Vornel::Achivements {

ENGINE_REGISTER_ASSET(AchivementsDifficulty);
ENGINE_REGISTER_ASSET(AchivementsType);

void AchivementsDifficulty::VisitFields(Engine::FieldVisitor& v) {
    v("starImage", starImage);
    v("attachedEnum", attachedEnum);
}

void AchivementsType::VisitFields(Engine::FieldVisitor& v) {
    v("typeImage", typeImage);
    v("attachedEnum", attachedEnum);
}

}  // namespace Vornel::Achivements
