#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace Vornel::Quests {

class QuestRewardData;

// The notice that ends a research project or a published paper: up to three reward items whose
// icons fly to the HUD, then it closes and tells its caller. A success pays its bundle as it shows
// it; for a failure the caller has paid the fail bundle already and the popup only shows it.
//
// No popup is shown yet and nothing of the bundle is paid here: the caller's completion runs at
// once, so a claim that waits on the popup closing is never left waiting.
class ResearchRewardPopUpUI : public Engine::Component {
public:
    using Callback = std::function<void()>;

    ResearchRewardPopUpUI() = default;
    ~ResearchRewardPopUpUI() override = default;

    // Titled "RESEARCH COMPLETE", or "RESEARCH FAILED" with hasfailed.
    void AnimateResearchReward(QuestRewardData* rewardData, bool hasfailed, Callback onComplete);
};

}  // namespace Vornel::Quests
