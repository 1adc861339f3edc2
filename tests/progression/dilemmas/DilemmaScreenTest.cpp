// The dilemma screen in the lab scene as the game builds it: a dilemma's run from its pre-story
// through the question and the follow-up to its outcome, runs that overlap, and a picture of the
// question over the lab (under dilemma-pictures/ beside the test program, or VORNEL_PICTURE_DIR).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/render/RenderSystem.h"
#include "foundation/util/ListExtension.h"
#include "lab/clock/DaySimulator.h"
#include "lab/variables/SharedVariablesManager.h"
#include "gameui/BGFadeMangager.h"
#include "progression/achievements/AchivementManager.h"
#include "progression/dilemmas/DilemmaDataAssetBase.h"
#include "progression/dilemmas/DilemmaManager.h"
#include "progression/dilemmas/DilemmaSelectionObject.h"
#include "progression/dilemmas/DilemmaUIController.h"
#include "progression/story/StoryManager.h"
#include "progression/story/TwoStaffStoryBuilder.h"
#include "shell/scenes/SceneNames.h"
#include "staff/hiring/StaffCollaborationManager.h"
#include "staff/roster/StaffManager.h"
#include "staff/roster/StaffMember.h"
#include "staff/roster/StaffMemberDataAsset.h"
#include "support/ConsoleCapture.h"
#include "support/LabOpening.h"
#include "support/Pictures.h"
#include "support/TestWorld.h"
#include "tutorial/TutorialManager.h"

namespace {

using Vornel::Dilemmas::DilemmaDataAssetBase;
using Vornel::Dilemmas::DilemmaManager;
using Vornel::Dilemmas::DilemmaSelectionObject;
using Vornel::Dilemmas::DilemmaUIController;
using Vornel::Story::StoryManager;

// Opens the seeded lab and takes the manager, screen, story manager, clock and grant from the
// lab's own singletons. Tests then walk a dilemma by hand: step time until a story is up, finish
// it, answer the question, finish the follow-up. The grant shows which outcomes were paid.
class DilemmaScreen : public ::testing::Test {
protected:
    void SetUp() override { Start(false); }

    // The assertions and the skip leave only this function. That suffices while SetUp does nothing
    // after calling it, since the test body is not run after a fatal failure or a skip in SetUp.
    void Start(bool pictures) {
        // The same offers and rolls every run.
        const Testing::LabOpened opened = Testing::OpenTheSeededLab(tw, 5, pictures);
        if (opened == Testing::LabOpened::NoRenderer) GTEST_SKIP() << "no software renderer";
        ASSERT_EQ(opened, Testing::LabOpened::Yes);
        ASSERT_TRUE(DilemmaManager::Exist());
        dilemmas = DilemmaManager::instance.Get();
        screen = dilemmas->DilemmaParameters()->dilemmaController.Get();
        ASSERT_NE(screen, nullptr);
        stories = StoryManager::instance.Get();
        clock = Vornel::DaySimulator::instance.Get();
        grant = Vornel::SharedVariablesManager::instance->CurrentGrant();
        // The base for every grant sum below. Answer 2 followed by the shared outcome gives 500 +
        // 20 + 1 = 521.
        grant->Value(500.0f);
    }

