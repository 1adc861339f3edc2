/*
 * Computes the share-of-total reward and lists the fields of a reward choice and its random
 * pieces.
 */
#include "progression/rewards/RandomRewardQuestReward.h"

namespace Vornel::Quests {

void RandomRewardQuestReward::ChanceBaseRewardChance::VisitFields(Engine::FieldVisitor& v) {
    v("baseVar", baseVar);
    v("chance", chance);
}

// A total of 200 with a multiplier of 0.1 gives 20. The receiving variable is checked although its
// value is not read, since without it nothing could take the amount.
float RandomRewardQuestReward::RewardBasedOnTotal::GetReward() const {
    if (!baseVar || !totalVar) return 0.0f;
    return totalVar->Value() * multiplier;
}

void RandomRewardQuestReward::RewardBasedOnTotal::VisitFields(Engine::FieldVisitor& v) {
    v("baseVar", baseVar);
    v("multiplier", multiplier);
    v("totalVar", totalVar);
}

void RandomRewardQuestReward::VisitFields(Engine::FieldVisitor& v) {
    v("chanceBasedReward", chanceBasedReward);
    v("rewardBasedOnTotal", rewardBasedOnTotal);
    v("randomRewardVar", randomRewardVar);
    v("standardRewards", standardRewards);
}

}  // namespace Vornel::Quests
