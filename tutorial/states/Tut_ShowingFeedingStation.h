#pragma once

#include "lab/actions/GeneratedAction.h"
#include "progression/story/StoryData.h"
#include "tutorial/TutorialPopUpSettings.h"
#include "tutorial/TutorialState.h"

namespace Vornel::Tutorial {

// Where medium comes from: the medium station is opened and glows until someone is put on it; the
// clock runs while it makes its first batch, and stops again once the batch is done.
class Tut_ShowingFeedingStation : public TutorialState {
public:
    void Enter() override;
    void Exit() override;
    void VisitFields(Engine::FieldVisitor& v) override;

    Story::StoryData howToReplenishFeed{};
    Story::StoryData askToMoveToFeedStation{};
    Story::StoryData explainFeedingTakesTime{};
    Story::StoryData endFeedingTalk{};
    Engine::Ref<GeneratedAction> ACTION_OnAttachedToFeedStation{};
    Engine::Ref<GeneratedAction> ACTION_OnCompletedFeedStation{};
    Engine::Ref<TutorialPopUpSettings> feedingStationTutorialPopUp{};

private:
    void ShowHowToFeedPopUp();
    void MoveToFeedStation();
    void AttachedToFeedStation();
    void FeedingTakesTime();
    void CompletedFeedStation();
    void EndFeedingTalk();

    bool attached_ = false;
};

}  // namespace Vornel::Tutorial
