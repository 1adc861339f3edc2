#include "base/ads/VornelAdsHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "foundation/ads/QevAdsWrapper.h"
#include "support/RecordingAnalytics.h"
#include "support/ScriptedAds.h"
#include "support/TestWorld.h"
#include "tutorial/TutorialManager.h"

namespace {

using Qev::Ads::QevAdsWrapper;
using Vornel::Util::VornelAdsHelper;

class VornelAdsHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Console::SetSink([](Engine::ConsoleEntry, const std::string&) {});
        QevAdsWrapper::ResetForTesting();
        ads = Testing::ScriptedAds::Install();
        VornelAdsHelper::lastCallFrom.clear();
    }
    void TearDown() override {
        QevAdsWrapper::ResetForTesting();
        Engine::AdsClient::Provide(nullptr);
        Engine::Console::SetSink({});
    }
    void StartWrapper(float gap) {
        tw.World().CreateNode("Ads")->AddComponent<QevAdsWrapper>();
        tw.Step();
        QevAdsWrapper::settings->minimumTimeBetweenAds = gap;
    }

    Testing::TestWorld tw;
    Testing::ScriptedAds* ads = nullptr;
};

TEST_F(VornelAdsHelperTest, NoRequestDuringTheMainTutorialAndEachOneAfterIsReported) {
    Testing::RecordingAnalytics events;
    ASSERT_TRUE(events.Ready());
    StartWrapper(0.0f);
    // Played, not skipped: the main tutorial runs until it is marked complete.
    auto* tutorial = tw.World().CreateNode("Tutorial")->AddComponentWith<Vornel::Tutorial::TutorialManager>(
        [](Vornel::Tutorial::TutorialManager& t) { t.DEBUG_SkipMainTutorial = false; });
    tw.Step();

    VornelAdsHelper::TryToPlayAd("QUEST");
    tw.Step();
    EXPECT_TRUE(events.Designs().empty());
    EXPECT_EQ(VornelAdsHelper::lastCallFrom, "");
    EXPECT_TRUE(ads->asked.empty());

    tutorial->IsMainTutorialComplete(true);
    VornelAdsHelper::TryToPlayAd("QUEST");
    tw.Step();
    EXPECT_EQ(events.Designs(), (std::vector<std::string>{"ADS:QUEST:Try=0", "ADS:QUEST:Finished=0"}));
}

TEST_F(VornelAdsHelperTest, TryIsSentForEveryCallAndTheOutcomeUnderTheLatestPlacement) {
    Testing::RecordingAnalytics events;
    ASSERT_TRUE(events.Ready());
    StartWrapper(0.0f);
    // Two requests before either advert is ready: both outcomes go under the later placement.
    ads->ready = false;
    VornelAdsHelper::TryToPlayAd("QUEST");
    VornelAdsHelper::TryToPlayAd("CLOSE_CULUTRE_DISH");
    // Refused by the wrapper (too soon), and still reported as tried.
    QevAdsWrapper::instance->nextAdCanBePlayedAt = 1000.0f;
    VornelAdsHelper::TryToPlayAd("COLAB_ADVERT");
    ads->ready = true;
    ads->result = Engine::AdShowResult::Skipped;
    tw.Step(20);
    EXPECT_EQ(events.Designs(), (std::vector<std::string>{"ADS:QUEST:Try=0", "ADS:CLOSE_CULUTRE_DISH:Try=0",
                                                          "ADS:COLAB_ADVERT:Try=0", "ADS:COLAB_ADVERT:Skipped=0",
                                                          "ADS:COLAB_ADVERT:Skipped=0"}));
}

TEST_F(VornelAdsHelperTest, AnAdvertNeverReadyOrOfAnUnknownOutcomeSendsOnlyItsTry) {
    Testing::RecordingAnalytics events;
    ASSERT_TRUE(events.Ready());
    StartWrapper(0.0f);
    ads->ready = false;
    VornelAdsHelper::TryToPlayAd("QUEST");
    tw.Step(120);
    ads->ready = true;
    ads->result = static_cast<Engine::AdShowResult>(5);
    VornelAdsHelper::TryToPlayAd("CLOSE_CULUTRE_DISH");
    tw.Step(20);
    EXPECT_EQ(events.Designs(), (std::vector<std::string>{"ADS:QUEST:Try=0", "ADS:CLOSE_CULUTRE_DISH:Try=0"}));
}

}  // namespace
