#include "tutorial/hand/TutorialHand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestWorld.h"

namespace {

using Vornel::Tutorial::TutorialHand;

// Tutorial steps continue from the hand's fade callbacks.
TEST(TutorialHandTest, FadesKeepTheirCallbacksPromise) {
    Testing::TestWorld tw;
    auto* hand = tw.World().CreateNode("Hand")->AddComponent<TutorialHand>();
    tw.Step();
    std::vector<std::string> calls;

    hand->FadeOut([&] { calls.push_back("out"); }, false);
    hand->FadeOut([&] { calls.push_back("out, back in"); }, true);
    hand->FadeOut(nullptr, true);
    hand->FadeIn([&] { calls.push_back("in"); });
    hand->FadeIn(nullptr);
    hand->StopCurrentAction(false);
    tw.Step(200);

    EXPECT_EQ(calls, (std::vector<std::string>{"out", "out, back in", "in"}));
}

}  // namespace
