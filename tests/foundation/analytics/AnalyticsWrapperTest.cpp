/*
 * Checks that analytics events leave the game only while the player's consent stands, and in the
 * exact form each output expects. Consent and output choice live in a settings asset; changing
 * them starts or stops the wrapper, which then passes each send either to the analytics client or
 * to a text log in the data folder. A recording client keeps every accepted call as one line of
 * text, while a fixed wall clock makes log names and stamps predictable. The wrapper's state is
 * static, so it is reset around each test, and a restart is imitated by resetting it over the same
 * data folder.
 */
#include "foundation/analytics/AnalyticsWrapper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/data/Files.h"
#include "engine/services/AnalyticsClient.h"
#include "foundation/analytics/AnalyticsSettings.h"
#include "foundation/analytics/AnalyticsTextOutput.h"
#include "foundation/log/ConsoleLog.h"
#include "support/LocalTimePoint.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using Testing::LocalTimePoint;
using Qev::Analytics::AnalyticsSettings;
using Qev::Analytics::AnalyticsWrapper;
using Qev::Analytics::Internal::AnalyticsTextOutput;
using AnalysisType = AnalyticsWrapper::AnalysisType;
using DataType = AnalyticsWrapper::DataType;
using Output = AnalyticsWrapper::OutputType;
using Progression = AnalyticsWrapper::ProgressionType;

// Records what reaches the service as one short line per call.
class RecordingClient final : public Engine::AnalyticsClient {
public:
    bool Initialize(const std::string& gameKey, const std::string& secretKey) override {
        // The keys are recorded as given, so a test can tell which ones the wrapper passed on.
        calls.push_back("init " + gameKey + " " + secretKey);
        running = true;
        return true;
    }
    void Stop() override {
        // A stop is recorded even when the client is not running, so an unneeded one would show up
        // in the call list.
        calls.push_back("stop");
        running = false;
    }
    bool IsRunning() const override { return running; }
    bool DesignEvent(const std::string& id, std::optional<float> value) override {
        // std::to_string writes a float with six decimals, so 1.5 is recorded as 1.500000. An
        // absent value adds nothing, which keeps it apart from a value of zero.
        return Take("design " + id + (value ? " " + std::to_string(*value) : ""));
    }
    bool ProgressionEvent(Engine::AnalyticsProgressionStatus status, const std::vector<std::string>& names,
                          std::optional<int> score) override {
        // The status is recorded as its number, so the expected lines depend on the enum's values:
        // Complete appears as 2.
        std::string text = "progression " + std::to_string(static_cast<int>(status));
        for (auto& n : names) text += " " + n;
        return Take(text + (score ? " " + std::to_string(*score) : ""));
    }
    bool ResourceEvent(Engine::AnalyticsFlow flow, const std::string& currency, float amount,
                       const std::string& itemType, const std::string& itemId) override {
        // The flow and the signed amount are recorded separately, so a test sees both the
        // direction the wrapper chose and whether it left the sign alone.
        return Take(std::string(flow == Engine::AnalyticsFlow::Source ? "source " : "sink ") + currency + " " +
                    std::to_string(amount) + " " + itemType + " " + itemId);
    }
    bool BusinessEvent(const Engine::AnalyticsPurchase& p) override {
        return Take("business " + p.currency + " " + std::to_string(p.amount) + " " + p.itemType + " " + p.itemId +
                    " " + p.cartType + " " + p.receipt + " " + p.signature);
    }
    bool ErrorEvent(Engine::AnalyticsSeverity severity, const std::string& message) override {
        return Take("error " + std::to_string(static_cast<int>(severity)) + " " + message);
    }

    bool Take(const std::string& call) {
        // A stopped client refuses the event and leaves no trace of it. The length of the call
        // list therefore counts accepted events plus starts and stops.
        if (!running) return false;
        calls.push_back(call);
        return true;
    }

    bool running = false;
    std::vector<std::string> calls{};
};

