#pragma once

#include "lab/farm/BaseCellData.h"
#include "progression/dilemmas/DilemmaDataAssetBase.h"
#include "progression/story/StoryData.h"
#include "staff/roster/StaffMemberDataAsset.h"
#include "tutorial/TutorialPopUpSettings.h"
#include "tutorial/TutorialState.h"

namespace Vornel::Tutorial {

// The second morning: the lab's stats, a new collaborator, a round-up dilemma, and a start for the
// day: some grant, every project on offer again, a fresh dish of stem cells and the layered music.
class Tut_StartOfSecondDay : public TutorialState {
public:
    void PreRequisite() override;
    void PostRequsite() override;
    void Enter() override;
    void VisitFields(Engine::FieldVisitor& v) override;

    static constexpr float START_GRANT = 50.0f;
    static constexpr int START_CELLS = 50;
    static constexpr float LAYERED_MUSIC_SECONDS = 60.0f;

    Story::StoryData introToSecondDayStory{};
    Engine::Ref<TutorialPopUpSettings> labStatsTutorialPopUp{};
    Story::StoryData secondLabMemberStory{};
    Story::StoryData secondLabMember{};
    Engine::Ref<Dilemmas::DilemmaDataAssetBase> roundUpDilemma{};
    Engine::Ref<Farm::BaseCellData> stemCellType{};
    Engine::Ref<Staff::StaffMemberDataAsset> staffToAdd{};

private:
    void ShowLabStats();
    void NewStaffMember();
    void IntroduceNewStaffMember();
    void AddNewStaffMember();
    void DilemmaFinished();
    void PostRewards();
};

}  // namespace Vornel::Tutorial
