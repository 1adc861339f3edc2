#pragma once

#include "lab/actions/GeneratedAction.h"
#include "progression/story/StoryData.h"
#include "tutorial/TutorialPopUpSettings.h"
#include "tutorial/TutorialState.h"

namespace Vornel::Tutorial {

// The splitting lesson, once the displayed dish has grown large after the main tutorial: a side
// dish opened when there is none, the dish screen opened with only the split button, the hand on
// it, and the first split finishing the lesson. Without a clean dish to split into it only tells
// about splitting.
class Tut_PostTutorialSplit : public TutorialState {
public:
    void Enter() override;
    void VisitFields(Engine::FieldVisitor& v) override;

    Story::StoryData splitIntroductionStory{};
    Engine::Ref<TutorialPopUpSettings> splitTutorial{};
    Story::StoryData tellUserToSplitStory{};
    Story::StoryData dragToSplit{};
    Engine::Ref<GeneratedAction> onDishSplit{};
    Engine::Ref<TutorialPopUpSettings> postSplitTutorial{};
    Story::StoryData postSplitStory{};

private:
    void ShowSplitTutorialPopup();
    void ShowUserHowToSplit();
    void SplitStarted();
    void ShowDragToSplit();
    void PostSplitTutorial();
    void PostSplitStory();
    void FinishState();
};

}  // namespace Vornel::Tutorial
