/*
 * Plays a single dilemma and goes to the next state from the callback handed to PlayDilemma.
 * ValidationCheck answers false and logs an error when there is no dilemma manager to play it.
 */
#include "tutorial/states/IntroduceDilemmas.h"

#include "engine/data/Assets.h"
#include "foundation/log/ConsoleLog.h"
#include "progression/dilemmas/DilemmaManager.h"

namespace Vornel::Tutorial {

ENGINE_REGISTER_ASSET(IntroduceDilemmas);

bool IntroduceDilemmas::ValidationCheck() {
    if (Dilemmas::DilemmaManager::Exist()) return true;
    Qev::ConsoleLog::PrintError("Requires Dilemma manager for this state");
    return false;
}

void IntroduceDilemmas::Enter() {
    TutorialState::Enter();
    PlayDilemma(introToDilemmas.Get(), [this] { NextState(); });
}

void IntroduceDilemmas::VisitFields(Engine::FieldVisitor& v) {
    TutorialState::VisitFields(v);
    v("introToDilemmas", introToDilemmas);
}

}  // namespace Vornel::Tutorial
