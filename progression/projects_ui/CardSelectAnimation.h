#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "presentation/easing/EasingLerp.h"
#include "progression/projects_ui/ResearchProjectCardUI.h"
#include "progression/projects_ui/ResearchProjectInfoUI.h"

namespace Vornel::Lab::ResearchProjects {

// The flight of a page's cards: a tapped card flies, turns and grows into the place of the
// details panel's card while the others fly home and shrink away, and the details grow in; going
// back reverses it. Each card's starting place is recorded once; every move is an eased transform
// routine at a set speed, so a longer way takes longer. One show runs at a time.
class CardSelectAnimation : public Engine::Component {
public:
    using Callback = std::function<void()>;

    struct ProjectUICards {
        ProjectUICards() = default;
        explicit ProjectUICards(ResearchProjectCardUI* card);

        ResearchProjectCardUI* ProjectCard() const { return projectCard.Get(); }
        glm::vec3 InitialPosition() const { return initialPosition; }
        glm::vec3 InitialScale() const { return initialScale; }
        glm::quat InitialRotation() const { return initialRotation; }

        Engine::Ref<ResearchProjectCardUI> projectCard{};
        glm::vec3 initialPosition{0.0f};
        glm::vec3 initialScale{0.0f};
        glm::quat initialRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    void OnCreated() override { Initialize(); }

    void Initialize();
    void Reset();
    void ShowResearchProject(ResearchProjectCardUI* projectUIElement, Callback onComplete);
    void ShowMainProjects();
    bool IsShowing() const { return cardRoutine.IsRunning(); }
    ResearchProjectCardUI* ActiveProjectCard() const { return activeProjectCard.Get(); }

    std::vector<Engine::Ref<ResearchProjectCardUI>> projectUIElements{};
    // Not read.
    Engine::Ref<Engine::Node> projectCardParent{};
    Engine::Ref<ResearchProjectInfoUI> projectInfoUI{};
    Engine::Ref<ResearchProjectCardUI> projectInfoCard{};
    Engine::Ref<Engine::Node> questInformationObjects{};
    float moveSpeed = 15.0f;
    Qev::EasingLerp moveLerpType{};
    float scaleSpeed = 5.0f;
    Qev::EasingLerp scaleLerpType{};
    float rotateSpeed = 5.0f;
    Qev::EasingLerp rotateLerpType{};
    Engine::Ref<ResearchProjectCardUI> activeProjectCard{};
    std::vector<ProjectUICards> projectCards{};
    Engine::RoutineHandle cardRoutine{};
    bool initialized = false;

private:
    Engine::Routine DoShowResearchProject(Engine::Ref<ResearchProjectCardUI> card, Callback onComplete);
    Engine::Routine DoShowMainProjects(Callback onComplete);
    // The three moves of one card, side by side; the position's routine is handed back to await.
    Engine::Routine MoveCard(Engine::Node& card, glm::vec3 position, glm::quat rotation, glm::vec3 scale);
    const ProjectUICards* RecordOf(const ResearchProjectCardUI* card) const;
    void ScaleInformation(float to);
};

}  // namespace Vornel::Lab::ResearchProjects
