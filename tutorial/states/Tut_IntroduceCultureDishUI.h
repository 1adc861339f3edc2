#pragma once

#include "engine/core/Event.h"
#include "lab/farm/BaseCellData.h"
#include "progression/story/StoryData.h"
#include "tutorial/TutorialPopUpSettings.h"
#include "tutorial/TutorialState.h"

namespace Vornel::Tutorial {

// The first visit to the culture-dish screen and the first feed: the CULTURE DISH button alone is
// shown with the hand tapping it; on the screen only the feed button works, and the hand drags it
// onto the dish. The first feed always fills the dish. Then the screen closes and the chain goes on.
class Tut_IntroduceCultureDishUI : public TutorialState {
public:
    void PreRequisite() override;
    void PostRequsite() override;
    void Enter() override;
    void Exit() override;
    void VisitFields(Engine::FieldVisitor& v) override;

    Story::StoryData preStoryDishUI{};
    Story::StoryData onOpeningTheCultureDish{};
    Story::StoryData openDishCultureStory{};
    Engine::Ref<TutorialPopUpSettings> howToFeedTutorialPopUp{};
    Story::StoryData onFeedingCells{};
    Story::StoryData feedCellsStory{};
    Engine::Ref<TutorialPopUpSettings> postFeedTutorialPopup{};
    Story::StoryData feedCellsCompleted{};
    int numberOfCellsToHave = 30;
    Engine::Ref<Farm::BaseCellData> stemCellType{};

private:
    void AnimateDishButtonIn();
    void OpenDish();
    void OnOpenCultureDish();
    void ShowHowToFeed();
    void ShowHowToFeedPopUp();
    void InstructUserToFeed();
    void OnDishFed();
    void OnFedCells();
    void PostFeedTutorial();
    void FeedCellsFinish();
    void CloseDishCulture();

    Engine::Subscription dishOpened_{};
};

}  // namespace Vornel::Tutorial
