/*
 * Draws the clock's hands and text each frame from the day simulator, and refills the research
 * panel when the quest manager reports a change. The two paths meet in deadline_: UpdateQuestData
 * sets it from the running quest, and UpdateGraphicClock turns it into days left as time passes.
 * isInNightLoop decides who moves the hands, the current reading by day or the NightLoop routine
 * at night. The shown values remember what was last written, so text and badge triggers are
 * touched on a change rather than every frame.
 */
#include "shell/hud/ClockUI.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "foundation/log/ConsoleLog.h"
#include "lab/clock/DaySimulator.h"
#include "progression/quests/ActiveQuest.h"
#include "progression/quests/BaseQuestData.h"
#include "progression/quests/QuestManager.h"
#include "shell/hud/HamburgerUI.h"
#include "tutorial/TutorialManager.h"

namespace Vornel::Lab {

// Maps the fraction linearly onto the seconds between the two hours and drops what is left below a
// whole minute. With hours 9 and 17, a fraction of 0.5 gives 32400 + 28800 * 0.5 = 46800 seconds,
// which reads 13:00. The fraction is not clamped here.
ClockUI::Reading ClockUI::ReadingAt(float dayFraction, int startHour, int endHour) {
    const float start = static_cast<float>(startHour) * 3600.0f;
    float seconds = start + (static_cast<float>(endHour) * 3600.0f - start) * dayFraction;
    // Converting NaN to int is undefined behaviour, so such a fraction reads as the start hour.
    if (std::isnan(seconds)) seconds = start;
    const int whole = static_cast<int>(seconds);
    return {whole / 3600, (whole % 3600) / 60};
}

std::string ClockUI::DeadlineText(int daysLeft) {
    if (daysLeft <= 0) return "LAST DAY!";
    return std::to_string(daysLeft) + (daysLeft == 1 ? " DAY" : " DAYS");
}

void ClockUI::OnCreated() {
    if (!animator) animator = GetComponent<Engine::Animator>();
}

void ClockUI::OnStarted() {
    AUICloseIfNotSelected::OnStarted();
    if (pauseButton) Keep(pauseButton->onClick.Add([this] { PauseTime(); }));
    if (playButton) Keep(playButton->onClick.Add([this] { PlayTime(); }));
    if (fastForwardButton) Keep(fastForwardButton->onClick.Add([this] { FastForwardTime(); }));
    if (superForwardButton) Keep(superForwardButton->onClick.Add([this] { SuperForwardTime(); }));
    if (skipDayButton) Keep(skipDayButton->onClick.Add([this] { SkipDay(); }));
    if (viewQuestRequirementsButton) Keep(viewQuestRequirementsButton->onClick.Add([this] { ViewQuestRequirements(); }));
    if (researchQuestButton)
        Keep(researchQuestButton->onClick.Add([this] {
            if (hamburgerUI) hamburgerUI->OpenResearchProjectScreen();
        }));
    if (researchQuestsObjects) researchQuestsObjects->SetTrigger("DoWiggle");
    // An assigned manager wins over the global one. The lookup has to precede both the
    // subscription and UpdateQuestData, which does nothing without a manager.
    if (!questManager && Quests::QuestManager::Exist()) questManager = Quests::QuestManager::instance.Get();
    // A clock without the research panel's parts has nothing to show of projects and needs no manager.
    const bool hasPanel = viewQuestRequirementsButton || questRequirementContaner || questNameText;
    if (!questManager && hasPanel) Qev::ConsoleLog::PrintError("Missing QuestManager");
    else if (questManager) Keep(questManager->onQuestUpdate.Add([this] { UpdateQuestData(); }));
    if (claimRewardButton) Keep(claimRewardButton->onClick.Add([this] { ClaimReward(); }));
    // A quest may already be running, and the subscription above reports only later updates.
    UpdateQuestData();
}

void ClockUI::OnFrame() {
    AUICloseIfNotSelected::OnFrame();
    UpdateGraphicClock();
}

// Changes the z angle alone and keeps the node's other two. A null node is skipped, so callers can
// pass their hands unchecked.
void ClockUI::SetZ(Engine::Node* node, float degrees) {
    if (node == nullptr) return;
    glm::vec3 euler = node->GetTransform().LocalEulerAngles();
    euler.z = degrees;
    node->GetTransform().SetLocalEulerAngles(euler);
}

void ClockUI::UpdateGraphicClock() {
    if (!DaySimulator::Exist()) return;
    const DaySimulator& clock = *DaySimulator::instance;
    const Reading reading = ReadingAt(clock.CurrentTime(), clock.dayStartHour, clock.dayEndHour);
    // The days left run down with the clock, not only when the project's goals move.
    if (deadline_ != kNoDeadline && researchtimerAnim && researchtimerAnim->GetNode().IsActiveSelf() && questManager &&
        questManager->IsQuestActive())
        UpdateResearchTimeClock(deadline_);
    // At night the hands belong to NightLoop; writing them here too would pull them back to the
    // end hour.
    if (!isInNightLoop) {
        // The hour hand creeps with the minutes: at 14:30 it stands at (0.5 + 2) * -30 = -75
        // degrees, and the minute hand at 30 * -6 = -180.
        SetZ(hourHand.Get(), (static_cast<float>(reading.minutes) / 60.0f + static_cast<float>(reading.hours % 12)) * -hoursToDegrees);
        SetZ(minuteHand.Get(), static_cast<float>(reading.minutes) * -minutesToDegrees);
        if (nightRadicalTimer) nightRadicalTimer->SetFillAmount(0.0f);
    }
    // Reaching the end hour starts the night and leaving it ends the night. The flag outlasts the
    // routine, so a NightLoop that finishes while the reading is still at the end hour is not
    // started again.
    if (reading.hours != clock.dayEndHour) {
        if (isInNightLoop) nightRoutine_.Stop();
        isInNightLoop = false;
    } else if (!isInNightLoop) {
        isInNightLoop = true;
        nightRoutine_.Stop();
        nightRoutine_ = StartRoutine(NightLoop());
    }
    if (!currentTimeText) return;
    // -2 stands for night. It differs from a real minute of the day and from the initial -1, so
    // the first reading and the switch to night both rewrite the text.
    const int minuteOfDay = isInNightLoop ? -2 : reading.hours * 60 + reading.minutes;
    if (minuteOfDay == shownMinuteOfDay_) return;
    shownMinuteOfDay_ = minuteOfDay;
    currentTimeText->SetText(isInNightLoop ? std::string("Night") : fmt::format("{:02}:{:02}", reading.hours, reading.minutes));
}

// Sweeps the hands from the end hour to the next start hour. With 17 and 9 the hour hand goes from
// 5 * -30 = -150 to -270 degrees, four hours on the dial, and the minute hand makes four full
// turns to match.
Engine::Routine ClockUI::NightLoop() {
    if (!DaySimulator::Exist()) co_return;
    const float startHour = static_cast<float>(DaySimulator::instance->dayEndHour % 12) * -hoursToDegrees;
    const float endHour = static_cast<float>(DaySimulator::instance->dayStartHour) * -hoursToDegrees;
    float timer = 0.0f;
    // The routine is suspended between frames, so the simulator is checked again on each pass. A
    // night length of zero skips the loop and so the division by it.
    while (DaySimulator::Exist() && timer < DaySimulator::instance->lengthOfNight) {
        const float p = timer / DaySimulator::instance->lengthOfNight;
        SetZ(hourHand.Get(), startHour + (endHour - startHour) * p);
        SetZ(minuteHand.Get(), 4.0f * -360.0f * p);
        if (nightRadicalTimer) nightRadicalTimer->SetFillAmount(p);
        timer += Engine::Time::DeltaTime() * DaySimulator::instance->TimeModifier();
        co_await Engine::NextFrame();
    }
}

void ClockUI::UpdateQuestData() {
    if (!questManager) return;
    const bool active = questManager->IsQuestActive();
    if (researchQuestsObjects) {
        const bool tutorialHides = Tutorial::TutorialManager::Exist() && Tutorial::TutorialManager::instance->isTutorialEnabled &&
                                   !Tutorial::TutorialManager::instance->IsMainTutorialComplete();
        researchQuestsObjects->GetNode().SetActive(!active && !tutorialHides);
    }
    if (viewQuestRequirementsButton) viewQuestRequirementsButton->SetInteractable(active);
    // A null or empty list is treated like no active quest and falls through to the code that
    // empties and closes the panel.
    std::vector<Quests::ActiveQuest>* running = active ? questManager->ActiveResearchQuests() : nullptr;
    Quests::ActiveQuest* quest = running != nullptr && !running->empty() ? &running->front() : nullptr;
    if (quest != nullptr) {
        ViewQuestRequirements(true);
        if (questNameText) questNameText->SetText(quest->Title());
        const std::vector<Quests::ActiveQuest::RequirementProgression>& goals = quest->RequirementProgressions();
        // Walks the rows, not the goals: with 4 rows and 2 goals, the last two rows receive null.
        for (std::size_t i = 0; i < clockRequirements.size(); ++i)
            if (ClockRequirementUI* row = clockRequirements[i].Get())
                row->UpdateUI(i < goals.size() ? &goals[i].Requirement() : nullptr);
        const Quests::BaseQuestData* definition = quest->QuestData();
        const float limit = definition != nullptr ? definition->timeLimitToCompleteQuest : -1.0f;
        // A limit of -1 means untimed. Otherwise a start time of 12 and a limit of 5 give a
        // deadline of 17.
        const bool timed = limit != -1.0f;
        if (researchtimerAnim) researchtimerAnim->GetNode().SetActive(timed);
        deadline_ = timed ? quest->StartTime() + limit : kNoDeadline;
        // A badge shown again starts from its first state: tell it where it stands.
        shownDaysLeft_ = kNotShown;
        if (timed) UpdateResearchTimeClock(deadline_);
        if (claimRewardButton) claimRewardButton->GetNode().SetActive(quest->IsCompleted());
        if (questCompleteImage) questCompleteImage->GetNode().SetActive(quest->IsCompleted());
        return;
    }
    deadline_ = kNoDeadline;
    if (researchtimerAnim) researchtimerAnim->GetNode().SetActive(false);
    if (claimRewardButton) claimRewardButton->GetNode().SetActive(false);
    if (questCompleteImage) questCompleteImage->GetNode().SetActive(false);
    if (questNameText) questNameText->SetText("");
    for (const Engine::Ref<ClockRequirementUI>& row : clockRequirements)
        if (row) row->UpdateUI(nullptr);
    ViewQuestRequirements(false);
}

// Setting one trigger and clearing the other keeps a leftover request from undoing this one.
// Asking for the current state does nothing, so UpdateQuestData can call this on every update
// without replaying the animation.
void ClockUI::ViewQuestRequirements(bool toOpen) {
    if (toOpen == isRequirementsOpen) return;
    if (animator) {
        animator->SetTrigger(toOpen ? onClickTrigger : onCloseTrigger);
        animator->ResetTrigger(toOpen ? onCloseTrigger : onClickTrigger);
    }
    isRequirementsOpen = toOpen;
}

// Closing needs no quest, while opening needs an active one. The cooldown starts even when nothing
// moved.
void ClockUI::ViewQuestRequirements() {
    if (isButtonCooldown) return;
    if (isRequirementsOpen) ViewQuestRequirements(false);
    else if (questManager && questManager->IsQuestActive()) ViewQuestRequirements(true);
    CooldownButton();
}

void ClockUI::UpdateResearchTimeClock(float unlockTime) {
    const int daysLeft = DaySimulator::Exist() ? DaySimulator::instance->GetRemainingTime(unlockTime) : 0;
    // This runs every frame for a timed quest; without the early return the badge's trigger would
    // be set again each time.
    if (daysLeft == shownDaysLeft_) return;
    shownDaysLeft_ = daysLeft;
    if (researchtimer) researchtimer->SetText(DeadlineText(daysLeft));
    if (researchtimerAnim) researchtimerAnim->SetTrigger(daysLeft <= 0 ? "LastDay" : "Idle");
}

void ClockUI::SkipDay() {
    if (isInNightLoop || !DaySimulator::Exist()) return;
    DaySimulator::instance->SkipToEndOfDay();
}

// The pressed button stays non-interactable until another speed is pressed, which enables it
// again.
void ClockUI::PressSpeed(Engine::Button* pressed) {
    for (Engine::Button* button : {pauseButton.Get(), playButton.Get(), fastForwardButton.Get(), superForwardButton.Get()})
        if (button) button->SetInteractable(button != pressed);
}

void ClockUI::PauseTime() { PressSpeed(pauseButton.Get()); }
void ClockUI::PlayTime() { PressSpeed(playButton.Get()); }
void ClockUI::FastForwardTime() { PressSpeed(fastForwardButton.Get()); }
void ClockUI::SuperForwardTime() { PressSpeed(superForwardButton.Get()); }

}  // namespace Vornel::Lab
