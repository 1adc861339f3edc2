/*
 * Runs one story at a time and queues the rest. InitStory either queues a story or passes it to
 * PlayStoryNow, which works on a copy, fills in people and names, creates the view and the
 * portraits, and starts the builder. The end comes back through StoryNaturallyFinished, which
 * restores the screen, and StoryDestroyed, which runs the completion callback and looks at the
 * queue again. isStoryBeingPlayed covers the time from the start until just before that callback,
 * while builder refers to the view on screen.
 */
#include "progression/story/StoryManager.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/util/SceneBehaviourExtensions.h"
#include "lab/clock/DaySimulator.h"
#include "gameui/BGFadeMangager.h"
#include "progression/dilemmas/DilemmaManager.h"
#include "progression/story/BaseStoryController.h"
#include "progression/story/MainStoryManager.h"
#include "base/audio/LabMusic.h"
#include "base/camera/LabCamera.h"
#include "gameui/LabHud.h"
#include "staff/character/StaffDialogueRenderer.h"
#include "staff/roster/StaffManager.h"
#include "staff/roster/StaffMemberDataAsset.h"

namespace Vornel::Story {

namespace {

using Staff::StaffManager;
using Staff::StaffMemberDataAsset;
using UI::BGFadeMangager;

// Queued events of the main story and the dilemmas are kept this far, in days, from a story's start.
constexpr float kClearanceDays = 0.1f;

// Without a day simulator the time is 0, so stories queued with no delay still count as due.
float Now() { return DaySimulator::Exist() ? DaySimulator::instance->CurrentDayTime() : 0.0f; }

// The search resumes behind the inserted text, so a replacement that itself contains the
// placeholder cannot loop forever.
void ReplaceAll(std::string& line, const std::string& placeholder, const std::string& text) {
    for (std::size_t at = line.find(placeholder); at != std::string::npos; at = line.find(placeholder, at + text.size()))
        line.replace(at, placeholder.size(), text);
}

void FadeToClear() {
    if (BGFadeMangager::Exist()) BGFadeMangager::instance->FadeToClear();
}

}  // namespace

// Moves this node under the UI layer, because the story views are created as its children and so
// end up in that layer too. With an empty path the node stays where it is.
void StoryManager::OnCreated() {
    Singleton<StoryManager>::OnCreated();
    if (viewLayerPath.empty()) return;
    Engine::Node* layer = GetWorld().Find(viewLayerPath);
    if (layer == nullptr) {
        Qev::ConsoleLog::PrintError("No UI layer at " + viewLayerPath + " for the story views", this);
        return;
    }
    GetNode().SetParent(layer, false);
    Engine::RectTransform::Of(GetNode()).Stretch();
}

void StoryManager::OnStarted() {
    if (DaySimulator::Exist()) Keep(DaySimulator::instance->onUpdateTime.Add([this] { DayUpdate(); }));
}

// Stories still waiting in the queue do not count; only one being played or a running dilemma says
// no.
bool StoryManager::CanStartDialogue() const {
    if (isStoryBeingPlayed) return false;
    return !(Dilemmas::DilemmaManager::Exist() && Dilemmas::DilemmaManager::instance->IsCurrentlyPlayingDilemma());
}

// A story is queued when it has a delay or another is playing. Called at day time 3.5 with a delay
// of 0.25, it becomes due at 3.75; with no delay but another story playing, it is due at once and
// waits only for that one to end.
void StoryManager::InitStory(const StoryData& data, bool isDilemma, Callback methodToCallOnComplete, float delay) {
    if (delay > 0.0f || isStoryBeingPlayed) {
        queuedStories.push_back({data, isDilemma, std::move(methodToCallOnComplete), Now() + delay});
        // A story that waits lifts the grey; the one playing keeps its own.
        if (!isStoryBeingPlayed) FadeToClear();
        return;
    }
    PlayStoryNow(data, isDilemma, std::move(methodToCallOnComplete));
}

// Returns a reference, so the empty result is a static string that outlives the call. An empty
// name makes PlayStoryNow end the story at once.
const std::string& StoryManager::TemplateFor(StoryType type) const {
    static const std::string none;
    switch (type) {
        case StoryType::TwoStaff: return twoStaffStoryBuilder;
        case StoryType::Journal: return journalStoryBuilder;
        case StoryType::News: return newsStoryBuilder;
        case StoryType::OnScreenSolo: return onScreenSoloStoryBuilder;
        case StoryType::Solo:
        case StoryType::CollaborationOffer: return soloStoryBuilder;
        case StoryType::NOT_SET:
        default: return none;
    }
}

void StoryManager::PlayStoryNow(const StoryData& data, bool isDilemma, Callback methodToCallOnComplete) {
    // Set before the start event is raised, so a story that a listener requests from there is
    // queued instead of starting inside this one.
    isStoryBeingPlayed = true;
    StoryData story = data.Clone();
    if (OnStoryStart.HasListeners()) OnStoryStart.Raise();
    if (story.storyType != StoryType::OnScreenSolo && closeMenuAction) closeMenuAction->Invoke();
    ChooseTheSpeaker(story);
    ReplacePlaceholders(story);

    if (story.storyType == StoryType::NOT_SET) Qev::ConsoleLog::PrintError("Not story Type set");
    const std::string& templateName = TemplateFor(story.storyType);
    Engine::Node* view = templateName.empty() ? nullptr : GetWorld().Instantiate(templateName, &GetNode());
    builder = view != nullptr ? view->GetComponent<BaseStoryController>() : nullptr;
    if (!builder) {
        // A view without a story controller could never be finished, so it is removed again.
        if (view != nullptr) GetWorld().Destroy(view);
        // Nothing can show it: it is over at once, so whatever waits on its end goes on.
        FinishStep(std::move(methodToCallOnComplete));
        // Handed to Invoke rather than called directly, since CheckQueue may itself be what
        // started this story.
        Qev::SceneBehaviourExtensions::Invoke(this, [this] { CheckQueue(); }, 0.0f);
        return;
    }
    // Must come before BuildStory, which receives the renderer and reads its character and
    // texture.
    MakePortraits(story);
    isLastStoryControlledByDilemma = isDilemma;
    lastStoryType = story.storyType;
    lastStoryGreyed_ = false;
    // Set before BuildStory, because an on-screen story without lines calls FinishStory from
    // inside it.
    onFinishedAction = [this, done = std::move(methodToCallOnComplete)]() mutable { FinishStep(std::move(done)); };
    builder->BuildStory(story, staffDialogueRenderer);
    // Dilemma stories and on-screen boxes leave the overlay, the camera and the HUD as they are
    // here.
    if (!isDilemma && story.storyType != StoryType::OnScreenSolo) TakeTheScreen(story.backgroundType);
}

// lastStoryGreyed_ records that the overlay really was darkened; StoryNaturallyFinished reads it
// when it decides whether to clear.
void StoryManager::TakeTheScreen(BGType background) {
    if (BGFadeMangager::Exist()) {
        BGFadeMangager::instance->FadeToBlack();
        lastStoryGreyed_ = true;
    }
    GoToBG(background);
    if (Lab::LabHud* hud = Lab::LabHud::Live()) hud->MoveBorderUIOffScreen();
    if (LabMusic* music = LabMusic::Live()) music->FadeLowPassFilerIn();
}

// The principal investigator takes precedence over a staff member already named in the story.
// Otherwise a named member is kept, and a missing one is drawn from the lab, with the principal
// investigator standing in when the lab yields nobody.
void StoryManager::ChooseTheSpeaker(StoryData& story) {
    if (!StaffManager::Exist()) return;
    StaffManager& staff = *StaffManager::instance;
    // Decided before the names go in, so "<NAME>" reads the person who will be on screen.
    if (story.withPrincipalInvestigator) {
        story.requiredStaffMember = staff.originalPI;
    } else if (story.requiresStaffMember && !story.requiredStaffMember) {
        StaffMemberDataAsset* random = staff.GetRandomStaffMemberFromLab();
        story.requiredStaffMember = random != nullptr ? random : staff.originalPI.Get();
    }
}

// Without a required person "<NAME>" stays in the text, while "<NPC_NAME>" falls back to the
// principal investigator. The order of the replacements does not matter for these two:
// "<NPC_NAME>" does not contain "<NAME>" with its opening bracket.
void StoryManager::ReplacePlaceholders(StoryData& story) {
    const StaffMemberDataAsset* person = story.requiredStaffMember.Get();
    const StaffMemberDataAsset* pi = StaffManager::Exist() ? StaffManager::instance->originalPI.Get() : nullptr;
    const StaffMemberDataAsset* user = StaffManager::Exist() ? StaffManager::instance->userStaffCharacter.Get() : nullptr;
    const StaffMemberDataAsset* npc = person != nullptr ? person : pi;
    for (std::string& line : story.storyText) {
        if (person != nullptr) ReplaceAll(line, REPLACE_NAME, person->Forename());
        if (npc != nullptr) ReplaceAll(line, REPLACE_NPC_NAME, npc->Forename());
        if (user != nullptr) {
            ReplaceAll(line, REPLACE_USER_NAME, user->Forename());
            ReplaceAll(line, REPLACE_USER_LAST_NAME, user->Surname());
        }
    }
}

// Side A starts as the player's character and side B as empty. The principal investigator takes A
// in Solo and OnScreenSolo stories and B in others. A required staff member takes B, and also A
// where a single portrait speaks for them: a TwoStaff story shows player and colleague, an
// OnScreenSolo one has the colleague on A, the side its builder reads.
void StoryManager::MakePortraits(StoryData& story) {
    if (!StaffManager::Exist()) return;
    StaffManager& staff = *StaffManager::instance;
    StaffMemberDataAsset* a = staff.userStaffCharacter.Get();
    StaffMemberDataAsset* b = nullptr;
    const StoryType type = story.storyType;
    if (story.withPrincipalInvestigator) {
        story.requiredStaffMember = staff.originalPI;
        if (type == StoryType::Solo || type == StoryType::OnScreenSolo)
            a = staff.originalPI.Get();
        else
            b = staff.originalPI.Get();
    } else if (story.requiresStaffMember) {
        if (!story.requiredStaffMember) story.requiredStaffMember = staff.GetRandomStaffMemberFromLab();
        b = story.requiredStaffMember.Get();
        if (type == StoryType::OnScreenSolo || type == StoryType::CollaborationOffer) a = b;
    }
    if (staffDialogueRendererTemplate.empty()) {
        Qev::ConsoleLog::PrintError("Staff renderer template has not been set");
        return;
    }
    Engine::Node* node = GetWorld().Instantiate(staffDialogueRendererTemplate);
    staffDialogueRenderer = node != nullptr ? node->GetComponent<Staff::StaffDialogueRenderer>() : nullptr;
    if (!staffDialogueRenderer) return;
    if (a != nullptr)
        staffDialogueRenderer->SetCharacterA(a);
    else
        staffDialogueRenderer->ClearCharacterA();
    if (b != nullptr)
        staffDialogueRenderer->SetCharacterB(b);
    else
        staffDialogueRenderer->ClearCharacterB();
}

// The flag drops before the callback runs, so a story started from the callback plays immediately
// instead of being queued.
void StoryManager::FinishStep(Callback methodToCallOnComplete) {
    if (LabMusic* music = LabMusic::Live()) music->FadeLowPassFilerOut();
    isStoryBeingPlayed = false;
    if (methodToCallOnComplete) methodToCallOnComplete();
}

// Does nothing without a view. The day is unpaused for every story, but overlay, camera and HUD
// are restored only when no dilemma controls the story.
void StoryManager::StoryNaturallyFinished(bool forceDestroy) {
    (void)forceDestroy;
    if (!builder) return;
    if (DaySimulator::Exist()) DaySimulator::instance->UnPause();
    if (!isLastStoryControlledByDilemma) {
        // An on-screen story does not darken the screen itself, yet CheckQueue does so before
        // starting a queued one; the flag makes sure that overlay is lifted as well.
        if (lastStoryType != StoryType::OnScreenSolo || lastStoryGreyed_) FadeToClear();
        if (LabCamera* camera = LabCamera::Live()) camera->GoToOverview(false);
        if (Lab::LabHud* hud = Lab::LabHud::Live()) hud->MoveBorderUIOnScreen();
    }
    Engine::Node* renderer = staffDialogueRenderer ? &staffDialogueRenderer->GetNode() : nullptr;
    // The completion callback and the next queued story wait until the builder reports back
    // through StoryDestroyed.
    builder->DestroyStory(renderer, [this] { StoryDestroyed(); });
}

// The action is moved out and cleared before it runs, because it may start a new story that stores
// its own action; clearing afterwards would wipe that one. If it did start one, CheckQueue returns
// without doing anything.
void StoryManager::StoryDestroyed() {
    Callback finish = std::move(onFinishedAction);
    onFinishedAction = nullptr;
    if (finish) finish();
    CheckQueue();
}

// Adds onComplete behind the action already stored, so it runs after FinishStep has lowered the
// flag and called the story's own callback. With no story on screen it runs right away.
void StoryManager::CallTheFinishOnCurrentStory(Callback onComplete) {
    if (!builder) {
        if (onComplete) onComplete();
        return;
    }
    onFinishedAction = [previous = std::move(onFinishedAction), onComplete = std::move(onComplete)]() mutable {
        if (previous) previous();
        if (onComplete) onComplete();
    };
    builder->FinishStory();
}

void StoryManager::CheckQueue() {
    if (isStoryBeingPlayed) return;
    const float now = Now();
    for (std::size_t i = queuedStories.size(); i-- > 0;) {
        if (queuedStories[i].playAfter > now) continue;
        QueuedStory next = std::move(queuedStories[i]);
        // Removed before InitStory, which can run callbacks that change the queue and would make
        // the index stale.
        queuedStories.erase(queuedStories.begin() + static_cast<std::ptrdiff_t>(i));
        const bool overlay = BGFadeMangager::Exist();
        if (overlay) BGFadeMangager::instance->FadeToBlack();
        InitStory(next.storyData, next.isDilemmaStory, std::move(next.onCompelete), 0.0f);
        if (!isStoryBeingPlayed) {
            // It could not be shown and is over already.
            FadeToClear();
            return;
        }
        // Has to follow InitStory, since PlayStoryNow resets the flag to false.
        lastStoryGreyed_ = overlay;
        GoToBG(next.storyData.backgroundType);
        if (Lab::LabHud* hud = Lab::LabHud::Live()) hud->MoveBorderUIOffScreen();
        return;
    }
}

// Night holds back only this timed check; the end of a story looks at the queue at any hour.
void StoryManager::DayUpdate() {
    if (queuedStories.empty() || !DaySimulator::Exist() || DaySimulator::instance->IsNightTime()) return;
    CheckQueue();
}

// Pushes back the events that could crowd a story. With the main story's rule, at day time 4.0 a
// group due at 4.05 moves to 4.1, and one due at 4.3 stays.
void StoryManager::AddTimeToQueuedEvents() {
    if (MainStoryManager::Exist()) MainStoryManager::instance->AddTimeToQueuedEvent(kClearanceDays);
    if (Dilemmas::DilemmaManager::Exist()) Dilemmas::DilemmaManager::instance->AddTimeToQueuedEvent(kClearanceDays);
    if (delayUserPrompts != nullptr) delayUserPrompts();
}

// Several backgrounds share a camera position: CultureDish uses the lab's, StudyDesk the office's,
// and an unset background the overview. Without a camera the view stays as it is.
void StoryManager::GoToBG(BGType bgType) {
    LabCamera* live = LabCamera::Live();
    if (live == nullptr) {
        Qev::ConsoleLog::Print("No Camera manager found");
        return;
    }
    LabCamera& camera = *live;
    switch (bgType) {
        case BGType::Lab:
        case BGType::CultureDish: camera.GoToLab(false); break;
        case BGType::Office:
        case BGType::StudyDesk: camera.GoToOffice(false); break;
        case BGType::StaffRoom: camera.GoToStaffRoom(false); break;
        case BGType::Overview:
        case BGType::NOT_SET: camera.GoToOverview(false); break;
        default: break;
    }
}

// Takes the story by value, because the routine outlives the call while it waits and a reference
// could dangle.
Engine::Routine StoryManager::QueueNextStory(StoryData story, bool isDilemma, Callback methodToCallOnComplete) {
    storyQueueIsActive = true;
    // Measured in real time, so the limit also runs out while the day is paused.
    const double until = Engine::Time::RealTimeSinceStartup() + QUEUE_WAIT_LIMIT;
    while (builder && Engine::Time::RealTimeSinceStartup() < until) co_await Engine::NextFrame();
    storyQueueIsActive = false;
    if (builder) {
        Qev::ConsoleLog::PrintError("Previous Story taking too long to go away! Has the init function been called too early?",
                                    this);
        // Not dropped: it waits its turn behind the story still on screen.
        queuedStories.push_back({std::move(story), isDilemma, std::move(methodToCallOnComplete), Now()});
        co_return;
    }
    InitStory(story, isDilemma, std::move(methodToCallOnComplete), 0.0f);
}

}  // namespace Vornel::Story
