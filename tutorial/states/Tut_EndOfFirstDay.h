#pragma once

#include "engine/core/Event.h"
#include "progression/dilemmas/DilemmaDataAssetBase.h"
#include "progression/story/StoryData.h"
#include "tutorial/TutorialPopUpSettings.h"
#include "tutorial/TutorialState.h"

namespace Vornel::Tutorial {

// The evening of the first day: the first dilemma, the story that sends the player home, the rest
// of the day skipped and its night run; the second morning's popup moves the chain on.
class Tut_EndOfFirstDay : public TutorialState {
public:
    void PreRequisite() override;
    void PostRequsite() override;
    void Enter() override;
    void Exit() override;
    void VisitFields(Engine::FieldVisitor& v) override;

    Engine::Ref<Dilemmas::DilemmaDataAssetBase> firstQuestion{};
    Story::StoryData timeToGoHomeStory{};
    Engine::Ref<TutorialPopUpSettings> nightTimePopup{};

private:
    void ExplainCompletingDays();
    void OnEndOfDay();
    void OnStartOfDayStory();

    Engine::Subscription dayStarted_{};
};

}  // namespace Vornel::Tutorial
