/*
 * Keeps an energy gauge over a resting member and removes it when the rest ends. Initialize must
 * supply the member and canvas first; after that each frame eases the number, then UpdateBubble
 * checks the member, places the gauge and uses the number as its scale. Once StillResting fails,
 * or the animation raises its end event, StopAndFade clears shouldUpdate and hands the alpha over
 * to the fade routine, which destroys the node.
 */
#include "staff/ui/StaffRoomBubble.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "foundation/log/ConsoleLog.h"
#include "presentation/audio/QevAudioManager.h"
#include "gameui/drag/DragAndDrop.h"
#include "staff/character/CharacterVisual.h"
#include "staff/roster/SavedStaffMember.h"
#include "staff/roster/StaffMember.h"
#include "staff/roster/StaffMemberDataAsset.h"

namespace Vornel::UI {

namespace {

const Staff::StaffMemberDataAsset* DefinitionOf(const Staff::StaffMember& member) {
    const Staff::SavedStaffMember* record = member.StaffSettings();
    return record != nullptr ? record->StaffMember() : nullptr;
}

float MaxEnergyOf(const Staff::StaffMember& member) {
    // Zero stands for a missing definition, so callers test for more than zero before dividing by
    // it or calling the member full.
    const Staff::StaffMemberDataAsset* definition = DefinitionOf(member);
    return definition != nullptr ? definition->maxEnergyLevel : 0.0f;
}

}  // namespace

void StaffRoomBubble::OnCreated() {
    if (!bubbleAnimator) bubbleAnimator = GetComponent<Engine::Animator>();
    if (bubbleAnimator) Keep(bubbleAnimator->RegisterEvent(END_EVENT, [this] { End(); }));
}

void StaffRoomBubble::Initialize(Staff::StaffMember* member, Engine::Canvas* newCanvas) {
    canvasGroup = GetComponent<Engine::CanvasGroup>();
    staffMember = member;
    canvas = newCanvas;
    if (member == nullptr) {
        Qev::ConsoleLog::Print("Staff member was null");
        GetWorld().Destroy(&GetNode());
        return;
    }
    // Remembered so that StillResting can tell when the same character starts to stand for a
    // different staff definition.
    storedStaffMember = const_cast<Staff::StaffMemberDataAsset*>(DefinitionOf(*member));
    GetNode().SetActive(true);
    SetNumber(0.0f, true);
    const float most = MaxEnergyOf(*member);
    if (most > 0.0f && member->Energy() == most) {
        Trigger(COMPLETE_TRIGGER);
        SetNumber(1.0f);
        // Set here so that UpdateBubble does not play the filling-up trigger and sound for a
        // member who was full on arrival.
        isComplete = true;
    }
    UpdateBubble();
}

void StaffRoomBubble::OnFrame() {
    // The base step moves currentNumber first; UpdateBubble then draws with this frame's value.
    LerpToNumber::OnFrame();
    UpdateBubble();
}

bool StaffRoomBubble::StillResting() const {
    const Staff::StaffMember* member = staffMember.Get();
    return member != nullptr && member->StaffSettings() != nullptr && storedStaffMember &&
           DefinitionOf(*member) == storedStaffMember.Get() &&
           member->CurrentActivity() == Staff::StaffMemberActivity::StaffRoom;
}

void StaffRoomBubble::UpdateBubble() {
    if (!shouldUpdate) return;
    if (!StillResting()) {
        StopAndFade();
        return;
    }
    Staff::StaffMember& member = *staffMember;
    if (Engine::Camera* main = Engine::Camera::Main()) {
        glm::vec3 grab{0.0f};
        if (const auto* drag = member.GetComponent<Lab::DragAndDrop>()) grab = drag->DragPoint();
        // The offset is the grab point times 1.3: a grab point of (0, 2, 0) puts the gauge 2.6
        // above the member's position. Without a DragAndDrop it sits at the position itself.
        const glm::vec3 screen = main->WorldToScreenPoint(member.GetTransform().Position() + HEIGHT_OVER_GRAB_POINT * grab);
        // A canvas with its own camera needs the screen point turned back into that camera's
        // world; otherwise the screen coordinates are used directly, with z at 0.
        const glm::vec3 point = canvas && canvas->worldCamera ? canvas->worldCamera->ScreenToWorldPoint(screen)
                                                              : glm::vec3(screen.x, screen.y, 0.0f);
        GetTransform().SetPosition(point);
    }
    FollowAlpha();
    if (!isComplete) {
        // Read before the scale is written below, so this is the size drawn by the previous
        // update.
        const float shownScale = GetTransform().LocalScale().x;
        const float most = MaxEnergyOf(member);
        // Energy of 45 out of 60 gives 0.75, which becomes the number's target and, once eased,
        // the gauge's scale.
        const float share = most > 0.0f ? member.Energy() / most : 0.0f;
        if (share != desiredNumber) SetNumber(share);
        if (shownScale != 1.0f && most > 0.0f && member.Energy() == most) {
            isComplete = true;
            Trigger(ON_COMPLETE_TRIGGER);
            if (onCompleteAudio && Qev::QevAudioManager::Exist()) Qev::QevAudioManager::instance->PlaySFX(*onCompleteAudio);
        }
    }
    GetTransform().SetLocalScale(glm::vec3(currentNumber));
}

void StaffRoomBubble::OnLateFrame() {
    // The shouldUpdate test keeps the member's alpha from overwriting the fade once that has
    // begun.
    if (shouldUpdate && StillResting()) FollowAlpha();
}

void StaffRoomBubble::FollowAlpha() {
    if (!canvasGroup || !staffMember) return;
    if (const auto* visual = staffMember->GetComponent<Staff::CharacterVisual>()) canvasGroup->alpha = visual->CurrentAlpha();
}

void StaffRoomBubble::End() { StopAndFade(); }

void StaffRoomBubble::StopAndFade() {
    shouldUpdate = false;
    // Both the end event and UpdateBubble can lead here, so a fade that is already running is not
    // started again.
    if (!fade_.IsRunning() && GetNode().IsActiveInHierarchy()) fade_ = StartRoutine(FadeAndDestroy());
}

Engine::Routine StaffRoomBubble::FadeAndDestroy() {
    const float from = canvasGroup ? canvasGroup->alpha : 1.0f;
    float elapsed = 0.0f;
    while (elapsed < FADE_TIME) {
        // Fading starts from the current alpha, not from 1: from 0.8, a quarter of a second in, it
        // is 0.6.
        if (canvasGroup) canvasGroup->alpha = from * (1.0f - elapsed / FADE_TIME);
        co_await Engine::NextFrame();
        elapsed += Engine::Time::DeltaTime();
    }
    // The loop can end on a frame that passes FADE_TIME without having written zero, so it is set
    // here.
    if (canvasGroup) canvasGroup->alpha = 0.0f;
    GetWorld().Destroy(&GetNode());
}

void StaffRoomBubble::Trigger(const std::string& name) {
    if (bubbleAnimator) bubbleAnimator->SetTrigger(name);
}

}  // namespace Vornel::UI