// The fixed clock's moment, 9 May 2026 at 14:03:07 and 45 ms, as year.month.day and time. Numbers
// are not padded, so minute 3 stays 3.
constexpr const char* kStamp = "[2026.5.9 :: 14.3.7:45] ";
// The same moment with the day before the month and without the milliseconds.
constexpr const char* kTextLogName = "Vornel_Qev Studio__9-5-2026__14-3-7.log";

// Every kind of send, so a gate can be checked against all of them at once.
const std::vector<std::function<bool()>>& EverySend() {
    // Built once and kept. Its size is the expected count wherever all sends must succeed, so a
    // kind added here is checked at every gate without touching the tests.
    static const std::vector<std::function<bool()>> sends = {
        [] { return AnalyticsWrapper::SendDesignEventUpdate("MENU"); },
        [] { return AnalyticsWrapper::SendDesignEventUpdate("DAY_SIMULATION", "SKIP_DAY", 0.5f); },
        [] { return AnalyticsWrapper::SendDesignEventUpdate("A", "B", "C", "D", "E"); },
        [] { return AnalyticsWrapper::SendProgressionUpdate(Progression::Start, "ResearchProject", 3); },
        [] { return AnalyticsWrapper::SendResourceUpdate("GRANT", -10.0f, "PURCHASE", "EQ_Incubator"); },
        [] { return AnalyticsWrapper::SendIAPAndriod("USD", 99, "pack", "gems", "r", "s"); },
        [] { return AnalyticsWrapper::SendError("broken"); },
        [] { return AnalyticsWrapper::SendUpdate(AnalysisType::custom, "OPENED"); },
    };
    return sends;
}

class AnalyticsWrapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        AnalyticsWrapper::ResetForTesting();
        world = std::make_unique<Testing::TestWorld>();
        Engine::Application::SetWallClock([] { return LocalTimePoint(2026, 5, 9, 14, 3, 7, 45); });
        // Time is reset after the clock is fixed, so the run's start, which names the log, falls
        // on the fixed moment.
        Engine::Time::Reset();
        UseNewClient();
        // Tags are stripped so that tests can search for plain words. The sink holds this
        // fixture's address and must be removed before the fixture goes.
        Engine::Console::SetSink([this](Engine::ConsoleEntry, const std::string& text) {
            console.push_back(Engine::Console::StripTags(text));
        });
    }

    void TearDown() override {
        AnalyticsWrapper::ResetForTesting();
        // This destroys the recording client, so the fixture's plain pointer to it is no longer
        // valid from here on.
        Engine::AnalyticsClient::Provide(std::make_unique<Engine::LocalAnalyticsClient>());
        Engine::Console::SetSink({});
        Engine::Application::SetWallClock(nullptr);
        world.reset();
    }

    void UseNewClient() {
        auto owned = std::make_unique<RecordingClient>();
        // The service takes ownership in the next line, so the fixture keeps only a plain pointer.
        // A call to this method replaces the earlier client and its recorded calls.
        client = owned.get();
        Engine::AnalyticsClient::Provide(std::move(owned));
    }

    // A new run of the app on the same data folder: only saved files come back.
    void RestartApp() {
        AnalyticsWrapper::ResetForTesting();
        world->Restart();
        // The new client starts with an empty call list, so whatever a test finds there belongs to
        // the new run.
        UseNewClient();
    }

    AnalyticsSettings& Settings() {
        // Loading has an effect of its own: it brings the wrapper to life and lets it follow the
        // saved answer, so calling this helper can start sending.
        auto* settings = Engine::Assets::Load<AnalyticsSettings>(AnalyticsSettings::DATA_LOCATION);
        // A missing asset ends the test with a clear message. The ASSERT macros cannot be used
        // here, because they return without a value.
        if (settings == nullptr) throw std::runtime_error("analytics settings asset missing");
        return *settings;
    }

    // What the consent panel does on accept (or refuse).
    void Answer(bool consent) {
        Settings().CanSend(consent);
        Settings().BeenSet(true);
    }

    void ConsentWithTextOutput() {
        // The output is chosen before consent is given, so that consent starts the text output and
        // the client never gets an init call. TextLogLinesAreExact counts on the client's list
        // staying empty.
        Settings().Output(Output::text);
        Answer(true);
    }

    std::string TextLogPath() const { return world->DataDir() + "/Analytics/" + kTextLogName; }

    std::vector<std::string> TextLogLines() const {
        // A file that does not exist gives no lines, so an empty result means either no log or an
        // empty one.
        std::ifstream file(TextLogPath());
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    int Logged(const std::string& part) const {
        int n = 0;
        for (auto& line : console)
            if (line.find(part) != std::string::npos) ++n;
        // Counts console lines since the start of the test, including those from before a restart.
        return n;
    }

    static int SentCount() {
        int n = 0;
        // The sends are really made, so every call to this helper leaves its events in the client
        // or the text log when the gate is open.
        for (auto& send : EverySend()) n += send() ? 1 : 0;
        return n;
    }

    std::unique_ptr<Testing::TestWorld> world{};
    RecordingClient* client = nullptr;
    std::vector<std::string> console{};
};

