/*
 * Takes the client that writes analytics events to a local file through a session and checks the
 * file it leaves. The events sent between Initialize and Stop are read back as text and compared
 * line by line, so both their order and their exact JSON count. The other tests cover calls that
 * are refused, a file that cannot be written, and what Get returns once no client is provided.
 * That last one works on the installed client, not on the fixture's own.
 */
#include "engine/services/AnalyticsClient.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Files.h"
#include "support/ReportCapture.h"
#include "support/TestWorld.h"

namespace {

using Engine::AnalyticsClient;
using Engine::AnalyticsFlow;
using Engine::AnalyticsProgressionStatus;
using Engine::AnalyticsPurchase;
using Engine::AnalyticsSeverity;
using Engine::LocalAnalyticsClient;

class AnalyticsClientTest : public ::testing::Test {
protected:
    // Opens the file afresh on each call. A missing file gives an empty list, since getline fails
    // at once on a stream that did not open.
    std::vector<std::string> Lines() const {
        std::ifstream file(LocalAnalyticsClient::FilePath());
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    // The receipt and signature start with the capitals that the search for secrets looks for, so
    // changing them here means changing that search too.
    static AnalyticsPurchase Purchase() {
        AnalyticsPurchase p;
        p.currency = "USD";
        p.amount = 199;
        p.itemType = "pack";
        p.itemId = "gems_10";
        p.cartType = "BaseStore";
        p.receipt = "RECEIPT-7f3a";
        p.signature = "SIG-99c1";
        return p;
    }

    Testing::TestWorld world;
    LocalAnalyticsClient client;
};

TEST_F(AnalyticsClientTest, WritesOneJsonLinePerEventWhileRunning) {
    EXPECT_FALSE(client.DesignEvent("EARLY", std::nullopt));
    EXPECT_FALSE(Engine::Files::Exists(LocalAnalyticsClient::FilePath()));

    ASSERT_TRUE(client.Initialize("GK-123", "SK-456"));
    EXPECT_TRUE(client.IsRunning());
    const std::vector<std::function<bool()>> events = {
        [&] { return client.DesignEvent("DAY_SIMULATION:SKIP_DAY", 0.1f); },
        [&] { return client.DesignEvent("MENU:OPEN_ABOUT", std::nullopt); },
        [&] { return client.ProgressionEvent(AnalyticsProgressionStatus::Start, {"ResearchProject", "Q_1"}, 4); },
        [&] { return client.ResourceEvent(AnalyticsFlow::Sink, "GRANT", -250.0f, "PURCHASE", "EQ_Microscope"); },
        [&] { return client.BusinessEvent(Purchase()); },
        [&] { return client.ErrorEvent(AnalyticsSeverity::Warning, "low \"feed\""); },
    };
    for (auto& event : events) EXPECT_TRUE(event());
    client.Stop();
    EXPECT_FALSE(client.IsRunning());
    EXPECT_FALSE(client.DesignEvent("LATE", std::nullopt));

    // Eight lines: the six events between a session start and end the client adds itself. EARLY
    // and LATE are absent, as they were sent outside the session. A value of nullopt leaves its
    // key out, and -250.0f is written as -250.
    const std::vector<std::string> expected = {
        R"({"event":"session_start"})",
        R"({"event":"design","id":"DAY_SIMULATION:SKIP_DAY","value":0.1})",
        R"({"event":"design","id":"MENU:OPEN_ABOUT"})",
        R"({"event":"progression","status":"Start","names":["ResearchProject","Q_1"],"score":4})",
        R"({"event":"resource","flow":"Sink","currency":"GRANT","amount":-250,"itemType":"PURCHASE","itemId":"EQ_Microscope"})",
        R"({"event":"business","currency":"USD","amount":199,"itemType":"pack","itemId":"gems_10","cartType":"BaseStore","receiptGiven":true,"signatureGiven":true})",
        R"({"event":"error","severity":"Warning","message":"low \"feed\""})",
        R"({"event":"session_end"})",
    };
    EXPECT_EQ(Lines(), expected);

    // Keys and receipts never land in the file.
    const std::string file = Engine::Files::ReadAll(LocalAnalyticsClient::FilePath()).value_or("");
    // The search minds case, so the keys receiptGiven and signatureGiven in the business line do
    // not match RECEIPT or SIG-.
    for (const char* secret : {"GK-123", "SK-456", "RECEIPT", "SIG-"}) EXPECT_EQ(file.find(secret), std::string::npos);
}

TEST_F(AnalyticsClientTest, RefusesWhatItCannotTake) {
    Testing::ReportCapture reports;
    ASSERT_TRUE(client.Initialize("", ""));
    EXPECT_FALSE(client.ProgressionEvent(AnalyticsProgressionStatus::Fail, {}, std::nullopt));
    EXPECT_FALSE(client.ProgressionEvent(AnalyticsProgressionStatus::Fail, {"a", "b", "c", "d"}, std::nullopt));
    // The one line is the session start; neither zero names nor four wrote anything.
    EXPECT_EQ(Lines().size(), 1u);
    EXPECT_EQ(reports.Count("one to three names"), 2u);

    // A folder that cannot be made: false, reported once until a write works again.
    Engine::Files::RemoveAll(Engine::Files::ParentOf(LocalAnalyticsClient::FilePath()));
    // A plain file now has the folder's name, so the folder cannot be made again. The temporary
    // stream closes at the end of the statement.
    std::ofstream(Engine::Files::ParentOf(LocalAnalyticsClient::FilePath())) << "in the way";
    EXPECT_FALSE(client.DesignEvent("A", std::nullopt));
    EXPECT_FALSE(client.DesignEvent("B", std::nullopt));
    EXPECT_EQ(reports.Count("Could not write analytics events"), 1u);
}

TEST_F(AnalyticsClientTest, ProvidingNoneInstallsTheNullClient) {
    AnalyticsClient::Provide(nullptr);
    // Get still gives a client to call, one that answers false to what is asked here. The
    // reference is not used past the next Provide, which replaces the installed client.
    AnalyticsClient& null = AnalyticsClient::Get();
    EXPECT_FALSE(null.Initialize("", ""));
    EXPECT_FALSE(null.IsRunning());
    EXPECT_FALSE(null.DesignEvent("A", 1.0f));
    EXPECT_FALSE(null.BusinessEvent(Purchase()));
    AnalyticsClient::Provide(std::make_unique<LocalAnalyticsClient>());
    EXPECT_NE(dynamic_cast<LocalAnalyticsClient*>(&AnalyticsClient::Get()), nullptr);
}

}  // namespace
