/*
 * Drives the advert wrapper from request to reported outcome, with a different ads service
 * underneath it in each fixture. AdsWrapperTest scripts the service's readiness, content and
 * result and steps the world in one-second frames, so the spacing between adverts can be compared
 * as exact numbers. StandInAdsTest provides the local client instead and presses the buttons of
 * its placeholder panel. Requests go through static calls, so both fixtures reset the wrapper
 * before and after each test to keep one test's instance and settings out of the next.
 */
#include "foundation/ads/QevAdsWrapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/data/Files.h"
#include "engine/services/AdsClient.h"
#include "engine/ui/Button.h"
#include "foundation/ads/HostkitAdImplementation.h"
#include "support/ConsoleCapture.h"
#include "support/ScriptedAds.h"
#include "support/TestWorld.h"

namespace {

using Qev::Ads::QevAdsWrapper;
using AdType = QevAdsWrapper::AdType;
using AdResult = QevAdsWrapper::AdResult;

// One-second frames, so game time is counted in whole frames.
class AdsWrapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        QevAdsWrapper::ResetForTesting();
        ads = Testing::ScriptedAds::Install();
    }
    void TearDown() override {
        QevAdsWrapper::ResetForTesting();
        Engine::AdsClient::Provide(nullptr);
    }
    // A started wrapper with the given gap.
    QevAdsWrapper& StartWrapper(float gap) {
        auto* wrapper = tw.World().CreateNode("Ads")->AddComponent<QevAdsWrapper>();
        // One frame lets the component start. It also brings game time to 1 s, which is why a
        // later Step(99) lands on 100 s.
        tw.Step();
        EXPECT_TRUE(QevAdsWrapper::settings);
        // EXPECT_TRUE does not stop the test, so the check is repeated to avoid following a null
        // settings reference.
        if (QevAdsWrapper::settings) QevAdsWrapper::settings->minimumTimeBetweenAds = gap;
        return *wrapper;
    }

    Testing::ConsoleCapture console;
    Testing::TestWorld tw{1.0};
    Testing::ScriptedAds* ads = nullptr;
};

TEST_F(AdsWrapperTest, TheAllowanceRunsOnByTheGapForEachAdvertAskedFor) {
    QevAdsWrapper& wrapper = StartWrapper(30.0f);
    EXPECT_EQ(wrapper.nextAdCanBePlayedAt, 0.0f);
    tw.Step(99);  // game time 100 s
    EXPECT_TRUE(QevAdsWrapper::ShowAds(AdType::Video));
    // The allowance moves on from its own old value, not from the current time: 0 + 30 = 30,
    // although the game is at 100 s.
    EXPECT_EQ(wrapper.nextAdCanBePlayedAt, 30.0f);
    tw.Step();
    // 30 is not ahead of 101: after a long pause adverts may follow each other.
    EXPECT_TRUE(QevAdsWrapper::ShowAds(AdType::Video));
    // The second request moved the allowance from 30 to 60, still behind 101, so a third in the
    // same frame passes too and leaves 90.
    EXPECT_TRUE(QevAdsWrapper::ShowAds(AdType::RewardVideo));
    EXPECT_EQ(wrapper.nextAdCanBePlayedAt, 90.0f);
}

TEST_F(AdsWrapperTest, ARequestIsRefusedWhileTheAllowanceIsAheadOfTheGameTime) {
    QevAdsWrapper& wrapper = StartWrapper(30.0f);
    wrapper.nextAdCanBePlayedAt = 90.0f;
    tw.Step(79);  // game time 80 s
    EXPECT_FALSE(QevAdsWrapper::ShowAds(AdType::Video));
    // The instance method answers to the same gate as the static call, and neither refusal moves
    // the allowance.
    EXPECT_FALSE(wrapper.ShowAd());
    EXPECT_EQ(wrapper.nextAdCanBePlayedAt, 90.0f);
    tw.Step(10);  // 90 s
    // The gate opens at equality: 90 is not ahead of 90. The allowance then becomes 90 + 30 = 120.
    EXPECT_TRUE(QevAdsWrapper::ShowAds(AdType::Video));
    EXPECT_EQ(wrapper.nextAdCanBePlayedAt, 120.0f);
}

