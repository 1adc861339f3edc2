/*
 * Drives a course card between open and locked. ActivateCard fills in the course and opens the
 * card; a press asks StaffUpgradeManager to send the selected member, and only success leads to
 * OnSentOnCourse, which locks it. While locked, the DaySimulator's time updates call
 * WaitForFinish, which refreshes the countdown or calls ActivateCard again. The lock is held in
 * unlockTime, where a negative value means open.
 */
#include "staff/ui/StaffConferenceCard.h"

#include <cctype>
#include <cmath>

#include "engine/core/World.h"
#include "foundation/util/SceneBehaviourExtensions.h"
#include "foundation/util/StringExtension.h"
#include "lab/clock/DaySimulator.h"
#include "gameui/VornelPopupManager.h"
#include "staff/courses/StaffUpgradeBase.h"
#include "staff/courses/StaffUpgradeManager.h"
#include "staff/roster/StaffMember.h"
#include "staff/roster/StaffMemberDataAsset.h"
#include "staff/ui/StaffMenuUI.h"

namespace Vornel::Staff {

namespace {

constexpr float kEffectLifetime = 1.0f;

void Popup(const std::string& text) {
    if (UI::VornelPopupManager::Exist()) UI::VornelPopupManager::instance->ShowOkPopup({}, text);
}

std::string WholeNumber(float value) { return std::to_string(static_cast<int>(std::nearbyint(value))); }

}  // namespace

void StaffConferenceCard::OnCreated() {
    // References already set are kept; only empty ones are looked up on the card's own node.
    if (!anim) anim = GetComponent<Engine::Animator>();
    if (!cardBG) cardBG = GetComponent<Engine::Image>();
    if (sendOnCourseButton) Keep(sendOnCourseButton->onClick.Add([this] { OnSendOnCourseButtonPressed(); }));
    ActivateCard();
}

// Switches the labels' parent nodes, so whatever else sits under them disappears and returns with
// the numbers.
void StaffConferenceCard::ShowPriceAndLength(bool shown) {
    if (grantsText && grantsText->GetNode().Parent()) grantsText->GetNode().Parent()->SetActive(shown);
    if (clockText && clockText->GetNode().Parent()) clockText->GetNode().Parent()->SetActive(shown);
}

// Serves both the first setup and the end of a lock, so it must undo everything OnSentOnCourse
// changes on the card.
void StaffConferenceCard::ActivateCard() {
    ShowPriceAndLength(true);
    if (backInXDaysObject) backInXDaysObject->SetActive(false);
    if (cardBG) cardBG->color = openColor;
    if (sendOnCourseButton) sendOnCourseButton->SetInteractable(true);
    unlockTime = -1.0f;
    // Drops the time subscription, so an open card no longer runs WaitForFinish.
    ticks_.Reset();
    const StaffUpgradeBase* course = upgradeSettings.Get();
    // Without a course the card is still opened, but its texts and picture keep what they had.
    if (course == nullptr) return;
    if (courseImage) courseImage->sprite = course->upgradeImage;
    if (courseNameText) courseNameText->text = course->upgradeName;
    if (grantsText) grantsText->text = WholeNumber(course->cost);
    if (clockText) clockText->text = WholeNumber(course->TimeToComplete());
    // The rows follow from the course's type alone, not from its actual figures. Each type shares
    // out five marks, as in 3+1+1 or 2+2+1, so a change to one row shifts that balance.
    switch (course->GetUpgradeType()) {
        case StaffUpgradeBase::UpgradeType::ExpFocus:
            UpdateTicks(experenceTicks, 3), UpdateTicks(productivityTicks, 1), UpdateTicks(reputationTicks, 1);
            break;
        case StaffUpgradeBase::UpgradeType::ProductivityFocus:
            UpdateTicks(experenceTicks, 1), UpdateTicks(productivityTicks, 3), UpdateTicks(reputationTicks, 1);
            break;
        case StaffUpgradeBase::UpgradeType::MediumFocus:
            UpdateTicks(experenceTicks, 2), UpdateTicks(productivityTicks, 2), UpdateTicks(reputationTicks, 1);
            break;
    }
}

void StaffConferenceCard::UpdateTicks(Engine::Text* label, int amount) {
    // An amount of 3 gives "+++". Negative amounts become 0 first, because -1 cast to size_t would
    // ask for an enormous string.
    if (label != nullptr) label->text = std::string(static_cast<std::size_t>(std::max(amount, 0)), '+');
}

void StaffConferenceCard::OnSendOnCourseButtonPressed() {
    StaffMember* member = StaffMenuUI::Exist() ? StaffMenuUI::instance->SelectedMember() : nullptr;
    // Nobody selected (an empty face): nothing to send.
    if (member == nullptr || !StaffUpgradeManager::Exist()) return;
    const StaffMemberDataAsset* definition = member->Definition();
    const std::string name = definition != nullptr ? Qev::Extensions::StringExtension::ToUpper(definition->Forename()) : std::string();
    // BeginUpgrade decides whether the member may go. Only SENT_ON_COURSE locks the card; the
    // other results show a message or animation and leave it open for another try.
    switch (StaffUpgradeManager::instance->BeginUpgrade(member, upgradeSettings.Get())) {
        case StaffMember::UpgradeFlags::NULL_COURSE: Popup("NULL COURSE ERROR"); break;
        case StaffMember::UpgradeFlags::SENT_ON_COURSE:
            if (StaffMenuUI::Exist()) StaffMenuUI::instance->RedrawUI();
            OnSentOnCourse();
            break;
        case StaffMember::UpgradeFlags::ALREADY_ON_COURSE: Popup(name + " IS ALREADY OUT OF OFFICE!"); break;
        case StaffMember::UpgradeFlags::NOT_ENOUGHT_GRANTS: NotEnoughGrantsAnimation(); break;
        case StaffMember::UpgradeFlags::STUCK_TO_LAB_STATION: Popup(name + " IS BUSY IN THE LAB!"); break;
    }
}

void StaffConferenceCard::NotEnoughGrantsAnimation() {
    if (anim) anim->SetTrigger("NotEnoughGrants");
}

void StaffConferenceCard::OnSentOnCourse() {
    const float factor = delayBetweenCourse ? delayBetweenCourse->Value() : 1.0f;
    const float length = upgradeSettings ? upgradeSettings->TimeToComplete() : 0.0f;
    const float now = DaySimulator::Exist() ? DaySimulator::instance->CurrentDayTime() : 0.0f;
    // The lock ends at a point on the day clock, not after a countdown. A course of length 4 with
    // a factor of 1.5, taken at time 10, unlocks at 4 * 1.5 + 10 = 16. Without delayBetweenCourse
    // the factor is 1.
    SetFinishTime(length * factor + now);
    if (sendOnCourseButton) sendOnCourseButton->SetInteractable(false);
    if (backInXDaysObject) backInXDaysObject->SetActive(true);
    // Needs the unlockTime set above, and shows the days at once instead of waiting for the next
    // time update.
    UpdateBackINXDaysText();
    ShowPriceAndLength(false);
    if (cardBG) cardBG->color = lockedColor;
    // The effect is optional; the card is already fully locked by this point.
    if (upgradeAnimationTemplate.empty() || !sendOnCourseButton) return;
    // The effect is parented two levels above the card, so it is not a child of the card itself.
    // Either level may be missing, which gives a null parent.
    Engine::Node* grandparent = GetNode().Parent() != nullptr ? GetNode().Parent()->Parent() : nullptr;
    Engine::Node* effect = GetWorld().Instantiate(upgradeAnimationTemplate, grandparent);
    if (effect == nullptr) return;
    effect->GetTransform().SetPosition(sendOnCourseButton->GetNode().GetTransform().Position());
    // Held as a Ref and tested later, since the node may already be destroyed when the delayed
    // call runs.
    Engine::Ref<Engine::Node> gone = effect;
    Qev::SceneBehaviourExtensions::Invoke(
        this,
        [gone] {
            if (gone) gone->GetWorld().Destroy(gone.Get());
        },
        kEffectLifetime);
}

void StaffConferenceCard::SetFinishTime(float time) {
    unlockTime = time;
    // Assigning to ticks_ replaces any earlier subscription, leaving one time handler per card.
    if (DaySimulator::Exist()) ticks_ = DaySimulator::instance->onUpdateTime.Add([this] { WaitForFinish(); });
}

void StaffConferenceCard::WaitForFinish() {
    const float now = DaySimulator::Exist() ? DaySimulator::instance->CurrentDayTime() : 0.0f;
    // Reaching the time exactly is enough: an unlockTime of 16 opens the card on the first update
    // at 16 or later.
    if (now >= unlockTime)
        ActivateCard();
    else
        UpdateBackINXDaysText();
}

void StaffConferenceCard::UpdateBackINXDaysText() {
    Engine::Text* label = backInXDaysObject ? backInXDaysObject->GetComponentInChildren<Engine::Text>(true) : nullptr;
    if (label == nullptr) return;
    const int days = DaySimulator::Exist() ? DaySimulator::instance->GetRoughRemainingTime(unlockTime) : 0;
    label->text = "LOCKED FOR " + std::to_string(days) + " DAYS!";
}

}  // namespace Vornel::Staff
