/*
 * Loads the display settings of a reward kind and grades an amount against three cut-offs.
 */
#include "progression/rewards/QuestRewardDisplayType.h"

#include "engine/data/Assets.h"

namespace Vornel::Quests {

ENGINE_REGISTER_ASSET(QuestRewardDisplayType);

void QuestRewardDisplayType::RewardQualityCutOffs::VisitFields(Engine::FieldVisitor& v) {
    v("lowCutOff", lowCutOff);
    v("mediumCutOff", mediumCutOff);
    v("highCutOff", highCutOff);
}

QuestRewardDisplayType* QuestRewardDisplayType::Load(const std::string& assetName) {
    return Engine::Assets::Load<QuestRewardDisplayType>(DATA_LOCATION + assetName);
}

// Tests from the highest cut-off down, so the cut-offs must ascend. Each bound is inclusive: with
// the defaults 1, 10 and 50, a value of 10 is Medium, 9.9 is Low and 0.5 is OFF. isSetQuality is
// not consulted, so the caller chooses between the overloads.
QuestRewardDisplayType::RewardQuality QuestRewardDisplayType::GetQuality(float value) const {
    if (value >= rewardQualityCutOffs.highCutOff) return RewardQuality::High;
    if (value >= rewardQualityCutOffs.mediumCutOff) return RewardQuality::Medium;
    if (value >= rewardQualityCutOffs.lowCutOff) return RewardQuality::Low;
    return RewardQuality::OFF;
}

void QuestRewardDisplayType::VisitFields(Engine::FieldVisitor& v) {
    v("rewardImage", rewardImage);
    v("isSetQuality", isSetQuality);
    v("quality", quality);
    v("rewardQualityCutOffs", rewardQualityCutOffs);
    v("attachedEnum", attachedEnum);
}

}  // namespace Vornel::Quests
