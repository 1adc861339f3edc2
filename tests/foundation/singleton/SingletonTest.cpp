/*
 * Checks the life of a scene singleton: registering at creation, turning away later copies,
 * destruction, and Create's choice between the live instance, an unregistered one in the world and
 * a new node. Destroying a node takes effect at the end of a frame, so many tests look at the
 * world both before and after Step. The instance pointer, the step counts and the probe's notes
 * are static and shared by the tests, and the fixture clears the last two before each one. Log
 * text is captured because several outcomes differ only in what they report.
 */
#include "foundation/singleton/Singleton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/World.h"
#include "support/TestWorld.h"

// Named, not anonymous: the managers' type names show up in node names and logs.
namespace SingletonTests {

using Engine::Node;
using Engine::SceneRegistry;
using Engine::World;
using ::testing::HasSubstr;

struct StepCounts {
    int created = 0;
    int enabled = 0;
    int started = 0;
};

class LabManager : public Qev::Singleton<LabManager> {
public:
    // Static, so the tally covers every copy and can still be read after a copy has been
    // destroyed.
    static inline StepCounts counts{};

protected:
    void OnCreated() override {
        // The base step registers the instance, so it must run for Exist to become true. A refused
        // duplicate does not reach the increment below, which is why created stays at 1 with two
        // copies.
        Singleton::OnCreated();
        ++counts.created;
    }
    void OnEnabled() override { ++counts.enabled; }
    void OnStarted() override { ++counts.started; }
};

class AdsFacade : public Qev::Singleton<AdsFacade> {
public:
    // Create takes the node name from this function, so the name can differ from the C++ class
    // name.
    static std::string TypeName() { return "Qev.Ads.QevAdsWrapper"; }
};

// Skips the base creation step, so every copy stays alive and unregistered.
class UnregisteredManager : public Qev::Singleton<UnregisteredManager> {
protected:
    void OnCreated() override {}
};

// Notes, at its own creation, whether a manager counted as present.
class ExistProbe : public Engine::Component {
public:
    static inline std::vector<bool> seen{};
    // Records the answer at this exact moment, so the order in which a scene creates its nodes
    // decides what is seen.
    void OnCreated() override { seen.push_back(LabManager::Exist()); }
};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Static values survive from one test to the next, so counts such as created == 1 hold
        // only after this reset.
        LabManager::counts = {};
        ExistProbe::seen.clear();
        Engine::Console::SetSink([this](Engine::ConsoleEntry, const std::string& text) { console.push_back(text); });
    }
    // The sink captures this fixture. It must go before the members are destroyed, because console
    // is destroyed before the world, and a late message would write into a dead vector.
    void TearDown() override { Engine::Console::SetSink(nullptr); }

    World& world() { return test.World(); }

    bool Logged(const std::string& text) const {
        for (const auto& line : console)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    Testing::TestWorld test;
    std::vector<std::string> console;
};

TEST_F(SingletonTest, SecondCopyInNextSceneGoesAtFrameEndWithoutSettingUp) {
    SceneRegistry::RegisterScene("SingletonTest.Menu",
                                 [](World& w) { w.CreateNode("Menu Manager")->AddComponent<LabManager>(); });
    SceneRegistry::RegisterScene("SingletonTest.Lab",
                                 [](World& w) { w.CreateNode("Lab Manager")->AddComponent<LabManager>(); });
    world().LoadScene("SingletonTest.Menu");
    LabManager* first = LabManager::instance.Get();
    ASSERT_NE(first, nullptr);
    // The step lets the first manager start, so started is already 1 when the second scene loads
    // and any further start would show.
    test.Step();

    world().LoadScene("SingletonTest.Lab");
    Node* copy = world().Find("Lab Manager");
    ASSERT_NE(copy, nullptr);
    // The copy can still be found at this point and is only marked; it leaves the world in the
    // next step.
    EXPECT_TRUE(copy->IsPendingDestroy());
    EXPECT_EQ(LabManager::instance.Get(), first);

    test.Step();
    EXPECT_EQ(world().Find("Lab Manager"), nullptr);
    EXPECT_NE(world().Find("Menu Manager"), nullptr);
    EXPECT_EQ(LabManager::instance.Get(), first);
    // All three counts stay at 1 although two managers were placed, so the copy ran none of its
    // own set-up steps.
    EXPECT_EQ(LabManager::counts.created, 1);
    EXPECT_EQ(LabManager::counts.enabled, 1);
    EXPECT_EQ(LabManager::counts.started, 1);
}

TEST_F(SingletonTest, SceneBoundManagerIsAbsentAfterItsSceneUntilTheNextRegisters) {
    auto sceneWith = [](const std::string& managerName) {
        // The name is captured by value because the scene function runs later, when the string
        // passed in may no longer exist.
        return [managerName](World& w) {
            // The probe comes before the manager so that it sees the state left by the previous
            // scene, not the manager of its own.
            w.CreateNode("Probe")->AddComponent<ExistProbe>();
            w.CreateNode(managerName)->AddComponentWith<LabManager>([](LabManager& m) { m.doNotDestoryOnLoad = false; });
        };
    };
    SceneRegistry::RegisterScene("SingletonTest.SceneA", sceneWith("A Manager"));
    SceneRegistry::RegisterScene("SingletonTest.SceneB", sceneWith("B Manager"));
    SceneRegistry::RegisterScene("SingletonTest.Empty", [](World& w) { w.CreateNode("Nothing"); });

    world().LoadScene("SingletonTest.SceneA");
    EXPECT_TRUE(LabManager::Exist());
    world().LoadScene("SingletonTest.SceneB");
    // B's probe is created before B's manager: A's manager already reads as gone.
    EXPECT_EQ(ExistProbe::seen, (std::vector<bool>{false, false}));
    ASSERT_TRUE(LabManager::Exist());
    EXPECT_EQ(LabManager::instance->GetNode().GetName(), "B Manager");
    EXPECT_FALSE(LabManager::instance->GetNode().IsPendingDestroy());
    world().LoadScene("SingletonTest.Empty");
    EXPECT_FALSE(LabManager::Exist());
}

