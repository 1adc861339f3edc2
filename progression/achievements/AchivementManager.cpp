#include "progression/achievements/AchivementManager.h"

namespace Vornel::Achivements {

// The game has no achievement assets yet, so no report finds one to move on.
void AchivementManager::IncrementAchivement(AchivementLinkedTypeEnum achivement, float amount) {
    (void)achivement;
    (void)amount;
}

void AchivementManager::UnlockAchivement(AchivementLinkedTypeEnum achivement) { (void)achivement; }

void AchivementManager::UnlockAchivement(AchivementDataAssetEnum achivement) { (void)achivement; }

}  // namespace Vornel::Achivements
