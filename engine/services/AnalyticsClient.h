#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

enum class AnalyticsProgressionStatus : int { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
enum class AnalyticsFlow : int { Source = 1, Sink = 2 };
enum class AnalyticsSeverity : int { Info = 0, Warning = 1, Error = 2 };

// A purchase as the phone store reports it.
struct AnalyticsPurchase {
    std::string currency{};
    int amount = 0;
    std::string itemType{};
    std::string itemId{};
    std::string cartType{};
    std::string receipt{};
    std::string signature{};
};

// The analytics service client. Events are only taken between Initialize and Stop; every event
// call answers whether it was taken. The game reaches it through Get(), never directly by type.
class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;

    virtual bool Initialize(const std::string& gameKey, const std::string& secretKey) = 0;
    // Ends the session: nothing more is taken until Initialize runs again.
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;

    virtual bool DesignEvent(const std::string& eventId, std::optional<float> value) = 0;
    // One to three names.
    virtual bool ProgressionEvent(AnalyticsProgressionStatus status, const std::vector<std::string>& names,
                                  std::optional<int> score) = 0;
    virtual bool ResourceEvent(AnalyticsFlow flow, const std::string& currency, float amount,
                               const std::string& itemType, const std::string& itemId) = 0;
    virtual bool BusinessEvent(const AnalyticsPurchase& purchase) = 0;
    virtual bool ErrorEvent(AnalyticsSeverity severity, const std::string& message) = 0;

    // The client in use: the local stand-in unless another was provided. Providing none installs
    // the null client, so callers never test for a missing one.
    static AnalyticsClient& Get();
    static void Provide(std::unique_ptr<AnalyticsClient> client);
};

// Stand-in for the outside service: each event becomes one JSON line appended to the persistent
// data path's "Analytics/client-events.log". Keys are taken but never written; of a purchase only
// whether a receipt and a signature came along is kept.
class LocalAnalyticsClient final : public AnalyticsClient {
public:
    static inline const std::string fileName = "Analytics/client-events.log";
    static std::string FilePath();

    bool Initialize(const std::string& gameKey, const std::string& secretKey) override;
    void Stop() override;
    bool IsRunning() const override { return running; }

    bool DesignEvent(const std::string& eventId, std::optional<float> value) override;
    bool ProgressionEvent(AnalyticsProgressionStatus status, const std::vector<std::string>& names,
                          std::optional<int> score) override;
    bool ResourceEvent(AnalyticsFlow flow, const std::string& currency, float amount, const std::string& itemType,
                       const std::string& itemId) override;
    bool BusinessEvent(const AnalyticsPurchase& purchase) override;
    bool ErrorEvent(AnalyticsSeverity severity, const std::string& message) override;

private:
    bool AppendLine(const std::string& jsonLine);

    bool running = false;
    // A file that cannot be written is reported once until a write works again.
    bool failureReported = false;
};

// Takes nothing and answers false: no service at all.
class NullAnalyticsClient final : public AnalyticsClient {
public:
    bool Initialize(const std::string&, const std::string&) override { return false; }
    void Stop() override {}
    bool IsRunning() const override { return false; }
    bool DesignEvent(const std::string&, std::optional<float>) override { return false; }
    bool ProgressionEvent(AnalyticsProgressionStatus, const std::vector<std::string>&, std::optional<int>) override {
        return false;
    }
    bool ResourceEvent(AnalyticsFlow, const std::string&, float, const std::string&, const std::string&) override {
        return false;
    }
    bool BusinessEvent(const AnalyticsPurchase&) override { return false; }
    bool ErrorEvent(AnalyticsSeverity, const std::string&) override { return false; }
};

}  // namespace Engine
