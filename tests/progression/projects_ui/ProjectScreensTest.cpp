// The research-project menu, its cards and details and the on-screen project tabs in the lab
// scene, driven by taps where a player would tap.
#include <gtest/gtest.h>

#include "ProjectScreensFixture.h"
#include "progression/projects_ui/CardSelectAnimation.h"
#include "progression/projects_ui/CurrentRequirementUI.h"
#include "progression/projects_ui/OnScreenResearchRequirements.h"
#include "progression/projects_ui/ProjectsUiTemplates.h"
#include "progression/projects_ui/ResearchProjectInfoUI.h"
#include "progression/quests/QuestExcellImport.h"
#include "progression/quests/RandomQuestData.h"
#include "shell/hud/LabUIManager.h"
#include "shell/hud/NewHamburgerMenu.h"

namespace ProjectScreenTests {
namespace {

using Vornel::Lab::ResearchProjects::CardSelectAnimation;
using Vornel::Lab::ResearchProjects::CurrentRequirementUI;
using Vornel::Quests::QuestRequirement;
using Vornel::UI::OnScreenResearchRequirements;

// Most of these tests start from the seeded offers of the base fixture. Where exact goals or
// rewards matter, Made builds a project with known numbers instead.
class ProjectScreensTest : public ProjectScreens {
protected:
    // The page is "OfferedPage" or "RunningPage", and the index counts from 0 as in the node
    // names.
    ResearchProjectCardUI* Card(const char* page, int index) {
        return MenuPart(std::string("Panel/Body/") + page + "/Card" + std::to_string(index)).GetComponent<ResearchProjectCardUI>();
    }
    bool Interactable(const Engine::Ref<Engine::Node>& tab) { return tab->GetComponent<Engine::Button>()->IsInteractable(); }
    std::string PopupText() { return Vornel::UI::VornelPopupManager::instance->areYouSure->poptext->GetText(); }
    // A project of our own for the card: its goals from spreadsheet lines.
    BaseQuestData* Made(float days, std::vector<std::vector<std::string>> goals) {
        // The rewards are not set here, so a test that looks at them fills them in on the returned
        // project.
        auto* quest = Engine::Assets::Create<BaseQuestData>("Q_Made");
        quest->ID = 7000;
        quest->title = "Made here";
        quest->timeLimitToCompleteQuest = days;
        // Each inner list describes one requirement, so the order of the lists is the order of the
        // rows on the card.
        for (const auto& lines : goals) quest->requirements.push_back(Vornel::Quests::QuestExcellImport::ReadRequirement(lines, "test"));
        return quest;
    }
};

TEST_F(ProjectScreensTest, TheMenuOffersThreeProjectsAndTurnsToTheRunningOnesOnceOneIsAccepted) {
    menu->OpenMenu();
    tw.StepSeconds(0.5);
    EXPECT_TRUE(menu->page_1->IsActiveInHierarchy());
    EXPECT_FALSE(menu->page_2->IsActiveSelf());
    EXPECT_FALSE(Interactable(menu->tab_2)) << "nothing runs yet";
    // The cards must follow the order of the offers, which is what lets AcceptOffer(0) stand for
    // availableQuests[0].
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Card("OfferedPage", i)->questTitleText->GetText(), quests->availableQuests[i].Title());

