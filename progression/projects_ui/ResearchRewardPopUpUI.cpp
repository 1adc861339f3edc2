/*
 * Pays a reward bundle at once, then shows up to three of its entries as icons that fly to the HUD
 * in turn, and calls back after closing. Open fills the slots and sets the open trigger;
 * RewardsOpen then launches one flight and is entered again at its end, until the close trigger
 * leads to RewardsClosed. isOpen_ spans that path, and requests made meanwhile queue in waiting_.
 * Without an animator controller the same steps run as nested calls, so state has to be in place
 * before a trigger is set.
 */
#include "progression/projects_ui/ResearchRewardPopUpUI.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Node.h"
#include "foundation/log/ConsoleLog.h"
#include "presentation/audio/QevAudioManager.h"
#include "gameui/rewards/RewardVisualController.h"
#include "presentation/movement/ScaleToAndBack.h"
#include "progression/quests/BaseQuestData.h"
#include "progression/rewards/QuestRewardData.h"

namespace Vornel::Quests {

namespace {

using Engine::Color;

constexpr const char* kOpenTrigger = "PopUp";
constexpr const char* kCloseTrigger = "PopUpClose";

// Clamps the share first and then cuts the fraction: 45 cells at one icon per 10 give 4.5 and so 4
// icons, 3 cells give 0.3 and so 1, and 250 cells stop at 10.
int Icons(float share, int most = 10) { return static_cast<int>(std::clamp(share, 1.0f, static_cast<float>(most))); }

const char* KindName(RewardType type) {
    switch (type) {
        case RewardType::Grant: return "grant";
        case RewardType::Cell: return "cell";
        case RewardType::Boost: return "boost";
        case RewardType::Reputation: return "reputation";
    }
    return "unknown";
}

// The last display type of the kind the bundle lists; logs when there is none.
Engine::Sprite* ImageOf(const QuestRewardData& reward, QuestRewardDisplayTypeEnum kind, const char* missing) {
    Engine::Sprite* found = nullptr;
    // Kept apart from found, so a listed type without an image returns null with no error logged.
    bool listed = false;
    for (const auto& type : reward.displayRewards)
        if (type && type->attachedEnum == kind) {
            found = type->rewardImage.Get();
            listed = true;
        }
    if (!listed) Qev::ConsoleLog::PrintError(missing);
    return found;
}

// A callback that can be called, unlike the empty one GetCollectRewardAction returns for a null
// bundle.
const ResearchRewardPopUpUI::Callback& DoNothing() {
    static const ResearchRewardPopUpUI::Callback nothing = [] {};
    return nothing;
}

}  // namespace

void ResearchRewardPopUpUI::OnCreated() {
    if (!anim) anim = GetComponent<Engine::Animator>();
    if (anim) {
        // With an animator controller these two events alone move the popup on, so their names
        // have to match those the animations raise.
        Keep(anim->RegisterEvent("RewardsOpen", [this] { RewardsOpen(); }));
        Keep(anim->RegisterEvent("RewardsClosed", [this] { RewardsClosed(); }));
    }
}

void ResearchRewardPopUpUI::OnStarted() {
    if (!anim) anim = GetComponent<Engine::Animator>();
}

void ResearchRewardPopUpUI::AnimateResearchReward(QuestRewardData* rewardData, bool hasfailed, Callback onComplete) {
    // The whole bundle is paid here, at the claim: the icons and the HUD's sliding numbers only
    // show it, so a game paused or closed while they fly, or while this opening waits its turn,
    // has already kept all of it.
    if (!hasfailed && rewardData != nullptr) Pay(*rewardData);
    if (isOpen_) {
        // The bundle is queued as a raw pointer and read again by Open, so it has to outlive the
        // wait.
        waiting_.push_back({rewardData, hasfailed, std::move(onComplete)});
        return;
    }
    Open(rewardData, hasfailed, std::move(onComplete));
}

void ResearchRewardPopUpUI::Open(QuestRewardData* rewardData, bool hasfailed, Callback onComplete) {
    // Set before the trigger at the end, because without a controller that call enters RewardsOpen
    // directly, which returns while this is false.
    isOpen_ = true;
    onRewardsFinished = std::move(onComplete);
    rewards.clear();

    const Color tint = hasfailed ? Color{1.0f, 0.0f, 0.0f, 1.0f} : Color::White();
    if (bgCircle) bgCircle->SetColor(tint);
    if (rays) rays->SetColor(hasfailed ? Color{0.0f, 0.0f, 0.0f, 1.0f} : Color::White());
    if (rotation) rotation->RotationSpeed(hasfailed ? 5.0f : 50.0f);
    if (titleText) titleText->SetText(hasfailed ? kFailedTitle : kSuccessTitle);
    currentRewardData = hasfailed ? nullptr : rewardData;
    const Engine::Ref<Qev::SimpleAudioEvent>& fanfare = hasfailed ? badFanfare : goodFanfare;
    if (Qev::QevAudioManager::Exist() && fanfare) Qev::QevAudioManager::instance->PlaySFX(*fanfare);

    for (const RewardDisplayItems& slot : displayItems)
        if (slot.displayImage) slot.displayImage->GetNode().SetActive(false);

    shown_.clear();
    // A failure lists its bundle too, although currentRewardData stays null for it.
    if (rewardData != nullptr) BuildDisplayList(*rewardData, shown_);
    // The smallest limit wins: four kinds of cell and a grant make five entries, so with three
    // slots the first three cell entries appear and the grant does not.
    const std::size_t slots = std::min<std::size_t>({shown_.size(), displayItems.size(), 3});
    for (std::size_t i = 0; i < slots; ++i) {
        const RewardDisplayItems& slot = displayItems[i];
        const RewardDisplayhelper& entry = shown_[i];
        // A slot without an image uses up its entry: the entry is not moved to the next slot and
        // gets no flight.
        if (!slot.displayImage) continue;
        slot.displayImage->GetNode().SetActive(true);
        slot.displayImage->SetSprite(entry.displayImage);
        if (slot.displayText) slot.displayText->SetText(entry.displayText);
        rewards.emplace_back(&slot.displayImage->GetRectTransform(), entry.type, rewardData, entry.ammount);
    }
    if (!anim) anim = GetComponent<Engine::Animator>();

    // Comes last because it can run the whole chain through RewardsClosed, which may already have
    // opened the next waiting request.
    SetTrigger(kOpenTrigger);
}

void ResearchRewardPopUpUI::Pay(QuestRewardData& reward) {
    reward.CollectProductivity();
    reward.CollectStaffHappiness();
    reward.CollectCellHappiness();
    reward.CollectOther();
    reward.CollectGrants();
    reward.CollectReputation();
}

// The order here decides what is seen, as Open takes entries from the front: cells, grant,
// reputation, boost. The text and the icon count are separate: a grant of 90 reads "90" but flies
// 4 icons, from 90 / 20 = 4.5.
void ResearchRewardPopUpUI::BuildDisplayList(const QuestRewardData& reward, std::vector<RewardDisplayhelper>& into) const {
    for (const QuestRewardData::CellToUnlock& cells : reward.rewardCells)
        into.push_back({cells.cell ? cells.cell->CellSprite() : nullptr, std::to_string(cells.ammount),
                        Icons(static_cast<float>(cells.ammount) / 10.0f), RewardType::Cell});
    if (reward.grant > 0)
        into.push_back({ImageOf(reward, QuestRewardDisplayTypeEnum::QRT_GRANT, "Reward Pop UP : No Grant image set"),
                        std::to_string(reward.grant), Icons(static_cast<float>(reward.grant) / 20.0f), RewardType::Grant});
    if (reward.reputationChange > 0.0f)
        into.push_back({ImageOf(reward, QuestRewardDisplayTypeEnum::QRT_REPUTATION, "Reward Pop UP : No Reputation image set"),
                        std::to_string(static_cast<long long>(std::nearbyint(reward.reputationChange * 100.0f))),
                        Icons(reward.reputationChange / 20.0f), RewardType::Reputation});
    if (reward.boost > 0)
        into.push_back({ImageOf(reward, QuestRewardDisplayTypeEnum::QRT_BOOST, "Reward Pop UP : No Boost image set"), "BOOST",
                        Icons(static_cast<float>(reward.boost)), RewardType::Boost});
}

void ResearchRewardPopUpUI::RewardsOpen() {
    // Ignores an animation event that arrives while the popup is closed.
    if (!isOpen_) return;
    if (rewards.empty()) {
        RewardsFinsihed();
        return;
    }
    // Copied before the erase, which would invalidate a reference to the front item.
    const RewardItem item = rewards.front();
    rewards.erase(rewards.begin());

    UI::RewardVisualController* visuals =
        UI::RewardVisualController::Exist() ? UI::RewardVisualController::instance.Get() : nullptr;
    Engine::RectTransform* target = visuals != nullptr ? visuals->GetMoveTo(item.type) : nullptr;
    if (target == nullptr || !item.original) {
        Skip(item, target == nullptr ? "has no HUD counter to fly to" : "lost its slot");
        return;
    }
    const bool more = !rewards.empty();
    // Holds a Ref and tests it, so a flight that ends after the popup is gone does not call into
    // it.
    Callback end = [self = Engine::Ref<ResearchRewardPopUpUI>(this), more] {
        if (!self) return;
        if (more)
            self->RewardsOpen();
        else
            self->RewardsFinsihed();
    };
    if (bgCircle)
        if (auto* pulse = bgCircle->GetNode().GetComponent<Qev::Movement::ScaleToAndBack>()) pulse->SetEnabled(true);
    visuals->CreateRewardVisuals(item.original.Get(), target, item.ammount, std::move(end), true);
}

// The chain goes on without the item, which was paid with the rest at the claim.
void ResearchRewardPopUpUI::Skip(const RewardItem& item, const char* why) {
    Qev::ConsoleLog::PrintWarning(std::string("The ") + KindName(item.type) + " reward " + why + " on " + GetNode().GetName() +
                                  "; it is not shown flying");
    // RewardsOpen has already removed the skipped item, so repeated skips shorten the list and end
    // in the close.
    if (!rewards.empty())
        RewardsOpen();
    else
        RewardsFinsihed();
}

ResearchRewardPopUpUI::Callback ResearchRewardPopUpUI::GetCollectRewardAction(RewardType type, QuestRewardData* rewardData) {
    if (rewardData == nullptr) return {};
    // Nothing is left to pay when a flight lands: the claim paid the whole bundle.
    switch (type) {
        case RewardType::Grant:
        case RewardType::Reputation:
        case RewardType::Cell:
        case RewardType::Boost: return DoNothing();
    }
    Qev::ConsoleLog::PrintWarning("Unimplemented reward type in ResearchRewardPopupUI on " + GetNode().GetName());
    return DoNothing();
}

void ResearchRewardPopUpUI::RewardsFinsihed() { SetTrigger(kCloseTrigger); }

void ResearchRewardPopUpUI::RewardsClosed() {
    if (!isOpen_) return;
    // Cleared before the callback runs, so a request made inside it opens at once, ahead of those
    // waiting.
    isOpen_ = false;
    currentRewardData = nullptr;
    // Emptied before the call, since the callback may start an opening that stores its own
    // function here; clearing it afterwards would wipe that one.
    Callback finished = std::exchange(onRewardsFinished, {});
    if (finished) finished();
    // Tested again because the callback may have reopened the popup; the queue then waits for that
    // opening to close.
    if (!isOpen_ && !waiting_.empty()) {
        // Taken off the queue before Open, which without a controller can come back here and pop
        // the next request.
        Opening next = std::move(waiting_.front());
        waiting_.pop_front();
        Open(next.rewardData, next.hasfailed, std::move(next.onComplete));
    }
}

void ResearchRewardPopUpUI::SetTrigger(const char* trigger) {
    if (anim && anim->GetController() != nullptr) {
        // Compares addresses and not text, so a caller has to pass one of the two constants
        // itself.
        const char* other = trigger == kOpenTrigger ? kCloseTrigger : kOpenTrigger;
        // Clears an opposite trigger not yet consumed, which could otherwise fire after this one.
        anim->ResetTrigger(other);
        anim->SetTrigger(trigger);
        return;
    }
    // No animation to wait for: its events follow at once.
    if (trigger == kOpenTrigger)
        RewardsOpen();
    else
        RewardsClosed();
}

// Goes through the same entry as a claim, so it really pays the bundle unless testFailed is set.
void ResearchRewardPopUpUI::Test() {
    if (testReward) AnimateResearchReward(&testReward->completeRewards, testFailed, {});
}

}  // namespace Vornel::Quests
