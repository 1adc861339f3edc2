/*
 * Carries a dilemma from its pre-story to its completion through a chain of story callbacks and
 * timed calls, each holding a shared handle to the same Run. The path is
 * InitAndShowPreDilemmaStory, StartPreStory, PreStoryEnd, ShowQuestion, OnDilemmaSelected,
 * AfterAnswer, EndDilemma, with steps left out when the asset has no story or question.
 * questionUp_ guards the single panel: ShowQuestion sets it, OnDilemmaSelected clears it, and runs
 * that arrive in between go to waitingQuestions_. ApplyOutcomes calls the caller's completion,
 * which may start the next dilemma before EndDilemma has returned, so the order of the steps in
 * both matters.
 */
#include "progression/dilemmas/DilemmaUIController.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/core/UnattendedRun.h"
#include "engine/core/World.h"
#include "foundation/analytics/AnalyticsWrapper.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/util/SceneBehaviourExtensions.h"
#include "lab/clock/DaySimulator.h"
#include "presentation/audio/QevAudioManager.h"
#include "gameui/BGFadeMangager.h"
#include "progression/achievements/AchivementManager.h"
#include "progression/dilemmas/DilemmaDataAssetBase.h"
#include "progression/dilemmas/DilemmaManager.h"
#include "progression/dilemmas/DilemmaSelectionObject.h"
#include "progression/story/StoryManager.h"
#include "base/camera/LabCamera.h"
#include "base/tutorial/MainTutorial.h"
#include "base/debug/DebugTools.h"
#include "gameui/LabHud.h"
#include "staff/roster/StaffManager.h"
#include "staff/roster/StaffMemberDataAsset.h"
#include "staff/roster/StaffMember.h"