TEST_F(AdsWrapperTest, ATypeOutsideTheListShowsNothingButStillTakesTheGap) {
    QevAdsWrapper& wrapper = StartWrapper(30.0f);
    // True means the request passed the gate, not that an advert came up: the service is asked for
    // nothing, yet the allowance moves from 0 to 30.
    EXPECT_TRUE(QevAdsWrapper::ShowAds(static_cast<AdType>(9)));
    EXPECT_EQ(wrapper.nextAdCanBePlayedAt, 30.0f);
    tw.Step(3);
    EXPECT_TRUE(ads->asked.empty());
    EXPECT_EQ(Qev::Ads::Internal::HostkitAdImplementation::PlacementOf(static_cast<AdType>(9)), "video");
}

TEST_F(AdsWrapperTest, TheOutcomeReachesTheCallbackOnlyWhenTheServiceShowsAKnownOne) {
    struct Case {
        const char* name;
        bool ready, hasContent, showable;
        // Kept as an int so that a row can hold 7, which stands for no outcome the wrapper passes
        // on.
        int result;
        std::vector<AdResult> heard;
    };
    const std::vector<Case> cases = {
        {"finished", true, true, true, 2, {AdResult::Finished}},
        {"skipped", true, true, true, 1, {AdResult::Skipped}},
        {"failed", true, true, true, 0, {AdResult::Failed}},
        {"an outcome the game does not know", true, true, true, 7, {}},
        {"no content", true, false, true, 2, {}},
        {"content that cannot be shown", true, true, false, 2, {}},
        {"never ready", false, true, true, 2, {}},
    };
    // A gap of zero keeps the allowance at 0, so no row is refused because of the one before it.
    QevAdsWrapper& wrapper = StartWrapper(0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads->ready = c.ready;
        ads->hasContent = c.hasContent;
        ads->showable = c.showable;
        ads->result = static_cast<Engine::AdShowResult>(c.result);
        ads->asked.clear();
        std::vector<AdResult> heard;
        EXPECT_TRUE(QevAdsWrapper::ShowAds(AdType::Video, [&heard](AdResult r) { heard.push_back(r); }));
        // Four frames let an outcome reach the callback, and give an advert that stays unready
        // time for the four asks counted below.
        tw.Step(4);
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(ads->asked.empty(), false);
        EXPECT_EQ(ads->asked.front(), "video");
        // An advert that never gets ready is asked about again and again (here each 1 s frame).
        if (!c.ready) EXPECT_GE(ads->asked.size(), 4u);
        ads->ready = true;
        // The never-ready row leaves its request waiting, with a callback that refers to this
        // turn's vector. Stopping it here keeps a later step from writing to a vector that is
        // gone.
        wrapper.StopAllRoutines();
    }
}

TEST_F(AdsWrapperTest, WithoutSettingsNoAdvertIsAskedForAndNoGapTaken) {
    const std::string empty = tw.DataDir() + "/no-assets";
    ASSERT_TRUE(Engine::Files::CreateDirectories(empty));
    // The new root is an empty folder, so the settings asset cannot be found there.
    tw.UseAssetRoot(empty);
    // The first request makes the wrapper; it has not started yet.
    EXPECT_FALSE(QevAdsWrapper::ShowAds(AdType::Video, [](AdResult) { ADD_FAILURE() << "no advert was asked for"; }));
    ASSERT_TRUE(QevAdsWrapper::Exist());
    QevAdsWrapper& wrapper = *QevAdsWrapper::instance;
    EXPECT_FALSE(wrapper.ShowRewardAd());
    // Starting the wrapper does not help: the request after these frames is refused like the two
    // before them.
    tw.Step(3);
    EXPECT_FALSE(QevAdsWrapper::ShowAds(AdType::Banner));
    EXPECT_EQ(wrapper.nextAdCanBePlayedAt, 0.0f);
    EXPECT_TRUE(ads->asked.empty());
    // Looked for once, reported once.
    EXPECT_EQ(console.Count("Could not find Ads settings"), 1u);
}

