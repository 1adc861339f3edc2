// Courses and sending home: the price, the absence, the return with its effects and message, the
// card's lock, and a reload ending it all.
#include <algorithm>

#include "PeopleFixture.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "progression/story/MainStoryManager.h"
#include "base/scenes/LabSceneParts.h"
#include "staff/ui/StaffConferenceCard.h"

namespace {

using namespace PeopleTesting;
using Flags = StaffMember::UpgradeFlags;
using Vornel::Achivements::AchivementDataAssetEnum;

using CoursesTest = PeopleTest;

// Follows one course from payment to return. The values before it are kept because the effects are
// checked as differences, and the course's own price, length and effects are read from the asset,
// so most expectations follow its data.
TEST_F(CoursesTest, ACourseIsPaidTakesTheMemberAwayAndBringsThemBackImprovedOnce) {
    StaffMember* member = Hire("STAFF_LeilaHaddad");
    StaffUpgradeBase* course = Course("SU_StemCellBiology");
    ASSERT_NE(course, nullptr);
    const float productivity = member->Productivity();
    const float playerHappiness = player->Happiness();
    // Halfway leaves room for both happiness effects, so the sum checked after the return is not
    // cut off at the upper limit.
    member->StaffSettings()->currentHappiness = 0.5f;
    reputation->Value(0.98f);
    const float start = clock->CurrentDayTime();
    ASSERT_EQ(courses->BeginUpgrade(member, course), Flags::SENT_ON_COURSE);
    EXPECT_FLOAT_EQ(grant->Value(), 2000.0f - course->cost);
    EXPECT_TRUE(member->IsUpgrading());
    EXPECT_FLOAT_EQ(Count(AchivementDataAssetEnum::A__22_DEEPLEARNER), 1.0f);
    // The first course is still running, so the second is refused. The grant is compared again
    // further down to show that only the first was paid for.
    EXPECT_EQ(courses->BeginUpgrade(member, Course("SU_BiomaterialBasic")), Flags::ALREADY_ON_COURSE);
    std::vector<std::string> report;
    Vornel::LabSceneParts::ReportDayEnd(report);
    // Day times count from 0 while the day shown counts from 1. With a start of 0.3 and a course
    // of two days, 2.3 is cut to 2 and the report says day 3.
    const std::string away = "away on Stem cell biology until day " + std::to_string(static_cast<int>(start + 2.0f) + 1);
    // The line has to begin with the member's name but may hold the absence anywhere after it, so
    // other details in the line don't matter here.
    EXPECT_NE(std::find_if(report.begin(), report.end(),
                           [&](const std::string& l) { return l.rfind("Leila Haddad: ", 0) == 0 && l.find(away) != std::string::npos; }),
              report.end())
        << "the day report says who is away and until when";
    EXPECT_FLOAT_EQ(grant->Value(), 2000.0f - course->cost) << "nothing paid for a refusal";

    // Ticks 0.01 of a day on either side of the due time pin the return to the course's own
    // length.
    TickAt(start + course->timeToComplete - 0.01f);
    EXPECT_TRUE(member->IsUpgrading());
    TickAt(start + course->timeToComplete + 0.01f);
    EXPECT_FALSE(member->IsUpgrading());
    EXPECT_NEAR(member->Productivity(), productivity + course->productivityEffect, 1e-5f);
    // The member receives both the global and the individual happiness effect. The player, who
    // stayed in the lab, receives only the global one, held at 1.
    EXPECT_NEAR(member->Happiness(), 0.5f + course->globalHappinessEffect + course->individualHappinessEffect, 1e-5f);
    EXPECT_NEAR(player->Happiness(), std::min(1.0f, playerHappiness + course->globalHappinessEffect), 1e-5f);
    EXPECT_FLOAT_EQ(reputation->Value(), 1.0f) << "0.98 + 0.05 is held at 1";
    EXPECT_EQ(Popup(), "Leila Haddad has returned to the lab! They have improved their " + course->description);
    // A further tick, half a day after the return, would add the productivity effect again if the
    // finished course were still being processed.
    TickAt(start + course->timeToComplete + 0.5f);
    EXPECT_NEAR(member->Productivity(), productivity + course->productivityEffect, 1e-5f) << "the effects come once";
}

// Each refusal has its own reason, and the grant is compared once at the end, so a charge made by
// one of them would show. A missing member and a missing course are both answered with
// NULL_COURSE.
TEST_F(CoursesTest, RefusalsCostNothingAndAMissingMemberOrCourseIsTold) {
    StaffMember* member = Hire("STAFF_LeilaHaddad");
    grant->Value(10.0f);
    EXPECT_EQ(courses->BeginUpgrade(member, Course("SU_FutureSciences_1")), Flags::NOT_ENOUGHT_GRANTS);
    EXPECT_FALSE(member->IsUpgrading());
    EXPECT_EQ(courses->BeginUpgrade(nullptr, Course("SU_BiomaterialBasic")), Flags::NULL_COURSE);
    EXPECT_EQ(courses->BeginUpgrade(member, nullptr), Flags::NULL_COURSE);
    EXPECT_FLOAT_EQ(grant->Value(), 10.0f);

    // A card without its course says so; it used to read the missing course's price first.
    menu->SwitchCharacter(menu->staffFaceButtons[1].Get());
    auto* card = tw.World().FindObjectOfType<StaffConferenceCard>(true);
    ASSERT_NE(card, nullptr);
    // Only the card's reference is cleared; the member shown is still the hired one, so the popup
    // can only be about the course.
    card->upgradeSettings.Reset();
    card->OnSendOnCourseButtonPressed();
    EXPECT_EQ(Popup(), "NULL COURSE ERROR");
}

TEST_F(CoursesTest, ATakenCourseLocksItsCardForItsLengthTimesTheFactor) {
    StaffMember* member = Hire("STAFF_LeilaHaddad");
    menu->SwitchCharacter(menu->staffFaceButtons[1].Get());
    StaffConferenceCard* card = nullptr;
    // The menu holds several cards, so the right one is found by the course it offers and not by
    // its position.
    for (auto* c : tw.World().FindObjectsOfType<StaffConferenceCard>(true))
        if (c->upgradeSettings.Get() == Course("SU_StemCellBiology")) card = c;
    ASSERT_NE(card, nullptr);
    ASSERT_FLOAT_EQ(card->delayBetweenCourse->Value(), 1.5f);
    const float start = clock->CurrentDayTime();
    // The lock outlasts the course: 2 days times 1.5 makes 3, so the card stays locked for a day
    // after the member is back.
    card->OnSendOnCourseButtonPressed();
    ASSERT_TRUE(member->IsUpgrading());
    EXPECT_TRUE(card->IsLocked());
    EXPECT_FALSE(card->sendOnCourseButton->IsInteractable());
    auto* label = card->backInXDaysObject->GetComponentInChildren<Engine::Text>(true);
    EXPECT_EQ(label->text, "LOCKED FOR 3 DAYS!") << "a 2-day course at 1.5";
    // 0.6 of a day is left of the three, and the label shows it as 1 and not as 0.
    TickAt(start + 2.4f);
    EXPECT_EQ(label->text, "LOCKED FOR 1 DAYS!");
    // Just past the third day the lock ends, and the card shows its price and experience ticks
    // again.
    TickAt(start + 3.01f);
    EXPECT_FALSE(card->IsLocked());
    EXPECT_TRUE(card->sendOnCourseButton->IsInteractable());
    EXPECT_EQ(card->grantsText->text, "300");
    EXPECT_EQ(card->experenceTicks->text, "+++");
}

TEST_F(CoursesTest, TheReturnMessageWaitsForTheStoryOnScreen) {
    StaffMember* member = Hire("STAFF_LeilaHaddad");
    const float start = clock->CurrentDayTime();
    ASSERT_EQ(courses->BeginUpgrade(member, Course("SU_BiomaterialBasic")), Flags::SENT_ON_COURSE);
    Vornel::Story::StoryData story(false, true, true, nullptr, Vornel::Story::StoryType::TwoStaff, Vornel::Story::BGType::Lab,
                                   false, false, {"", "A word, <USER_NAME>."});
    // The story starts while the course is running, so it is on screen when the course ends.
    Vornel::Story::StoryManager::instance->InitStory(story, false, {}, 0.0f);
    TickAt(start + 1.01f);
    // The return itself is not delayed. Only its message is held back, so the popup is still empty
    // at this point.
    EXPECT_FALSE(member->IsUpgrading());
    EXPECT_EQ(Popup(), "");
    tw.StepSeconds(0.5);
    FinishStory();
    tw.Step(2);
    // rfind with position 0 can match only at the start, so this tests that the message begins
    // with these words.
    EXPECT_EQ(Popup().rfind("Leila Haddad has returned", 0), 0u) << Popup();
}

TEST_F(CoursesTest, SentHomeLateInTheDayTheyAreBackForTheRestOfItWithNothingExtra) {
    StaffMember* member = Hire("STAFF_LeilaHaddad");
    member->StaffSettings()->currentEnergy = 0.2f;
    const float productivity = member->Productivity();
    // With nine tenths of the day gone, the time at home is the rest of it: 1 - 0.9 = 0.1.
    clock->currentTime = 0.9f;
    courses->SendStaffMemberHome(member);
    EXPECT_TRUE(member->IsUpgrading());
    EXPECT_NEAR(member->UpgradeTime(), 0.1f, 1e-5f);
    // Energy is back at the definition's starting level as soon as the member is sent home, before
    // the absence is over.
    EXPECT_FLOAT_EQ(member->Energy(), Def("STAFF_LeilaHaddad")->startingEnergyLevel);
    EXPECT_FLOAT_EQ(Count(AchivementDataAssetEnum::A__6_RR), 1.0f);
    // 0.11 is just past the 0.1 away. Unlike a course, this return changes no productivity and
    // shows no message.
    TickAt(clock->CurrentDayTime() + 0.11f);
    EXPECT_FALSE(member->IsUpgrading());
    EXPECT_FLOAT_EQ(member->Productivity(), productivity);
    EXPECT_EQ(Popup(), "");
}

TEST_F(CoursesTest, AReloadBringsEveryoneBackAndTheCourseGivesNothing) {
    StaffMember* member = Hire("STAFF_LeilaHaddad");
    const float productivity = member->Productivity();
    ASSERT_EQ(courses->BeginUpgrade(member, Course("SU_FutureSciences_1")), Flags::SENT_ON_COURSE);
    auto* save = Engine::Assets::Load<Qev::SaveLoad::SaveLoadManager>(Qev::SaveLoad::SaveableDataAsset::saveManagerPath);
    // Saved while the member is away, so the reload starts from a state in which a course was
    // running.
    ASSERT_TRUE(save->SaveGame());
    tw.Restart();
    Start(false);
    // The restart replaces the world, so the old pointer can't be used any more and the member is
    // looked up again from the definition.
    member = StaffManager::GetStaffMemberFromSettings(Def("STAFF_LeilaHaddad"));
    ASSERT_NE(member, nullptr);
    EXPECT_FALSE(member->IsUpgrading());
    // The same value as before the course: coming back through a reload must not count as
    // finishing it.
    EXPECT_FLOAT_EQ(member->Productivity(), productivity);
    for (auto* card : tw.World().FindObjectsOfType<StaffConferenceCard>(true)) EXPECT_FALSE(card->IsLocked());
}

TEST_F(CoursesTest, ThePlayerBackFromACourseLetsTheMainStoryGoOn) {
    auto* story = Vornel::Story::MainStoryManager::instance.Get();
    // The total grant is set to 100 below, past this mark of 75, so a story is due while the
    // player is still away.
    story->nextExperinceLevelStoryPlayedAt = 75.0f;
    const float start = clock->CurrentDayTime();
    ASSERT_EQ(courses->BeginUpgrade(player, Course("SU_BiomaterialBasic")), Flags::SENT_ON_COURSE);
    Vornel::SharedVariablesManager::instance->Get("TOTAL_GRANT")->Value(100.0f);
    EXPECT_TRUE(story->storyQueue.empty()) << "nothing while the player is away";
    // The course takes one day. Its end has to raise the question again, because the total grant
    // doesn't change a second time.
    TickAt(start + 1.01f);
    EXPECT_FALSE(player->IsUpgrading());
    EXPECT_EQ(story->storyQueue.size(), 1u) << "asked again on the player's return";
}

}  // namespace