namespace Vornel::Dilemmas {

namespace {

using Story::StoryManager;
using UI::BGFadeMangager;

// The waits after an answer add up: the panel gets its MoveOut trigger 0.75 after the pick and the
// answers are reset 0.5 later, so a queued question normally follows 1.25 after the previous
// answer.
constexpr float kPreStoryWait = 0.6f;
constexpr float kAfterAnswerWait = 0.75f;
constexpr float kResetWait = 0.5f;
constexpr float kUnattendedAnswerWait = 1.5f;

void Pause() {
    if (DaySimulator::Exist()) DaySimulator::instance->Pause();
}
void UnPause() {
    if (DaySimulator::Exist()) DaySimulator::instance->UnPause();
}
void BorderOff() {
    if (Lab::LabHud* hud = Lab::LabHud::Live()) hud->MoveBorderUIOffScreen();
}

// Choices count from 1. Any other number, including the -1 of a run without an answer, gives null,
// which AfterAnswer treats as no follow-up.
Story::StoryDataDataAsset* FollowUp(const DilemmaDataAssetBase& dilemma, int choice) {
    switch (choice) {
        case 1: return dilemma.postDilemma_Option1_StorySO.Get();
        case 2: return dilemma.postDilemma_Option2_StorySO.Get();
        case 3: return dilemma.postDilemma_Option3_StorySO.Get();
        default: return nullptr;
    }
}

// Points into the asset itself, so collecting or reading the outcome works on the asset's own
// data. Numbers outside 1 to 3 give null.
Quests::QuestRewardData* Outcome(DilemmaDataAssetBase& dilemma, int choice) {
    switch (choice) {
        case 1: return &dilemma.outcome_1;
        case 2: return &dilemma.outcome_2;
        case 3: return &dilemma.outcome_3;
        default: return nullptr;
    }
}

}  // namespace

std::string DilemmaUIController::WithLineBreaks(std::string text) {
    // The search resumes just past the inserted break. In "a\nb" written with four characters the
    // pair is found at 1, the text shrinks to three characters and the search goes on at 2.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
    return text;
}

void DilemmaUIController::OnStarted() {
    // The answers are gathered once here. Later loops pick out the ones in use by whether their
    // node is active, since ShowQuestion switches the groups for each question.
    selectionObjects.clear();
    for (DilemmaSelectionObject* answer : GetNode().GetComponentsInChildren<DilemmaSelectionObject>(true))
        selectionObjects.emplace_back(answer);
    if (ACTION_SendDilemmaStaffMemberHome)
        ACTION_SendDilemmaStaffMemberHome->Add(
            GeneratedAction::PlainListener(this, "SendDilemmaStaffMemberHome", [this] { SendDilemmaStaffMemberHome(); }));
}

int DilemmaUIController::LastChoice() const { return completing_.empty() ? lastChoice : completing_.back()->choice; }

// ---------------------------------------------------------------- one dilemma

void DilemmaUIController::InitAndShowPreDilemmaStory(DilemmaDataAssetBase* newDilemma, Callback onDilemmaComplete) {
    // A null dilemma still reports completion, so a caller that chains its next step on the
    // callback is not left waiting.
    if (newDilemma == nullptr) {
        Qev::ConsoleLog::PrintError("a null dilemma was given to init", this);
        if (onDilemmaComplete) onDilemmaComplete();
        return;
    }
    // The callbacks and timed calls capture this handle, which keeps the run alive between steps
    // even after another dilemma has replaced currentDilemmaData.
    auto run = std::make_shared<Run>();
    run->dilemma = newDilemma;
    run->onComplete = std::move(onDilemmaComplete);
    currentDilemmaData = newDilemma;
    if (BGFadeMangager::Exist()) BGFadeMangager::instance->DisableTapSense();
    // A pre-story named without a story to tell is played as none: the dilemma goes on to its question.
    if (!newDilemma->hasPreDilemmaStory || !newDilemma->preDilemmaStorySO) {
        // This path has no wait: PreStoryEnd runs within this call, so the question may be up, or
        // the completion already called, before the function returns.
        BorderOff();
        PreStoryEnd(std::move(run));
        return;
    }
    if (!StoryManager::Exist()) {
        Qev::ConsoleLog::PrintWarning("No StoryManager found");
    } else {
        Story::StoryData& story = newDilemma->preDilemmaStorySO->storyData;
        // A person is drawn only when the story names none. The pick is written into the story
        // asset, so a later play finds it there and draws nobody new unless it has been cleared.
        // It has to happen before StartPreStory, which copies the name into the run.
        if ((story.requiresStaffMember || story.requiresRandomStaffMember) && Staff::StaffManager::Exist() &&
            !story.requiredStaffMember) {
            lastStaffMember = Staff::StaffManager::instance->GetRandomStaffMemberFromLab();
            if (lastStaffMember)
                story.requiredStaffMember = lastStaffMember;
            else
                Qev::ConsoleLog::PrintWarning("No Valid lab members");
        }
        StoryManager::GoToBG(story.backgroundType);
        BorderOff();
    }
    Qev::SceneBehaviourExtensions::Invoke(this, [this, run] { StartPreStory(run); }, kPreStoryWait);
}

void DilemmaUIController::StartPreStory(RunHandle run) {
    if (!StoryManager::Exist()) {
        Qev::ConsoleLog::PrintWarning("No StoryManager found");
        return;
    }
    DilemmaDataAssetBase* dilemma = run->dilemma.Get();
    if (dilemma == nullptr || !dilemma->preDilemmaStorySO) return;
    const Story::StoryData& story = dilemma->preDilemmaStorySO->storyData;
    // The person this run's pre-story names is the one its follow-up shows.
    run->member = story.requiredStaffMember;
    if (BGFadeMangager::Exist()) BGFadeMangager::instance->FadeToBlack();
    StoryManager::instance->InitStory(story, true, [this, run] { PreStoryEnd(run); }, 0.0f);
}

void DilemmaUIController::PreStoryEnd(RunHandle run) {
    // The clock is paused with or without a question, and ApplyOutcomes and EndDilemma let it go
    // again. A run without a question goes straight to its end with choice still at -1.
    Pause();
    const DilemmaDataAssetBase* dilemma = run->dilemma.Get();
    if (dilemma != nullptr && dilemma->hasDilemmaAttached)
        ShowQuestion(std::move(run));
    else
        EndDilemma(std::move(run));
}

void DilemmaUIController::ShowQuestion(RunHandle run) {
    // The panel and questionRun_ hold one run only, so a second question is parked and shown later
    // in order of arrival.
    if (questionUp_) {
        waitingQuestions_.push_back(std::move(run));
        return;
    }
    DilemmaDataAssetBase* dilemma = run->dilemma.Get();
    // Checked before questionUp_ is set, because a raised flag with no question behind it would
    // hold back the questions that follow.
    if (dilemma == nullptr) {
        Qev::ConsoleLog::PrintError("a null dilemma was given to init", this);
        return;
    }
    questionRun_ = std::move(run);
    questionUp_ = true;
    const DilemmaChoiceData& choice = dilemma->dilemmaChoiceData;
    if (debug_IDText)
        debug_IDText->text =
            DebugTools::IsDebugMode() ? "DEBUG_ID= " + std::to_string(dilemma->ID) + " : (" + dilemma->GetName() + ")" : "";
    const int n = choice.howManyChoices;
    // The groups must be switched before the texts are set, as the loop below looks only at active
    // answers. A count outside 1 to 3 leaves the groups as they were.
    if (n >= 1 && n <= 3) {
        if (oneChoiceGroup) oneChoiceGroup->SetActive(n == 1);
        if (twoChoiceGroup) twoChoiceGroup->SetActive(n == 2);
        if (threeChoiceGroup) threeChoiceGroup->SetActive(n == 3);
    } else {
        Qev::ConsoleLog::PrintError(std::to_string(n) + " choices werer set as  dilemma choices. Please correct", this);
    }
    if (choice.dilemmaType) {
        if (titleText) titleText->text = choice.dilemmaType->headerText;
        if (dilemmaImage) dilemmaImage->sprite = choice.dilemmaType->sprite;
    }
    if (dilemmaChoiceText) dilemmaChoiceText->text = WithLineBreaks(choice.choiceDescription);
    // Four slots let the choice number index directly; slot 0 stays unused.
    bool set[4] = {false, false, false, false};
    int count = 0;
    for (const auto& answer : selectionObjects) {
        if (!answer || !answer->GetNode().IsActiveInHierarchy()) continue;
        const int number = answer->choiceNumber;
        if (number < 1 || number > 3) continue;
        // The first active answer with a given number gets the text, and a second one is neither
        // set nor counted. With two choices and both answers numbered 1, count ends at 1 and the
        // mismatch is logged below, though the question is still shown.
        if (set[number]) {
            Qev::ConsoleLog::Print("Tyring to set two choices on the one object : 1", Qev::VerboseLevel::DEBUG);
            continue;
        }
        set[number] = true;
        answer->SetText(WithLineBreaks(number == 1 ? choice.option_1 : number == 2 ? choice.option_2 : choice.option_3));
        ++count;
    }
    if (count != n)
        Qev::ConsoleLog::PrintError("Not all choices have been set properly! Check their choice number in Hierarchy!", this);
    if (onShowDilemmaChoiceSFX && Qev::QevAudioManager::Exist()) Qev::QevAudioManager::instance->PlaySFX(*onShowDilemmaChoiceSFX);
    if (dilemmaDisplayAnimator) dilemmaDisplayAnimator->SetTrigger("MoveIn");
    if (Engine::UnattendedRun::IsMarked(GetWorld()))
        Qev::SceneBehaviourExtensions::Invoke(this, [this] { AnswerByItself(); }, kUnattendedAnswerWait);
}

void DilemmaUIController::AnswerByItself() {
    // The question may have been answered during the wait.
    if (!questionUp_) return;
    std::vector<DilemmaSelectionObject*> open;
    for (const auto& answer : selectionObjects)
        if (answer && answer->GetNode().IsActiveInHierarchy() && !answer->hasBeenSelected && answer->choiceNumber >= 1 &&
            answer->choiceNumber <= 3)
            open.push_back(answer.Get());
    // With no answer left to pick, choice 1 is reported directly so that the run can go on.
    if (open.empty()) {
        OnDilemmaSelected(1);
        return;
    }
    // The upper bound has to be exclusive: with three open answers the index must lie in 0 to 2.
    open[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(open.size())))]->SelectThisChoice();
}

