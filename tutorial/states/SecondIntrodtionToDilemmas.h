#pragma once

#include "progression/dilemmas/DilemmaDataAssetBase.h"
#include "tutorial/TutorialState.h"

namespace Vornel::Tutorial {

// A second dilemma, then on; without a dilemma manager it goes on at once.
// Not in this game's chain; a chain may hold it.
class SecondIntrodtionToDilemmas : public TutorialState {
public:
    void Enter() override;
    void VisitFields(Engine::FieldVisitor& v) override;

    Engine::Ref<Dilemmas::DilemmaDataAssetBase> dilemma{};
};

}  // namespace Vornel::Tutorial
