/*
 * Teaches splitting a dish, or goes straight to the closing talk when it cannot be shown. Enter
 * prepares the farm and the screen, then starts a chain of stories, a popup and a drag hint, each
 * step handed the next as a callback. From ShowDragToSplit on, the chain waits for the onDishSplit
 * action. Both routes meet in PostSplitTutorial and end in FinishState.
 */
#include "tutorial/states/Tut_PostTutorialSplit.h"

#include "engine/data/Assets.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/states/TutorialLab.h"

namespace Vornel::Tutorial {

ENGINE_REGISTER_ASSET(Tut_PostTutorialSplit);

using namespace TutorialLab;

namespace {
constexpr const char* kOnSplit = "PostSplitTutorial";
}

void Tut_PostTutorialSplit::Enter() {
    TutorialState::Enter();
    Farm::CultureDishSwapManager* screen = DishScreen();
    Farm::FarmManager* farm = Farm();
    // With one unlocked dish a second is opened; with two the farm is left as it is. This comes
    // before the check for a clean dish, which then sees the new count.
    if (farm != nullptr && farm->NumberOfUnlockedDishes() <= 1) farm->UnlockNewDish();
    if (screen != nullptr) screen->OpenCultureUI();
    if (farm != nullptr) farm->RefreshDish();
    if (farm == nullptr || farm->CleanedCultureDishes().empty()) {
        PostSplitTutorial();
        return;
    }
    if (screen != nullptr) screen->DisableAllButtonsBarOne(Farm::ButtonActions::Split, false);
    PlayStory(splitIntroductionStory, [this] { ShowSplitTutorialPopup(); });
}

void Tut_PostTutorialSplit::ShowSplitTutorialPopup() { ShowPopUp(splitTutorial.Get(), [this] { ShowUserHowToSplit(); }); }

void Tut_PostTutorialSplit::ShowUserHowToSplit() {
    PlayStory(tellUserToSplitStory);
    if (auto* screen = DishScreen()) {
        screen->DisableAllButtonsBarOne(Farm::ButtonActions::Split, false);
        screen->ShowDragTutorial(Farm::ButtonActions::Split, Guarded([this] { SplitStarted(); }));
    }
    // Nobody draws the split in a run nobody watches: the lesson only tells about it.
    WhenUnattended([this] { PostSplitTutorial(); });
}

void Tut_PostTutorialSplit::SplitStarted() { FinishStory([this] { ShowDragToSplit(); }); }

void Tut_PostTutorialSplit::ShowDragToSplit() {
    PlayStory(dragToSplit);
    if (onDishSplit) onDishSplit->Add(Listener(kOnSplit, [this] { PostSplitTutorial(); }));
}

// Called from Enter, from the split and from an unattended run, so a story may still be showing;
// it is finished before the popup goes up.
void Tut_PostTutorialSplit::PostSplitTutorial() {
    FinishStory();
    ShowPopUp(postSplitTutorial.Get(), [this] { PostSplitStory(); });
}

void Tut_PostTutorialSplit::PostSplitStory() { PlayStory(postSplitStory, [this] { FinishState(); }); }

void Tut_PostTutorialSplit::FinishState() {
    // The callback here is empty, so the name is what ties this to the listener added in
    // ShowDragToSplit.
    if (onDishSplit) onDishSplit->Remove(Listener(kOnSplit, {}));
    if (auto* screen = DishScreen()) screen->EnableUnwantedTutorialObjects(false);
    if (!TutorialManager::Exist()) return;
    TutorialManager::instance->ClearCurrentTutorial();
    TutorialManager::instance->SplitTutorialCompleted();
}

void Tut_PostTutorialSplit::VisitFields(Engine::FieldVisitor& v) {
    TutorialState::VisitFields(v);
    v("splitIntroductionStory", splitIntroductionStory);
    v("splitTutorial", splitTutorial);
    v("tellUserToSplitStory", tellUserToSplitStory);
    v("dragToSplit", dragToSplit);
    v("onDishSplit", onDishSplit);
    v("postSplitTutorial", postSplitTutorial);
    v("postSplitStory", postSplitStory);
}

}  // namespace Vornel::Tutorial
