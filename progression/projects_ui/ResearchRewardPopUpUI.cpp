#include "progression/projects_ui/ResearchRewardPopUpUI.h"

#include <utility>

namespace Vornel::Quests {

void ResearchRewardPopUpUI::AnimateResearchReward(QuestRewardData* rewardData, bool hasfailed, Callback onComplete) {
    (void)rewardData;
    (void)hasfailed;
    Callback done = std::move(onComplete);
    if (done) done();
}

}  // namespace Vornel::Quests
