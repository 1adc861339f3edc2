/*
 * Sends reward icons from a pool to HUD elements and settles the callbacks that wait on them.
 * CreateRewardVisuals files the callback under a launch number and starts a routine that takes
 * icons from the pool one by one; each icon reports to FlyToObjectCompleted, which returns it and
 * pulses the target. FinishLaunch pays a launch, called by the routine at its end or by OnDisabled
 * when it is cut short. PlayWorkCompleted puts a bubble in front of that path, and BubbleCompleted
 * then launches a single icon from it.
 */
#include "gameui/rewards/RewardVisualController.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "foundation/log/ConsoleLog.h"
#include "presentation/audio/QevAudioManager.h"
#include "presentation/easing/EasingLerps.h"
#include "gameui/rewards/RewardVisual.h"
#include "staff/ui/StaffRoomBubble.h"
#include "gameui/rewards/WorkCompletedBubble.h"

namespace Vornel::UI {

namespace {
// A landing's pulse runs its curve in an eighth of a second.
constexpr float kPulseSpeed = 8.0f;
}  // namespace

// The quoted names are the keys the visitor sees, so their spelling has to match whatever data is
// read through them.
void RewardVisualController::MovementSettings::VisitFields(Engine::FieldVisitor& v) {
    v("lerpSpeed", lerpSpeed);
    v("scaleDestinationObjectOnArrival", scaleDestinationObjectOnArrival);
    v("destinationObjectScaleAmmount", destinationObjectScaleAmmount);
    v("destinationObjectScale", destinationObjectScale);
}

void RewardVisualController::CreateRewardVisuals(Engine::RectTransform* originalObject,
                                                 Engine::RectTransform* destinationObject, int ammount,
                                                 Callback onComplete, bool aboveRewardPopup) {
    if (!Engine::IsLive(originalObject) || !Engine::IsLive(destinationObject) || ammount <= 0 || !IsActiveAndEnabled()) {
        // Whoever pays in the callback must still be paid.
        Qev::ConsoleLog::PrintWarning(std::string("Reward visuals not shown (") +
                                      (!Engine::IsLive(originalObject)      ? "no source"
                                       : !Engine::IsLive(destinationObject) ? "no target"
                                       : ammount <= 0                       ? "no icons to fly"
                                                                            : "the controller is switched off") +
                                      "); the reward is given at once");
        if (onComplete) onComplete();
        return;
    }
    // Launches are known by number, not by index, because they can finish in any order: when 2 of
    // 1, 2, 3 ends first, 3 moves to index 1 but is still found.
    const int launch = ++lastLaunch_;
    // Filed before the routine starts, so the callback is already there for FinishLaunch or
    // OnDisabled to find.
    launches_.emplace_back(launch, std::move(onComplete));
    StartRoutine(InitializeRewardVisuals(originalObject, destinationObject, ammount, launch, aboveRewardPopup));
}

// A switched-off controller runs no routine: its launches pay now and leave the rest of their
// icons unsent, and the icons flying under it land at once as they go off. One being destroyed
// calls nobody.
void RewardVisualController::OnDisabled() {
    Singleton<RewardVisualController>::OnDisabled();
    // Going away with its scene: whoever waits on a launch goes too, and must not be called now.
    if (IsPendingDestroy()) {
        launches_.clear();
        return;
    }
    while (!launches_.empty()) FinishLaunch(launches_.front().first);
}

void RewardVisualController::FinishLaunch(int launch) {
    for (std::size_t i = 0; i < launches_.size(); ++i) {
        if (launches_[i].first != launch) continue;
        // The callback is moved out and its entry erased before the call, since it may itself
        // start a launch and change the list. It also lets the loop in OnDisabled come to an end,
        // and a second call with the same number does nothing.
        Callback onComplete = std::move(launches_[i].second);
        launches_.erase(launches_.begin() + static_cast<std::ptrdiff_t>(i));
        if (onComplete) onComplete();
        return;
    }
}

// With 3 icons and a gap of 0.1 seconds, icons leave at about 0, 0.1 and 0.2 and the callback runs
// at about 0.3. An icon the pool cannot supply is logged and skipped without a wait; if none set
// off, the callback runs without any gap.
Engine::Routine RewardVisualController::InitializeRewardVisuals(Engine::Ref<Engine::RectTransform> originalObject,
                                                                Engine::Ref<Engine::RectTransform> destinationObject,
                                                                int ammount, int launch, bool aboveRewardPopup) {
    bool started = false;
    for (int i = 0; i < ammount; ++i) {
        if (rewardVisualObjects.empty()) {
            Qev::ConsoleLog::PrintError("Not enough objects in the fly to objects pool");
            continue;
        }
        if (started) co_await Engine::WaitSeconds(delayBetweenObjects);
        // Checked again because another launch may have taken the last icon during the wait.
        if (rewardVisualObjects.empty()) {
            Qev::ConsoleLog::PrintError("Not enough objects in the fly to objects pool");
            continue;
        }
        RewardVisual* icon = rewardVisualObjects.front().Get();
        rewardVisualObjects.erase(rewardVisualObjects.begin());
        // The entry of a destroyed icon has already left the pool, and no other icon is sent in
        // its place.
        if (icon == nullptr) continue;
        // Landing does not move the icon back, so the parent is chosen anew for each flight.
        Engine::Node* parent = aboveRewardPopup && AboveRewardsTransform ? AboveRewardsTransform.Get() : &GetNode();
        icon->GetNode().SetParent(parent, false);
        // Counted before Inititalize, which may land the icon at once and so lower the count
        // before it returns.
        ++inFlight_;
        Engine::Ref<RewardVisual> flying(icon);
        Engine::Ref<Engine::RectTransform> target = destinationObject;
        // The callback holds references because controller, icon or target may be gone by the
        // landing. If the source or target has died since the launch began, the icon still comes
        // straight back through this callback.
        icon->Inititalize(originalObject.Get(), destinationObject.Get(), movementSettings,
                          [self = Engine::Ref<RewardVisualController>(this), flying, target] {
                              if (self) self->FlyToObjectCompleted(flying.Get(), target.Get());
                          });
        if (objectCreationAudio && Qev::QevAudioManager::Exist())
            Qev::QevAudioManager::instance->PlaySFX(*objectCreationAudio);
        started = true;
    }
    if (started) co_await Engine::WaitSeconds(delayBetweenObjects);
    FinishLaunch(launch);
}

// The icon goes back to the pool first, whatever happens to the pulse; the pulse is skipped when
// it is turned off in the settings, the target is gone or the controller cannot run routines.
void RewardVisualController::FlyToObjectCompleted(RewardVisual* completedObject, Engine::RectTransform* flyToObject) {
    if (completedObject != nullptr) {
        --inFlight_;
        completedObject->GetNode().SetActive(false);
        rewardVisualObjects.emplace_back(completedObject);
    }
    if (!movementSettings.scaleDestinationObjectOnArrival || flyToObject == nullptr || !IsActiveAndEnabled()) return;
    Engine::RoutineHandle* pulse = PulseOf(flyToObject);
    if (pulse == nullptr) {
        scaleRoutines.emplace_back(flyToObject, Engine::RoutineHandle{});
        // Taken after the insertion, which may move the entries; the pointer holds only until the
        // list next changes.
        pulse = &scaleRoutines.back().second;
    }
    // An earlier pulse on this target is stopped so that two routines do not write the same scale;
    // the new one starts from the beginning.
    pulse->Stop();
    *pulse = StartRoutine(ScaleDestinationObject(flyToObject));
}

Engine::RoutineHandle* RewardVisualController::PulseOf(Engine::RectTransform* target) {
    for (auto& [rect, handle] : scaleRoutines)
        if (rect.Raw() == target) return &handle;
    return nullptr;
}

// At 60 frames a second t grows by about 0.133 a frame, so seven frames are scaled and the eighth
// ends the pulse. With an amount of 0.8, an eased value of 0.5 gives a scale of 1.1.
Engine::Routine RewardVisualController::ScaleDestinationObject(Engine::Ref<Engine::RectTransform> target) {
    float t = 0.0f;
    while (true) {
        co_await Engine::NextFrame();
        if (!target) co_return;
        t += Engine::Time::DeltaTime() * kPulseSpeed;
        if (t >= 1.0f) break;
        const float e = Qev::EasingLerps::EasingLerp(movementSettings.destinationObjectScale, t, 0.0f, 1.0f, 1.0f);
        const float s = 1.0f + e * (1.0f - movementSettings.destinationObjectScaleAmmount);
        target->GetTransform().SetLocalScale(glm::vec3(s));
    }
    // Set outright, because the last eased step leaves the target off its normal size.
    target->GetTransform().SetLocalScale(glm::vec3(1.0f));
    std::erase_if(scaleRoutines, [&](const auto& entry) { return entry.first.Raw() == target.Raw(); });
}

// An unset target comes back as null without a warning; the warning is for values outside the
// enum. CreateRewardVisuals takes a null target by paying at once.
Engine::RectTransform* RewardVisualController::GetMoveTo(Quests::RewardType rewardType) const {
    switch (rewardType) {
        case Quests::RewardType::Grant: return grantsUIObject.Get();
        case Quests::RewardType::Cell: return cellsUIObject.Get();
        case Quests::RewardType::Boost: return boostUIObject.Get();
        case Quests::RewardType::Reputation: return reputationObject.Get();
    }
    Qev::ConsoleLog::PrintWarning("Unimplemented quest reward in RewardVisualController on" + GetNode().GetName());
    return nullptr;
}

Engine::RectTransform* RewardVisualController::GetMoveTo(Staff::StaffMemberActivity activity) const {
    using Staff::StaffMemberActivity;
    switch (activity) {
        case StaffMemberActivity::FeedCellsStation: return feedObject.Get();
        case StaffMemberActivity::StemCellStation: return cellHappinessObject.Get();
        case StaffMemberActivity::DifferentiationStation: return cellsUIObject.Get();
        case StaffMemberActivity::SocialStation: return productivityObject.Get();
        default: break;
    }
    Qev::ConsoleLog::PrintWarning("Unimplemented staff member activity in RewardVisualController on " + GetNode().GetName());
    return nullptr;
}

// True means the callback has been taken over, whether it already ran or waits for the bubble.
// False means it was not run and will not be, so settling it stays with the caller.
bool RewardVisualController::PlayWorkCompleted(glm::vec3 position, Engine::Sprite* workCompletedSprite,
                                               Engine::RectTransform* destinationObject, Callback onComplete) {
    if (!Engine::IsLive(destinationObject)) return false;
    // UI world points are screen points on this game's canvases.
    const glm::vec3 worldPoint = canvas && canvas->worldCamera ? canvas->worldCamera->ScreenToWorldPoint(position)
                                                               : glm::vec3(position.x, position.y, 0.0f);
    Engine::Node* copy = GetWorld().Instantiate(bubbleTemplate, &GetNode());
    WorkCompletedBubble* bubble = copy != nullptr ? copy->GetComponent<WorkCompletedBubble>() : nullptr;
    if (bubble == nullptr) {
        Qev::ConsoleLog::PrintError("Work bubble template \"" + bubbleTemplate + "\" makes no bubble; paid at once");
        // The template may yield a node without the bubble component, and that node must not be
        // left in the scene.
        if (copy != nullptr) GetWorld().Destroy(copy);
        if (onComplete) onComplete();
        return true;
    }
    copy->GetTransform().SetPosition(worldPoint);
    // glm takes w first, so this is the identity: the bubble stands upright whatever its parent's
    // rotation.
    copy->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    Engine::Ref<WorkCompletedBubble> made(bubble);
    Engine::Ref<Engine::RectTransform> target(destinationObject);
    bubble->Initialize(workCompletedSprite, [this, made, target, onComplete = std::move(onComplete)] {
        BubbleCompleted(made.Get(), target.Get(), onComplete);
    });
    return true;
}

// A bubble that is already gone gives a null source, which CreateRewardVisuals answers by paying
// at once, so the callback is not lost.
void RewardVisualController::BubbleCompleted(WorkCompletedBubble* bubble, Engine::RectTransform* destinationObject,
                                             Callback onComplete) {
    CreateRewardVisuals(bubble != nullptr ? bubble->WorkCompletedRect() : nullptr, destinationObject, 1,
                        std::move(onComplete), false);
    if (bubble != nullptr && bubble->workCompletedImage) bubble->workCompletedImage->GetNode().SetActive(false);
}

// Falls back to the controller's own node when no parent is set. Callers must expect null,
// returned when the template makes no bubble.
StaffRoomBubble* RewardVisualController::PlayStaffRoomBubble(Staff::StaffMember* staffMember) {
    Engine::Node* parent = belowSurroundUITransform ? belowSurroundUITransform.Get() : &GetNode();
    Engine::Node* copy = GetWorld().Instantiate(staffRoomBubbleTemplate, parent);
    StaffRoomBubble* bubble = copy != nullptr ? copy->GetComponent<StaffRoomBubble>() : nullptr;
    if (bubble == nullptr) {
        Qev::ConsoleLog::PrintError("Staff room bubble template \"" + staffRoomBubbleTemplate + "\" makes no bubble");
        if (copy != nullptr) GetWorld().Destroy(copy);
        return nullptr;
    }
    copy->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    copy->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    bubble->Initialize(staffMember, canvas.Get());
    return bubble;
}

}  // namespace Vornel::UI