    // The title is copied before accepting, because the accepted project leaves the offers and
    // index 0 then no longer means it.
    const std::string accepted = quests->availableQuests[0].Title();
    AcceptOffer(0);
    ASSERT_EQ(Running().size(), 1u);
    EXPECT_EQ(Running()[0].Title(), accepted);
    EXPECT_TRUE(menu->page_2->IsActiveInHierarchy()) << "turned to the running projects";
    EXPECT_TRUE(Interactable(menu->tab_2));
    EXPECT_EQ(Card("RunningPage", 0)->questTitleText->GetText(), accepted);
    // One project is running, so the second running card must be switched off and not merely left
    // blank.
    EXPECT_FALSE(Card("RunningPage", 1)->GetNode().IsActiveSelf());
    for (const auto& offer : quests->availableQuests) EXPECT_NE(offer.Title(), accepted) << "a running project is not offered";
}

TEST_F(ProjectScreensTest, AFullLabIsToldItCannotTakeAnotherProject) {
    // Index 0 is a different project each time round, because an accepted one leaves the offers.
    // Selecting through the manager fills the lab without going through the menu.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(quests->SelectQuest(quests->availableQuests[0].questData.Get(), false));
    menu->OpenMenu();
    // The offers page is asked for by name, since the card under test is on it and projects are
    // already running.
    menu->TabOnePressed();
    tw.StepSeconds(0.5);
    ResearchProjectCardUI* card = Card("OfferedPage", 0);
    card->Select();
    tw.StepSeconds(0.5);
    EXPECT_EQ(PopupText(), "YOU CAN'T HAVE MORE THAN 3 ACTIVE QUESTS AT A TIME.");
    // The refusal must leave the three running projects as they were.
    EXPECT_EQ(Running().size(), 3u);
}

TEST_F(ProjectScreensTest, ACardShowsGoalsRewardsAndTheTimeLimit) {
    menu->OpenMenu();
    tw.StepSeconds(0.5);
    ResearchProjectCardUI* card = Card("OfferedPage", 0);
    // Two goals for a card with at least three rows: the first shows its amount, the second hides
    // it, and the third row has nothing to show.
    BaseQuestData* made = Made(5, {{"TYPE FEED", "GOAL 10", "EVENT FEED_CELL"}, {"TYPE GROW", "GOAL 2.5", "EVENT GROW_CELLS", "HIDE_REQUIREMENT "}});
    auto* grant = Vornel::Quests::QuestRewardDisplayType::Load("QRT_GRANT");
    auto* reputation = Vornel::Quests::QuestRewardDisplayType::Load("QRT_REPUTATION");
    made->completeRewards.grant = 100;
    // This list decides which reward slots are used and in what order: grant in slot 0, reputation
    // in slot 1, slot 2 empty.
    made->completeRewards.displayRewards = {grant, reputation};
    card->SetQuest(QuestManager::AvailableQuest(made));
    EXPECT_EQ(card->timeToComplete->GetText(), "5");
    EXPECT_TRUE(card->timeContrainer->IsActiveSelf());
    EXPECT_EQ(card->requirements[0]->requirementAmount->GetText(), "10");
    // Hiding the amount must not hide the goal, so the row's container stays on while its number
    // is off.
    EXPECT_TRUE(card->requirements[1]->container->IsActiveSelf());
    EXPECT_FALSE(card->requirements[1]->requirementAmount->GetNode().IsActiveSelf()) << "a hidden amount";
    EXPECT_FALSE(card->requirements[2]->container->IsActiveSelf());
    // 100 reaches the first cut-off of 1 but not the second of 400, hence a single plus.
    EXPECT_EQ(card->rewards[0]->rewardText->GetText(), "+") << "100 against cut-offs 1, 400, 1500";
    EXPECT_EQ(card->rewards[1]->rewardText->GetText(), "++") << "reputation's set quality";
    EXPECT_FALSE(card->rewards[2]->GetNode().IsActiveSelf());

    // The same card is filled a second time, with no time limit and one reward fewer, so whatever
    // the first project switched on has to be switched off again.
    made->timeLimitToCompleteQuest = -1;
    made->completeRewards.displayRewards = {grant};
    card->SetQuest(QuestManager::AvailableQuest(made));
    EXPECT_FALSE(card->timeContrainer->IsActiveSelf()) << "no limit, no time box";
    EXPECT_FALSE(card->rewards[1]->GetNode().IsActiveSelf());
    // The fraction must survive the reading of "GOAL 2.5"; 2.5 is exact in binary, so a plain
    // comparison will do.
    EXPECT_EQ(made->requirements[1].goalAmount, 2.5f);
}

TEST_F(ProjectScreensTest, ARequirementRowIsABarOrAYesOrNoBox) {
    menu->OpenMenu();
    tw.StepSeconds(0.3);
    CurrentRequirementUI* row = MenuPart("Panel/Body/OfferedPage/Details/Information/Requirement0").GetComponent<CurrentRequirementUI>();
    // The goal picks the form of the row: a goal of 1 is shown as a cross or tick, a goal of 20 as
    // a bar with a number.
    BaseQuestData* made = Made(5, {{"TYPE FEED", "GOAL 1", "EVENT FEED_CELL"}, {"TYPE FEED", "GOAL 20", "EVENT FEED_CELL"}});
    QuestRequirement once = QuestRequirement::ForDisplay(made->requirements[0]);
    row->UpdateUI(once);
    EXPECT_FALSE(row->percentageComplete->GetNode().IsActiveSelf());
    EXPECT_FALSE(row->currentValueText->GetNode().IsActiveSelf());
    EXPECT_TRUE(row->taskContainer->IsActiveSelf());
    EXPECT_EQ(row->taskCompleteImage->GetSprite(), row->crossIcon.Get());
    // Reaching the goal of 1 swaps the cross for the tick on the same row.
    once.currentValue = 1.0f;
    row->UpdateUI(once);
    EXPECT_EQ(row->taskCompleteImage->GetSprite(), row->tickIcon.Get());

    QuestRequirement many = QuestRequirement::ForDisplay(made->requirements[1]);
    many.currentValue = 7.0f;
    // The same row changes from box to bar here, so the tick left by the first requirement must
    // go.
    row->UpdateUI(many);
    EXPECT_FALSE(row->taskCompleteImage->GetNode().IsActiveSelf());
    // No time has passed since the update, so the bar has not moved yet.
    EXPECT_EQ(row->percentageComplete->CurrentNumber(), 0.0f) << "it slides from empty";
    tw.StepSeconds(1.0);
    // 7 of 20 is 0.35. The bar holds a share of the goal, while the number beside it counts up to
    // the 7 itself.
    EXPECT_FLOAT_EQ(row->percentageComplete->CurrentNumber(), 0.35f);
    EXPECT_FLOAT_EQ(row->currentValueText->CurrentNumber(), 7.0f);
    EXPECT_EQ(row->taskText->GetText(), "Feed");
    // At 20 of 20 the row is complete, so the number gives way to the tick even though it is a bar
    // row.
    many.currentValue = 20.0f;
    row->UpdateUI(many);
    EXPECT_FALSE(row->currentValueText->GetNode().IsActiveSelf());
    EXPECT_EQ(row->taskCompleteImage->GetSprite(), row->tickIcon.Get());
}

TEST_F(ProjectScreensTest, AFinishedProjectIsClaimedFromItsDetailsAndTheRewardPopupFollows) {
    AcceptOffer(0);
    // The menu is closed before the goals are met, so that the opening further down is the one
    // that finds a finished project.
    TapOn(MenuPart("Panel/Body/TitleBar/Close"));
    EXPECT_FALSE(menu->GetNode().IsActiveSelf());
    Advance(1.0f);
    ASSERT_TRUE(Running()[0].IsCompleted());
    // Read after the goals are met and before the claim, so the rise checked at the end comes from
    // what follows the claim.
    const float grant = Vornel::SharedVariablesManager::instance->CurrentGrant()->Value();

    menu->OpenMenu();
    tw.StepSeconds(1.5);
    Engine::Node& claim = MenuPart("Panel/Body/RunningPage/Details/Information/Buttons/Claim");
    ASSERT_TRUE(claim.IsActiveInHierarchy()) << "the finished project's details open by themselves";
    // The short wait catches the popup while it is still open; the three seconds further down let
    // it finish and close.
    TapOn(claim, 0.2);
    EXPECT_FALSE(menu->GetNode().IsActiveSelf()) << "the menu closes before the popup";
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(Running().empty());
    tw.StepSeconds(3.0);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_GT(Vornel::SharedVariablesManager::instance->CurrentGrant()->Value(), grant);
    // Once the popup is done the manager must accept claims again, or the next finished project
    // could not be claimed.
    EXPECT_TRUE(quests->canClaimReward);
}

TEST_F(ProjectScreensTest, AbortingFromTheDetailsAsksFirstAndCostsReputation) {
    AcceptOffer(0);
    auto* reputation = Vornel::SharedVariablesManager::instance->LabReputation();
    // A known middle value, set after the project is accepted, leaves room for the loss and gives
    // the last check a fixed starting point.
    reputation->Value(0.5f);
    TapOn(MenuPart("Panel/Body/RunningPage/Card0"), 1.5);
    Engine::Node& abort = MenuPart("Panel/Body/RunningPage/Details/Information/Buttons/Abort");
    ASSERT_TRUE(abort.IsActiveInHierarchy());
    TapOn(abort);
    EXPECT_EQ(PopupText(), "ARE YOU SURE?");
    TapOn(Vornel::UI::VornelPopupManager::instance->areYouSure->noButton->GetNode());
    // Answering no must change nothing, and the details stay open so the same button can be tapped
    // again.
    EXPECT_EQ(Running().size(), 1u) << "declined";
    TapOn(abort);
    TapOn(Vornel::UI::VornelPopupManager::instance->areYouSure->yesButton->GetNode());
    EXPECT_TRUE(Running().empty());
    // Reputation has to end below 0.451, so the loss must be more than 0.049.
    EXPECT_LT(reputation->Value(), 0.5f - 0.049f);
    EXPECT_FALSE(menu->GetNode().IsActiveSelf()) << "closed as a story closes it";
}

TEST_F(ProjectScreensTest, AProjectThatCannotBeAbortedShowsNoAbortButton) {
    // Set before accepting, on the data object that the running project will use.
    quests->availableQuests[0].questData->canBeAborted = false;
    AcceptOffer(0);
    TapOn(MenuPart("Panel/Body/RunningPage/Card0"), 1.5);
    // This asks for the button's own switch, so the check cannot pass merely because a parent is
    // hidden.
    EXPECT_FALSE(MenuPart("Panel/Body/RunningPage/Details/Information/Buttons/Abort").IsActiveSelf());
}

TEST_F(ProjectScreensTest, TheTabsOpenTheBoxUnderTheTappedProjectAndClose) {
    ASSERT_TRUE(quests->SelectQuest(quests->availableQuests[0].questData.Get(), false));
    // The second from a template: its tab must read the drawn title, not the template's own.
    auto* rota = Engine::Assets::Load<Vornel::Quests::RandomQuestData>("Data/Quests/RandomQuests/RQ_FeedingRota");
    // The seeded offers are cleared so that the template is the only project on offer when it is
    // selected.
    quests->availableQuests.clear();
    quests->availableQuests.emplace_back(rota);
    ASSERT_TRUE(quests->SelectQuest(rota, false));
    ASSERT_TRUE(Running()[1].IsRandomQuest());
    Engine::Node& second = Find("GameUICanvas/SafeArea/ResearchProjectHud/Tabs/Strip/Tab2");
    TapOn(second);
    // Pages count from 0 while tab names and animator states count from 1, so Tab2 is page 1.
    EXPECT_EQ(tabs->SelectedPage(), 1);
    EXPECT_TRUE(tabs->uiAnimator->IsInState("Tab2"));
    // The box moves under the tapped tab. The second tab starts 208 from the left edge, and local
    // positions are measured from the parent's middle, so half the width is taken off: a parent
    // 1000 wide would give 208 - 500 = -292.
    EXPECT_FLOAT_EQ(box->GetNode().GetTransform().LocalPosition().x, 208.0f - tabs->ParentWidth() / 2.0f);
    EXPECT_EQ(tabs->questButtons[1].titleText->GetText(), Running()[1].Title()) << "the project's own title";
    EXPECT_NE(Running()[1].Title(), rota->title);
    EXPECT_TRUE(box->isUIOnscreen);
    EXPECT_TRUE(box->requiremntUIObjects[0]->GetNode().IsActiveSelf());
    // A second tap on the open tab closes it, and page -1 means that no tab is open.
    TapOn(second);
    EXPECT_EQ(tabs->SelectedPage(), -1);
    EXPECT_TRUE(tabs->uiAnimator->IsInState("Closed"));
    EXPECT_FALSE(box->isUIOnscreen);
}

TEST_F(ProjectScreensTest, TheTabsLeaveWithTheHudsBorderForAStoryAndComeBackWithIt) {
    ASSERT_TRUE(quests->SelectQuest(quests->availableQuests[0].questData.Get(), false));
    Engine::Node& strip = Find("GameUICanvas/SafeArea/ResearchProjectHud/Tabs");
    TapOn(Find("GameUICanvas/SafeArea/ResearchProjectHud/Tabs/Strip/Tab1"));
    // The box has to be open first, or the later check that it left with the tabs would prove
    // nothing.
    ASSERT_TRUE(box->isUIOnscreen);
    auto& hud = *Vornel::Lab::LabUIManager::instance;
    hud.MoveBorderUIOffScreen();
    // The tabs follow the border on the next step, so their state is read only after one.
    tw.Step();
    EXPECT_FALSE(strip.IsActiveSelf());
    EXPECT_FALSE(box->isUIOnscreen) << "an open box goes with them";
    hud.MoveBorderUIOnScreen();
    tw.Step();
    EXPECT_TRUE(strip.IsActiveSelf());
}

TEST_F(ProjectScreensTest, AFinishedProjectOpensItsTabAndIsClaimedThere) {
    ASSERT_TRUE(quests->SelectQuest(quests->availableQuests[0].questData.Get(), false));
    Advance(1.0f);
    // Nothing is tapped here: the finished project must open its own tab and bring up the claim
    // button.
    tw.StepSeconds(1.0);
    EXPECT_EQ(tabs->SelectedPage(), 0);
    ASSERT_TRUE(box->isButtonOnScreen);
    EXPECT_TRUE(box->questCompleteButton->IsInteractable());
    // Three seconds cover the whole reward popup, after which the tab, the button and the project
    // must all be gone.
    TapOn(box->questCompleteButton->GetNode(), 3.0);
    EXPECT_TRUE(Running().empty());
    EXPECT_EQ(tabs->SelectedPage(), -1);
    EXPECT_FALSE(box->isButtonOnScreen);
    EXPECT_FALSE(box->questCompleteButton->GetNode().IsActiveSelf());
}

TEST_F(ProjectScreensTest, ARowCountsWholeProgressOverItsGoal) {
    ASSERT_TRUE(quests->SelectQuest(quests->availableQuests[0].questData.Get(), false));
    OnScreenResearchRequirements* row = box->requiremntUIObjects[0].Get();
    // This is the live counter of the running project, so the loop can give it values directly,
    // including ones past the goal.
    QuestRequirement& counter = Running()[0].RequirementProgressions()[0].Requirement();
    struct Case {
        float done;
        float goal;
        const char* text;
    };
    // Progress is cut to a whole number and stops at the goal: 12.7 of 10 reads 10/10 and 3.9
    // reads 3/10. The goal keeps its fraction, as in 1/2.5.
    for (const Case& c : {Case{12.7f, 10.0f, "10/10"}, Case{3.9f, 10.0f, "3/10"}, Case{1.0f, 2.5f, "1/2.5"}}) {
        counter.currentValue = c.done;
        counter.goal = c.goal;
        row->UpdateUI(&counter, true);
        EXPECT_EQ(row->requirmentSliderText_A->GetText(), c.text);
        EXPECT_EQ(row->requirmentSliderText_B->GetText(), c.text);
    }
}

TEST_F(ProjectScreensTest, TheCardsFlyAtTheirSpeedsAndOneShowRunsAtATime) {
    Engine::Node* page = tw.World().CreateNode("Page");
    Engine::RectTransform::Of(*page).Stretch();
    // A card's starting place matters because flights run at a fixed speed, so the distance
    // decides how long a show lasts.
    auto make = [&](const char* name, glm::vec3 at) {
        Engine::Node* node = tw.World().Instantiate(Vornel::Quests::ProjectsUiTemplates::kProjectCard, page);
        node->SetName(name);
        node->GetTransform().SetLocalPosition(at);
        return node->GetComponent<ResearchProjectCardUI>();
    };
    ResearchProjectCardUI* first = make("First", {0.0f, 0.0f, 0.0f});
    ResearchProjectCardUI* second = make("Second", {0.0f, -400.0f, 0.0f});
    // First stands at the origin and the target 30 above it, which makes the flight exactly 30
    // units long.
    ResearchProjectCardUI* target = make("Target", {0.0f, 30.0f, 0.0f});
    auto* animation = page->AddComponentWith<CardSelectAnimation>([&](CardSelectAnimation& a) {
        a.projectUIElements = {first, second};
        a.projectInfoCard = target;
    });
    tw.Step();
    animation->ShowResearchProject(first, {});
    // Asked for while the first show is still running, so it must be dropped and not queued.
    animation->ShowResearchProject(second, {});
    tw.StepSeconds(1.9);
    EXPECT_TRUE(animation->IsShowing()) << "30 units at 15 a second take 2 s";
    // The two waits add up to 2.1 s and so fall on either side of the 2 s flight.
    tw.StepSeconds(0.2);
    EXPECT_FALSE(animation->IsShowing());
    EXPECT_EQ(animation->ActiveProjectCard(), first) << "the second request was ignored";
    EXPECT_FALSE(first->GetNode().IsActiveSelf());
    EXPECT_TRUE(target->GetNode().IsActiveSelf());
    // The card that was not chosen is shrunk to nothing, whereas the chosen one is switched off
    // when the target card takes its place.
    EXPECT_EQ(second->GetNode().GetTransform().LocalScale(), glm::vec3(0.0f));

    // Reset has to work at once, as no step follows it: cards and target are back to their
    // starting state when it returns.
    animation->Reset();
    EXPECT_TRUE(first->GetNode().IsActiveSelf());
    EXPECT_EQ(first->GetNode().GetTransform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(second->GetNode().GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_FALSE(target->GetNode().IsActiveSelf());
}

// The menu bar opens the project menu it finds in its slot: the menu puts itself there.
TEST(ProjectMenuRegistration, TheMenuTakesTheMenuBarsEmptySlot) {
    // This test builds its own small world with only a menu bar, a HUD and the menu, so nothing
    // from the lab scene can fill the slot.
    Testing::ConsoleCapture console;
    Testing::TestWorld tw;
    auto* bar = tw.World().CreateNode("MenuBar")->AddComponent<Vornel::Lab::NewHamburgerMenu>();
    // The HUD must exist and know its bar before the menu is created, because the test expects the
    // menu to reach the bar's slot by itself.
    tw.World().CreateNode("Hud")->AddComponentWith<Vornel::Lab::LabUIManager>([&](Vornel::Lab::LabUIManager& hud) {
        hud.doNotDestoryOnLoad = false;
        hud.hamburgerUI = bar;
    });
    Engine::Node* node = tw.World().Instantiate(Vornel::Quests::ProjectsUiTemplates::kResearchProjectMenu);
    // The steps give the menu time to start, register itself and close, which the checks below
    // rely on.
    tw.Step(2);
    auto* menu = node->GetComponent<ResearchProjectUI>();
    EXPECT_EQ(ResearchProjectUI::Current(), menu);
    EXPECT_EQ(bar->researchProjectUI.Get(), menu);
    EXPECT_FALSE(node->IsActiveSelf()) << "closed until opened";
}

}  // namespace
}  // namespace ProjectScreenTests
