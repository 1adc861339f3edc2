#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vornel::Lab::ResearchProjects {

// One reward slot of a project card: the reward's icon and how good it is, "+" to "+++".
class ResearchProjectCardReward : public Engine::Component {
public:
    void DisableReward();
    void SetLowReward() { Show("+"); }
    void SetMediumReward() { Show("++"); }
    void SetHighReward() { Show("+++"); }

    Engine::Ref<Engine::Text> rewardText{};
    Engine::Ref<Engine::Image> rewardImage{};

private:
    void Show(const char* mark);
};

}  // namespace Vornel::Lab::ResearchProjects