    // The speaker is either the principal investigator or a staff member, never both: staff
    // switches one flag off and the other on. Put the line to be recognised last, since StoryLine
    // reads that one.
    static Vornel::Story::StoryDataDataAsset* Story(const std::string& name, std::vector<std::string> lines, bool staff = false) {
        auto* asset = Engine::Assets::Create<Vornel::Story::StoryDataDataAsset>(name);
        asset->storyData.storyType = Vornel::Story::StoryType::TwoStaff;
        asset->storyData.backgroundType = Vornel::Story::BGType::Lab;
        asset->storyData.withPrincipalInvestigator = !staff;
        asset->storyData.requiresStaffMember = staff;
        asset->storyData.storyText = std::move(lines);
        return asset;
    }
    // A dilemma of n answers; answer i pays 10 x i grant, the shared outcome 1.
    DilemmaDataAssetBase* Make(const std::string& name, int answers, float delay = 0.0f) {
        auto* d = Engine::Assets::Create<DilemmaDataAssetBase>(name);
        // The ID comes from the length of the name: D_Random gets 9008 and D_Other 9007. Names of
        // equal length share an ID, so use different lengths where a test depends on telling IDs
        // apart.
        d->ID = 9000 + static_cast<int>(name.size());
        d->preDilemmaStorySO = Story("SO_" + name + "_Pre", {"", "Something happened."});
        d->dilemmaChoiceData.howManyChoices = answers;
        d->dilemmaChoiceData.choiceDescription = "What now?";
        // These arrays let the loop reach the separately named fields by index. They hold three
        // entries, so answers must be from 0 to 3; with 0 only the pre-story and the shared
        // outcome are filled in.
        std::string* options[3] = {&d->dilemmaChoiceData.option_1, &d->dilemmaChoiceData.option_2, &d->dilemmaChoiceData.option_3};
        Engine::Ref<Vornel::Story::StoryDataDataAsset>* followUps[3] = {
            &d->postDilemma_Option1_StorySO, &d->postDilemma_Option2_StorySO, &d->postDilemma_Option3_StorySO};
        Vornel::Quests::QuestRewardData* outcomes[3] = {&d->outcome_1, &d->outcome_2, &d->outcome_3};
        for (int i = 0; i < answers; ++i) {
            *options[i] = "Answer " + std::to_string(i + 1);
            *followUps[i] = Story("SO_" + name + "_" + std::to_string(i + 1), {"", "Follow-up " + std::to_string(i + 1)});
            outcomes[i]->grant = 10 * (i + 1);
            // The delay is part of the answer's outcome, not of the follow-up story, and is
            // counted in days of the lab clock.
            outcomes[i]->delayStoryBy = delay;
        }
        // A single unit, so the last digit of the grant tells how many shared outcomes have been
        // paid.
        d->sharedOutcome.grant = 1;
        return d;
    }
    // A matching number is not enough: the object must also be active in the hierarchy, which
    // leaves out answers in a group that is switched off. Gives null when no such answer is on
    // screen.
    DilemmaSelectionObject* AnswerShown(int number) {
        for (const auto& answer : screen->selectionObjects)
            if (answer && answer->GetNode().IsActiveInHierarchy() && answer->choiceNumber == number) return answer.Get();
        return nullptr;
    }
    // The story on screen has had its lines: it is closed and gone a second later.
    void FinishStory() {
        // A failed assertion leaves only this helper, and the test carries on with its next line.
        ASSERT_TRUE(stories->IsStoryBeingPlayed());
        stories->CallTheFinishOnCurrentStory({});
        tw.StepSeconds(1.2);
    }
    // The last line of the dialogue on screen.
    std::string StoryLine() const {
        // A missing builder, or one of another story type, gives null here and so an empty string.
        // The comparison in the test then fails with a readable message instead of a crash.
        const auto* view = dynamic_cast<const Vornel::Story::TwoStaffStoryBuilder*>(stories->builder.Get());
        if (view == nullptr || view->loadedData.storyText.empty()) return {};
        return view->loadedData.storyText.back();
    }
    // Any alpha above zero counts, so a fade still under way is grey too. Tests therefore step
    // time before they expect the lab back.
    bool Grey() const { return Vornel::UI::BGFadeMangager::instance->backgroundImage->color.a > 0.0f; }
    void Answer(int number) {
        DilemmaSelectionObject* answer = AnswerShown(number);
        ASSERT_NE(answer, nullptr) << number;
        answer->SelectThisChoice();
    }
    // Sets the clock and raises one update at that time, without playing through the time between.
    void TickAt(float now) {
        clock->daysPassed = static_cast<int>(now);
        clock->currentTime = now - static_cast<float>(clock->daysPassed);
        clock->onUpdateTime.Raise();
    }

