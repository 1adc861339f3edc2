#include "progression/dilemmas/DilemmaManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "support/TestWorld.h"

namespace {

using Vornel::Dilemmas::DilemmaManager;

// The main story advances and hiring follow-ups go on from these completions.
TEST(DilemmaManagerTest, EveryDilemmaEndsWithItsCompletionAndTheManagersEvents) {
    Engine::Console::SetSink([](Engine::ConsoleEntry, const std::string&) {});
    Testing::TestWorld tw;
    auto* dilemmas = tw.World().CreateNode("Dilemmas")->AddComponent<DilemmaManager>();
    tw.Step();
    std::vector<std::string> calls;
    Engine::Subscriptions subscriptions;
    subscriptions.Add(dilemmas->onDilemmaStart.Add([&] { calls.push_back("start"); }));
    subscriptions.Add(dilemmas->onDilemmaCompelete.Add([&] { calls.push_back("end"); }));

    EXPECT_TRUE(dilemmas->TriggerdDilemma(nullptr, [&] { calls.push_back("one"); }, false));
    dilemmas->TriggerDilemmas({}, [&] { calls.push_back("group"); });
    dilemmas->TriggerDilemmas({}, nullptr);

    EXPECT_EQ(calls, (std::vector<std::string>{"start", "one", "end", "start", "group", "end", "start", "end"}));
    EXPECT_FALSE(dilemmas->IsCurrentlyPlayingDilemma());
    Engine::Console::SetSink({});
}

}  // namespace
