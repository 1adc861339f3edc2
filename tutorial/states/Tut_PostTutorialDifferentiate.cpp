/*
 * Runs the lesson as a chain of callbacks: PlayStory and ShowPopUp are each handed the next step,
 * so the first story leads to the popup and the popup to the second story. No step waits for the
 * player to do something to the dish. The chain ends in FinishState.
 */
#include "tutorial/states/Tut_PostTutorialDifferentiate.h"

#include "engine/data/Assets.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/states/TutorialLab.h"

namespace Vornel::Tutorial {

ENGINE_REGISTER_ASSET(Tut_PostTutorialDifferentiate);

using namespace TutorialLab;

void Tut_PostTutorialDifferentiate::Enter() {
    TutorialState::Enter();
    if (auto* screen = DishScreen()) screen->OpenCultureUI();
    PlayStory(differentiateIntroductionTutorial, [this] { ShowDifferentiationPopup(); });
}

void Tut_PostTutorialDifferentiate::ShowDifferentiationPopup() {
    ShowPopUp(differentiationPopup.Get(), [this] { PostPopupStory(); });
}

void Tut_PostTutorialDifferentiate::PostPopupStory() { PlayStory(postPopupStory, [this] { FinishState(); }); }

void Tut_PostTutorialDifferentiate::FinishState() {
    // Without a manager there is nothing to clear, but the state still moves on.
    if (TutorialManager::Exist()) TutorialManager::instance->ClearCurrentTutorial();
    TutorialState::MoveOnFrom();
}

void Tut_PostTutorialDifferentiate::VisitFields(Engine::FieldVisitor& v) {
    TutorialState::VisitFields(v);
    v("differentiateIntroductionTutorial", differentiateIntroductionTutorial);
    v("differentiationPopup", differentiationPopup);
    v("postPopupStory", postPopupStory);
}

}  // namespace Vornel::Tutorial
