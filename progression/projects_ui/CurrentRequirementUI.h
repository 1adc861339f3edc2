#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/LerpToSlider.h"
#include "presentation/widgets/SlidingNumberText.h"
#include "progression/quests/QuestRequirement.h"

namespace Vornel::Lab::ResearchProjects {

// One requirement row of the project details: the goal's icon, its verb, and either a bar with a
// counting number (goals above 1) or a yes-or-no box with a tick or a cross.
class CurrentRequirementUI : public Engine::Component {
public:
    void UpdateUI(const Quests::QuestRequirement& requirement);

    Engine::Ref<Qev::UI::LerpToSlider> percentageComplete{};
    Engine::Ref<Engine::Image> requirementImage{};
    Engine::Ref<Qev::UI::SlidingNumberText> currentValueText{};
    Engine::Ref<Engine::Image> taskCompleteImage{};
    Engine::Ref<Engine::Sprite> tickIcon{};
    Engine::Ref<Engine::Sprite> crossIcon{};
    Engine::Ref<Engine::Node> taskContainer{};
    Engine::Ref<Engine::Text> taskText{};
    // "/ 20" beside the counting number, shown with it.
    Engine::Ref<Engine::Text> goalText{};
};

}  // namespace Vornel::Lab::ResearchProjects
