#pragma once

#include "engine/core/Event.h"
#include "progression/quests/BaseQuestData.h"
#include "progression/story/StoryData.h"
#include "staff/roster/StaffMemberDataAsset.h"
#include "tutorial/TutorialState.h"

namespace Vornel::Tutorial {

// A project for two: it is put on offer, the hand taps RESEARCH, and once the research menu is
// closed with a project running the collaborator joins and the medium station opens. The clock runs
// while the project is worked on; its reward, once claimed, moves the chain on.
class IntroduceSecondStaffMemeber : public TutorialState {
public:
    void Enter() override;
    void Exit() override;
    void VisitFields(Engine::FieldVisitor& v) override;

    Engine::Ref<Quests::BaseQuestData> twoStaffProject{};
    Story::StoryData introduceCollaberatorStoryData{};
    Engine::Ref<Staff::StaffMemberDataAsset> staffMemberToAdd{};
    float delayBeforeNextQuest = 0.2f;

private:
    void SelectProject();
    void MoveToNextState();
    void WorkOnTheProjectUnattended();

    Engine::Subscription menuClosed_{};
    Engine::Subscription rewardCollected_{};
    Engine::Subscription projectDone_{};
};

}  // namespace Vornel::Tutorial