void DilemmaUIController::OnDilemmaSelected(int choiceNumber) {
    // questionUp_ drops on the first pick, so a second tap during the wait before AfterAnswer is
    // ignored.
    if (!questionUp_ || !questionRun_) return;
    // The picked answer is recognised by hasBeenSelected alone. An answer must set that flag
    // before reporting its choice, or it is told here that it was not selected.
    for (const auto& answer : selectionObjects)
        if (answer && answer->GetNode().IsActiveInHierarchy() && !answer->hasBeenSelected) answer->OnNotSelected();
    lastChoice = choiceNumber;
    // The delayed step gets its own handle, since questionRun_ may belong to another run by the
    // time it fires.
    RunHandle run = questionRun_;
    run->choice = choiceNumber;
    questionUp_ = false;
    Qev::SceneBehaviourExtensions::Invoke(this, [this, run] { AfterAnswer(run); }, kAfterAnswerWait);
}

void DilemmaUIController::AfterAnswer(RunHandle run) {
    if (dilemmaDisplayAnimator) dilemmaDisplayAnimator->SetTrigger("MoveOut");
    if (!StoryManager::Exist()) {
        Qev::ConsoleLog::PrintError("Story Manager not found in game");
        return;
    }
    DilemmaDataAssetBase* dilemma = run->dilemma.Get();
    Story::StoryDataDataAsset* followUp =
        dilemma != nullptr && dilemma->hasPostDilemmaStory ? FollowUp(*dilemma, run->choice) : nullptr;
    float delay = 0.0f;
    if (followUp != nullptr) {
        Story::StoryData& story = followUp->storyData;
        // A follow-up that wants a random person gets the one recorded from this run's pre-story,
        // so both stories show the same member.
        if (story.requiresRandomStaffMember && run->member) story.requiredStaffMember = run->member;
        // Outcome cannot be null here: a follow-up was found, so the choice is 1, 2 or 3.
        delay = Outcome(*dilemma, run->choice)->delayStoryBy;
        StoryManager::instance->InitStory(story, true, [this, run] { EndDilemma(run); }, delay);
    } else {
        EndDilemma(run);
    }
    // The reset waits until after the MoveOut trigger, so the answers keep their picked look for
    // that time. It comes before the next waiting question, which then starts with fresh answers.
    Qev::SceneBehaviourExtensions::Invoke(
        this,
        [this] {
            ResetAnswers();
            ShowNextWaitingQuestion();
        },
        kResetWait);
    // A follow-up with delay 0 takes the screen now, so the lab view stays away until EndDilemma.
    // With a delay of, say, 5 the player gets the lab back in the meantime. The delay is also 0
    // when there is no follow-up, hence the second test.
    if (delay != 0.0f || followUp == nullptr) ResetOutsideUI();
}

