/*
 * Holds the analytics client in use and implements the local one, which appends events to a log
 * file. Each event method first checks `running`, then builds a JSON object, turns it into text
 * with Dump and passes it to AppendLine, whose success becomes the method's answer. Initialize and
 * Stop bracket the session with marker lines of their own.
 */
#include "engine/services/AnalyticsClient.h"

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/data/FileAppend.h"
#include "engine/data/Fields.h"
#include "engine/data/Files.h"

namespace Engine {

namespace {

// Starts out with the local client, whereas Provide with an empty pointer installs the null one,
// so the two cases behave differently.
std::unique_ptr<AnalyticsClient>& Current() {
    static std::unique_ptr<AnalyticsClient> client = std::make_unique<LocalAnalyticsClient>();
    return client;
}

const char* StatusName(AnalyticsProgressionStatus status) {
    switch (status) {
        case AnalyticsProgressionStatus::Undefined: return "Undefined";
        case AnalyticsProgressionStatus::Start: return "Start";
        case AnalyticsProgressionStatus::Complete: return "Complete";
        case AnalyticsProgressionStatus::Fail: return "Fail";
    }
    // Reached only when a number matching no enumerator was cast to the enum. Leaving out a
    // default case lets compilers warn when a new enumerator is not handled.
    return "Unknown";
}

const char* SeverityName(AnalyticsSeverity severity) {
    switch (severity) {
        case AnalyticsSeverity::Info: return "Info";
        case AnalyticsSeverity::Warning: return "Warning";
        case AnalyticsSeverity::Error: return "Error";
    }
    return "Unknown";
}

// Player-typed names may hold bytes that are not UTF-8; they must not cost the event.
std::string Dump(const Json& event) { return event.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

AnalyticsClient& AnalyticsClient::Get() { return *Current(); }

// The previous client is destroyed without Stop being called, so its session_end line is written
// only if the caller stops it first. References from an earlier Get end here too.
void AnalyticsClient::Provide(std::unique_ptr<AnalyticsClient> client) {
    Current() = client ? std::move(client) : std::make_unique<NullAnalyticsClient>();
}

std::string LocalAnalyticsClient::FilePath() { return Files::Join(Application::PersistentDataPath(), fileName); }

bool LocalAnalyticsClient::Initialize(const std::string& gameKey, const std::string& secretKey) {
    // A real service checks the keys; the stand-in needs none and must not copy them anywhere.
    (void)gameKey;
    (void)secretKey;
    // A repeated call answers true but writes no second session_start line.
    if (running) return true;
    running = true;
    // The write result is not passed on: the session runs even when the file cannot be written,
    // and each later event tries again.
    AppendLine(Dump(Json{{"event", "session_start"}}));
    return true;
}

void LocalAnalyticsClient::Stop() {
    // Keeps a second Stop, or one without a session, from writing a stray session_end line.
    if (!running) return;
    AppendLine(Dump(Json{{"event", "session_end"}}));
    running = false;
}

bool LocalAnalyticsClient::DesignEvent(const std::string& eventId, std::optional<float> value) {
    if (!running) return false;
    Json event{{"event", "design"}, {"id", eventId}};
    // Without a value the key is left out altogether, so a reader can tell "no value" from 0.
    if (value) event["value"] = fields_detail::EncodeFloat(*value);
    return AppendLine(Dump(event));
}

bool LocalAnalyticsClient::ProgressionEvent(AnalyticsProgressionStatus status, const std::vector<std::string>& names,
                                            std::optional<int> score) {
    if (!running) return false;
    // Checked after `running`, so a stopped client refuses silently, while a running one warns
    // about an empty list or four names.
    if (names.empty() || names.size() > 3) {
        Report::Send(Severity::Warning, "Analytics progression events take one to three names, got " +
                                            std::to_string(names.size()));
        return false;
    }
    Json event{{"event", "progression"}, {"status", StatusName(status)}, {"names", names}};
    if (score) event["score"] = *score;
    return AppendLine(Dump(event));
}

bool LocalAnalyticsClient::ResourceEvent(AnalyticsFlow flow, const std::string& currency, float amount,
                                         const std::string& itemType, const std::string& itemId) {
    if (!running) return false;
    // Only Source is tested for, so any other flow value is written as "Sink".
    return AppendLine(Dump(Json{{"event", "resource"},
                                {"flow", flow == AnalyticsFlow::Source ? "Source" : "Sink"},
                                {"currency", currency},
                                {"amount", fields_detail::EncodeFloat(amount)},
                                {"itemType", itemType},
                                {"itemId", itemId}}));
}

bool LocalAnalyticsClient::BusinessEvent(const AnalyticsPurchase& purchase) {
    // The receipt and signature are reduced to booleans below.
    if (!running) return false;
    // Receipts prove purchases; a plain local file is no place for them.
    return AppendLine(Dump(Json{{"event", "business"},
                                {"currency", purchase.currency},
                                {"amount", purchase.amount},
                                {"itemType", purchase.itemType},
                                {"itemId", purchase.itemId},
                                {"cartType", purchase.cartType},
                                {"receiptGiven", !purchase.receipt.empty()},
                                {"signatureGiven", !purchase.signature.empty()}}));
}

bool LocalAnalyticsClient::ErrorEvent(AnalyticsSeverity severity, const std::string& message) {
    if (!running) return false;
    return AppendLine(Dump(Json{{"event", "error"}, {"severity", SeverityName(severity)}, {"message", message}}));
}

// Appends one event and answers whether it reached the file. Dump's indent of -1 puts the object
// on one line and JSON escapes line breaks inside strings, so the newline added here is the only
// one and each line holds exactly one event.
bool LocalAnalyticsClient::AppendLine(const std::string& jsonLine) {
    const std::string path = FilePath();
    const auto failure = FileAppend::Text(path, jsonLine + "\n");
    if (!failure) {
        // Arms the report again. Three failed writes, a success and another failure therefore give
        // two error reports, not four.
        failureReported = false;
        return true;
    }
    if (!failureReported) {
        failureReported = true;
        Report::Send(Severity::Error, "Could not write analytics events to '" + path + "': " + failure->reason);
    }
    return false;
}

}  // namespace Engine
