/*
 * Leads the player through a first research project as a chain of small steps, each started by the
 * callback of the story or popup before it or by an event the previous step subscribed to. The
 * project is picked in the research menu, someone is put on the stem-cell station, a dish is
 * opened and frozen, and the reward is collected. Subscriptions live in members and are reset once
 * handled, so a repeated event does not run its step twice. At the waiting points an unattended
 * run does what the player would have done.
 */
#include "tutorial/states/IntroduceResearchProjects.h"

#include "engine/data/Assets.h"
#include "foundation/log/ConsoleLog.h"
#include "lab/farm/actions/FreezeDishUI.h"
#include "lab/stations/StemCellStation.h"
#include "progression/projects_ui/ResearchProjectUI.h"
#include "progression/quests/QuestManager.h"
#include "progression/story/StoryManager.h"
#include "staff/placement/DragAndDropStaffMember.h"
#include "staff/roster/PlayerStaffMember.h"
#include "staff/roster/StaffManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/states/TutorialLab.h"

namespace Vornel::Tutorial {

ENGINE_REGISTER_ASSET(IntroduceResearchProjects);

using namespace TutorialLab;

namespace {

// Names the listeners are added under. OnCellsFrozen and Exit take the freeze listener off by
// passing the same name with an empty function, so adding and removing must share the constant.
constexpr const char* kOnStemCellStation = "OnStaffPutOnStation";
constexpr const char* kOnFrozen = "OnCellsFrozen";

Quests::QuestManager* Projects() { return Quests::QuestManager::Exist() ? Quests::QuestManager::instance.Get() : nullptr; }

Lab::Station::BaseLabStation* StemCellStation() {
    auto* stations = Stations();
    return stations != nullptr ? stations->StemCellStation() : nullptr;
}

void ForceLock(bool locked) {
    if (TutorialManager::Exist()) TutorialManager::instance->IsMenuForceLocked(locked);
}

// What a player does when told to put someone on a station, done for a run nobody watches.
void SendPlayerTo(Lab::Station::BaseLabStation* station) {
    if (station == nullptr || !Staff::StaffManager::Exist()) return;
    if (Staff::PlayerStaffMember* player = Staff::StaffManager::instance->userStaffMember.Get())
        if (player->dragAndDrop) player->dragAndDrop->MoveToLabStation(station);
}

}  // namespace

// Stops at the first manager that is missing, so the log names one at a time even when several are
// absent.
bool IntroduceResearchProjects::ValidationCheck() {
    if (!Story::StoryManager::Exist()) {
        Qev::ConsoleLog::PrintWarning("Story Manager is required for this state");
        return false;
    }
    if (Hud() == nullptr) {
        Qev::ConsoleLog::PrintWarning("Lab UI Manager is required for this state");
        return false;
    }
    if (Projects() == nullptr) {
        Qev::ConsoleLog::PrintWarning("Quest Manager is required for this state");
        return false;
    }
    return true;
}

// Freezing stays locked until TellPlayerToFreezeCells opens it, and no earlier project is left
// active to get in the way of the introduction project.
void IntroduceResearchProjects::PreRequisite() {
    if (auto* screen = DishScreen()) screen->UnlockFreezing(false);
    if (auto* projects = Projects()) projects->ClearActiveQuests();
}

// Leaves freezing open, undoing the lock of PreRequisite, and empties the displayed dish, which
// TellPlayerToOpenCultureDish may have filled for the lesson.
void IntroduceResearchProjects::PostRequsite() {
    if (auto* screen = DishScreen()) screen->UnlockFreezing(true);
    if (Farm::CultureDish* dish = DisplayedDish()) dish->ClearDish();
}

void IntroduceResearchProjects::Enter() {
    TutorialState::Enter();
    // Everything is locked here so that the project ShowQuest later forces into the list stands
    // alone.
    if (auto* projects = Projects()) projects->LockAllQuests();
    if (Lab::LabHud* hud = Hud()) hud->ShowSpecificMenuButton(Lab::MenuButtons::ResearchProjects);
    PlayStory(howToSelectAQuestStoryData, [this] { HamburgerTutorial(); });
}

void IntroduceResearchProjects::HamburgerTutorial() {
    ShowPopUp(hamburgerTutorial.Get(), [this] { HowToOpenQuest(); });
}

void IntroduceResearchProjects::HowToOpenQuest() {
    if (Lab::LabHud* hud = Hud()) hud->ShowMenuButton(Lab::MenuButtons::ResearchProjects, true, {});
    PlayStory(pressResearchProjectsButtonStory);
    if (auto* menu = Lab::ResearchProjects::ResearchProjectUI::Current())
        menuOpened_ = menu->onUIOpen.Add(Guarded([this] { ExplainResearchProjects(); }));
    WhenUnattended([this] { ExplainResearchProjects(); });
}

void IntroduceResearchProjects::ExplainResearchProjects() {
    // menuOpened_ is active only until the first opening has been handled, so a second call ends
    // here. Unattended runs pass regardless, since they come without the menu having opened and
    // perhaps without a subscription.
    if (!menuOpened_.IsActive() && !IsUnattended()) return;
    if (Lab::LabHud* hud = Hud()) hud->SetUpTutorialUI();
    FinishStory();
    // Held until ExplainCurrentReserachProjectMenu lets go. Were the menu closed before then,
    // menuClosed_ would not be listening yet and the close would be missed.
    ForceLock(true);
    menuOpened_.Reset();
    PlayStory(whatIsReserachProjectStoryData, [this] { ShowQuest(); });
}

void IntroduceResearchProjects::ShowQuest() {
    Quests::QuestManager* projects = Projects();
    if (projects == nullptr) return;
    projects->ForceIntoAvailableQuestList(introductionProject.Get());
    // Made before the unattended branch selects the project, so that selection can be heard like
    // the player's own. The callback does not look at which project was chosen; it relies on the
    // list offering just one.
    projectSelected_ = projects->onQuestSelection.Add(Guarded([this] { ExplainCurrentReserachProjectMenu(); }));
    WhenUnattended([this] {
        if (auto* projects = Projects()) projects->SelectQuest(introductionProject.Get(), true);
    });
}

void IntroduceResearchProjects::ExplainCurrentReserachProjectMenu() {
    projectSelected_.Reset();
    ShowPopUp(researchTutorialPopup.Get());
    if (auto* menu = Lab::ResearchProjects::ResearchProjectUI::Current())
        menuClosed_ = menu->onUIClose.Add(Guarded([this] { ExplainFirstQuest(); }));
    // The station is opened and lit while the menu is still up, so it is ready when the player
    // comes back to the lab.
    if (Lab::Station::BaseLabStation* station = StemCellStation()) {
        station->HasBeenUnlocked(true);
        station->HighlightStation(true);
    }
    // Released only after the close subscription above is in place; the other way round, a quick
    // close could go unheard and the chain would wait for another.
    ForceLock(false);
    WhenUnattended([this] { ExplainFirstQuest(); });
}

void IntroduceResearchProjects::ExplainFirstQuest() {
    // The same guard as in ExplainResearchProjects: once a close has been handled menuClosed_ is
    // inactive, and a later call returns.
    if (!menuClosed_.IsActive() && !IsUnattended()) return;
    menuClosed_.Reset();
    PlayStory(placeStaffOnTheCellStationStory);
    if (ACTION_OnAttachToStemCellStation)
        ACTION_OnAttachToStemCellStation->Add(Listener(kOnStemCellStation, [this] { OnStaffPutOnStation(); }));
    Lab::Station::BaseLabStation* station = StemCellStation();
    // Someone may be at work there already.
    if (station != nullptr && station->NumberOfCurrentLabMembers() > 0) {
        // Someone already placed brings no new attach event, so the step is run by hand. It also
        // takes off the listener added just above, and the return keeps the unattended move from
        // being made as well.
        OnStaffPutOnStation();
        return;
    }
    // The station may be null here; SendPlayerTo tests it when it runs.
    WhenUnattended([station] { SendPlayerTo(station); });
}

void IntroduceResearchProjects::OnStaffPutOnStation() {
    // Clears the whole action, not just the listener named kOnStemCellStation, so anything else
    // that listens to it has to be added again afterwards. Doing it first keeps a second person
    // put on the station from restarting the stories.
    if (ACTION_OnAttachToStemCellStation) ACTION_OnAttachToStemCellStation->RemoveAll();
    // The story asking for the placement was played without a callback, so it is ended here and
    // the next one starts from the end of that finish. This keeps the two from overlapping.
    FinishStory([this] { PlayStory(explainCellHappinessWhenOnStationStory, [this] { ExplainResearchInDepth(); }); });
    if (Lab::Station::BaseLabStation* station = StemCellStation()) station->UnHighlightStation(true);
}

void IntroduceResearchProjects::ExplainResearchInDepth() {
    ShowPopUp(researchInLabSceneTutorialPopup.Get(), [this] { TellPlayerToOpenCultureDish(); });
}

void IntroduceResearchProjects::TellPlayerToOpenCultureDish() {
    if (Lab::LabHud* hud = Hud()) hud->ShowMenuButton(Lab::MenuButtons::CultureDish, true, {});
    PlayStory(tellPlayerToOpenCultureDishStory);
    // Filled before the player is sent to the dish, so the freezing step has cells to work on.
    RefillDisplayedDish(numberOfCellsToDisplay, stemCellType.Get());
    if (Farm::CultureDish* dish = DisplayedDish()) dish->SetFeedLevel_Percentage(1.0f, true);
    if (auto* screen = DishScreen()) {
        // Subscribed first and tested after: a screen that is already open need not raise the
        // event again, so the step is called directly. OnOpenCultureDish then drops this
        // subscription, and the return skips the unattended opening.
        dishOpened_ = screen->OnOpenCultureDish.Add(Guarded([this] { OnOpenCultureDish(); }));
        // Open already: the player is there.
        if (screen->isOpen()) {
            OnOpenCultureDish();
            return;
        }
    }
    WhenUnattended([] {
        if (auto* screen = DishScreen()) screen->OpenCultureUI();
    });
}

void IntroduceResearchProjects::OnOpenCultureDish() {
    FinishStory([this] { PlayStory(explainAboutFreezingCellStory, [this] { ShowPopUpaboutFreezingCells(); }); });
    dishOpened_.Reset();
}

void IntroduceResearchProjects::ShowPopUpaboutFreezingCells() {
    ShowPopUp(freezingCellsTutorialPopUp.Get(), [this] { TellPlayerToFreezeCells(); });
}

void IntroduceResearchProjects::TellPlayerToFreezeCells() {
    if (auto* screen = DishScreen()) {
        // Unlocked before the other buttons are switched off. Freezing has been locked since
        // PreRequisite, and without this the player could not do the one thing being asked.
        screen->UnlockFreezing(true);
        screen->DisableAllButtonsBarOne(Farm::ButtonActions::Freeze, false);
        // The empty callback is deliberate in effect: finishing the drag moves nothing on, the
        // freeze action listened to below does.
        screen->ShowDragTutorial(Farm::ButtonActions::Freeze, {});
    }
    if (ACTION_OnFreezeDish) ACTION_OnFreezeDish->Add(Listener(kOnFrozen, [this] { OnCellsFrozen(); }));
    WhenUnattended([] {
        auto* screen = DishScreen();
        // The cast gives null when the button is missing or of another kind, and the confirmation
        // is then skipped.
        if (auto* freeze = screen != nullptr ? dynamic_cast<Farm::FreezeDishUI*>(screen->freezeButton.Get()) : nullptr)
            freeze->OnConfirmFreezingDish();
    });
}

void IntroduceResearchProjects::OnCellsFrozen() {
    // Taken off by name, so other listeners of this action stay, unlike the RemoveAll used for the
    // station. Freezing a second time then does not replay the story.
    if (ACTION_OnFreezeDish) ACTION_OnFreezeDish->Remove(Listener(kOnFrozen, {}));
    PlayStory(nowCellsAreFrozenLetsGoFinishOurProjectStory, [this] { GetReadyToCollectQuest(); });
}

void IntroduceResearchProjects::GetReadyToCollectQuest() {
    if (Lab::LabHud* hud = Hud()) hud->ShowMenuButton(Lab::MenuButtons::ResearchProjects, true, {});
    if (auto* screen = DishScreen()) screen->CloseCultureUI();
    // Listening starts before the unattended branch collects. As with the selection, the callback
    // does not check which project the reward came from.
    if (auto* projects = Projects())
        rewardCollected_ = projects->onQuestRewardCollection.Add(Guarded([this] { OnRewardCollected(); }));
    WhenUnattended([this] {
        if (auto* projects = Projects()) projects->CollectReward(introductionProject.Get());
    });
}

void IntroduceResearchProjects::OnRewardCollected() {
    if (Lab::LabHud* hud = Hud()) hud->SetUpTutorialUI();
    // Reset before the wait of 2 seconds, so another reward collected within it does not queue the
    // popup a second time.
    rewardCollected_.Reset();
    After(2.0f, [this] { ShowtutorialPopUpAfterCollectingReward(); });
}

void IntroduceResearchProjects::ShowtutorialPopUpAfterCollectingReward() {
    ShowPopUp(researchRewardsTutorialPopUp.Get(), [this] { ThisTutorialPartHasEnded(); });
}

void IntroduceResearchProjects::ThisTutorialPartHasEnded() {
    Qev::ConsoleLog::Print("Going to next state");
    NextState();
}

// Leaving midway can find any of these still listening. After a full run they have been dropped
// step by step already, and this merely repeats it.
void IntroduceResearchProjects::Exit() {
    menuOpened_.Reset();
    projectSelected_.Reset();
    menuClosed_.Reset();
    dishOpened_.Reset();
    rewardCollected_.Reset();
    if (ACTION_OnAttachToStemCellStation) ACTION_OnAttachToStemCellStation->RemoveAll();
    if (ACTION_OnFreezeDish) ACTION_OnFreezeDish->Remove(Listener(kOnFrozen, {}));
}

void IntroduceResearchProjects::VisitFields(Engine::FieldVisitor& v) {
    TutorialState::VisitFields(v);
    // The names are plain strings, so renaming a member does not change the name its value is
    // visited under.
    v("introductionProject", introductionProject);
    v("howToSelectAQuestStoryData", howToSelectAQuestStoryData);
    v("whatIsReserachProjectStoryData", whatIsReserachProjectStoryData);
    v("ACTION_OnAttachToStemCellStation", ACTION_OnAttachToStemCellStation);
    v("ACTION_OnFreezeDish", ACTION_OnFreezeDish);
    v("hamburgerTutorial", hamburgerTutorial);
    v("researchTutorialPopup", researchTutorialPopup);
    v("researchInLabSceneTutorialPopup", researchInLabSceneTutorialPopup);
    v("freezingCellsTutorialPopUp", freezingCellsTutorialPopUp);
    v("pressResearchProjectsButtonStory", pressResearchProjectsButtonStory);
    v("placeStaffOnTheCellStationStory", placeStaffOnTheCellStationStory);
    v("explainCellHappinessWhenOnStationStory", explainCellHappinessWhenOnStationStory);
    v("tellPlayerToOpenCultureDishStory", tellPlayerToOpenCultureDishStory);
    v("explainAboutFreezingCellStory", explainAboutFreezingCellStory);
    v("nowCellsAreFrozenLetsGoFinishOurProjectStory", nowCellsAreFrozenLetsGoFinishOurProjectStory);
    v("researchRewardsTutorialPopUp", researchRewardsTutorialPopUp);
    v("numberOfCellsToDisplay", numberOfCellsToDisplay);
    v("stemCellType", stemCellType);
}

}  // namespace Vornel::Tutorial
