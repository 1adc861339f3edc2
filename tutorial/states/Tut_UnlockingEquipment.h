#pragma once

#include "engine/core/Event.h"
#include "lab/actions/GeneratedAction.h"
#include "lab/equipment/EquipmentBase.h"
#include "progression/story/StoryData.h"
#include "staff/roster/StaffMemberDataAsset.h"
#include "tutorial/TutorialPopUpSettings.h"
#include "tutorial/TutorialState.h"
#include "tutorial/hand/TapHandAction.h"

namespace Vornel::Tutorial {

// The staff room: the hand shows the grant, EQUIPMENT alone opens the shop with only the staff
// room's card open, the player buys it, puts someone on its sofa and learns that rest brings
// energy back.
class Tut_UnlockingEquipment : public TutorialState {
public:
    void PreRequisite() override;
    void PostRequsite() override;
    void Enter() override;
    void Exit() override;
    void VisitFields(Engine::FieldVisitor& v) override;

    Engine::Ref<Lab::Equipment::EquipmentBase> staffRoomEQ{};
    Engine::Ref<GeneratedAction> ACTION_OnAttachToStaffRoom{};
    Engine::Ref<GeneratedAction> ACTION_StaffRoomCompleted{};
    Story::StoryData introStoryAboutExpandingLab{};
    Story::StoryData explainEquipmentScreenStory{};
    Story::StoryData askToPurchaseStaffRoomStory{};
    Story::StoryData explainStaffRoomStory{};
    Story::StoryData explainStaffRegenTiredness{};
    Engine::Ref<TutorialPopUpSettings> EquipmentScreenPopUp{};
    Engine::Ref<TutorialPopUpSettings> staffTirednessPopUp{};
    Engine::Ref<TapHandAction> pointingAction{};
    Engine::Ref<Lab::Equipment::EquipmentBase> teaRoomEquipment{};
    Engine::Ref<Staff::StaffMemberDataAsset> playerStaffMember{};

    // Seconds between the purchase and the staff room's story: the room comes in first.
    static constexpr float AFTER_PURCHASE_SECONDS = 2.0f;
    // The energy the player is left with, so the rest shows.
    static constexpr float TIRED_ENERGY = 0.5f;

private:
    void PostIntro();
    void ExplainEquipmentScreen();
    void ShowEquipmentScreenPopUp();
    void AskToPurchaseStaffRoom();
    void OnStaffRoomPurhcased();
    void AfterUnlockingStaffRoom();
    void OnStaffPutOnStaffRoom();
    void ShowStaffTirednessPopUp();
    // The grant tops up to the staff room's price, so the asked-for purchase can always be made.
    void AffordTheStaffRoom() const;

    Engine::Subscription menuOpened_{};
    Engine::Subscription purchased_{};
    bool putOnSofa_ = false;
    bool rested_ = false;
};

}  // namespace Vornel::Tutorial
