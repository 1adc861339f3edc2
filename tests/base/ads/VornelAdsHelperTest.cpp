#include "base/ads/VornelAdsHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "support/RecordingAnalytics.h"
#include "support/TestWorld.h"
#include "tutorial/TutorialManager.h"

namespace {

using Vornel::Util::VornelAdsHelper;

TEST(VornelAdsHelperTest, NoRequestDuringTheMainTutorialAndEachOneAfterIsReported) {
    Engine::Console::SetSink([](Engine::ConsoleEntry, const std::string&) {});
    Testing::TestWorld tw;
    Testing::RecordingAnalytics events;
    ASSERT_TRUE(events.Ready());
    VornelAdsHelper::lastCallFrom.clear();
    // Played, not skipped: the main tutorial runs until it is marked complete.
    auto* tutorial = tw.World().CreateNode("Tutorial")->AddComponentWith<Vornel::Tutorial::TutorialManager>(
        [](Vornel::Tutorial::TutorialManager& t) { t.DEBUG_SkipMainTutorial = false; });
    tw.Step();

    VornelAdsHelper::TryToPlayAd("QUEST");
    EXPECT_TRUE(events.Designs().empty());
    EXPECT_EQ(VornelAdsHelper::lastCallFrom, "");

    tutorial->IsMainTutorialComplete(true);
    VornelAdsHelper::TryToPlayAd("QUEST");
    VornelAdsHelper::TryToPlayAd("CLOSE_CULUTRE_DISH");
    EXPECT_EQ(events.Designs(), (std::vector<std::string>{"ADS:QUEST:Try=0",
                                                          "ADS:CLOSE_CULUTRE_DISH:Try=0"}));
    EXPECT_EQ(VornelAdsHelper::lastCallFrom, "CLOSE_CULUTRE_DISH");
    Engine::Console::SetSink({});
}

}  // namespace
