#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vornel::Lab::ResearchProjects {

// One requirement slot of a project card: the goal's icon and its amount on a small chip.
class ResearchProjectCardRequirement : public Engine::Component {
public:
    void OnCreated() override;

    Engine::Ref<Engine::Node> container{};
    Engine::Ref<Engine::Image> requirementImage{};
    Engine::Ref<Engine::Text> requirementAmount{};
    // Not read.
    Engine::Ref<Engine::Node> requirementBackground{};
    // The chip behind the amount: the image on this node.
    Engine::Ref<Engine::Image> background{};
};

}  // namespace Vornel::Lab::ResearchProjects