void DilemmaUIController::ShowNextWaitingQuestion() {
    // Tested before popping, because ShowQuestion would put the run at the back of the queue and
    // cost it its place.
    if (questionUp_ || waitingQuestions_.empty()) return;
    RunHandle next = std::move(waitingQuestions_.front());
    waitingQuestions_.pop_front();
    ShowQuestion(std::move(next));
}

void DilemmaUIController::EndDilemma(RunHandle run) {
    // The outcomes come first because their completion may be PlayList, which sets isInAutoStory
    // again. In a list of two scenes, the end of the first starts the second and leaves the flag
    // true, so the screen is not restored between them; clearing it afterwards readies it for the
    // next end.
    ApplyOutcomes(*run);
    if (!isInAutoStory) ResetOutsideUI();
    isInAutoStory = false;
    ResetAnswers();
    UnPause();
}

void DilemmaUIController::ApplyOutcomes(Run& run) {
    DilemmaDataAssetBase* dilemma = run.dilemma.Get();
    // While the run is on this stack, LastChoice and GetDilemmaStaffMember answer for it. A
    // completion may start and finish another dilemma inside this call, so runs nest. The raw
    // pointer holds because EndDilemma keeps the handle until this returns.
    completing_.push_back(&run);
    if (dilemma != nullptr) {
        if (dilemma->hasDilemmaAttached) {
            const DilemmaType* type = dilemma->dilemmaChoiceData.dilemmaType.Get();
            Qev::Analytics::AnalyticsWrapper::SendDesignEventUpdate("Dilemma", type != nullptr ? type->GetName() : std::string(),
                                                                    dilemma->GetName(), static_cast<float>(run.choice));
            if (Quests::QuestRewardData* outcome = Outcome(*dilemma, run.choice))
                outcome->CollectReward();
            else
                Qev::ConsoleLog::PrintError("Last Choice not set properly in Dilemma Manager! Choice Value:" + std::to_string(run.choice));
            const bool tutorial = MainTutorial::IsRunning();
            if (!tutorial && Achivements::AchivementManager::Exist())
                Achivements::AchivementManager::instance->UnlockAchivement(Achivements::AchivementDataAssetEnum::A__1_CHOICEANDCONSEQUENCE);
        }
        // The shared outcome applies with or without a question, and after the answer's own. The
        // event comes last so that listeners find both already collected.
        dilemma->sharedOutcome.CollectReward();
        onOutcomeApplied.Raise(*dilemma, dilemma->hasDilemmaAttached ? run.choice : -1);
    }
    // The callback is taken out and cleared before it is called, so this run cannot complete
    // twice.
    Callback done = std::move(run.onComplete);
    run.onComplete = nullptr;
    if (done) done();
    completing_.pop_back();
    UnPause();
}