TEST_F(AnalyticsWrapperTest, SendsOnlyBetweenConsentAndWithdrawal) {
    // Before anything ran: no settings, nothing sent.
    EXPECT_EQ(SentCount(), 0);
    EXPECT_FALSE(AnalyticsWrapper::settings);

    // A fresh install: the settings load, the question is unanswered, nothing starts.
    AnalyticsWrapper::Initilize();
    ASSERT_TRUE(AnalyticsWrapper::settings);
    EXPECT_FALSE(AnalyticsWrapper::hasBeenInitilized);
    EXPECT_EQ(SentCount(), 0);
    EXPECT_TRUE(client->calls.empty());

    Answer(true);
    EXPECT_TRUE(AnalyticsWrapper::hasBeenInitilized);
    EXPECT_EQ(SentCount(), static_cast<int>(EverySend().size()));
    EXPECT_EQ(client->calls.front(), "init  ");
    // Remembered so that the check after withdrawal can show that exactly one call was added, the
    // stop, and none of the refused sends.
    const std::size_t afterConsent = client->calls.size();

    // Withdrawal stops the client and nothing more goes out.
    Settings().CanSend(false);
    EXPECT_EQ(client->calls.back(), "stop");
    EXPECT_FALSE(client->running);
    EXPECT_EQ(SentCount(), 0);
    EXPECT_EQ(client->calls.size(), afterConsent + 1);

    // Given again: sending resumes, without a second initialisation of the wrapper.
    Settings().CanSend(true);
    EXPECT_TRUE(client->running);
    EXPECT_EQ(SentCount(), static_cast<int>(EverySend().size()));
    // The console keeps lines from the whole test, so a count of one covers both the first consent
    // and the renewed one.
    EXPECT_EQ(Logged("Analytics Initlized"), 1);
}

TEST_F(AnalyticsWrapperTest, RefusalLeavesTheClientUnstarted) {
    Answer(false);
    EXPECT_TRUE(AnalyticsWrapper::settings);
    EXPECT_FALSE(AnalyticsWrapper::hasBeenInitilized);
    EXPECT_EQ(SentCount(), 0);
    EXPECT_TRUE(client->calls.empty());
    // A refusal is an answer too: it is kept as given, so the question counts as settled although
    // nothing was started.
    EXPECT_TRUE(Settings().BeenSet());
}

TEST_F(AnalyticsWrapperTest, AuthoredConsentIsIgnoredOnAFreshInstall) {
    // This folder lies beside the data folder, not in it, so the test has to remove it itself.
    const std::string assets = world->DataDir() + "-assets";
    fs::create_directories(assets + "/Qev");
    fs::copy(Engine::Application::DataPath() + "/Util", assets + "/Util", fs::copy_options::recursive);
    // The asset claims that consent was given and the question answered. With no saved file behind
    // it, neither claim may count.
    std::ofstream(assets + "/Qev/AnaltyicsSettings.json")
        << R"({"type": "AnalyticsSettings", "needSaving": true, "constSave": true, "canSend": true, "beenSet": true})";
    // The root must change before the first load, because the settings are read from whatever root
    // is set then.
    world->UseAssetRoot(assets);

    AnalyticsWrapper::Initilize();
    EXPECT_FALSE(Settings().CanSend());
    EXPECT_FALSE(Settings().BeenSet());
    EXPECT_FALSE(AnalyticsWrapper::hasBeenInitilized);
    EXPECT_EQ(SentCount(), 0);

    // The root is put back before the folder is deleted, so that nothing is looked up in a folder
    // that is gone.
    world->UseAssetRoot(Engine::Application::DataPath());
    fs::remove_all(assets);
}

