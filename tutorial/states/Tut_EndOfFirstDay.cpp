/*
 * Strings together a dilemma, a story, the skipped rest of the day and a popup, each begun when
 * the one before is done. The morning is awaited through the clock's onStartOfDay; without a clock
 * the popup follows the story directly.
 */
#include "tutorial/states/Tut_EndOfFirstDay.h"

#include "engine/data/Assets.h"
#include "lab/clock/DaySimulator.h"

namespace Vornel::Tutorial {

ENGINE_REGISTER_ASSET(Tut_EndOfFirstDay);

void Tut_EndOfFirstDay::PreRequisite() {
    if (DaySimulator::Exist()) DaySimulator::instance->TUTORIAL_SetDaysPassed(0);
}

void Tut_EndOfFirstDay::PostRequsite() {
    if (DaySimulator::Exist()) DaySimulator::instance->TUTORIAL_SetDaysPassed(1);
}

void Tut_EndOfFirstDay::Enter() {
    TutorialState::Enter();
    PlayDilemma(firstQuestion.Get(), [this] { ExplainCompletingDays(); });
}

void Tut_EndOfFirstDay::ExplainCompletingDays() { PlayStory(timeToGoHomeStory, [this] { OnEndOfDay(); }); }

void Tut_EndOfFirstDay::OnEndOfDay() {
    if (!DaySimulator::Exist()) {
        OnStartOfDayStory();
        return;
    }
    DaySimulator& clock = *DaySimulator::instance;
    // Skipping is allowed for this one call and forbidden again right after it, so the permission
    // does not stay with the player.
    clock.CanSkipDay(true);
    clock.SkipToEndOfDay();
    clock.CanSkipDay(false);
    dayStarted_ = clock.onStartOfDay.Add(Guarded([this] { OnStartOfDayStory(); }));
}

void Tut_EndOfFirstDay::OnStartOfDayStory() {
    // One morning is enough; a later one must not bring the popup back.
    dayStarted_.Reset();
    ShowPopUp(nightTimePopup.Get(), [this] { NextState(); });
}

void Tut_EndOfFirstDay::Exit() { dayStarted_.Reset(); }

void Tut_EndOfFirstDay::VisitFields(Engine::FieldVisitor& v) {
    TutorialState::VisitFields(v);
    v("firstQuestion", firstQuestion);
    v("timeToGoHomeStory", timeToGoHomeStory);
    v("nightTimePopup", nightTimePopup);
}

}  // namespace Vornel::Tutorial
