/*
 * Plays one dilemma and moves on from its callback. It adds no ValidationCheck of its own, unlike
 * IntroduceDilemmas, which refuses to start without the manager.
 */
#include "tutorial/states/SecondIntrodtionToDilemmas.h"

#include "engine/data/Assets.h"

namespace Vornel::Tutorial {

ENGINE_REGISTER_ASSET(SecondIntrodtionToDilemmas);

void SecondIntrodtionToDilemmas::Enter() {
    TutorialState::Enter();
    PlayDilemma(dilemma.Get(), [this] { NextState(); });
}

void SecondIntrodtionToDilemmas::VisitFields(Engine::FieldVisitor& v) {
    TutorialState::VisitFields(v);
    v("dilemma", dilemma);
}

}  // namespace Vornel::Tutorial