TEST_F(SingletonTest, DestroyWithoutInstanceDoesNothingAndWithOneClearsAtOnce) {
    LabManager::Destroy();
    EXPECT_FALSE(LabManager::Exist());

    Node* node = world().CreateNode("Manager");
    node->AddComponent<LabManager>();
    ASSERT_TRUE(LabManager::Exist());
    LabManager::Destroy();
    // The instance is cleared at once although its node stays until the frame ends. The second
    // Destroy therefore finds nothing and must not disturb the pending node.
    EXPECT_FALSE(LabManager::Exist());
    EXPECT_TRUE(node->IsPendingDestroy());
    LabManager::Destroy();
    test.Step();
    EXPECT_EQ(world().Find("Manager"), nullptr);
}

TEST_F(SingletonTest, CreateWithNoneMakesNamedNodeAndLogs) {
    LabManager* made = LabManager::Create(false);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(LabManager::instance.Get(), made);
    EXPECT_EQ(made->GetNode().GetName(), "(singleton) SingletonTests.LabManager");
    EXPECT_TRUE(made->GetNode().SurvivesSceneLoad());
    EXPECT_EQ(LabManager::counts.created, 1);
    // The text is matched letter by letter, so it has to follow the logged wording exactly.
    EXPECT_TRUE(Logged("Creating singlton in world of type: SingletonTests.LabManager"));
}

TEST_F(SingletonTest, CreateNamesTheNodeAfterTheTypesOwnName) {
    AdsFacade* made = AdsFacade::Create(false);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetNode().GetName(), "(singleton) Qev.Ads.QevAdsWrapper");
}

TEST_F(SingletonTest, CreateWithLiveInstanceReturnsItQuietly) {
    Node* node = world().CreateNode("Manager");
    LabManager* live = node->AddComponent<LabManager>();
    // An unchanged root count shows that Create added no node, which the returned pointer alone
    // would not prove.
    const auto roots = world().Roots().size();
    // Drops anything logged while the manager was being set up, so the final check covers Create
    // alone.
    console.clear();

    EXPECT_EQ(LabManager::Create(false), live);
    EXPECT_EQ(world().Roots().size(), roots);
    EXPECT_TRUE(console.empty());
}

TEST_F(SingletonTest, ForcedCreateWithLiveInstanceKeepsItAndReportsError) {
    LabManager* live = world().CreateNode("Manager")->AddComponent<LabManager>();
    const auto roots = world().Roots().size();

    // Even a forced call does not replace a live instance; unlike the unforced one, it reports an
    // error.
    EXPECT_EQ(LabManager::Create(true), live);
    EXPECT_EQ(LabManager::instance.Get(), live);
    EXPECT_EQ(world().Roots().size(), roots);
    EXPECT_TRUE(Logged("Singleton] Not creating another, an instance is live: Manager"));
    test.Step();
    EXPECT_TRUE(LabManager::Exist());
}

TEST_F(SingletonTest, CreateDoesNotAdoptAManagerBeingDestroyed) {
    Node* old = world().CreateNode("Old Manager");
    LabManager* dying = old->AddComponent<LabManager>();
    // The node is only marked here, so the dying manager is still in the world when Create looks
    // for one. Adopting it would leave the singleton gone after the next step.
    world().Destroy(old);

    LabManager* made = LabManager::Create(false);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, dying);
    EXPECT_EQ(made->GetNode().GetName(), "(singleton) SingletonTests.LabManager");
    EXPECT_FALSE(made->GetNode().IsPendingDestroy());
    EXPECT_FALSE(Logged("Using instance already created"));

    test.Step();
    EXPECT_EQ(world().Find("Old Manager"), nullptr);
    EXPECT_TRUE(LabManager::Exist());
    // The old manager's removal must not clear the instance pointer, which by now belongs to the
    // new one.
    EXPECT_EQ(LabManager::instance.Get(), made);
}

TEST_F(SingletonTest, CreateAdoptsTheOneUnregisteredManagerWithError) {
    UnregisteredManager* placed = world().CreateNode("Placed")->AddComponent<UnregisteredManager>();
    // The manager is alive but never registered, so Create has to find it by searching the world.
    ASSERT_FALSE(UnregisteredManager::Exist());

    // Adoption also registers the manager: instance, empty before the call, points to it
    // afterwards.
    EXPECT_EQ(UnregisteredManager::Create(false), placed);
    EXPECT_EQ(UnregisteredManager::instance.Get(), placed);
    EXPECT_TRUE(Logged("Singleton] Using instance already created: Placed"));
}

TEST_F(SingletonTest, CreateWithSeveralInTheWorldReturnsTheFirstWithError) {
    UnregisteredManager* first = world().CreateNode("First")->AddComponent<UnregisteredManager>();
    world().CreateNode("Second")->AddComponent<UnregisteredManager>();

    // With two candidates Create settles on the one created first and logs the conflict instead of
    // returning null.
    EXPECT_EQ(UnregisteredManager::Create(false), first);
    EXPECT_TRUE(Logged("More than one of this of this object is present, There should only be one singleton present "
                       "in the world at once "));
    // Looks for the name a new node would carry, to confirm that no third manager was made.
    EXPECT_EQ(world().Find("(singleton) SingletonTests.UnregisteredManager"), nullptr);
}

}  // namespace SingletonTests
