#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "presentation/easing/EasingLerp.h"
#include "progression/projects_ui/OnScreenResearchRequirements.h"
#include "progression/quests/BaseQuestData.h"

namespace Vornel::Lab {
class NewHamburgerMenu;
}
namespace Vornel::Lab::ResearchProjects {
class ResearchProjectUI;
}
namespace Vornel::Quests {
class QuestManager;
}

namespace Vornel::UI {

class QuestSelection;

// The box under an open project tab: a row per goal of the project, a button that opens the
// project in the menu, and a claim button that slides in once the project is finished. It follows
// its project on every quest update and leaves the screen when the project is no longer running.
class ResearchRequiermentsBox : public Engine::Component {
public:
    void OnStarted() override;

    void SetQuestSelected(Quests::BaseQuestData* quest);
    void UpdateQuestData();
    void ShowMoreInformation();
    void AnimateIn();
    void AnimateOut();
    void AnimateCompleteButtonIn();
    void AnimateCompleteButtonOut();
    void UpdateBoxHeight(int numberOfElements);
    void ClaimReward();
    void CloseQuest();

    Engine::Ref<Engine::Animator> anim{};
    std::vector<Engine::Ref<OnScreenResearchRequirements>> requiremntUIObjects{};
    // Not read.
    Engine::Ref<Engine::Button> questHelpButton{};
    Engine::Ref<QuestSelection> questSelectionController{};
    float timeBetweenRequirementReveal = 0.1f;
    Engine::Ref<Engine::Button> questInformationButton{};
    // Found when not set: the menu bar of the lab HUD and the lab's project menu.
    Engine::Ref<Lab::NewHamburgerMenu> hamburgerMenu{};
    Engine::Ref<Lab::ResearchProjects::ResearchProjectUI> researchProjectUI{};
    float elementHeight = 0.0f;
    Engine::Ref<Engine::RectTransform> requirementsBox{};
    Engine::Ref<Engine::VerticalLayoutGroup> boxLayoutGroup{};
    float baseBoxHeight = 25.0f;
    float boxAnimateSpeed = 250.0f;
    Engine::Ref<Engine::Button> questCompleteButton{};
    Qev::EasingLerp lerpOutSettings{};
    Qev::EasingLerp lerpInSettings{};
    Engine::Ref<Engine::Node> questCompletedOutTransform{};
    Engine::Ref<Engine::Node> questCompletedInTransform{};
    float buttonAnimateSpeed = 500.0f;
    bool isButtonOnScreen = false;
    Engine::RoutineHandle awardButtonRoutine{};
    Engine::RoutineHandle boxSizeRoutine{};
    Engine::Ref<Quests::QuestManager> questManager{};
    bool isUIOnscreen = false;
    Engine::Ref<Quests::BaseQuestData> currentQuest{};
    bool canEnableRewardClaimButton = true;

private:
    Engine::Routine DoResizeBoxHeight(float target);
    void SlideCompleteButton(const Engine::Ref<Engine::Node>& to, const Qev::EasingLerp& settings, bool hideAtEnd);
};

}  // namespace Vornel::UI
