/*
 * Swaps the process-wide analytics client for one that writes each design event into a list the
 * test can read. Events travel from the game through AnalyticsWrapper to the private client, which
 * formats them and appends them. Because the client and the wrapper are global, only one recorder
 * should live at a time.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/AnalyticsClient.h"
#include "foundation/analytics/AnalyticsSettings.h"
#include "foundation/analytics/AnalyticsWrapper.h"

namespace Testing {

// While it lives, analytics run with consent given and every design event the game sends is kept
// here as "LEVEL1:LEVEL2=value"; afterwards the local client is back.
class RecordingAnalytics {
public:
    RecordingAnalytics() {
        using Qev::Analytics::AnalyticsWrapper;
        // The order matters: old wrapper state is cleared, the recording client is put in place,
        // and only then does the wrapper initialize, so it starts with this client. Consent comes
        // last because it is stored in the settings, which may be missing.
        AnalyticsWrapper::ResetForTesting();
        auto owned = std::make_unique<Client>(designs);
        Engine::AnalyticsClient::Provide(std::move(owned));
        AnalyticsWrapper::Initilize();
        if (AnalyticsWrapper::settings) {
            AnalyticsWrapper::settings->Output(AnalyticsWrapper::OutputType::Tallyo);
            AnalyticsWrapper::settings->CanSend(true);
            AnalyticsWrapper::settings->BeenSet(true);
        }
    }
    ~RecordingAnalytics() {
        // The client writes into this object's list, so it is replaced here, while the list still
        // exists.
        Qev::Analytics::AnalyticsWrapper::ResetForTesting();
        Engine::AnalyticsClient::Provide(std::make_unique<Engine::LocalAnalyticsClient>());
    }
    // A copy would have its own list while the client went on filling the first one.
    RecordingAnalytics(const RecordingAnalytics&) = delete;
    RecordingAnalytics& operator=(const RecordingAnalytics&) = delete;

    // False when the settings asset could not be found, so nothing can be sent.
    bool Ready() const { return static_cast<bool>(Qev::Analytics::AnalyticsWrapper::settings); }
    const std::vector<std::string>& Designs() const { return designs; }

    // The events whose id starts with the text.
    std::vector<std::string> Starting(const std::string& prefix) const {
        std::vector<std::string> out;
        // Only a match at position 0 counts, so "LEVEL" does not find "MY:LEVEL". An empty prefix
        // returns every event.
        for (const auto& e : designs)
            if (e.rfind(prefix, 0) == 0) out.push_back(e);
        return out;
    }

    std::vector<std::string> designs{};

private:
    class Client final : public Engine::AnalyticsClient {
    public:
        explicit Client(std::vector<std::string>& out) : out_(out) {}
        bool Initialize(const std::string&, const std::string&) override { return running = true; }
        void Stop() override { running = false; }
        bool IsRunning() const override { return running; }
        bool DesignEvent(const std::string& id, std::optional<float> value) override {
            // The event is kept even when the client is not running; only the returned value tells
            // the difference. An event without a value ends in "=none".
            out_.push_back(id + "=" + (value ? Format(*value) : "none"));
            return running;
        }
        bool ProgressionEvent(Engine::AnalyticsProgressionStatus, const std::vector<std::string>&,
                              std::optional<int>) override {
            return running;
        }
        bool ResourceEvent(Engine::AnalyticsFlow, const std::string&, float, const std::string&,
                           const std::string&) override {
            return running;
        }
        bool BusinessEvent(const Engine::AnalyticsPurchase&) override { return running; }
        bool ErrorEvent(Engine::AnalyticsSeverity, const std::string&) override { return running; }

    private:
        static std::string Format(float value) {
            // Six decimals are always written, so trimming zeros stops at the point at the latest
            // and 10 never becomes 1. Zero goes from "0.000000" to "0." to "0", and so does
            // 0.0000001.
            std::string text = std::to_string(value);
            // "10.000000" reads as "10", "0.250000" as "0.25".
            text.erase(text.find_last_not_of('0') + 1);
            if (!text.empty() && text.back() == '.') text.pop_back();
            return text;
        }
        std::vector<std::string>& out_;
        bool running = false;
    };
};

}  // namespace Testing