TEST_F(AnalyticsWrapperTest, SavedAnswerIsFollowedInLaterRuns) {
    Answer(true);
    // Only the saved file can carry the answer across, since the wrapper's state and the client
    // are both new after this.
    RestartApp();

    // The boot call alone: the saved consent starts the wrapper and the client.
    AnalyticsWrapper::Initilize();
    EXPECT_TRUE(AnalyticsWrapper::hasBeenInitilized);
    EXPECT_TRUE(client->running);
    EXPECT_TRUE(Settings().BeenSet());
    EXPECT_TRUE(AnalyticsWrapper::SendDesignEventUpdate("MENU", "OPEN_ABOUT"));

    // The settings menu withdraws it; the next run stays silent but can still offer the toggle.
    Settings().CanSend(false);
    // Withdrawal has to be saved as well. If only the first answer reached the file, this run
    // would start the client again.
    RestartApp();
    Settings();  // loading the asset (the consent panel or the settings menu) is enough to run it
    EXPECT_TRUE(AnalyticsWrapper::settings);
    EXPECT_FALSE(AnalyticsWrapper::hasBeenInitilized);
    EXPECT_EQ(SentCount(), 0);
    EXPECT_TRUE(client->calls.empty());
}

TEST_F(AnalyticsWrapperTest, TextLogLinesAreExact) {
    ConsentWithTextOutput();
    struct Case {
        std::function<bool()> send;
        std::string line;
    };
    // Whole floats are written without decimals, so -250.0f becomes -250 and 2.0f becomes 2.
    // Levels and scores that were not given leave no empty places. Other gaps are filled with
    // words: an update without a title is called untitled_event, one without a value says no value
    // data, and a purchase without a cart type gets BaseStore. Booleans are written True and
    // False.
    const std::vector<Case> cases = {
        {[] { return AnalyticsWrapper::SendDesignEventUpdate("DAY_SIMULATION", "SKIP_DAY", 0.5f); },
         "IAP, Design Update, DAY_SIMULATION, SKIP_DAY, 0.5"},
        {[] { return AnalyticsWrapper::SendDesignEventUpdate("MENU"); }, "IAP, Design Update, MENU"},
        {[] { return AnalyticsWrapper::SendDesignEventUpdate("A", "B", "C", "D", 2.0f); },
         "custom, Design Update, A, B, C, D, 2"},
        {[] { return AnalyticsWrapper::SendDesignEventUpdate("A", "B", "C", "D"); }, "IAP, Design Update, A, B, C, D"},
        {[] { return AnalyticsWrapper::SendProgressionUpdate(Progression::Fail, "ResearchProject", "Difficulty2", "Q_Liver", 7); },
         "progression, Progression, Fail, ResearchProject, Difficulty2, Q_Liver, 7"},
        {[] { return AnalyticsWrapper::SendProgressionUpdate(Progression::Start, "CareerLevel"); },
         "progression, Progression, Start, CareerLevel"},
        {[] { return AnalyticsWrapper::SendResourceUpdate("GRANT", -250.0f, "PURCHASE", "EQ_Microscope"); },
         "resource, ResourceUpdate, GRANT, -250, PURCHASE, EQ_Microscope"},
        {[] { return AnalyticsWrapper::SendIAPIOS("USD", 199, "pack", "gems_10"); },
         "IAP, IAP, USD, 199, gems_10, BaseStore, no receipt, no signature"},
        {[] { return AnalyticsWrapper::SendLog("hello"); }, "log, hello"},
        {[] { return AnalyticsWrapper::SendWarning("careful"); }, "warning, careful"},
        {[] { return AnalyticsWrapper::SendUpdate(AnalysisType::custom, "OPENED"); }, "custom, OPENED, no value data"},
        {[] { return AnalyticsWrapper::SendUpdate(AnalysisType::performance, 1.25f, "fps"); },
         "performance, fps, 1.25"},
        {[] { return AnalyticsWrapper::SendUpdate(AnalysisType::warning, 3); }, "warning, untitled_event, 3"},
        {[] { return AnalyticsWrapper::SendUpdate(AnalysisType::resource, std::vector<bool>{true, false}); },
         "resource, untitled_event, True, False"},
        {[] { return AnalyticsWrapper::SendUpdate(AnalysisType::log, "a", "words"); }, "log, words, a"},
        // An array of none is an empty array.
        {[] { return AnalyticsWrapper::Update(AnalysisType::custom, DataType::floatData, true, std::monostate{}, "none"); },
         "custom, none"},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        // A failed send does not end the loop, so the full list is still built and the comparison
        // below shows every difference together.
        EXPECT_TRUE(c.send()) << c.line;
        expected.push_back(kStamp + c.line);
    }
    // All sends share one file, so this also checks that lines are added in the order they were
    // sent.
    EXPECT_EQ(TextLogLines(), expected);
    EXPECT_EQ(Engine::Files::List(world->DataDir() + "/Analytics"), std::vector<std::string>{kTextLogName});
    EXPECT_TRUE(client->calls.empty());
}

