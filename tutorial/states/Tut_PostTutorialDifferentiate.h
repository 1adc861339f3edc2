#pragma once

#include "progression/story/StoryData.h"
#include "tutorial/TutorialPopUpSettings.h"
#include "tutorial/TutorialState.h"

namespace Vornel::Tutorial {

// The differentiation lesson, some while after the splitting one once the displayed dish holds
// enough live cells: the dish screen opens and a story and a popup explain turning stem cells into
// other kinds.
class Tut_PostTutorialDifferentiate : public TutorialState {
public:
    void Enter() override;
    void VisitFields(Engine::FieldVisitor& v) override;

    Story::StoryData differentiateIntroductionTutorial{};
    Engine::Ref<TutorialPopUpSettings> differentiationPopup{};
    Story::StoryData postPopupStory{};

private:
    void ShowDifferentiationPopup();
    void PostPopupStory();
    void FinishState();
};

}  // namespace Vornel::Tutorial
