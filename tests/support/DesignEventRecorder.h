/*
 * Swaps the analytics service for one that writes design events to a list, so a test can read what
 * the game would have sent. The constructor resets the wrapper, provides the recording client,
 * starts the wrapper and then sets the settings so that sending is allowed. The destructor resets
 * the wrapper again and provides a local client. Both the wrapper and the service are shared by
 * the whole program, so two recorders must not live at once.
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

// While it lives the player has consented and the analytics service is a recorder: every design
// event that reaches it is kept as "id=value" ("none" without a value). Make it after the TestWorld.
class DesignEventRecorder {
public:
    DesignEventRecorder() {
        Qev::Analytics::AnalyticsWrapper::ResetForTesting();
        auto owned = std::make_unique<Client>();
        // The plain pointer is taken before ownership moves to the service, since the unique
        // pointer is empty afterwards.
        client_ = owned.get();
        Engine::AnalyticsClient::Provide(std::move(owned));
        // The recorder has to be in place before the wrapper starts, so that it is the client the
        // wrapper finds.
        Qev::Analytics::AnalyticsWrapper::Initilize();
        // Missing settings are left for Ready to report, so a test should check that before it
        // counts events.
        if (Qev::Analytics::AnalyticsSettings* settings = Qev::Analytics::AnalyticsWrapper::settings.Get()) {
            settings->Output(Qev::Analytics::AnalyticsWrapper::OutputType::Tallyo);
            settings->CanSend(true);
            settings->BeenSet(true);
        }
    }
    // The wrapper is reset first, while the recording client is still there, and only then is the
    // client replaced.
    ~DesignEventRecorder() {
        Qev::Analytics::AnalyticsWrapper::ResetForTesting();
        Engine::AnalyticsClient::Provide(std::make_unique<Engine::LocalAnalyticsClient>());
    }
    // A copy would reset the shared services when it was destroyed, while the first recorder was
    // still in use.
    DesignEventRecorder(const DesignEventRecorder&) = delete;
    DesignEventRecorder& operator=(const DesignEventRecorder&) = delete;

    // False when the settings asset could not be found, so nothing can be sent.
    bool Ready() const { return static_cast<bool>(Qev::Analytics::AnalyticsWrapper::settings); }
    // The list belongs to the client, so the reference is good only while this recorder lives.
    const std::vector<std::string>& Designs() const { return client_->designs; }

private:
    class Client final : public Engine::AnalyticsClient {
    public:
        // The assignment is also the answer: it marks the client as running and returns true.
        bool Initialize(const std::string&, const std::string&) override { return running = true; }
        void Stop() override { running = false; }
        bool IsRunning() const override { return running; }
        // The event is kept even when the client is not running; only the answer differs. A value
        // is written with six decimals, so 1.5 under the id "A" becomes "A=1.500000".
        bool DesignEvent(const std::string& id, std::optional<float> value) override {
            designs.push_back(id + "=" + (value ? std::to_string(*value) : "none"));
            return running;
        }
        // Progression, resource, business and error events are answered but not kept, so they
        // never show up in the list of designs.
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

        bool running = false;
        std::vector<std::string> designs{};
    };

    // Refers to the client without owning it; the service destroys it.
    Client* client_ = nullptr;
};

}  // namespace Testing
