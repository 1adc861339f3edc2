/*
 * Takes the player from the grant, through the equipment menu and a purchase, to a rest in the
 * staff room. Stories and popups chain by callback, but three steps wait for an event: the menu
 * opening, the staff room being bought, and someone being put on the station and then finishing
 * there. The menu and purchase events are held as subscriptions, the station ones as named
 * listeners on actions. In an unattended run, the player's part is done by WhenUnattended
 * callbacks. Exit drops whatever is still being waited for.
 */
#include "tutorial/states/Tut_UnlockingEquipment.h"

#include "engine/data/Assets.h"
#include "foundation/log/ConsoleLog.h"
#include "gameui/menus/PopUpMenuEditorController.h"
#include "gameui/rewards/RewardVisualController.h"
#include "lab/clock/DaySimulator.h"
#include "lab/equipment/EquipmentManager.h"
#include "lab/equipment/UpgradeEventManager.h"
#include "lab/stations/StaffRoomStation.h"
#include "lab/variables/SharedVariablesManager.h"
#include "staff/placement/DragAndDropStaffMember.h"
#include "staff/roster/PlayerStaffMember.h"
#include "staff/roster/StaffManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/hand/TutorialHand.h"
#include "tutorial/states/TutorialLab.h"

namespace Vornel::Tutorial {

ENGINE_REGISTER_ASSET(Tut_UnlockingEquipment);

using namespace TutorialLab;
using Lab::Equipment::EquipmentManager;

namespace {
EquipmentManager* Shop() { return EquipmentManager::Exist() ? EquipmentManager::instance.Get() : nullptr; }

Lab::Station::BaseLabStation* StaffRoom() {
    auto* stations = Stations();
    return stations != nullptr ? stations->StaffRoomStation() : nullptr;
}

UI::PopUpMenuEditorController* EquipmentMenu() {
    Lab::LabHud* hud = Hud();
    return hud != nullptr ? hud->Menu(Lab::MenuButtons::Equipment) : nullptr;
}

Staff::PlayerStaffMember* Player() {
    return Staff::StaffManager::Exist() ? Staff::StaffManager::instance->userStaffMember.Get() : nullptr;
}

TutorialManager* Manager() { return TutorialManager::Exist() ? TutorialManager::instance.Get() : nullptr; }
}  // namespace

// Takes back what the step leaves behind, so it can be played from the start. This and
// PostRequsite work on teaRoomEquipment, while the played steps price and watch staffRoomEQ.
void Tut_UnlockingEquipment::PreRequisite() {
    if (auto* room = StaffRoom()) room->ResetStation();
    if (auto* shop = Shop()) shop->EquipmentUnPurchase(teaRoomEquipment.Get());
    if (Staff::StaffMember* member = Staff::StaffManager::GetStaffMemberFromSettings(playerStaffMember.Get()))
        member->CurrentActivity(Staff::StaffMemberActivity::Idle);
}

void Tut_UnlockingEquipment::PostRequsite() {
    auto* shop = Shop();
    // The staff room is unlocked through the shop's upgrade manager, so without a shop there is
    // nothing further to do.
    if (shop == nullptr) return;
    shop->EquipmentPurchase(teaRoomEquipment.Get(), false);
    if (auto* rooms = shop->UpgradeManager()) rooms->UnlockStaffRoom(true);
}

void Tut_UnlockingEquipment::Enter() {
    TutorialState::Enter();
    // Both flags make a handler run once per visit; left set from an earlier run, they would stop
    // the lesson at the staff room.
    putOnSofa_ = false;
    rested_ = false;
    PlayStory(introStoryAboutExpandingLab, [this] { PostIntro(); });
    // The grant sits on the HUD's border, which tutorial mode keeps off: it comes on to be pointed at.
    if (Lab::LabHud* hud = Hud()) hud->BringBorderOnScreen();
    // The hand points at the grant while the intro story plays, and PostIntro stops it.
    if (TutorialHand::Exist() && UI::RewardVisualController::Exist())
        if (Engine::RectTransform* grant = UI::RewardVisualController::instance->GrantsUIObject())
            TutorialHand::instance->PlayTapAction(grant, pointingAction.Get());
}

void Tut_UnlockingEquipment::PostIntro() {
    if (TutorialHand::Exist()) TutorialHand::instance->StopCurrentAction(false);
    if (Lab::LabHud* hud = Hud()) hud->ShowMenuButton(Lab::MenuButtons::Equipment, true, {});
    // The subscription is kept in menuOpened_, which also tells ExplainEquipmentScreen that the
    // opening is still awaited.
    if (auto* menu = EquipmentMenu()) menuOpened_ = menu->onUIOpen.Add(Guarded([this] { ExplainEquipmentScreen(); }));
    if (TutorialManager* manager = Manager()) manager->DisableEquipmentMenuButtons();
    WhenUnattended([this] { ExplainEquipmentScreen(); });
}

void Tut_UnlockingEquipment::ExplainEquipmentScreen() {
    // Once the subscription has been reset, a further call returns here and the story does not
    // start twice. An unattended run is let through, since it calls this without the menu having
    // been opened.
    if (!menuOpened_.IsActive() && !IsUnattended()) return;
    menuOpened_.Reset();
    // The lock lasts until the purchase, where OnStaffRoomPurhcased lifts it; a new way out of the
    // steps between must lift it too.
    if (TutorialManager* manager = Manager()) manager->IsMenuForceLocked(true);
    if (Lab::LabHud* hud = Hud()) hud->SetUpTutorialUI();
    PlayStory(explainEquipmentScreenStory, [this] { ShowEquipmentScreenPopUp(); });
}

void Tut_UnlockingEquipment::ShowEquipmentScreenPopUp() {
    ShowPopUp(EquipmentScreenPopUp.Get(), [this] { AskToPurchaseStaffRoom(); });
    if (TutorialManager* manager = Manager()) manager->SetUpEquipmentMenuTutorial();
    // The purchase is watched from here, not from AskToPurchaseStaffRoom, so buying before that
    // story starts still counts.
    if (staffRoomEQ) purchased_ = staffRoomEQ->onPurchase.Add(Guarded([this] { OnStaffRoomPurhcased(); }));
    AffordTheStaffRoom();
}

void Tut_UnlockingEquipment::AffordTheStaffRoom() const {
    auto* shop = Shop();
    if (shop == nullptr || !staffRoomEQ || shop->CanAffordEquipment(staffRoomEQ.Get()) || !SharedVariablesManager::Exist()) return;
    auto* grant = SharedVariablesManager::instance->CurrentGrant();
    if (grant == nullptr) return;
    // Only the missing part is added: at a price of 100 and a grant of 70 the change is 30. If the
    // shop refuses for some other reason while the grant covers the price, the result is zero or
    // less and the grant is left alone.
    const float shortfall = static_cast<float>(staffRoomEQ->InitialPrice()) - grant->Value();
    if (shortfall > 0.0f) grant->ApplyChange(shortfall);
}

void Tut_UnlockingEquipment::AskToPurchaseStaffRoom() {
    PlayStory(askToPurchaseStaffRoomStory);
    // Nothing moves on from here directly: the lesson continues when staffRoomEQ's onPurchase
    // reaches OnStaffRoomPurhcased.
    WhenUnattended([this] {
        if (auto* shop = Shop()) shop->EquipmentPurchase(staffRoomEQ.Get(), false);
    });
}

void Tut_UnlockingEquipment::OnStaffRoomPurhcased() {
    if (TutorialManager* manager = Manager()) manager->IsMenuForceLocked(false);
    Qev::ConsoleLog::Print("Staff Room Purchased, tutorial");
    // Dropped at the first purchase, so a later one cannot start the delayed step again.
    purchased_.Reset();
    // The story that asked for it is done; what follows must not queue behind it.
    FinishStory();
    After(AFTER_PURCHASE_SECONDS, [this] { AfterUnlockingStaffRoom(); });
    if (TutorialManager* manager = Manager()) manager->ResetEquipmentMenuTutorial();
}

void Tut_UnlockingEquipment::AfterUnlockingStaffRoom() {
    // The sofa is in the lab behind the shop, and the story that follows holds taps on menus.
    if (auto* menu = EquipmentMenu()) menu->CloseMenu();
    PlayStory(explainStaffRoomStory);
    Lab::Station::BaseLabStation* room = StaffRoom();
    if (room != nullptr) room->HighlightStation(true);
    // Both listeners go on before the check for someone already in the room and before the
    // unattended move, so neither event can slip by.
    if (ACTION_OnAttachToStaffRoom)
        ACTION_OnAttachToStaffRoom->Add(Listener("OnStaffPutOnStaffRoom", [this] { OnStaffPutOnStaffRoom(); }));
    if (ACTION_StaffRoomCompleted)
        ACTION_StaffRoomCompleted->Add(Listener("ShowStaffTirednessPopUp", [this] { ShowStaffTirednessPopUp(); }));
    // UpdateEnergy takes a change, so the difference is passed: from 0.9 it is -0.4, from 0.2 it
    // is 0.3. Either way the player is aimed at TIRED_ENERGY, even if that means a rise.
    if (Staff::PlayerStaffMember* player = Player()) player->UpdateEnergy(TIRED_ENERGY - player->Energy(), false);
    // Someone may be on the sofa already (put there in the moments since the purchase).
    if (room != nullptr && room->NumberOfCurrentLabMembers() > 0) {
        OnStaffPutOnStaffRoom();
        return;
    }
    WhenUnattended([room] {
        if (room == nullptr) return;
        if (Staff::PlayerStaffMember* player = Player())
            if (player->dragAndDrop) player->dragAndDrop->MoveToLabStation(room);
    });
}

// Reached from the action or straight from AfterUnlockingStaffRoom when the room is already
// occupied; the flag lets only the first call through.
void Tut_UnlockingEquipment::OnStaffPutOnStaffRoom() {
    if (putOnSofa_) return;
    putOnSofa_ = true;
    if (ACTION_OnAttachToStaffRoom) ACTION_OnAttachToStaffRoom->Remove(Listener("OnStaffPutOnStaffRoom", {}));
    if (Lab::Station::BaseLabStation* room = StaffRoom()) room->UnHighlightStation(true);
    // The next story starts from the callback, once the one asking for someone on the sofa is
    // finished.
    FinishStory([this] { PlayStory(explainStaffRegenTiredness); });
    // The clock is let go for the rest and held again in ShowStaffTirednessPopUp.
    if (DaySimulator::Exist()) DaySimulator::instance->TutorialUnPause();
}

void Tut_UnlockingEquipment::ShowStaffTirednessPopUp() {
    if (rested_) return;
    rested_ = true;
    if (DaySimulator::Exist()) DaySimulator::instance->TutorialPause();
    // The listener is found by its name, as the callback is empty, so the text must match the one
    // used when it was added.
    if (ACTION_StaffRoomCompleted) ACTION_StaffRoomCompleted->Remove(Listener("ShowStaffTirednessPopUp", {}));
    // The story about regaining energy may still be showing, and is finished before the popup.
    FinishStory();
    ShowPopUp(staffTirednessPopUp.Get(), [this] { NextState(); });
}

void Tut_UnlockingEquipment::Exit() {
    // Leaving early can find any of these still waiting. Resetting a subscription that was already
    // dropped does no harm, and RemoveAll clears the actions of every listener, not just this
    // state's.
    menuOpened_.Reset();
    purchased_.Reset();
    if (ACTION_OnAttachToStaffRoom) ACTION_OnAttachToStaffRoom->RemoveAll();
    if (ACTION_StaffRoomCompleted) ACTION_StaffRoomCompleted->RemoveAll();
}

void Tut_UnlockingEquipment::VisitFields(Engine::FieldVisitor& v) {
    TutorialState::VisitFields(v);
    v("staffRoomEQ", staffRoomEQ);
    v("ACTION_OnAttachToStaffRoom", ACTION_OnAttachToStaffRoom);
    v("ACTION_StaffRoomCompleted", ACTION_StaffRoomCompleted);
    v("introStoryAboutExpandingLab", introStoryAboutExpandingLab);
    v("explainEquipmentScreenStory", explainEquipmentScreenStory);
    v("askToPurchaseStaffRoomStory", askToPurchaseStaffRoomStory);
    v("explainStaffRoomStory", explainStaffRoomStory);
    v("explainStaffRegenTiredness", explainStaffRegenTiredness);
    v("EquipmentScreenPopUp", EquipmentScreenPopUp);
    v("staffTirednessPopUp", staffTirednessPopUp);
    v("pointingAction", pointingAction);
    v("teaRoomEquipment", teaRoomEquipment);
    v("playerStaffMember", playerStaffMember);
}

}  // namespace Vornel::Tutorial
