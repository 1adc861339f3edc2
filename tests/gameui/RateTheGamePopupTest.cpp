// The rate prompt: when it may come, what each answer does, and what it keeps across runs.
#include "gameui/RateTheGamePopup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "base/debug/DebugTools.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/Settings.h"
#include "foundation/log/ConsoleLog.h"
#include "gameui/OpenWebPage.h"
#include "support/ConsoleCapture.h"
#include "support/RecordingAnalytics.h"
#include "support/ReportCapture.h"
#include "support/TestWorld.h"

namespace {

using Vornel::Util::RateTheGamePopup;
using RateState = RateTheGamePopup::RateState;
using namespace std::chrono_literals;

// Time is moved by hand here: the popup's clock goes through a hook that returns now, so adding
// hours to now stands for a wait between requests, while stepping the world covers only the
// popup's animation.
class RatePrompt : public ::testing::Test {
protected:
    // The clock is pinned before the popup is made, so nothing it works out on starting depends on
    // the real time.
    void SetUp() override {
        now = std::chrono::system_clock::time_point(1'800'000'000'000ms);
        Engine::Application::SetWallClock([this] { return now; });
        Start();
    }
    // The hook captures this fixture, so it is taken off before the fixture goes; left in place,
    // it would read now from a dead object.
    void TearDown() override {
        Engine::Application::SetWallClock({});
        // A debug run's tools set the log's level for the whole program.
        Qev::ConsoleLog::BuildVerboseLevel = logLevel;
    }
    // A launch of the game: the popup as the lab builds it, from what the settings kept.
    void Start(bool debug = false) {
        // The tools are in the world, already in debug mode, before the popup is instantiated and
        // runs its first frame.
        if (debug)
            tw.World().CreateNode("Debug")->AddComponentWith<Vornel::DebugTools>([](Vornel::DebugTools& d) { d.isDebugMode = true; });
        Engine::Node* root = tw.World().Instantiate("RateGamePopup");
        ASSERT_NE(root, nullptr);
        popup = root->GetComponent<RateTheGamePopup>();
        tw.Step();
    }
    // Start makes a new popup and sets the pointer again, so a copy of popup taken before a
    // restart must not be used after it.
    void Restart(bool debug = false) {
        tw.Restart();
        Start(debug);
    }
    // The popup is judged by its scale alone, so a reading means something only after Wait has let
    // the animation end. A popup without scaleTo counts as not shown.
    bool Shown() { return popup->scaleTo && popup->scaleTo->GetTransform().LocalScale().x > 0.99f; }
    void Wait() { tw.StepSeconds(0.6); }