TEST_F(AdsWrapperTest, ARequestBeforeTheWrapperStartedCountsFromZero) {
    EXPECT_TRUE(QevAdsWrapper::ShowAds(AdType::Video));
    ASSERT_TRUE(QevAdsWrapper::Exist());
    const float gap = QevAdsWrapper::settings->minimumTimeBetweenAds;
    // The start happens in this frame, after the request. If it set the allowance back to zero,
    // the gap already taken would be lost.
    tw.Step();
    EXPECT_EQ(QevAdsWrapper::instance->nextAdCanBePlayedAt, gap);
}

// The stand-in service: a placeholder advert the player closes or skips, or one that fails or
// never gets ready, as its setting says.
class StandInAdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        QevAdsWrapper::ResetForTesting();
        auto owned = std::make_unique<Engine::LocalAdsClient>();
        // The pointer is taken before ownership moves to the service, and must not be used after
        // TearDown provides a null client.
        client = owned.get();
        Engine::AdsClient::Provide(std::move(owned));
        tw.World().CreateNode("Ads")->AddComponent<QevAdsWrapper>();
        tw.Step();
        QevAdsWrapper::settings->minimumTimeBetweenAds = 0.0f;
    }
    void TearDown() override {
        QevAdsWrapper::ResetForTesting();
        Engine::AdsClient::Provide(nullptr);
    }
    Engine::Node* Panel() { return tw.World().Find(Engine::LocalAdsClient::kPanelName); }
    // Nothing is checked for null on the way, so the panel must be up before this is called.
    void Press(const char* button) { Panel()->Find(std::string("Card/") + button)->GetComponent<Engine::Button>()->Press(); }

    Testing::ConsoleCapture console;
    Testing::TestWorld tw;
    Engine::LocalAdsClient* client = nullptr;
};

TEST_F(StandInAdsTest, ThePlaceholderComesUpAfterItsLoadAndClosingOrSkippingEndsIt) {
    struct Case {
        const char* button;
        AdResult result;
    };
    for (const Case& c : {Case{"Close", AdResult::Finished}, Case{"Skip", AdResult::Skipped}}) {
        SCOPED_TRACE(c.button);
        std::vector<AdResult> heard;
        ASSERT_TRUE(QevAdsWrapper::ShowAds(AdType::Video, [&heard](AdResult r) { heard.push_back(r); }));
        tw.StepSeconds(0.5);
        EXPECT_EQ(Panel(), nullptr);
        // After 0.5 s the advert was still loading; at 1.5 s in all the panel must be there.
        tw.StepSeconds(1.0);
        ASSERT_NE(Panel(), nullptr);
        Press(c.button);
        // The press alone is not enough: the panel's removal and the callback are checked after
        // one more frame.
        tw.Step();
        EXPECT_EQ(Panel(), nullptr);
        EXPECT_EQ(heard, std::vector<AdResult>{c.result});
    }
}

TEST_F(StandInAdsTest, ItsSettingMakesItFailOrNeverGetReady) {
    EXPECT_EQ(Engine::LocalAdsClient::BehaviourFromSetting("fails"), Engine::LocalAdsClient::Behaviour::Fails);
    EXPECT_EQ(Engine::LocalAdsClient::BehaviourFromSetting("never"), Engine::LocalAdsClient::Behaviour::NeverReady);
    // A word that is neither of the two known ones falls back to the working behaviour.
    EXPECT_EQ(Engine::LocalAdsClient::BehaviourFromSetting("anything"), Engine::LocalAdsClient::Behaviour::Works);

    std::vector<AdResult> heard;
    client->SetBehaviour(Engine::LocalAdsClient::Behaviour::Fails);
    ASSERT_TRUE(QevAdsWrapper::ShowAds(AdType::Video, [&heard](AdResult r) { heard.push_back(r); }));
    tw.StepSeconds(2.0);
    EXPECT_EQ(heard, std::vector<AdResult>{AdResult::Failed});
    EXPECT_EQ(Panel(), nullptr);

    heard.clear();
    client->SetBehaviour(Engine::LocalAdsClient::Behaviour::NeverReady);
    ASSERT_TRUE(QevAdsWrapper::ShowAds(AdType::Video, [&heard](AdResult r) { heard.push_back(r); }));
    // Far longer than the 1.5 s that a working advert needs, so silence here means waiting, not
    // slowness.
    tw.StepSeconds(10.0);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Panel(), nullptr);
}

}  // namespace
