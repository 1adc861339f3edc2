#pragma once

#include "engine/core/Event.h"
#include "lab/actions/GeneratedAction.h"
#include "lab/farm/BaseCellData.h"
#include "progression/quests/BaseQuestData.h"
#include "progression/story/StoryData.h"
#include "tutorial/TutorialPopUpSettings.h"
#include "tutorial/TutorialState.h"

namespace Vornel::Tutorial {

// Research projects: RESEARCH alone is shown with the hand on it; the menu cannot be closed until
// the introduction project, the only one offered, is taken. Then the stem-cell station glows until
// someone is put on it, the dish screen is opened to freeze cells, and the project's reward is
// claimed.
class IntroduceResearchProjects : public TutorialState {
public:
    bool ValidationCheck() override;
    void PreRequisite() override;
    void PostRequsite() override;
    void Enter() override;
    void Exit() override;
    void VisitFields(Engine::FieldVisitor& v) override;

    Engine::Ref<Quests::BaseQuestData> introductionProject{};
    Story::StoryData howToSelectAQuestStoryData{};
    Story::StoryData whatIsReserachProjectStoryData{};
    Engine::Ref<GeneratedAction> ACTION_OnAttachToStemCellStation{};
    Engine::Ref<GeneratedAction> ACTION_OnFreezeDish{};
    Engine::Ref<TutorialPopUpSettings> hamburgerTutorial{};
    Engine::Ref<TutorialPopUpSettings> researchTutorialPopup{};
    Engine::Ref<TutorialPopUpSettings> researchInLabSceneTutorialPopup{};
    Engine::Ref<TutorialPopUpSettings> freezingCellsTutorialPopUp{};
    Story::StoryData pressResearchProjectsButtonStory{};
    Story::StoryData placeStaffOnTheCellStationStory{};
    Story::StoryData explainCellHappinessWhenOnStationStory{};
    Story::StoryData tellPlayerToOpenCultureDishStory{};
    Story::StoryData explainAboutFreezingCellStory{};
    Story::StoryData nowCellsAreFrozenLetsGoFinishOurProjectStory{};
    Engine::Ref<TutorialPopUpSettings> researchRewardsTutorialPopUp{};
    int numberOfCellsToDisplay = 0;
    Engine::Ref<Farm::BaseCellData> stemCellType{};

private:
    void HamburgerTutorial();
    void HowToOpenQuest();
    void ExplainResearchProjects();
    void ShowQuest();
    void ExplainCurrentReserachProjectMenu();
    void ExplainFirstQuest();
    void OnStaffPutOnStation();
    void ExplainResearchInDepth();
    void TellPlayerToOpenCultureDish();
    void OnOpenCultureDish();
    void ShowPopUpaboutFreezingCells();
    void TellPlayerToFreezeCells();
    void OnCellsFrozen();
    void GetReadyToCollectQuest();
    void OnRewardCollected();
    void ShowtutorialPopUpAfterCollectingReward();
    void ThisTutorialPartHasEnded();

    Engine::Subscription menuOpened_{};
    Engine::Subscription menuClosed_{};
    Engine::Subscription projectSelected_{};
    Engine::Subscription rewardCollected_{};
    Engine::Subscription dishOpened_{};
};

}  // namespace Vornel::Tutorial
