/*
 * Leads the player to the medium station and through its first batch. Stories and a popup run as a
 * chain of callbacks up to MoveToFeedStation, where the chain stops and two actions drive it: one
 * for someone being put on the station, one for the batch being completed. The clock is let go by
 * the first and held again after the second. Exit takes the listeners off both actions.
 */
#include "tutorial/states/Tut_ShowingFeedingStation.h"

#include "engine/data/Assets.h"
#include "lab/clock/DaySimulator.h"
#include "lab/stations/FeedingLabStation.h"
#include "staff/placement/DragAndDropStaffMember.h"
#include "staff/roster/PlayerStaffMember.h"
#include "staff/roster/StaffManager.h"
#include "tutorial/states/TutorialLab.h"

namespace Vornel::Tutorial {

ENGINE_REGISTER_ASSET(Tut_ShowingFeedingStation);

namespace {
Lab::Station::BaseLabStation* MediumStation() {
    auto* stations = TutorialLab::Stations();
    return stations != nullptr ? stations->MediumLabStation() : nullptr;
}
}  // namespace

void Tut_ShowingFeedingStation::Enter() {
    TutorialState::Enter();
    // Cleared on entry, or a second run of this state would ignore the player being put on the
    // station.
    attached_ = false;
    PlayStory(howToReplenishFeed, [this] { ShowHowToFeedPopUp(); });
}

void Tut_ShowingFeedingStation::ShowHowToFeedPopUp() {
    ShowPopUp(feedingStationTutorialPopUp.Get(), [this] { MoveToFeedStation(); });
}

void Tut_ShowingFeedingStation::MoveToFeedStation() {
    PlayStory(askToMoveToFeedStation);
    Lab::Station::BaseLabStation* station = MediumStation();
    // A missing station does not stop the step: the story still plays and both listeners are still
    // added.
    if (station != nullptr) {
        station->HasBeenUnlocked(true);
        station->HighlightStation(true);
    }
    if (ACTION_OnAttachedToFeedStation)
        ACTION_OnAttachedToFeedStation->Add(Listener("AttachedToFeedStation", [this] { AttachedToFeedStation(); }));
    if (ACTION_OnCompletedFeedStation)
        ACTION_OnCompletedFeedStation->Add(Listener("CompletedFeedStation", [this] { CompletedFeedStation(); }));
    // Someone may be there already (a reload, or the player was quick).
    if (station != nullptr && station->NumberOfCurrentLabMembers() > 0) {
        // The action may not come again for someone already there, so the handler is called
        // directly. Both listeners are in place by now, so the completed batch is still heard.
        AttachedToFeedStation();
        return;
    }
    WhenUnattended([station] {
        if (station == nullptr || !Staff::StaffManager::Exist()) return;
        if (Staff::PlayerStaffMember* player = Staff::StaffManager::instance->userStaffMember.Get())
            if (player->dragAndDrop) player->dragAndDrop->MoveToLabStation(station);
    });
}

void Tut_ShowingFeedingStation::AttachedToFeedStation() {
    // Once: more people on the station change nothing here.
    if (attached_) return;
    // Set before anything else, so a later call, from the action or from MoveToFeedStation, cannot
    // let the clock go or finish the story again.
    attached_ = true;
    if (DaySimulator::Exist()) DaySimulator::instance->TutorialUnPause();
    if (Lab::Station::BaseLabStation* station = MediumStation()) station->UnHighlightStation(true);
    FinishStory([this] { FeedingTakesTime(); });
}

void Tut_ShowingFeedingStation::FeedingTakesTime() { PlayStory(explainFeedingTakesTime); }

// The story about waiting may still be showing when the batch is done, so it is finished before
// the last talk starts.
void Tut_ShowingFeedingStation::CompletedFeedStation() { FinishStory([this] { EndFeedingTalk(); }); }

void Tut_ShowingFeedingStation::EndFeedingTalk() {
    PlayStory(endFeedingTalk, [this] { NextState(); });
    if (DaySimulator::Exist()) DaySimulator::instance->TutorialPause();
}

void Tut_ShowingFeedingStation::Exit() {
    // RemoveAll clears the whole action, so a listener added elsewhere to the same action goes
    // too.
    if (ACTION_OnAttachedToFeedStation) ACTION_OnAttachedToFeedStation->RemoveAll();
    if (ACTION_OnCompletedFeedStation) ACTION_OnCompletedFeedStation->RemoveAll();
}

void Tut_ShowingFeedingStation::VisitFields(Engine::FieldVisitor& v) {
    TutorialState::VisitFields(v);
    v("howToReplenishFeed", howToReplenishFeed);
    v("askToMoveToFeedStation", askToMoveToFeedStation);
    v("explainFeedingTakesTime", explainFeedingTakesTime);
    v("endFeedingTalk", endFeedingTalk);
    v("ACTION_OnAttachedToFeedStation", ACTION_OnAttachedToFeedStation);
    v("ACTION_OnCompletedFeedStation", ACTION_OnCompletedFeedStation);
    v("feedingStationTutorialPopUp", feedingStationTutorialPopUp);
}

}  // namespace Vornel::Tutorial