    // Read as the fixture is constructed, before a test can turn debug mode on, so TearDown puts
    // back the level found.
    Qev::VerboseLevel logLevel = Qev::ConsoleLog::BuildVerboseLevel;
    // Declared before the world, so it is capturing before the world is built and is destroyed
    // after it.
    Testing::ConsoleCapture console;
    Testing::TestWorld tw;
    std::chrono::system_clock::time_point now{};
    RateTheGamePopup* popup = nullptr;
};

TEST_F(RatePrompt, AFreshInstallWaitsForTheTutorialsEndThenAsksAtTheNextRequest) {
    EXPECT_EQ(popup->rateState, RateState::NotReadyToRate);
    EXPECT_EQ(popup->nextPopupMnimumToRate, -1);
    EXPECT_EQ(popup->packageName, Engine::Application::Identifier());
    // A request made before the prompt is allowed is dropped, not kept: the later
    // AllowRateGamePopup shows nothing until a second request.
    RateTheGamePopup::RequestToRate();
    Wait();
    EXPECT_FALSE(Shown());
    // An answer outside its moment does nothing.
    popup->NeverRateGameAgain();
    EXPECT_EQ(popup->rateState, RateState::NotReadyToRate);

    RateTheGamePopup::AllowRateGamePopup();
    EXPECT_EQ(popup->rateState, RateState::CanTriggerRate);
    EXPECT_EQ(console.Count("Game Rate popup can now be activated", Engine::ConsoleEntry::Log), 1u);
    RateTheGamePopup::RequestToRate();
    Wait();
    EXPECT_TRUE(Shown());
}

TEST_F(RatePrompt, LaterHoldsItBackForItsTimeAndTheButtonsWorkAgainAfter) {
    Testing::RecordingAnalytics events;
    RateTheGamePopup::AllowRateGamePopup();
    RateTheGamePopup::RequestToRate();
    Wait();
    popup->remindMeLaterButton->Press();
    Wait();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(popup->rateState, RateState::RateAgainLater);
    // The time is kept as text; about 1.8e12 milliseconds would not fit a 32-bit integer.
    EXPECT_EQ(Engine::Settings::GetString("NextRate"), std::to_string(popup->nextPopupMnimumToRate));
    // 21600000 ms is six hours, counted from the press. The pinned clock has not moved since, so
    // both sides can be compared exactly.
    EXPECT_EQ(popup->nextPopupMnimumToRate, RateTheGamePopup::NowMilliseconds() + 21600000);

    now += 5h;
    RateTheGamePopup::RequestToRate();
    Wait();
    EXPECT_FALSE(Shown()) << "five hours on";
    // Five and two make seven hours, one past the limit, where the request before it fell one hour
    // short.
    now += 2h;
    RateTheGamePopup::RequestToRate();
    Wait();
    EXPECT_TRUE(Shown()) << "seven hours on";
    // The request itself moves the state back from RateAgainLater; no second AllowRateGamePopup is
    // needed.
    EXPECT_EQ(popup->rateState, RateState::CanTriggerRate);
    Testing::ReportCapture reports;
    popup->rateGameButton->Press();
    EXPECT_EQ(popup->rateState, RateState::DontTriggerAgain);
    EXPECT_EQ(reports.Count("store://details?id=" + Engine::Application::Identifier(), Engine::Severity::Info), 1u);
    // Only the two presses leave events, in order; the request refused after five hours adds none.
    EXPECT_EQ(events.Starting("RateGame"), (std::vector<std::string>{"RateGame:AskLater=none", "RateGame:RatedGame=none"}));
}

TEST_F(RatePrompt, AFinalAnswerHoldsAcrossRunsAndDebugModeStartsAfresh) {
    RateTheGamePopup::AllowRateGamePopup();
    RateTheGamePopup::RequestToRate();
    Wait();
    popup->NeverRateGameAgain();
    EXPECT_EQ(Engine::Settings::GetInt("RateGame"), 1);

    Restart();
    EXPECT_EQ(popup->rateState, RateState::DontTriggerAgain);
    // Once a final answer is stored, allowing and requesting again must both leave the popup
    // hidden.
    RateTheGamePopup::AllowRateGamePopup();
    RateTheGamePopup::RequestToRate();
    Wait();
    EXPECT_FALSE(Shown());

    Restart(true);
    EXPECT_EQ(popup->rateState, RateState::NotReadyToRate);
    // Debug mode starts from 0, not from the -1 of a fresh install, though the stored answer was
    // final.
    EXPECT_EQ(popup->nextPopupMnimumToRate, 0);
}

TEST_F(RatePrompt, AStoredTimeThatIsNotANumberReadsAsNoneAndNoPopupIsReported) {
    Engine::Settings::SetString("NextRate", "soon");
    Engine::Settings::SetInt("RateGame", 3);
    // SetUp has already started a popup without these values, so they are saved and the game
    // restarted for a new one to read them.
    Engine::Settings::Save();
    Restart();
    EXPECT_EQ(popup->rateState, RateState::RateAgainLater);
    EXPECT_EQ(popup->nextPopupMnimumToRate, -1);
    EXPECT_EQ(console.Count("not a number: soon"), 1u);
    RateTheGamePopup::RequestToRate();
    Wait();
    EXPECT_TRUE(Shown()) << "-1 lies in the past";

    tw.World().Destroy(&popup->GetNode());
    // The popup has to be gone before the request, which is static and so can still be made
    // without one. The popup pointer is dead from here on.
    tw.Step();
    RateTheGamePopup::RequestToRate();
    EXPECT_EQ(console.Count("No Rate Game popup present after request for one"), 1u);
}

TEST(WebLinks, OnlyPlainHttpsLinksOpenAndEachPressIsReported) {
    Testing::TestWorld tw;
    Testing::RecordingAnalytics events;
    Testing::ReportCapture reports;
    std::vector<std::string> opened;
    // Links are collected instead of opened. The lambda holds a reference to the local list, so
    // the opener is reset further down, before the list goes.
    Engine::Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    auto* site = Engine::Assets::Create<Vornel::Util::OpenWebPage>("LINK_Site");
    site->url = "https://qevstudio.example/vornel";
    auto* unsafe = Engine::Assets::Create<Vornel::Util::OpenWebPage>("LINK_Unsafe");
    unsafe->url = "javascript:alert(1)";
    EXPECT_TRUE(site->OpenUrl());
    EXPECT_FALSE(unsafe->OpenUrl());
    Engine::Application::SetUrlOpener({});
    EXPECT_EQ(opened, std::vector<std::string>{"https://qevstudio.example/vornel"});
    // The refused link is counted as a press too, although it did not reach the opener.
    EXPECT_EQ(events.Starting("WebLinks"), (std::vector<std::string>{"WebLinks:LINK_Site=none", "WebLinks:LINK_Unsafe=none"}));
    EXPECT_EQ(reports.Count("Refused to open"), 1u);
    for (const char* name : {"LINK_Website", "LINK_PrivacyPolicy"}) {
        auto* shipped = Engine::Assets::Load<Vornel::Util::OpenWebPage>(std::string("Data/Shell/Links/") + name);
        ASSERT_NE(shipped, nullptr) << name;
        EXPECT_TRUE(Engine::Application::IsOpenableUrl(shipped->url)) << shipped->url;
    }
}

}  // namespace
