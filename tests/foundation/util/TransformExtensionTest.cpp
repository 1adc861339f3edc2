/*
 * Small node trees are built under one root, and the pointer returned by a search by name shows
 * the visiting order: direct children first, then each child's subtree in full before its next
 * sibling.
 */
#include "foundation/util/TransformExtension.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace {

using Qev::TransformExtension;

class FindDeepChildTest : public ::testing::Test {
protected:
    // Must stay declared before root, whose initialiser calls test.World(); members are
    // initialised in declaration order.
    Testing::TestWorld test;
    Engine::Node* root = test.World().CreateNode("Hand");
};

TEST_F(FindDeepChildTest, FindsGrandchildUnderSecondChild) {
    root->AddChild("Arm")->AddChild("Elbow");
    Engine::Node* hand = root->AddChild("Body")->AddChild("Hand");
    EXPECT_EQ(TransformExtension::FindDeepChild(*root, "Hand"), hand);
}

TEST_F(FindDeepChildTest, DirectChildWinsOverEarlierGrandchild) {
    root->AddChild("Arm")->AddChild("Target");
    Engine::Node* direct = root->AddChild("Target");
    EXPECT_EQ(TransformExtension::FindDeepChild(*root, "Target"), direct);
}

TEST_F(FindDeepChildTest, DescendsTheFirstChildFullyBeforeTheNext) {
    Engine::Node* deep = root->AddChild("Arm")->AddChild("Forearm")->AddChild("Target");
    root->AddChild("Body")->AddChild("Target");
    EXPECT_EQ(TransformExtension::FindDeepChild(*root, "Target"), deep);
}

TEST_F(FindDeepChildTest, ParentItselfNeverMatches) {
    root->AddChild("Arm");
    // The fixture names root "Hand", so a search that tested its starting node would return root
    // here.
    EXPECT_EQ(TransformExtension::FindDeepChild(*root, "Hand"), nullptr);
}

}  // namespace
