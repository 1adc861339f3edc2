#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "presentation/widgets/LerpToSlider.h"

namespace Vornel::Quests {
class QuestRequirement;
}

namespace Vornel::Lab {

// One goal of the running project on the clock's research panel: the goal's picture and a bar
// that glides to how much of it is done. A panel row without a goal is hidden.
class ClockRequirementUI : public Engine::Component {
public:
    ClockRequirementUI() = default;
    ~ClockRequirementUI() override = default;

    void UpdateUI(const Quests::QuestRequirement* requirement);

    Engine::Ref<Qev::UI::LerpToSlider> requirementSlider{};
    Engine::Ref<Engine::Image> requirementImage{};

protected:
    void OnCreated() override;

private:
    bool updated_ = false;
};

}  // namespace Vornel::Lab