void DilemmaUIController::ResetAnswers() {
    // The next run's question may be up already; its answers stay as they are.
    if (questionUp_) return;
    for (const auto& answer : selectionObjects)
        if (answer && answer->GetNode().IsActiveInHierarchy()) answer->ResetButton();
}

void DilemmaUIController::ResetOutsideUI() {
    // Undoes the fade of StartPreStory and the border move of BorderOff. It keeps no state, and
    // one run may call it twice, from EndDilemma and again from AfterAnswer.
    if (BGFadeMangager::Exist()) BGFadeMangager::instance->FadeToClear();
    if (Lab::LabHud* hud = Lab::LabHud::Live()) hud->MoveBorderUIOnScreen();
    if (LabCamera* camera = LabCamera::Live()) camera->GoToOverview(false);
}

// ---------------------------------------------------------------- a list of scenes

void DilemmaUIController::InitAndShowPreDilemmaStory(std::vector<Engine::Ref<DilemmaDataAssetBase>> newDilemma,
                                                     Callback onDilemmaComplete) {
    PlayList(std::move(newDilemma), std::move(onDilemmaComplete));
}

void DilemmaUIController::PlayList(std::vector<Engine::Ref<DilemmaDataAssetBase>> list, Callback onComplete) {
    // Set on each step, the final empty one included, so EndDilemma leaves the screen to this
    // method, which restores it when the list runs out.
    isInAutoStory = true;
    std::erase_if(list, [](const Engine::Ref<DilemmaDataAssetBase>& d) { return !d; });
    if (list.empty()) {
        ResetOutsideUI();
        if (onComplete) onComplete();
        return;
    }
    DilemmaDataAssetBase* first = list.front().Get();
    list.erase(list.begin());
    // The rest of the list travels inside the completion. For A, null, B the null is dropped, A
    // plays with B as the rest, B plays with nothing left, and the last call reports onComplete.
    // Moving out of the captures means the completion can serve only once.
    InitAndShowPreDilemmaStory(first, [this, rest = std::move(list), done = std::move(onComplete)]() mutable {
        PlayList(std::move(rest), std::move(done));
    });
}

// ---------------------------------------------------------------- the dilemma's person

Staff::StaffMember* DilemmaUIController::GetDilemmaStaffMember() {
    const Run* run = completing_.empty() ? nullptr : completing_.back();
    const DilemmaDataAssetBase* dilemma = run != nullptr ? run->dilemma.Get() : currentDilemmaData.Get();
    const Staff::StaffMemberDataAsset* member = run != nullptr ? run->member.Get() : nullptr;
    // The run's recorded person goes first, because the asset may have been given another one
    // since. The asset's name is used when the run recorded nobody or no run is completing.
    if (member == nullptr && dilemma != nullptr && dilemma->preDilemmaStorySO)
        member = dilemma->preDilemmaStorySO->storyData.requiredStaffMember.Get();
    if (Staff::StaffManager::Exist() && dilemma != nullptr) {
        if (Staff::StaffMember* found = Staff::StaffManager::GetStaffMemberFromSettings(member)) return found;
    }
    Qev::ConsoleLog::Print("Could not find require staff attached staff memember", this);
    return nullptr;
}

void DilemmaUIController::SendDilemmaStaffMemberHome() {
    if (Staff::StaffMember* member = GetDilemmaStaffMember())
        if (Staff::StaffManager::Exist()) Staff::StaffManager::instance->SendStaffMemberHome(member);
}

void DilemmaUIController::TestDilemma() {
    if (DilemmaManager::Exist()) DilemmaManager::instance->TriggerdDilemma(dilemmaTestObject.Get(), {}, true);
}

}  // namespace Vornel::Dilemmas
