/*
 * Runs TutorialManager over a small chain of recording steps in a headless world and checks what
 * it calls on them, in which order, and what it leaves in the saved record and the day clock. The
 * fixture links the steps and makes the clock, then each test calls Make, which puts the record
 * and the manager on one node and steps a frame so the manager starts. Calls on the steps land in
 * one shared log, which is compared whole, so an extra call fails as surely as a lost one. The
 * second fixture starts from a finished tutorial and fires the moments that bring up the later
 * popups.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "foundation/variables/EventVariable.h"
#include "lab/actions/GeneratedAction.h"
#include "lab/clock/DaySimulator.h"
#include "gameui/menus/SupplierUIMenu.h"
#include "gameui/menus/PopUpMenuEditorController.h"
#include "shell/hud/LabUIManager.h"
#include "shell/hud/NewHamburgerMenu.h"
#include "support/ConsoleCapture.h"
#include "support/TestWorld.h"
#include "tutorial/SavedTutorialManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPopUp.h"

namespace {

using Vornel::DaySimulator;
using Vornel::SaveLoad::SavedTutorialManager;
using Vornel::Tutorial::TutorialManager;
using Vornel::Tutorial::TutorialPopUp;
using Vornel::Tutorial::TutorialPopUpSettings;
using Vornel::Tutorial::TutorialState;
using Log = std::vector<std::string>;

// A step that notes what the manager does to it.
class Step : public TutorialState {
public:
    void PreRequisite() override { Note("pre"); }
    void PostRequsite() override { Note("post"); }
    // Writes nothing to the log, so the manager may ask as often as it likes without upsetting the
    // expected order.
    bool ValidationCheck() override { return valid; }
    void Enter() override {
        TutorialState::Enter();
        Note("enter");
    }
    void Exit() override { Note("exit"); }

    // Stays null until SetUp points it at the fixture's log; Note does nothing while it is null.
    Log* log = nullptr;
    bool valid = true;

private:
    // Joins the asset's name and the call, so step A being prepared reads "A:pre".
    void Note(const char* what) {
        if (log != nullptr) log->push_back(GetName() + ":" + what);
    }
};

// Holds the clock, the steps and the log that the manager under test works on. No manager exists
// until a test calls Make, so each test can choose the saved state and the settings it starts
// from.
class TutorialTest : public ::testing::Test {
protected:
    // The clock comes first because the tests read from it whether the tutorial holds the day.
    void SetUp() override {
        clock = tw.World().CreateNode("DaySimulator")->AddComponentWith<DaySimulator>([](DaySimulator& c) {
            c.doNotDestoryOnLoad = false;
        });
        for (const char* name : {"A", "B", "C"}) {
            Step* step = Engine::Assets::Create<Step>(name);
            step->log = &log;
            // The step at the back is the one made just before: when B is made, A gets it as its
            // next. C is left without a next step, which is what ends the chain.
            if (!steps.empty()) steps.back()->nextState = step;
            steps.push_back(step);
        }
    }

    // The record is added before the manager, so the saved values are in place when the manager
    // arrives. The configure callback runs after the defaults here and can override them, as the
    // skip test does. Each call points the record field at the new record, so checks after a
    // second Make read the newest one.
    TutorialManager* Make(const std::function<void(SavedTutorialManager&)>& saved = {},
                          const std::function<void(TutorialManager&)>& configure = {}) {
        Engine::Node* node = tw.World().CreateNode("TutorialManager");
        record = node->AddComponentWith<SavedTutorialManager>([&](SavedTutorialManager& r) {
            if (saved) saved(r);
        });
        auto* tutorial = node->AddComponentWith<TutorialManager>([&](TutorialManager& t) {
            t.doNotDestoryOnLoad = false;
            t.DEBUG_SkipMainTutorial = false;
            t.startingState = steps[0];
            if (configure) configure(t);
        });
        // One frame lets the manager start; the tests compare the log straight after Make.
        tw.Step();
        return tutorial;
    }
    // Both halves matter: a running tutorial stops the clock and also forbids skipping the day,
    // and the end of the tutorial has to undo both.
    bool TutorialPaused() const { return clock->IsPaused() && !clock->CanSkipDay(); }

    Testing::ConsoleCapture console{};
    Testing::TestWorld tw{};
    DaySimulator* clock = nullptr;
    std::vector<Step*> steps{};
    SavedTutorialManager* record = nullptr;
    Log log{};
};

// The record is left at its defaults, which stand for a new game. Passing A stores 1 and passing B
// stores 2; passing C, which has no next step, stores -1 and leaves no current step.
TEST_F(TutorialTest, ANewGamePlaysTheChainAndPassingItsLastStepEndsTheMainTutorial) {
    TutorialManager* tutorial = Make();
    EXPECT_EQ(log, (Log{"A:pre", "A:enter"}));
    EXPECT_TRUE(TutorialPaused());
    for (int i = 0; i < 2; ++i) {
        steps[i]->NextState();
        EXPECT_EQ(record->currentTutorialState, i + 1);
        EXPECT_EQ(tutorial->currentTutorialState.Get(), steps[i + 1]);
    }
    EXPECT_EQ(log, (Log{"A:pre", "A:enter", "A:exit", "B:enter", "B:exit", "C:enter"})) << "steps that move on get no pre";
    EXPECT_FALSE(tutorial->IsMainTutorialComplete());
    steps[2]->NextState();
    EXPECT_TRUE(tutorial->IsMainTutorialComplete());
    EXPECT_EQ(record->currentTutorialState, -1);
    EXPECT_EQ(tutorial->currentTutorialState.Get(), nullptr);
    EXPECT_FALSE(clock->IsPaused());
    EXPECT_TRUE(clock->CanSkipDay());
}

// The skip runs within Make's single frame. Each step gets its pre and post as a pair before the
// next is touched, and the clock ends up running.
TEST_F(TutorialTest, TheSkipAppliesEveryStepsLastingEffectsInOrderAndEntersNone) {
    TutorialManager* tutorial = Make({}, [](TutorialManager& t) { t.DEBUG_SkipMainTutorial = true; });
    EXPECT_EQ(log, (Log{"A:pre", "A:post", "B:pre", "B:post", "C:pre", "C:post"}));
    EXPECT_TRUE(tutorial->IsMainTutorialComplete());
    EXPECT_EQ(record->currentTutorialState, -1);
    EXPECT_FALSE(clock->IsPaused());
}

TEST_F(TutorialTest, ALoadedGameAppliesTheEarlierStepsAgainThenStartsItsSavedStepOver) {
    struct Case {
        int saved;
        Log log;
        int index;
    };
    // With 2 saved, A and B get only their post, while C gets pre and enter because a load starts
    // it directly. The indexes of this chain end at 2, so 7 fits no step: nothing earlier is
    // applied and the record goes back to 0.
    const Case cases[] = {
        // Every earlier step's lasting effects, in chain order, then the saved step from its start.
        {2, {"A:post", "B:post", "C:pre", "C:enter"}, 2},
        {1, {"A:post", "B:pre", "B:enter"}, 1},
        // A save from a longer chain starts this one over, count and all.
        {7, {"A:pre", "A:enter"}, 0},
    };
    for (const Case& c : cases) {
        log.clear();
        // The record sits on the same node and goes with the manager, so the record field must not
        // be read until Make sets it again. The log was cleared before this, so a note made during
        // the teardown would also fail the comparison.
        if (TutorialManager::Exist()) tw.World().Destroy(&TutorialManager::instance->GetNode());
        tw.Step();
        TutorialManager* tutorial = Make([&](SavedTutorialManager& r) { r.currentTutorialState = c.saved; });
        EXPECT_EQ(log, c.log) << c.saved;
        EXPECT_EQ(record->currentTutorialState, c.index) << c.saved;
        EXPECT_FALSE(tutorial->IsMainTutorialComplete());
        EXPECT_TRUE(TutorialPaused());
    }
}

// Both rounds begin with B refusing. In the first it becomes valid during the wait and is entered;
// in the second it stays invalid until the manager gives up and goes on to C.
TEST_F(TutorialTest, AStepThatCannotStartIsTriedAgainAndAtLastPassedOver) {
    for (const bool comesRight : {true, false}) {
        SCOPED_TRACE(comesRight ? "its manager turns up" : "it never can");
        log.clear();
        if (TutorialManager::Exist()) tw.World().Destroy(&TutorialManager::instance->GetNode());
        tw.Step();
        // Set in each round, because the round in which B comes right leaves it valid.
        steps[1]->valid = false;
        TutorialManager* tutorial = Make();
        // Has to match the manager's message letter for letter, spelling included, with the step's
        // name in the middle.
        const char* refusal = "Couldn't validate tutorail state B please address issues with it";
        // The console keeps its lines across both rounds, so only the increase since this point
        // counts.
        const std::size_t before = console.Count(refusal);
        steps[0]->NextState();
        EXPECT_EQ(tutorial->currentTutorialState.Get(), steps[0]) << "it waits in the step before";
        EXPECT_EQ(console.Count(refusal), before + 1);
        tw.StepSeconds(2.5);
        if (comesRight) {
            steps[1]->valid = true;
            tw.StepSeconds(1.0);
            EXPECT_EQ(tutorial->currentTutorialState.Get(), steps[1]);
            EXPECT_EQ(record->currentTutorialState, 1);
            continue;
        }
        // Comes on top of the 2.5 seconds already waited, so the time since the first refusal
        // exceeds the full run of retries.
        tw.StepSeconds(TutorialManager::VALIDATION_RETRIES * TutorialManager::VALIDATION_RETRY_SECONDS);
        EXPECT_EQ(tutorial->currentTutorialState.Get(), steps[2]) << "the chain went on";
        EXPECT_EQ(record->currentTutorialState, 2);
        // A is left only when C can take over, so B's post comes before A's exit. B gets neither
        // pre nor enter.
        const Log passedOver{"A:pre", "A:enter", "B:post", "A:exit", "C:enter"};
        EXPECT_EQ(log, passedOver) << "B's lasting effects were applied as it was passed over";
    }
}

// Calls the manager's own NextState, not the step's. The first call takes A to B and the second
// leaves B in place. Over the two calls B gets one pre, after its enter, which a step reached
// through the step's own NextState does not get.
TEST_F(TutorialTest, TheOutsideWordMovesOnlyTheFirstStepOn) {
    TutorialManager* tutorial = Make();
    tutorial->NextState();
    tutorial->NextState();
    EXPECT_EQ(tutorial->currentTutorialState.Get(), steps[1]);
    EXPECT_EQ(record->currentTutorialState, 1);
    EXPECT_EQ(log, (Log{"A:pre", "A:enter", "A:exit", "B:enter", "B:pre"}));
}

TEST_F(TutorialTest, ADisabledTutorialCountsAsCompleteLeavesItsStepAndArmsNothing) {
    TutorialManager* tutorial = Make({}, [](TutorialManager& t) { t.isTutorialEnabled = false; });
    EXPECT_TRUE(tutorial->IsMainTutorialComplete());
    // The manager answers that the tutorial is complete, yet the record keeps 0, not the -1 that a
    // played or skipped tutorial leaves.
    EXPECT_EQ(record->currentTutorialState, 0);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(clock->IsPaused());
    tutorial->NextState();
    EXPECT_TRUE(log.empty());
}

// After the main tutorial each of the five explanations shows the first time its moment comes.
class OneShotPopUps : public TutorialTest {
protected:
    // The manager is made last, once the menus, events and popup settings it works with exist. It
    // is handed no menus: they hang on the bar, and the bar on LabUIManager.
    void SetUp() override {
        TutorialTest::SetUp();
        Engine::World& world = tw.World();
        Engine::Node* hud = world.CreateNode("Hud");
        auto* bar = hud->AddComponent<Vornel::Lab::NewHamburgerMenu>();
        staffMenu = world.CreateNode("LabMembers")->AddComponent<Vornel::UI::PopUpMenuEditorController>();
        supplierMenu = world.CreateNode("Suppliers")->AddComponent<Vornel::UI::SupplierUIMenu>();
        bar->labMemeberUI = staffMenu;
        bar->supplierMenu = supplierMenu;
        hud->AddComponentWith<Vornel::Lab::LabUIManager>([&](auto& ui) {
            ui.doNotDestoryOnLoad = false;
            ui.hamburgerUI = bar;
        });
        // A bare component without its canvas is enough, since these tests only read which
        // settings it holds.
        popUp = world.CreateNode("TutorialPopUp")->AddComponentWith<TutorialPopUp>([](auto& p) { p.doNotDestoryOnLoad = false; });
        outreach = Engine::Assets::Create<Vornel::GeneratedAction>("GA_ASSIGNED_OUTREACH");
        journal = Engine::Assets::Create<Vornel::GeneratedAction>("GA_ASSIGNED_JOURNAL");
        office = Engine::Assets::Create<Qev::EventVariable>("EV_OFFICE_UPGRADED");
        // Goes through the addresses of the fields so that the loop can fill them. Each gets one
        // page, because a popup without pages is passed over and would never be seen as showing.
        for (auto* settings : {&staff, &suppliers, &outreachPopUp, &journalPopUp, &officePopUp}) {
            *settings = Engine::Assets::Create<TutorialPopUpSettings>("Popup");
            (*settings)->pages.emplace_back();
        }
        // The state a finished tutorial leaves, so no step of the chain is started.
        tutorial = Make([](SavedTutorialManager& r) { r.isMainTutorialComplete = true, r.currentTutorialState = -1; },
                        [&](TutorialManager& t) {
                            t.staffMenuPopUp = staff;
                            t.suppliersMenuPopUp = suppliers;
                            t.outreachStationPopUp = outreachPopUp;
                            t.journalStationPopUp = journalPopUp;
                            t.onOfficePurchancedPopUp = officePopUp;
                            t.OnAssignedToOutreachStation = outreach;
                            t.OnAssignedToJournalStation = journal;
                            t.OnOfficeUpgraded = office;
                        });
    }

    // One row of the popup test: how to cause the moment, which record field it must set, which
    // settings must appear and after how many seconds. The flag is a pointer to member, so one
    // test body can read a different field for each row.
    struct Moment {
        const char* name;
        std::function<void()> comes;
        bool SavedTutorialManager::*flag;
        TutorialPopUpSettings* shows;
        double delay;
    };
    // Call it only after SetUp: the settings pointers are copied into the rows at the time of the
    // call.
    std::vector<Moment> Moments() {
        return {
            {"the staff menu opens", [this] { staffMenu->onUIOpen.Raise(); }, &SavedTutorialManager::hasCompletedStaffMenuTutorial,
             staff, 0.5},
            {"the suppliers open", [this] { supplierMenu->onUIOpen.Raise(); }, &SavedTutorialManager::hasCompletedSuppliersTutorial,
             suppliers, 0.5},
            {"someone goes to outreach", [this] { outreach->Invoke(); }, &SavedTutorialManager::hasCompletedOutreachTutorial,
             outreachPopUp, 0.5},
            {"someone writes a paper", [this] { journal->Invoke(); }, &SavedTutorialManager::hasCompletedJournalStationTutorial,
             journalPopUp, 0.5},
            {"the office is bought", [this] { office->Invoke(); }, &SavedTutorialManager::hasCompletedOfficeTutorial, officePopUp,
             2.0},
        };
    }

    TutorialManager* tutorial = nullptr;
    TutorialPopUp* popUp = nullptr;
    Vornel::UI::PopUpMenuEditorController* staffMenu = nullptr;
    Vornel::UI::SupplierUIMenu* supplierMenu = nullptr;
    Vornel::GeneratedAction* outreach = nullptr;
    Vornel::GeneratedAction* journal = nullptr;
    Qev::EventVariable* office = nullptr;
    TutorialPopUpSettings* staff = nullptr;
    TutorialPopUpSettings* suppliers = nullptr;
    TutorialPopUpSettings* outreachPopUp = nullptr;
    TutorialPopUpSettings* journalPopUp = nullptr;
    TutorialPopUpSettings* officePopUp = nullptr;
};

// For a delay of 0.5 the popup is looked for at about 0.4 seconds, when it must be absent, and at
// about 0.6, when it must show and be marked. The moment then comes again and 0.7 seconds must
// pass with nothing shown.
TEST_F(OneShotPopUps, EachShowsOnceAndIsMarkedOnlyWhenItShows) {
    for (const Moment& m : Moments()) {
        SCOPED_TRACE(m.name);
        popUp->settings = nullptr;
        m.comes();
        tw.StepSeconds(m.delay - 0.1);
        EXPECT_FALSE(record->*m.flag) << "not before it shows";
        EXPECT_EQ(popUp->settings.Get(), nullptr);
        tw.StepSeconds(0.2);
        EXPECT_TRUE(record->*m.flag);
        EXPECT_EQ(popUp->settings.Get(), m.shows);
        // Left open, it would make the next row's popup wait its turn.
        popUp->ClosePopUp();
        // Cleared by hand, so that a null after the second moment proves nothing was opened again.
        popUp->settings = nullptr;
        m.comes();
        tw.StepSeconds(m.delay + 0.2);
        EXPECT_EQ(popUp->settings.Get(), nullptr) << "once only";
    }
}

TEST_F(OneShotPopUps, OneThatNeverShowedIsNotMarkedAndComesAgain) {
    // Copied out, because the vector is a temporary that ends with this statement. The first row
    // is the staff menu, with a delay of 0.5 seconds.
    const Moment m = Moments()[0];
    m.comes();
    // The game stops during the wait: the popup never showed.
    tutorial->SetEnabled(false);
    // Twice the delay, so the popup would have shown by now had the manager stayed enabled.
    tw.StepSeconds(1.0);
    EXPECT_FALSE(record->*m.flag);
    EXPECT_EQ(popUp->settings.Get(), nullptr);
}

}  // namespace
