#include "progression/achievements/AchivementManager.h"

namespace Vornel::Achivements {

namespace {
// The lab and the staff report through the counter below them; it is this manager while one exists.
[[maybe_unused]] const bool counterLinked = (AchievementCounter::live = []() -> AchievementCounter* {
    return AchivementManager::Exist() ? AchivementManager::instance.Get() : nullptr;
}, true);
}  // namespace

// The game has no achievement assets yet, so no report finds one to move on.
void AchivementManager::IncrementAchivement(AchivementLinkedTypeEnum achivement, float amount) {
    (void)achivement;
    (void)amount;
}

void AchivementManager::UnlockAchivement(AchivementLinkedTypeEnum achivement) { (void)achivement; }

void AchivementManager::UnlockAchivement(AchivementDataAssetEnum achivement) { (void)achivement; }

}  // namespace Vornel::Achivements
