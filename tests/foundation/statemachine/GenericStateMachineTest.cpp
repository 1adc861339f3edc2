/*
 * Checks the order in which a state machine calls Enter, Update and Exit on its states. The states
 * append their name and the call to one log, so a whole run compares as a single list. Init enters
 * the first state, ChangeState swaps states and Update reaches only the current one. The last test
 * runs the same kind of state through the non-generic machine.
 */
#include "foundation/statemachine/GenericStateMachine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Console.h"
#include "foundation/statemachine/IState.h"
#include "foundation/statemachine/StateMachine.h"
#include "support/TestWorld.h"

namespace {

using Qev::Utils::GenericStateMachine;
using Qev::Utils::IState;
using Qev::Utils::StateMachine;

class RecordingState : public IState {
public:
    // The log is kept by reference, so it must outlive the state.
    RecordingState(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
    void Enter() override {
        log.push_back(name + ".Enter");
        // Runs after the entry is logged, so a state change made inside the hook shows up later in
        // the log than this Enter.
        if (onEnter) onEnter();
    }
    void Update() override { log.push_back(name + ".Update"); }
    void Exit() override { log.push_back(name + ".Exit"); }

    std::string name;
    std::vector<std::string>& log;
    std::function<void()> onEnter{};
};

class Owner : public Engine::Component {};

class GenericStateMachineTest : public ::testing::Test {
protected:
    using Log = std::vector<std::string>;
    // Declared before the states because they bind a reference to it while the fixture is being
    // built.
    Log log;
    RecordingState a{"A", log};
    RecordingState b{"B", log};
    GenericStateMachine<RecordingState> machine;
};

TEST_F(GenericStateMachineTest, UpdateBeforeInitDoesNothing) {
    machine.Update();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_EQ(machine.OwningClass(), nullptr);
}

TEST_F(GenericStateMachineTest, ChangeExitsTheOldBeforeEnteringTheNewAndUpdatesOnlyTheCurrent) {
    Testing::TestWorld world;
    Owner* owner = world.World().CreateNode("Owner")->AddComponent<Owner>();
    machine.Init(owner, &a);
    EXPECT_EQ(machine.OwningClass(), owner);
    machine.Update();
    machine.ChangeState(&b);
    machine.Update();
    EXPECT_EQ(log, (Log{"A.Enter", "A.Update", "A.Exit", "B.Enter", "B.Update"}));
    EXPECT_EQ(machine.CurrentState(), &b);
}

TEST_F(GenericStateMachineTest, InitOnARunningMachineExitsItsStateFirst) {
    // A null owner is accepted; the second Init then acts like a change of state, giving A.Exit
    // before B.Enter.
    machine.Init(nullptr, &a);
    machine.Init(nullptr, &b);
    EXPECT_EQ(log, (Log{"A.Enter", "A.Exit", "B.Enter"}));
}

TEST_F(GenericStateMachineTest, ChangingToTheCurrentStateReentersIt) {
    machine.Init(nullptr, &a);
    machine.ChangeState(&a);
    EXPECT_EQ(log, (Log{"A.Enter", "A.Exit", "A.Enter"}));
}

TEST_F(GenericStateMachineTest, EnterSeesItselfCurrentAndMayChangeAgain) {
    RecordingState* seenInEnter = nullptr;
    // Init enters A, the hook finds A already current, and its nested ChangeState exits A and
    // enters B. When Init returns, B must still be current, so the outer call may not put A back.
    a.onEnter = [&] {
        seenInEnter = machine.CurrentState();
        machine.ChangeState(&b);
    };
    machine.Init(nullptr, &a);
    EXPECT_EQ(seenInEnter, &a);
    EXPECT_EQ(log, (Log{"A.Enter", "A.Exit", "B.Enter"}));
    EXPECT_EQ(machine.CurrentState(), &b);
}

TEST_F(GenericStateMachineTest, NoStateIsRefusedWithAnErrorAndTheCurrentStays) {
    int errors = 0;
    // Counts entries of the error kind only; other console output is ignored.
    Engine::Console::SetSink([&](Engine::ConsoleEntry kind, const std::string&) {
        if (kind == Engine::ConsoleEntry::Error) ++errors;
    });
    machine.Init(nullptr, &a);
    machine.ChangeState(nullptr);
    machine.Update();
    // The sink holds a reference to the local counter, so it has to be removed before the test
    // returns.
    Engine::Console::SetSink({});
    EXPECT_EQ(log, (Log{"A.Enter", "A.Update"}));
    EXPECT_EQ(errors, 1);
}

TEST(StateMachineTest, RunsAnyKindOfState) {
    std::vector<std::string> log;
    RecordingState only{"Only", log};
    StateMachine machine;
    machine.Init(nullptr, &only);
    machine.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"Only.Enter", "Only.Update"}));
}

}  // namespace
