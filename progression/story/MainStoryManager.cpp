/*
 * Decides when the next part of the main story plays and when the player's career rises. Scenes
 * are loaded into groups per career level; growing experience puts groups into a saved queue, with
 * a marker between levels, and the day clock takes entries out and hands their scenes to the
 * dilemma manager. The queueing position (storyCareerLevel, storyToPlayNext) therefore runs ahead
 * of what has been played and of the player's own level. A negative timeToPlayNextStoryAt means
 * that nothing is scheduled.
 */
#include "progression/story/MainStoryManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/data/Assets.h"
#include "foundation/analytics/AnalyticsWrapper.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/util/StringExtension.h"
#include "lab/clock/DaySimulator.h"
#include "lab/variables/SharedVariablesManager.h"
#include "progression/dilemmas/DilemmaDataAssetBase.h"
#include "progression/dilemmas/DilemmaManager.h"
#include "progression/story/StoryManager.h"
#include "base/debug/DebugTools.h"
#include "gameui/LabHud.h"
#include "staff/hiring/StaffCollaborationManager.h"
#include "staff/roster/PlayerStaffMember.h"
#include "staff/roster/StaffManager.h"
#include "base/tutorial/MainTutorial.h"
#include "staff/ui/CareerProgressChangeUI.h"

