/*
 * Runs a manager holding the value 7 through one start and one manual raise, with subscribers
 * spread over a small node tree. Each subscriber writes its callbacks to one shared journal, and
 * the journal's order is what gets checked. All subscriptions must come before the first change
 * callback, and both passes follow the tree from parent to child.
 */
#include "foundation/singleton/SubscribeManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestWorld.h"

namespace {

std::vector<std::string> journal;

class ItemUser : public Qev::SubscribeObject<int> {
protected:
    void OnSubscribed(Qev::SubscribeManager<int>& manager) override {
        journal.push_back("subscribed " + GetNode().GetName() + " " + std::to_string(manager.item));
    }
    void OnItemChanged() override { journal.push_back("changed " + GetNode().GetName()); }
};

TEST(SubscribeManagerTest, StartSubscribesActiveSubscribersInHierarchyOrderThenRaisesOnce) {
    journal.clear();
    Testing::TestWorld test;
    Engine::World& world = test.World();
    // Holding activation lets Hidden be switched off before its subscriber could start, so it
    // appears in neither pass.
    world.HoldActivation();
    Engine::Node* root = world.CreateNode("Root");
    root->AddComponentWith<Qev::SubscribeManager<int>>([](auto& m) { m.item = 7; });
    root->AddComponent<ItemUser>();
    Engine::Node* a = root->AddChild("A");
    a->AddChild("A1")->AddComponent<ItemUser>();
    Engine::Node* hidden = root->AddChild("Hidden");
    hidden->AddComponent<ItemUser>();
    hidden->SetActive(false);
    root->AddChild("B")->AddComponent<ItemUser>();
    world.ReleaseActivation();

    test.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"subscribed Root 7", "subscribed A1 7", "subscribed B 7",
                                                 "changed Root", "changed A1", "changed B"}));

    // Emptied so that the second comparison sees only what InvokeEvent raises: change callbacks,
    // with no new subscriptions.
    journal.clear();
    root->GetComponent<Qev::SubscribeManager<int>>()->InvokeEvent();
    EXPECT_EQ(journal, (std::vector<std::string>{"changed Root", "changed A1", "changed B"}));
}

}  // namespace
