/*
 * Plays the opening of the second day and gives out what the day starts with. Enter starts a chain
 * of stories and a popup, each step handed the next as a callback, up to the new staff member and
 * the dilemma. PostRewards is shared: DilemmaFinished calls it when the day is played through, and
 * PostRequsite calls it to reach the same result without the talk. PreRequisite takes the staff
 * member off again.
 */
#include "tutorial/states/Tut_StartOfSecondDay.h"

#include "base/audio/LabMusic.h"
#include "engine/data/Assets.h"
#include "lab/variables/SharedVariablesManager.h"
#include "progression/quests/QuestManager.h"
#include "staff/hiring/StaffCollaborationManager.h"
#include "tutorial/states/TutorialLab.h"

namespace Vornel::Tutorial {

ENGINE_REGISTER_ASSET(Tut_StartOfSecondDay);

using namespace TutorialLab;

namespace {
Staff::StaffCollaborationManager* Hiring() {
    return Staff::StaffCollaborationManager::Exist() ? Staff::StaffCollaborationManager::instance.Get() : nullptr;
}
}  // namespace

void Tut_StartOfSecondDay::PreRequisite() {
    if (auto* hiring = Hiring()) hiring->ForceRemoveStaff(staffToAdd.Get());
}

// The played route adds the staff member in AddNewStaffMember and the rewards in DilemmaFinished;
// a lasting effect added there belongs here as well.
void Tut_StartOfSecondDay::PostRequsite() {
    if (auto* hiring = Hiring()) hiring->ForceAddStaff(staffToAdd.Get());
    PostRewards();
}

void Tut_StartOfSecondDay::PostRewards() {
    // START_GRANT is added to what is there, not set: a grant of 120 becomes 170. A second call
    // would add it again.
    if (SharedVariablesManager::Exist())
        if (auto* grant = SharedVariablesManager::instance->CurrentGrant()) grant->ApplyChange(START_GRANT);
    if (Quests::QuestManager::Exist()) Quests::QuestManager::instance->UnlockAllQuests();
    if (Farm::CultureDish* dish = DisplayedDish()) {
        RefillDisplayedDish(START_CELLS, stemCellType.Get());
        // The feed level is set after the refill, so emptying the dish cannot undo it.
        dish->SetFeedLevel_Percentage(0.5f, true);
    }
    if (LabMusic* music = LabMusic::Live()) music->FadeToLayeredTrack(LAYERED_MUSIC_SECONDS);
}

void Tut_StartOfSecondDay::Enter() {
    TutorialState::Enter();
    PlayStory(introToSecondDayStory, [this] { ShowLabStats(); });
}

void Tut_StartOfSecondDay::ShowLabStats() {
    // From here on the HUD's top stays up: the stats and the grant are what the day is about.
    if (Lab::LabHud* hud = Hud()) hud->BringBorderOnScreen();
    ShowPopUp(labStatsTutorialPopUp.Get(), [this] { NewStaffMember(); });
}

void Tut_StartOfSecondDay::NewStaffMember() { PlayStory(secondLabMemberStory, [this] { IntroduceNewStaffMember(); }); }

void Tut_StartOfSecondDay::IntroduceNewStaffMember() {
    // The story's required staff member is filled in from staffToAdd just before it plays, so the
    // one introduced is the one hired next.
    secondLabMember.requiredStaffMember = staffToAdd;
    PlayStory(secondLabMember, [this] { AddNewStaffMember(); });
}

void Tut_StartOfSecondDay::AddNewStaffMember() {
    if (auto* hiring = Hiring()) hiring->ForceAddStaff(staffToAdd.Get());
    PlayDilemma(roundUpDilemma.Get(), [this] { DilemmaFinished(); });
}

void Tut_StartOfSecondDay::DilemmaFinished() {
    PostRewards();
    NextState();
}

void Tut_StartOfSecondDay::VisitFields(Engine::FieldVisitor& v) {
    TutorialState::VisitFields(v);
    v("introToSecondDayStory", introToSecondDayStory);
    v("labStatsTutorialPopUp", labStatsTutorialPopUp);
    v("secondLabMemberStory", secondLabMemberStory);
    v("secondLabMember", secondLabMember);
    v("roundUpDilemma", roundUpDilemma);
    v("stemCellType", stemCellType);
    v("staffToAdd", staffToAdd);
}

}  // namespace Vornel::Tutorial