namespace Vornel::Story {

namespace {

using Analytics = Qev::Analytics::AnalyticsWrapper;
using Dilemmas::DilemmaDataAssetBase;

// Day time used for the schedule and the analytics events; 0 without a day simulator.
float Now() { return DaySimulator::Exist() ? DaySimulator::instance->CurrentDayTime() : 0.0f; }

// Keeps NOT_SET and other values outside the career range from being used as an index into
// mainStory.
bool IsLevel(CareerLevel level) { return level >= CareerLevel::Undergraduate && level <= CareerLevel::Professor; }

}  // namespace

void MainStoryManager::QueuedStory::VisitFields(Engine::FieldVisitor& v) {
    v("careerStage", careerStage);
    v("story", story);
    v("careerStageProgression", careerStageProgression);
}

// ---------------------------------------------------------------- start

void MainStoryManager::OnCreated() {
    SaveableSingleton<MainStoryManager>::OnCreated();
    if (DebugTools::IsStoryDisabled()) return;
    LoadMainStory();
    // The flag is among the saved fields but the waits are not, so the short waits of a fully
    // queued story are set again here.
    if (isStoryQueued) StoryParameters()->timeBetweenStories = {0.1f, 0.1f};
}

void MainStoryManager::LoadMainStory() {
    std::vector<DilemmaDataAssetBase*> scenes = Engine::Assets::LoadAll<DilemmaDataAssetBase>(DilemmaDataAssetBase::MAIN_STORY_FOLDER);
    Qev::ConsoleLog::Print(fmt::format("Loaded {} stories", scenes.size()));
    // Scenes with equal IDs keep their loaded order.
    std::stable_sort(scenes.begin(), scenes.end(), [](auto* a, auto* b) { return a->ID < b->ID; });
    mainStory.clear();
    // -1 stands for no level, and below for no group, placed yet.
    int level = -1;
    int group = -1;
    // The content's rules: levels never go down in ID order, no level from Undergraduate up is left
    // without a scene, and a level's first scene opens its first group. A scene that breaks them is
    // reported here, by name, and placed where it can do no harm.
    for (DilemmaDataAssetBase* scene : scenes) {
        if (!scene->isMainStory) continue;
        const int sceneLevel = static_cast<int>(scene->minCareerLevel);
        if (!IsLevel(scene->minCareerLevel)) {
            Qev::ConsoleLog::PrintError(fmt::format("Main story scene {} has no career level; it is left out", scene->GetName()));
            continue;
        }
        if (sceneLevel < level) {
            Qev::ConsoleLog::PrintError(fmt::format(
                "Main story scene {} (ID {}) is for a lower career level than the scene before it; it is left out",
                scene->GetName(), scene->ID));
            continue;
        }
        if (sceneLevel > level) {
            for (int skipped = level + 1; skipped < sceneLevel; ++skipped)
                Qev::ConsoleLog::PrintError(fmt::format("The main story has no scene for career level {}",
                                                        CareerLevelName(static_cast<CareerLevel>(skipped))));
            // Skipped levels get empty entries, so the index into mainStory stays equal to the
            // level's number.
            mainStory.resize(static_cast<std::size_t>(sceneLevel) + 1);
            level = sceneLevel;
            group = -1;
            if (scene->autoPlayNextStory)
                Qev::ConsoleLog::PrintError(fmt::format(
                    "Main story scene {} opens career level {} but is set to join the scene before it; it opens a group",
                    scene->GetName(), CareerLevelName(scene->minCareerLevel)));
        }
        std::vector<StoryElement>& groups = mainStory[static_cast<std::size_t>(level)].careerElement;
        // Scenes A, B and C of one level, of which only B has autoPlayNextStory, become the groups
        // {A, B} and {C}. The test for a negative group opens one for a level's first scene
        // whatever its flag says.
        if (!scene->autoPlayNextStory || group < 0) {
            groups.emplace_back();
            ++group;
        }
        groups[static_cast<std::size_t>(group)].storyElement.emplace_back(scene);
    }
}

void MainStoryManager::OnStarted() {
    if (SharedVariablesManager::Exist())
        if (Qev::Variables::FloatVariable* total = TotalExperience())
            Keep(total->onUpdate.Add([this] { CheckIfTriggerNextStory(); }));
    if (DaySimulator::Exist()) Keep(DaySimulator::instance->onUpdateTime.Add([this] { TimeUpdate(); }));
    if (!hasBeenInitlized) {
        // The player starts out as an undergraduate, without the extras of a rise.
        IncrementCareer(false);
        hasBeenInitlized = true;
    }
    // Comes after the first career rise, so that an unset story level is taken from the player's
    // new level.
    ResolveStoryCareerLevel();
    // The longest allowed wait is counted from this start, not from the saved time.
    lastStoryPlayedAt = Now();
    // A queue without a scheduled time would otherwise sit until the longest wait runs out.
    if (!storyQueue.empty() && timeToPlayNextStoryAt < 0.0f) {
        const QueuedStory& head = storyQueue.front();
        const CareerLevel player = Staff::PlayerStaffMember::GetPlayerCareerLevel();
        if (head.careerStage >= 0 && head.careerStage < static_cast<int>(player))
            storyQueue.insert(storyQueue.begin(), QueuedStory(-1, -1, 0.0f));
        timeToPlayNextStoryAt = Now() + RandomWait();
    }
}

// Finds the component or adds one on first use, so callers can use the result without a null
// check.
MainStoryManagerParameters* MainStoryManager::StoryParameters() {
    if (!storyParameters) storyParameters = GetComponent<MainStoryManagerParameters>();
    if (!storyParameters) storyParameters = GetNode().AddComponent<MainStoryManagerParameters>();
    return storyParameters.Get();
}

CareerLevel MainStoryManager::ResolveStoryCareerLevel() {
    if (storyCareerLevel == CareerLevel::NOT_SET) {
        storyCareerLevel = Staff::PlayerStaffMember::GetPlayerCareerLevel();
        // Without a player character yet, a career starts at the bottom.
        if (storyCareerLevel == CareerLevel::NOT_SET) storyCareerLevel = CareerLevel::Undergraduate;
    }
    // Grows mainStory to cover the level even if no scenes were loaded for it, so callers may
    // index by the returned level. Such a level simply has zero groups.
    if (mainStory.size() < static_cast<std::size_t>(storyCareerLevel) + 1)
        mainStory.resize(static_cast<std::size_t>(storyCareerLevel) + 1);
    return storyCareerLevel;
}

// ---------------------------------------------------------------- read-outs

int MainStoryManager::GroupsOf(CareerLevel level) const {
    // The range is tested before the cast, since a negative level would turn into a huge unsigned
    // index.
    if (!IsLevel(level) || static_cast<std::size_t>(level) >= mainStory.size()) return 0;
    return static_cast<int>(mainStory[static_cast<std::size_t>(level)].careerElement.size());
}

// Uses the group at the head of the queue, or the next one to be queued when the queue is empty.
// With 5 groups and n = 3 the result is (3 - 1) / 5 = 0.4; a career marker has -1 and is clamped
// to 0.
float MainStoryManager::CareerLevelProgression() const {
    const int n = storyQueue.empty() ? storyToPlayNext : storyQueue.front().story;
    CareerLevel level = Staff::PlayerStaffMember::GetPlayerCareerLevel();
    if (level == CareerLevel::NOT_SET) level = storyCareerLevel;
    const int groups = GroupsOf(level);
    if (groups <= 0) return 0.0f;
    return static_cast<float>(std::max(n - 1, 0)) / static_cast<float>(groups);
}

Qev::Variables::FloatVariable* MainStoryManager::TotalExperience() const {
    return SharedVariablesManager::Exist() ? SharedVariablesManager::instance->Get("TOTAL_GRANT") : nullptr;
}

float MainStoryManager::TotalGrant() const {
    const Qev::Variables::FloatVariable* total = TotalExperience();
    return total != nullptr ? total->Value() : 0.0f;
}

// Counts from 1: with a gap of 500, a total of 1200 is level floor(2.4) + 1 = 3, and
// LevelProgression gives the remainder, 200 / 500 = 0.4. Being const, both read default parameters
// when the component has not been fetched yet, and a gap of zero or less is caught before the
// division.
int MainStoryManager::Level() const {
    const float gap = storyParameters ? storyParameters->gapBetweenStories : MainStoryManagerParameters{}.gapBetweenStories;
    if (gap <= 0.0f) return 1;
    return static_cast<int>(std::floor(TotalGrant() / gap)) + 1;
}

float MainStoryManager::LevelProgression() const {
    const float gap = storyParameters ? storyParameters->gapBetweenStories : MainStoryManagerParameters{}.gapBetweenStories;
    if (gap <= 0.0f) return 0.0f;
    return std::fmod(TotalGrant(), gap) / gap;
}

// A running dilemma or an open menu holds the story back; a missing manager or HUD does not.
bool MainStoryManager::CanPlayStory() const {
    if (Dilemmas::DilemmaManager::Exist() && Dilemmas::DilemmaManager::instance->IsCurrentlyPlayingDilemma()) return false;
    if (const Lab::LabHud* hud = Lab::LabHud::Live(); hud != nullptr && hud->IsMenuOpen()) return false;
    return true;
}

Staff::PlayerStaffMember* MainStoryManager::Player() {
    return Staff::StaffManager::Exist() ? Staff::StaffManager::instance->userStaffMember.Get() : nullptr;
}

// True while the player character is upgrading. This stops both queueing and playing, and no
// player counts as not away.
bool MainStoryManager::IsPlayerAway() {
    const Staff::PlayerStaffMember* player = Player();
    return player != nullptr && player->IsUpgrading();
}

float MainStoryManager::RandomWait() { return StoryParameters()->timeBetweenStories.RandomPointBetween(); }

// ---------------------------------------------------------------- queuing

void MainStoryManager::CheckIfTriggerNextStory() {
    if (DebugTools::IsStoryDisabled()) return;
    if (MainTutorial::IsRunning()) return;
    // The total must exceed the threshold, not just reach it. One update queues at most one group,
    // even if the total jumped over several gaps.
    if (TotalGrant() > nextExperinceLevelStoryPlayedAt) TryQueueStory();
    // Raised even when nothing was queued, but not during the tutorial or with the story disabled,
    // which return earlier.
    onXPChange.Raise();
}

// Queues the next group and, when that was the level's last, the career marker right behind it.
// True if either was added. With 3 groups, the call at storyToPlayNext 2 adds group 2 and the
// marker, then moves on to group 0 of the next level.
bool MainStoryManager::TryQueueStory() {
    if (DebugTools::IsStoryDisabled() || IsPlayerAway()) return false;
    if (DaySimulator::Exist() && DaySimulator::instance->CurrentTime() == DaySimulator::TIME_END_DAY) {
        // The day is over: ask again when the next one starts.
        checkAtStartOfDay_ = DaySimulator::instance->onStartOfDay.Add([this] { CheckIfTriggerNextStory(); });
        return false;
    }
    // A call that gets this far has done what the start-of-day check was waiting for, so the check
    // is dropped.
    checkAtStartOfDay_.Reset();
    const CareerLevel level = ResolveStoryCareerLevel();
    const std::string name = CareerLevelName(level);
    Analytics::SendDesignEventUpdate(ANAYLTICS_HEADER, fmt::format("{}-{}", name, storyToPlayNext), "START", Now());
    Analytics::SendProgressionUpdate(Analytics::ProgressionType::Start, ANAYLTICS_HEADER, Qev::Extensions::StringExtension::ToUpper(name), storyToPlayNext);
    Qev::ConsoleLog::Print("Checking if should play next story");
    const int groups = GroupsOf(level);
    bool queued = false;
    if (storyToPlayNext < groups) {
        Queue(static_cast<int>(level), storyToPlayNext);
        queued = true;
        const auto& first = mainStory[static_cast<std::size_t>(level)].careerElement[static_cast<std::size_t>(storyToPlayNext)];
        // The threshold moves only when the group's first scene belongs to the current story
        // level. A total of 1200 with a gap of 500 sets it to 1700.
        if (!first.storyElement.empty() && first.storyElement.front() && first.storyElement.front()->minCareerLevel == storyCareerLevel)
            nextExperinceLevelStoryPlayedAt = TotalGrant() + StoryParameters()->gapBetweenStories;
        ++storyToPlayNext;
        // More groups remain on this level, so the career step below must wait.
        if (storyToPlayNext < groups) return true;
    }
    Qev::ConsoleLog::Print("Attempting to progress to next career stage");
    Qev::ConsoleLog::Print("Current career stage is " + name);
    // The order of the operands matters: with queued first, the short circuit would skip the
    // career step after a level's last group. At Professor the step returns false and queued alone
    // decides.
    return MoveToNextCareerStage() || queued;
}

// Advances the queueing position only; the player's own level rises later, when the marker leaves
// the queue. Returns false at Professor, which has no level above it.
bool MainStoryManager::MoveToNextCareerStage() {
    if (storyCareerLevel == CareerLevel::Professor) return false;
    // The pair -1, -1 is the career marker.
    Queue(-1, -1);
    Qev::ConsoleLog::Print("Queued story progression");
    storyCareerLevel = static_cast<CareerLevel>(static_cast<int>(storyCareerLevel) + 1);
    // The next level's first group also has to be earned with a full gap, counted from the current
    // total.
    nextExperinceLevelStoryPlayedAt = TotalGrant() + StoryParameters()->gapBetweenStories;
    storyToPlayNext = 0;
    Qev::ConsoleLog::Print("Queued story pro");
    return true;
}

void MainStoryManager::Queue(int careerStage, int story) {
    float progression = 0.0f;
    if (careerStage >= 0 && story >= 0) {
        const int groups = GroupsOf(static_cast<CareerLevel>(careerStage));
        // The share of the level's groups that come before this one: group 2 of 5 gives 0.4. A
        // marker keeps 0.
        if (groups > 0) progression = static_cast<float>(story) / static_cast<float>(groups);
    }
    storyQueue.emplace_back(careerStage, story, progression);
    // Starts a wait only if none is running, so adding an entry never postpones the one at the
    // head.
    if (timeToPlayNextStoryAt < 0.0f) timeToPlayNextStoryAt = Now() + RandomWait();
}

void MainStoryManager::QueueEntireMainStory() {
    for (;;) {
        const CareerLevel level = ResolveStoryCareerLevel();
        // Continues from storyToPlayNext, so groups queued earlier are not queued twice.
        for (const int groups = GroupsOf(level); storyToPlayNext < groups; ++storyToPlayNext)
            Queue(static_cast<int>(level), storyToPlayNext);
        // The exit of the loop: MoveToNextCareerStage no longer advances at Professor, so without
        // it the loop would not end.
        if (level == CareerLevel::Professor) break;
        Qev::ConsoleLog::Print("Attempting to progress to next career stage");
        Qev::ConsoleLog::Print(std::string("Current career stage is ") + CareerLevelName(level));
        MoveToNextCareerStage();
    }
    // Set after the queueing, so a wait already started above keeps its old length and the short
    // ones apply from the next entry on.
    StoryParameters()->timeBetweenStories = {0.1f, 0.1f};
    isStoryQueued = true;
}

void MainStoryManager::DEBUG_PlayNextStory() { TryQueueStory(); }

// ---------------------------------------------------------------- playing

bool MainStoryManager::NothingLeftToQueue() {
    // Professor is the last level, so the story is used up once its groups have all been queued.
    const CareerLevel level = ResolveStoryCareerLevel();
    return level == CareerLevel::Professor && storyToPlayNext >= GroupsOf(level);
}

// Two ways lead to a story: the scheduled time has passed, or too long has gone by since the last
// one. The second may have to queue an entry first. While a story cannot play, nothing is consumed
// and the same checks run at the next time update.
void MainStoryManager::TimeUpdate() {
    if (!CanPlayStory() || IsPlayerAway()) return;
    const float now = Now();
    if (timeToPlayNextStoryAt > 0.0f && now > timeToPlayNextStoryAt) {
        PlayFromQueue();
        return;
    }
    if (now - lastStoryPlayedAt <= StoryParameters()->maxTimeBetweenStories) return;
    // At the end of the story there is nothing left to wait for.
    if (storyQueue.empty() && NothingLeftToQueue()) return;
    Qev::ConsoleLog::Print("Waited too long between main stories, playing one now.");
    // May add nothing, for instance at the end of the day; PlayFromQueue then finds the queue
    // empty and the failure is logged.
    if (storyQueue.empty()) TryQueueStory();
    if (!PlayFromQueue()) Qev::ConsoleLog::Print("Failed to play story after waiting max time between stories");
}

bool MainStoryManager::PlayFromQueue() {
    if (storyQueue.empty()) return false;
    // A copy, because the entry is erased on the next line.
    const QueuedStory head = storyQueue.front();
    storyQueue.erase(storyQueue.begin());
    // A marker uses up this turn: the career rises, no scene plays, and the next entry gets a wait
    // of its own.
    if (head.IsCareerMarker()) {
        IncrementCareer(true);
        ScheduleNext();
        return true;
    }
    // Queue entries are saved as indices, so they can point past the groups that are loaded now.
    // Such an entry is dropped and the scheduled time stays in the past, which lets a following
    // entry be tried at the next update.
    if (head.careerStage >= static_cast<int>(mainStory.size()) ||
        head.story >= GroupsOf(static_cast<CareerLevel>(head.careerStage)))
        return false;
    // Bookkeeping first: the group may end within the dilemma manager's call.
    careerStageProgress = head.careerStageProgression;
    // Restarts the count towards the longest allowed wait.
    lastStoryPlayedAt = Now();
    onCareerProgressChange.Raise();
    ScheduleNext();
    if (StoryManager::Exist()) StoryManager::instance->AddTimeToQueuedEvents();
    if (Dilemmas::DilemmaManager::Exist()) {
        const StoryElement& group = mainStory[static_cast<std::size_t>(head.careerStage)].careerElement[static_cast<std::size_t>(head.story)];
        Dilemmas::DilemmaManager::instance->TriggerDilemmas(group.storyElement, [this] { OnStoryCompete(); });
    }
    return true;
}

// Called after an entry has been removed. An empty queue resets the time to -1, which lets the
// next Queue call start a fresh wait.
void MainStoryManager::ScheduleNext() { timeToPlayNextStoryAt = storyQueue.empty() ? -1.0f : Now() + RandomWait(); }

void MainStoryManager::OnStoryCompete() {
    const std::string name = CareerLevelName(storyCareerLevel);
    Analytics::SendProgressionUpdate(Analytics::ProgressionType::Complete, ANAYLTICS_HEADER,
                                     fmt::format("{}-{}", name, storyToPlayNext));
    Analytics::SendDesignEventUpdate(ANAYLTICS_HEADER, Qev::Extensions::StringExtension::ToUpper(name), "END", Now());
    // The career rises right at the end of a level's last group.
    if (!storyQueue.empty() && storyQueue.front().IsCareerMarker()) {
        // Removed before the rise, so listeners to onCareerProgressChange that read
        // CareerLevelProgression no longer find the marker at the head.
        storyQueue.erase(storyQueue.begin());
        IncrementCareer(true);
        // The wait set when the group began was meant for the marker; the entry behind it gets a
        // new one.
        ScheduleNext();
    }
    onStoryComplete.Raise();
}

void MainStoryManager::IncrementCareer() { IncrementCareer(true); }

void MainStoryManager::IncrementCareer(bool unlockNewDish) {
    Staff::PlayerStaffMember* player = Player();
    // A player at the top level gets none of the effects below. With no player character the rest
    // still runs.
    if (player != nullptr && player->CareerLevel() == CareerLevel::Professor) return;
    if (player != nullptr) player->CareerLevelUp(unlockNewDish);
    Qev::ConsoleLog::Print(std::string("User has reached ") + CareerLevelName(storyCareerLevel));
    careerStageProgress = 0.0f;
    // The silent form, used for the very first level, ends here: no extra staff slot, no upgrade
    // screen and no event.
    if (!unlockNewDish) return;
    if (Staff::StaffCollaborationManager::Exist()) Staff::StaffCollaborationManager::instance->IncrementStaffMemberSlots();
    if (Staff::CareerProgressChangeUI::Exist()) Staff::CareerProgressChangeUI::instance->PlayCareerUpgrade();
    onCareerProgressChange.Raise();
}

// Guarantees at least this much time before the next entry. At 100 with an entry due at 103, a
// time of 10 moves it to 110; one due at 120 stays. Nothing happens when no entry is scheduled.
void MainStoryManager::AddTimeToQueuedEvent(float time) {
    const float now = Now();
    if (timeToPlayNextStoryAt > 0.0f && timeToPlayNextStoryAt - now < time) timeToPlayNextStoryAt = now + time;
}

void MainStoryManager::AddMinTime() {
    const float step = StoryParameters()->minTimeBeforeNextStory;
    if (timeToPlayNextStoryAt > 0.0f && step > Now() - timeToPlayNextStoryAt) timeToPlayNextStoryAt += step;
}

void MainStoryManager::AddGrants() {
    if (SharedVariablesManager::Exist())
        if (Qev::Variables::FloatVariable* grant = SharedVariablesManager::instance->CurrentGrant()) grant->ApplyChange(100.0f);
}

// mainStory is not listed, as it is rebuilt from the assets on creation. The queue stores level
// and group numbers, not scenes, so regrouping or reordering the content changes what a saved
// entry plays.
void MainStoryManager::VisitFields(Engine::FieldVisitor& v) {
    SaveableSingleton<MainStoryManager>::VisitFields(v);
    v("storyToPlayNext", storyToPlayNext);
    v("storyCareerLevel", storyCareerLevel);
    v("careerStageProgress", careerStageProgress);
    v("nextExperinceLevelStoryPlayedAt", nextExperinceLevelStoryPlayedAt);
    v("hasBeenInitlized", hasBeenInitlized);
    v("storyQueue", storyQueue);
    v("timeToPlayNextStoryAt", timeToPlayNextStoryAt);
    v("lastStoryPlayedAt", lastStoryPlayedAt);
    v("isStoryQueued", isStoryQueued);
}

}  // namespace Vornel::Story
