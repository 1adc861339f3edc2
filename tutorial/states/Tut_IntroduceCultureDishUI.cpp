/*
 * Teaches feeding through a chain of stories and popups that waits for the player at two points:
 * until the dish screen opens and until the feed drag is done. Feeding is locked in PreRequisite
 * and opened in InstructUserToFeed, with the other buttons off, so the player can only do what is
 * being explained. The state ends by closing the screen and moving on.
 */
#include "tutorial/states/Tut_IntroduceCultureDishUI.h"

#include "engine/data/Assets.h"
#include "tutorial/states/TutorialLab.h"

namespace Vornel::Tutorial {

ENGINE_REGISTER_ASSET(Tut_IntroduceCultureDishUI);

using namespace TutorialLab;

void Tut_IntroduceCultureDishUI::PreRequisite() {
    if (auto* screen = DishScreen()) screen->UnlockFeeding(false);
    if (Farm::FarmManager::Exist()) Farm::FarmManager::instance->LockDishes();
}

// Leaves the dish stocked and feeding open. Without a dish screen it returns before the refill
// too.
void Tut_IntroduceCultureDishUI::PostRequsite() {
    auto* screen = DishScreen();
    if (screen == nullptr) return;
    RefillDisplayedDish(numberOfCellsToHave, stemCellType.Get());
    screen->UnlockFeeding(true);
}

void Tut_IntroduceCultureDishUI::Enter() {
    TutorialState::Enter();
    FillToMaximum("FEED_COUNT");
    FillToMaximum("CELL_HAPPINESS");
    PlayStory(preStoryDishUI, [this] { AnimateDishButtonIn(); });
}

void Tut_IntroduceCultureDishUI::AnimateDishButtonIn() {
    auto* screen = DishScreen();
    if (screen != nullptr) {
        // The buttons stay off through the opening steps; InstructUserToFeed later lets Feed alone
        // through.
        screen->DisableAllButtons(false);
        // In place before the player is pointed to the dish and before the unattended opening, so
        // neither can open the screen unheard.
        dishOpened_ = screen->OnOpenCultureDish.Add(Guarded([this] { OnOpenCultureDish(); }));
        RefillDisplayedDish(numberOfCellsToHave, stemCellType.Get());
    }
    if (Farm::FarmManager::Exist()) Farm::FarmManager::instance->LockDishes();
    PlayStory(openDishCultureStory);
    OpenDish();
    WhenUnattended([] {
        if (auto* dish = DishScreen()) dish->OpenCultureUI();
    });
}

// Opens nothing itself: it brings up the menu button, and the player or the unattended branch does
// the opening.
void Tut_IntroduceCultureDishUI::OpenDish() {
    if (Lab::LabHud* hud = Hud()) hud->ShowMenuButton(Lab::MenuButtons::CultureDish, true, {});
}

void Tut_IntroduceCultureDishUI::OnOpenCultureDish() {
    // The story that asks for the dish was played without a callback; it ends here, and the lesson
    // goes on from that finish.
    FinishStory([this] { ShowHowToFeed(); });
    dishOpened_.Reset();
}

void Tut_IntroduceCultureDishUI::ShowHowToFeed() { PlayStory(onOpeningTheCultureDish, [this] { ShowHowToFeedPopUp(); }); }

void Tut_IntroduceCultureDishUI::ShowHowToFeedPopUp() {
    if (Lab::LabHud* hud = Hud()) hud->SetUpTutorialUI();
    ShowPopUp(howToFeedTutorialPopUp.Get(), [this] { InstructUserToFeed(); });
}

void Tut_IntroduceCultureDishUI::InstructUserToFeed() {
    PlayStory(feedCellsStory);
    if (auto* screen = DishScreen()) {
        // Lifts the lock from PreRequisite first, since leaving Feed as the only enabled button is
        // of no use while feeding is locked.
        screen->UnlockFeeding(true);
        screen->DisableAllButtonsBarOne(Farm::ButtonActions::Feed, false);
        // Here the drag's own callback moves the lesson on, where the freezing lesson listens to
        // an action instead.
        screen->ShowDragTutorial(Farm::ButtonActions::Feed, Guarded([this] { OnDishFed(); }));
    }
    WhenUnattended([this] { OnDishFed(); });
}

void Tut_IntroduceCultureDishUI::OnDishFed() {
    // Set here and not left to the drag, so the dish ends at the same feed level when an
    // unattended run calls this with no drag at all.
    if (Farm::CultureDish* dish = DisplayedDish()) dish->SetFeedLevel_Percentage(1.0f, true);
    FinishStory([this] { OnFedCells(); });
    // Feed goes off again with the rest, so the player cannot repeat it while the closing stories
    // and popup run.
    if (auto* screen = DishScreen()) screen->DisableAllButtons(false);
}

void Tut_IntroduceCultureDishUI::OnFedCells() { PlayStory(onFeedingCells, [this] { PostFeedTutorial(); }); }

void Tut_IntroduceCultureDishUI::PostFeedTutorial() {
    ShowPopUp(postFeedTutorialPopup.Get(), [this] { FeedCellsFinish(); });
}

void Tut_IntroduceCultureDishUI::FeedCellsFinish() { PlayStory(feedCellsCompleted, [this] { CloseDishCulture(); }); }

void Tut_IntroduceCultureDishUI::CloseDishCulture() {
    if (auto* screen = DishScreen()) screen->CloseCultureUI(true, {});
    NextState();
}

void Tut_IntroduceCultureDishUI::Exit() { dishOpened_.Reset(); }

void Tut_IntroduceCultureDishUI::VisitFields(Engine::FieldVisitor& v) {
    TutorialState::VisitFields(v);
    v("preStoryDishUI", preStoryDishUI);
    v("onOpeningTheCultureDish", onOpeningTheCultureDish);
    v("openDishCultureStory", openDishCultureStory);
    v("howToFeedTutorialPopUp", howToFeedTutorialPopUp);
    v("onFeedingCells", onFeedingCells);
    v("feedCellsStory", feedCellsStory);
    v("postFeedTutorialPopup", postFeedTutorialPopup);
    v("feedCellsCompleted", feedCellsCompleted);
    v("numberOfCellsToHave", numberOfCellsToHave);
    v("stemCellType", stemCellType);
}

}  // namespace Vornel::Tutorial