    // The world is destroyed before the console capture. The raw pointers below belong to the lab
    // and are not freed here.
    Testing::ConsoleCapture console{};
    Testing::TestWorld tw{};
    DilemmaManager* dilemmas = nullptr;
    DilemmaUIController* screen = nullptr;
    StoryManager* stories = nullptr;
    Vornel::DaySimulator* clock = nullptr;
    Qev::Variables::FloatVariable* grant = nullptr;
};

TEST_F(DilemmaScreen, ADilemmaRunsThroughItsStoriesToTheOutcomeOfTheAnswerTaken) {
    DilemmaDataAssetBase* d = Make("D_Two", 2);
    // The doubled backslash puts a backslash and an n into the text, as two characters. The screen
    // is expected to turn them into a real line break.
    d->dilemmaChoiceData.choiceDescription = "First line\\nSecond line";
    int done = 0;
    ASSERT_TRUE(dilemmas->TriggerdDilemma(d, [&] { ++done; }, false));
    tw.StepSeconds(0.8);
    EXPECT_EQ(StoryLine(), "Something happened.");
    FinishStory();
    ASSERT_TRUE(screen->IsQuestionShown());
    // The clock stands still while the question is up and must run again once the dilemma is over.
    EXPECT_TRUE(clock->IsPaused());
    EXPECT_FALSE(screen->oneChoiceGroup->IsActiveSelf());
    EXPECT_TRUE(screen->twoChoiceGroup->IsActiveSelf());
    EXPECT_FALSE(screen->threeChoiceGroup->IsActiveSelf());
    EXPECT_EQ(screen->dilemmaChoiceText->text, "First line\nSecond line");
    EXPECT_EQ(AnswerShown(1)->choiceText->text, "Answer 1");

    Answer(2);
    EXPECT_EQ(AnswerShown(1)->buttonImage->color, AnswerShown(1)->notSelectedColor) << "the other answer greys";
    EXPECT_TRUE(AnswerShown(2)->tick->IsActiveSelf());
    tw.StepSeconds(0.9);
    EXPECT_EQ(StoryLine(), "Follow-up 2");
    // Picking an answer completes nothing yet; the completion and the outcome wait until the
    // follow-up has been closed.
    EXPECT_EQ(done, 0);
    FinishStory();
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(grant->Value(), 521.0f) << "answer 2's outcome, then the shared one";
    EXPECT_EQ(dilemmas->LastChoice(), 2);
    auto records = Vornel::Achivements::AchivementManager::instance->GetAllAchivements(
        Vornel::Achivements::AchivementDataAssetEnum::A__1_CHOICEANDCONSEQUENCE);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(records[0]->isCompleted);
    // Gives the fade time to end before the lab is checked for being fully back.
    tw.StepSeconds(0.6);
    EXPECT_FALSE(Grey());
    EXPECT_FALSE(clock->IsPaused());
}

TEST_F(DilemmaScreen, ADelayedFollowUpComesOnATickLaterAndOnlyThenTheOutcome) {
    // Half a day of delay on both answers.
    DilemmaDataAssetBase* d = Make("D_Later", 2, 0.5f);
    int done = 0;
    dilemmas->TriggerdDilemma(d, [&] { ++done; }, false);
    tw.StepSeconds(0.8);
    FinishStory();
    // Read just before answering, because the delay counts from the moment of the answer.
    const float picked = clock->CurrentDayTime();
    Answer(1);
    tw.StepSeconds(1.0);
    EXPECT_FALSE(stories->IsStoryBeingPlayed()) << "the follow-up waits in the story queue";
    EXPECT_FALSE(Grey()) << "the lab is given back meanwhile";
    EXPECT_FLOAT_EQ(grant->Value(), 500.0f);
    // 0.51 is just past the delay of 0.5, so the follow-up is due on this tick.
    TickAt(picked + 0.51f);
    tw.Step();
    EXPECT_EQ(StoryLine(), "Follow-up 1");
    FinishStory();
    EXPECT_EQ(done, 1);
    // 500 + 10 for answer 1 + 1 shared.
    EXPECT_FLOAT_EQ(grant->Value(), 511.0f);
}

// A follow-up waiting in the queue used to share the screen's one dilemma, answer and completion
// with a dilemma started meanwhile: the wrong outcome was paid, one completion was lost, and the
// random dilemma never ended, which held back every later dilemma and the main story.
TEST_F(DilemmaScreen, AFollowUpThatWaitsKeepsItsOwnDilemmaAnswerAndCompletion) {
    DilemmaDataAssetBase* random = Make("D_Random", 2, 0.5f);
    // With one candidate the random pick is certain.
    dilemmas->potentialDilemmas = {random};
    dilemmas->savedPlayingDilemma = -1;
    int randomDone = 0;
    dilemmas->PlayRandomDilemma([&] { ++randomDone; });
    // Needed for the checks further down: they show that this state outlasts the second dilemma
    // and ends with the first.
    ASSERT_TRUE(dilemmas->IsCurrentlyPlayingDilemma());
    tw.StepSeconds(0.8);
    FinishStory();
    const float picked = clock->CurrentDayTime();
    Answer(2);
    tw.StepSeconds(1.0);

    // A dilemma of its own (as a dismissal starts one) while the first's follow-up waits.
    DilemmaDataAssetBase* other = Make("D_Other", 3);
    int otherDone = 0;
    int choiceSeen = -1;
    dilemmas->TriggerdDilemma(other, [&] {
        ++otherDone;
        // Read inside the completion, where the last choice must be this dilemma's 3 and not the 2
        // given to the first one.
        choiceSeen = dilemmas->LastChoice();
    }, false);
    tw.StepSeconds(0.8);
    FinishStory();
    Answer(3);
    tw.StepSeconds(0.9);
    EXPECT_EQ(StoryLine(), "Follow-up 3");
    FinishStory();
    EXPECT_EQ(otherDone, 1);
    EXPECT_EQ(choiceSeen, 3);
    // 500 + 30 + 1. Nothing of the first dilemma has been paid yet.
    EXPECT_FLOAT_EQ(grant->Value(), 531.0f);
    EXPECT_TRUE(dilemmas->IsCurrentlyPlayingDilemma()) << "the first is still on its way";

    TickAt(picked + 0.51f);
    tw.Step();
    EXPECT_EQ(StoryLine(), "Follow-up 2") << "the first dilemma's own follow-up";
    FinishStory();
    EXPECT_EQ(randomDone, 1);
    // 531 + 20 + 1: answer 2 of the first dilemma, although 3 was the latest answer given.
    EXPECT_FLOAT_EQ(grant->Value(), 552.0f) << "its own answer's outcome";
    EXPECT_FALSE(dilemmas->IsCurrentlyPlayingDilemma());
}

TEST_F(DilemmaScreen, AnOutcomeCanSendHomeTheMemberWhoSpokeAndTheTutorialGivesNoAchievement) {
    auto* definition =
        Engine::Assets::Load<Vornel::Staff::StaffMemberDataAsset>(Vornel::Staff::StaffMemberDataAsset::DATA_LOCATION + "STAFF_KwameAsante");
    // The story below needs a staff member to speak, so one is added first and the world stepped
    // twice before the dilemma starts.
    Vornel::Staff::StaffCollaborationManager::instance->ForceAddStaff(definition);
    tw.Step(2);
    DilemmaDataAssetBase* d = Make("D_Home", 1);
    d->preDilemmaStorySO = Story("SO_D_Home_Staff", {"", "I'm so tired, <USER_NAME>."}, true);
    // The action hangs on the answer's outcome and so runs when that is applied, after the
    // follow-up. It has to find the member who spoke in the pre-story.
    d->outcome_1.actionToTrigger.emplace_back(Engine::Assets::Load<Vornel::GeneratedAction>("GeneratedActions/GA_SEND_DILEMMA_STAFF_HOME"));
    // Back in the tutorial, which is held where it is.
    Vornel::Tutorial::TutorialManager::instance->SetEnabled(false);
    Vornel::Tutorial::TutorialManager::instance->IsMainTutorialComplete(false);
    dilemmas->TriggerdDilemma(d, {}, false);
    tw.StepSeconds(0.8);
    FinishStory();
    EXPECT_TRUE(screen->oneChoiceGroup->IsActiveSelf());
    Answer(1);
    tw.StepSeconds(0.9);
    FinishStory();
    Vornel::Staff::StaffMember* member = Vornel::Staff::StaffManager::GetStaffMemberFromSettings(definition);
    ASSERT_NE(member, nullptr);
    EXPECT_TRUE(member->hasBeenSentHomeEarly);
    auto records = Vornel::Achivements::AchivementManager::instance->GetAllAchivements(
        Vornel::Achivements::AchivementDataAssetEnum::A__1_CHOICEANDCONSEQUENCE);
    EXPECT_FALSE(records[0]->isCompleted) << "no achievement during the tutorial";
    // 500 + 10 + 1, so the tutorial holds back the achievement and not the payment.
    EXPECT_FLOAT_EQ(grant->Value(), 511.0f) << "the outcome still applies";
}

TEST_F(DilemmaScreen, AGroupOfScenesKeepsTheScreenDarkBetweenThemAndGivesItBackOnce) {
    std::vector<Engine::Ref<DilemmaDataAssetBase>> group;
    for (const char* name : {"S_One", "S_Two", "S_Three"}) {
        DilemmaDataAssetBase* scene = Make(name, 0);
        // With neither question nor follow-up, a scene is just its pre-story and then its shared
        // outcome.
        scene->hasDilemmaAttached = false;
        scene->hasPostDilemmaStory = false;
        group.emplace_back(scene);
    }
    int done = 0;
    dilemmas->TriggerDilemmas(group, [&] { ++done; });
    for (int scene = 0; scene < 3; ++scene) {
        tw.StepSeconds(0.8);
        FinishStory();
        // The last scene is left out because the screen is given back after it. Between the others
        // the grey must still be there 1.2 seconds after a story was closed.
        if (scene < 2) EXPECT_TRUE(Grey()) << "dark between scene " << scene << " and the next";
    }
    // One completion for the whole group, not one for each scene.
    EXPECT_EQ(done, 1);
    tw.StepSeconds(0.6);
    EXPECT_FALSE(Grey());
    EXPECT_FLOAT_EQ(grant->Value(), 503.0f) << "each scene's shared outcome";
}

// Checks the dilemmas the game ships with, without opening a lab. Any new dilemma in the folder
// has to meet these limits, and SCOPED_TRACE names the one that does not.
TEST(DilemmaContent, EveryDilemmaHasItsStoriesAnswersAndAnOutcomeThatMatters) {
    Testing::ConsoleCapture console;
    Testing::TestWorld tw;
    auto all = Engine::Assets::LoadAll<DilemmaDataAssetBase>(DilemmaDataAssetBase::DILLEMIA_FOLDER);
    // Without a lower bound an empty or unread folder would pass every check inside the loop.
    ASSERT_GE(all.size(), 30u);
    int perLevel[5] = {0, 0, 0, 0, 0};
    // Each plays once a save, so a level needs its own that a lab of one can get: those from earlier
    // levels are mostly spent by the time it is reached.
    int newForALabOfOne[5] = {0, 0, 0, 0, 0};
    for (DilemmaDataAssetBase* d : all) {
        SCOPED_TRACE(d->GetName());
        // Searching backwards from position 0 can only match at the very start, so this asks
        // whether the name begins with the prefix.
        EXPECT_EQ(d->GetName().rfind(DilemmaDataAssetBase::DILEMMA_PREFIX, 0), 0u);
        EXPECT_FALSE(d->isMainStory);
        ASSERT_TRUE(d->preDilemmaStorySO);
        EXPECT_FALSE(d->preDilemmaStorySO->storyData.storyText.empty());
        const auto& choice = d->dilemmaChoiceData;
        // Fatal, unlike most checks here, because the number is used below as an index limit for
        // arrays of three.
        ASSERT_GE(choice.howManyChoices, 2);
        ASSERT_LE(choice.howManyChoices, 3);
        EXPECT_TRUE(choice.dilemmaType && choice.dilemmaType->sprite);
        EXPECT_LE(choice.choiceDescription.size(), 160u);
        const std::string* options[3] = {&choice.option_1, &choice.option_2, &choice.option_3};
        const Vornel::Quests::QuestRewardData* outcomes[3] = {&d->outcome_1, &d->outcome_2, &d->outcome_3};
        const Engine::Ref<Vornel::Story::StoryDataDataAsset>* followUps[3] = {
            &d->postDilemma_Option1_StorySO, &d->postDilemma_Option2_StorySO, &d->postDilemma_Option3_StorySO};
        // One answer with an effect is enough; the others may change nothing.
        bool matters = false;
        for (int i = 0; i < choice.howManyChoices; ++i) {
            EXPECT_FALSE(options[i]->empty());
            EXPECT_LE(options[i]->size(), 40u);
            EXPECT_TRUE(*followUps[i]);
            const auto& o = *outcomes[i];
            matters = matters || o.grant != 0 || o.reputationChange != 0.0f || o.staffHappinessChange != 0.0f ||
                      o.cellHappinessChange != 0.0f || !o.varChanges.empty() || !o.rewardCells.empty();
        }
        EXPECT_TRUE(matters);
        // A person who is not there cannot speak: such dilemmas wait for a collaborator.
        if (d->preDilemmaStorySO->storyData.requiresStaffMember) EXPECT_TRUE(d->hasLinkedVariable);
        // Both ends of the range count, and NOT_SET means no top. A dilemma from level 1 to level
        // 3 adds one to levels 1, 2 and 3.
        for (int level = 0; level < 5; ++level)
            if (static_cast<int>(d->minCareerLevel) <= level &&
                (d->maxCareerLevel == CareerLevel::NOT_SET || level <= static_cast<int>(d->maxCareerLevel)))
                ++perLevel[level];
        // Counted only at its lowest level, unlike perLevel, and only if it has no linked variable
        // to wait for. The maximum keeps a level below zero from indexing before the array and
        // counts it as level 0.
        if (!d->hasLinkedVariable) ++newForALabOfOne[std::max(0, static_cast<int>(d->minCareerLevel))];
    }
    for (int level = 0; level < 5; ++level) {
        EXPECT_GE(perLevel[level], 8) << "career level " << level;
        EXPECT_GE(newForALabOfOne[level], 4) << "career level " << level;
    }
    // Loading and reading all the dilemmas must not have logged a problem either.
    EXPECT_EQ(console.Problems(), 0u);
}

// The same fixture opened with pictures on. Where no software renderer is available, its test is
// skipped and does not fail.
class DilemmaPictures : public DilemmaScreen {
protected:
    void SetUp() override { Start(true); }
};

// Uses a dilemma from the game's content, so the picture shows real text and art. It checks that
// the pictures are saved and does not compare them with anything.
TEST_F(DilemmaPictures, TheQuestionOverTheGreyedLab) {
    auto* d = Engine::Assets::Load<DilemmaDataAssetBase>("StoryAndDilemmas/Dilemmas/D_UG_WeekendFeeding");
    ASSERT_NE(d, nullptr);
    dilemmas->TriggerdDilemma(d, {}, false);
    tw.StepSeconds(0.8);
    FinishStory();
    // More time than the other tests allow, so the grey and the question can settle before the
    // picture is taken.
    tw.StepSeconds(0.6);
    ASSERT_TRUE(screen->IsQuestionShown());
    ASSERT_TRUE(Testing::SavePicture(tw.World(), "dilemma-pictures", "dilemma_question.png"));
    Answer(1);
    // Short enough to catch the answered question; the tests above look for the follow-up only
    // after 0.9 seconds.
    tw.StepSeconds(0.3);
    ASSERT_TRUE(Testing::SavePicture(tw.World(), "dilemma-pictures", "dilemma_answered.png"));
}

}  // namespace