TEST_F(AnalyticsWrapperTest, TextLogAndGameLogShareTheRunsStartInAHeadlessRun) {
    // The first print gives the game log its name, so it has to come before the clock moves.
    Qev::ConsoleLog::Print("starting");
    // A headless day goes by in simulated seconds while the wall clock stands nearly still.
    Engine::Time::BeginFrame(300.0);
    // The two clocks now disagree: the wall clock says 14:03:08, while the start plus 300
    // simulated seconds would be 14:08:07. The expected stamp is still 14.3.7:45, so neither may
    // be used for it.
    Engine::Application::SetWallClock([] { return LocalTimePoint(2026, 5, 9, 14, 3, 8, 0); });
    ConsentWithTextOutput();
    ASSERT_TRUE(AnalyticsWrapper::SendDesignEventUpdate("DAY_SIMULATION", "DAY_COMPLETE", 0.0f));

    EXPECT_EQ(Qev::ConsoleLog::LogName, kTextLogName);
    EXPECT_EQ(Engine::Files::List(world->DataDir() + "/Analytics"), std::vector<std::string>{kTextLogName});
    ASSERT_EQ(TextLogLines().size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // a prefix.
    EXPECT_EQ(TextLogLines()[0].rfind(kStamp, 0), 0u) << TextLogLines()[0];
}

TEST_F(AnalyticsWrapperTest, ReceiptsNeverReachTheTextLog) {
    ConsentWithTextOutput();
    EXPECT_TRUE(AnalyticsWrapper::SendIAPAndriod("EUR", 299, "pack", "gems_50", "RECEIPT-7f3a", "SIG-99c1", "Shop"));
    // An empty receipt counts as none while the signature is still reported, so the two are judged
    // separately.
    EXPECT_TRUE(AnalyticsWrapper::SendIAPUpdate("EUR", 5, "pack", "gems_1", "BaseStore", "", "SIG-only"));
    // A missing log would read as empty and pass both searches below. The exact comparison of
    // lines at the end rules that out.
    const std::string log = Engine::Files::ReadAll(TextLogPath()).value_or("");
    EXPECT_EQ(log.find("RECEIPT-7f3a"), std::string::npos);
    // Both signatures begin with this prefix, so one search covers the two purchases.
    EXPECT_EQ(log.find("SIG-"), std::string::npos);
    EXPECT_EQ(TextLogLines(), (std::vector<std::string>{
                                  std::string(kStamp) + "IAP, IAP, EUR, 299, gems_50, Shop, receipt given, signature given",
                                  std::string(kStamp) + "IAP, IAP, EUR, 5, gems_1, BaseStore, no receipt, signature given"}));
}

TEST_F(AnalyticsWrapperTest, LevelsAreJoinedAndTheirSeparatorReplaced) {
    Answer(true);
    struct Case {
        std::function<bool()> send;
        std::string call;
    };
    // Levels are joined with colons, so a colon inside a level would add a level of its own. It
    // becomes an underscore instead: STATION, Lab:2 and a lone colon give STATION:Lab_2:_, still
    // three levels. A value is passed beside the id, not inside it.
    const std::vector<Case> cases = {
        {[] { return AnalyticsWrapper::SendDesignEventUpdate("DAY_SIMULATION", "SKIP_DAY"); },
         "design DAY_SIMULATION:SKIP_DAY"},
        {[] { return AnalyticsWrapper::SendDesignEventUpdate("A", "B", "C", "D", "E", 1.5f); },
         "design A:B:C:D:E 1.500000"},
        {[] { return AnalyticsWrapper::SendDesignEventUpdate("Story", "PostDoc-3", "START", 4.25f); },
         "design Story:PostDoc-3:START 4.250000"},
        {[] { return AnalyticsWrapper::SendDesignEventUpdate("STATION", "Lab:2", ":"); }, "design STATION:Lab_2:_"},
        // A single name is the whole id, as the caller wrote it.
        {[] { return AnalyticsWrapper::SendDesignEventUpdate("MENU:OPEN_ABOUT"); }, "design MENU:OPEN_ABOUT"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.send()) << c.call;
        // One send makes one client call, so the last entry belongs to this row.
        EXPECT_EQ(client->calls.back(), c.call);
    }

    // The text log lists the same cleaned levels.
    Settings().Output(Output::text);
    // The output is looked up at each send: changing it in the middle of a run takes effect at
    // once, without asking for consent again.
    EXPECT_TRUE(AnalyticsWrapper::SendDesignEventUpdate("CULTURE_DISH", "Dish:1"));
    EXPECT_EQ(TextLogLines(), std::vector<std::string>{std::string(kStamp) + "IAP, Design Update, CULTURE_DISH, Dish_1"});
}

TEST_F(AnalyticsWrapperTest, ClientCallsAnswerWhetherSomethingWasSent) {
    Answer(true);
    struct Case {
        std::function<bool()> send;
        bool sent;
        std::string call;  // the client's last call afterwards
    };
    // The amount's sign picks the flow: 12.5 is a source, -3 a sink, and zero also counts as a
    // sink. The amount itself keeps its sign. The order of the rows matters, because a refused
    // send adds no call: every refused row expects the last accepted one, error 2 boom, to be at
    // the end still.
    const std::vector<Case> cases = {
        {[] { return AnalyticsWrapper::SendResourceUpdate("GRANT", 0.0f, "REWARD", "Q_1"); }, true,
         "sink GRANT 0.000000 REWARD Q_1"},
        {[] { return AnalyticsWrapper::SendResourceUpdate("GRANT", 12.5f, "REWARD", "Q_1"); }, true,
         "source GRANT 12.500000 REWARD Q_1"},
        {[] { return AnalyticsWrapper::SendResourceUpdate("GRANT", -3.0f, "PURCHASE", "EQ_1"); }, true,
         "sink GRANT -3.000000 PURCHASE EQ_1"},
        {[] { return AnalyticsWrapper::SendProgressionUpdate(Progression::Complete, "A", "B", 9); }, true,
         "progression 2 A B 9"},
        {[] { return AnalyticsWrapper::SendIAPAndriod("USD", 99, "pack", "gems", "rcpt", "sig"); }, true,
         "business USD 99 pack gems BaseStore rcpt sig"},
        {[] { return AnalyticsWrapper::SendWarning("low"); }, true, "error 1 low"},
        {[] { return AnalyticsWrapper::SendUpdate(AnalysisType::custom, "OPENED"); }, true, "design OPENED"},
        {[] { return AnalyticsWrapper::SendUpdate(AnalysisType::error, "boom", "t"); }, true, "error 2 boom"},
        // Kinds the client has no generic form for send nothing.
        {[] { return AnalyticsWrapper::SendUpdate(AnalysisType::IAP, 1); }, false, "error 2 boom"},
        {[] { return AnalyticsWrapper::SendUpdate(AnalysisType::progression, 1); }, false, "error 2 boom"},
        {[] { return AnalyticsWrapper::SendUpdate(AnalysisType::performance, 60.0f); }, false, "error 2 boom"},
        {[] { return AnalyticsWrapper::SendUpdate(AnalysisType::resource, 5); }, false, "error 2 boom"},
        {[] { return AnalyticsWrapper::SendUpdate(AnalysisType::log, 2.5f); }, false, "error 2 boom"},
        {[] { return AnalyticsWrapper::LogMessage(static_cast<Qev::OutputType>(7), "odd"); }, false, "error 2 boom"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.send(), c.sent) << c.call;
        EXPECT_EQ(client->calls.back(), c.call);
    }
    // The refused purchase and progression updates each point the caller to the method to use
    // instead.
    EXPECT_EQ(Logged("Please use BuyIAP"), 1);
    EXPECT_EQ(Logged("Please use ProgressionUpdate"), 1);
    EXPECT_EQ(Logged("Could not deal with Analtyics entry 2.5"), 1);

    // A client that takes nothing makes every send false.
    client->running = false;
    EXPECT_EQ(SentCount(), 0);
}

TEST_F(AnalyticsWrapperTest, UnsendableEventsAnswerFalseInTextOutput) {
    ConsentWithTextOutput();
    // A value that does not fit its data type is refused, not half written.
    EXPECT_FALSE(AnalyticsWrapper::Update(AnalysisType::log, DataType::floatData, false, std::string("x"), "t"));
    // The third argument promises an array, but a single 4 is passed, so this is refused as well,
    // although the number itself fits.
    EXPECT_FALSE(AnalyticsWrapper::Update(AnalysisType::log, DataType::intData, true, 4, "t"));
    EXPECT_FALSE(AnalyticsWrapper::LogMessage(static_cast<Qev::OutputType>(7), "odd"));
    // Checked while nothing has been written: even the start of a line would show here.
    EXPECT_TRUE(TextLogLines().empty());

    // An output that is neither sends nothing.
    Settings().Output(static_cast<Output>(5));
    // Consent still stands, so the zero is due to the output value alone.
    EXPECT_EQ(SentCount(), 0);

    // A log folder that cannot be made: false, told once.
    Settings().Output(Output::text);
    // A plain file takes the folder's name, so the folder cannot be created. This works only
    // because no earlier send in this test has made it.
    std::ofstream(world->DataDir() + "/Analytics") << "in the way";
    EXPECT_EQ(SentCount(), 0);
    // Every kind of send fails on the same obstacle, yet the console is told only the first time.
    EXPECT_EQ(Logged("Could not write the analytics log"), 1);
}

TEST_F(AnalyticsWrapperTest, ClientKeysReachOnlyTheClient) {
    // The keys must be in place before the answer, because consent is what starts the client and
    // hands them over.
    Settings().gameKey = "GK-123";
    Settings().secretKey = "SK-456";
    Answer(true);
    EXPECT_EQ(client->calls.front(), "init GK-123 SK-456");
    // The saved fields are turned into text here, so the searches below cover names and values
    // alike.
    const std::string saved = Engine::Fields::ToJson(Settings().SavedFields());
    EXPECT_EQ(saved.find("SK-456"), std::string::npos);
    EXPECT_EQ(saved.find("GK-123"), std::string::npos);
    // Shows that the text really holds the saved answer. Without this, an empty result would pass
    // the two searches above.
    EXPECT_NE(saved.find("\"canSend\":true"), std::string::npos);
    EXPECT_EQ(Logged("SK-456"), 0);
}

}  // namespace
