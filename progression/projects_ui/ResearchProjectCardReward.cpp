/*
 * Shows or hides a whole reward slot, writing its quality mark each time it is shown.
 */
#include "progression/projects_ui/ResearchProjectCardReward.h"

#include "engine/core/Node.h"

namespace Vornel::Lab::ResearchProjects {

void ResearchProjectCardReward::DisableReward() { GetNode().SetActive(false); }

void ResearchProjectCardReward::Show(const char* mark) {
    GetNode().SetActive(true);
    if (rewardText) rewardText->SetText(mark);
}

}  // namespace Vornel::Lab::ResearchProjects
