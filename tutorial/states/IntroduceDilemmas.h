#pragma once

#include "progression/dilemmas/DilemmaDataAssetBase.h"
#include "tutorial/TutorialState.h"

namespace Vornel::Tutorial {

// A dilemma to show what dilemmas are, then on. Needs the dilemma manager to start.
// Not in this game's chain; a chain may hold it.
class IntroduceDilemmas : public TutorialState {
public:
    bool ValidationCheck() override;
    void Enter() override;
    void VisitFields(Engine::FieldVisitor& v) override;

    Engine::Ref<Dilemmas::DilemmaDataAssetBase> introToDilemmas{};
};

}  // namespace Vornel::Tutorial
