/*
 * Turns the game's analytics calls into calls on the engine's shared AnalyticsClient and hands
 * back its answer, storing nothing here between calls. The specific methods convert their own
 * arguments, while SendToTallyo takes a generic entry and sorts it by event type. Its text entries
 * go on through SendError, which picks the severity, and custom entries go straight to the client
 * as design events.
 */
#include "foundation/analytics/TallyoOutput.h"

#include "engine/services/AnalyticsClient.h"
#include "foundation/analytics/AnalyticsUtils.h"
#include "foundation/log/ConsoleLog.h"

namespace Qev::Analytics::Internal {

namespace {

Engine::AnalyticsClient& Client() { return Engine::AnalyticsClient::Get(); }

// Empty when the value is none of the three cases. That can be reached because SendToTallyo casts
// from another enum, and SendError then answers false.
std::optional<Engine::AnalyticsSeverity> SeverityOf(Qev::OutputType outputType) {
    switch (outputType) {
        case Qev::OutputType::Log: return Engine::AnalyticsSeverity::Info;
        case Qev::OutputType::Warning: return Engine::AnalyticsSeverity::Warning;
        case Qev::OutputType::Error: return Engine::AnalyticsSeverity::Error;
    }
    return std::nullopt;
}

// The separator goes only between parts: "a" and "b" with ":" give "a:b", and an empty list gives
// an empty string.
std::string Joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += separator;
        text += parts[i];
    }
    return text;
}

}  // namespace

bool TallyoOutput::Init(const std::string& gameKey, const std::string& secretKey) {
    return Client().Initialize(gameKey, secretKey);
}

void TallyoOutput::Stop() { Client().Stop(); }

bool TallyoOutput::IsRunning() { return Client().IsRunning(); }

bool TallyoOutput::DesignEventUpdate(const std::vector<std::string>& levels, std::optional<float> eventValue) {
    return Client().DesignEvent(Joined(levels, std::string(1, AnalyticsWrapper::levelSeparator)), eventValue);
}

bool TallyoOutput::ProgressionUpdate(AnalyticsWrapper::ProgressionType progressionType,
                                     const std::vector<std::string>& levels, std::optional<int> score) {
    // The cast carries the bare number across, so both enums must keep the same values for the
    // same states. The levels go out as a list, not joined as for design events.
    return Client().ProgressionEvent(static_cast<Engine::AnalyticsProgressionStatus>(progressionType), levels, score);
}

bool TallyoOutput::ResourceUpdate(const std::string& inGameCurrencyType, float changeAmount,
                                  const std::string& itemType, const std::string& itemId) {
    // The sign picks the direction: 5 is a Source, -5 is a Sink, and so is 0.
    const auto flow = changeAmount > 0.0f ? Engine::AnalyticsFlow::Source : Engine::AnalyticsFlow::Sink;
    return Client().ResourceEvent(flow, inGameCurrencyType, changeAmount, itemType, itemId);
}

bool TallyoOutput::BuyIAP(const std::string& currency, int cost, const std::string& itemType,
                          const std::string& itemId, const std::string& locationOfPurchase,
                          const std::string& receipt, const std::string& signature) {
    Engine::AnalyticsPurchase purchase;
    purchase.currency = currency;
    purchase.amount = cost;
    purchase.itemType = itemType;
    purchase.itemId = itemId;
    purchase.cartType = locationOfPurchase;
    purchase.receipt = receipt;
    purchase.signature = signature;
    return Client().BusinessEvent(purchase);
}

bool TallyoOutput::SendError(Qev::OutputType outputType, const std::string& message) {
    const auto severity = SeverityOf(outputType);
    if (!severity) return false;
    return Client().ErrorEvent(*severity, message);
}

bool TallyoOutput::SendToTallyo(AnalyticsWrapper::AnalysisType eventType, AnalyticsWrapper::DataType dataType,
                                bool isArray, const AnalyticsValue& value, const std::string& title) {
    using AnalysisType = AnalyticsWrapper::AnalysisType;
    switch (eventType) {
        case AnalysisType::log:
        case AnalysisType::warning:
        case AnalysisType::error: {
            const auto texts = AnalyticsUtils::ValueTexts(dataType, isArray, value);
            const std::string text = texts ? Joined(*texts, ", ") : std::string();
            // Only string data is sent. Other types, or a value that yields no texts, are printed
            // to the console and refused; the text is built first so that the message can show it.
            if (dataType != AnalyticsWrapper::DataType::stringData || !texts) {
                ConsoleLog::Print("Could not deal with Analtyics entry " + text);
                return false;
            }
            // This relies on log, warning and error having the same numbers in AnalysisType and
            // OutputType. An array arrives as one message, such as "a, b".
            return SendError(static_cast<Qev::OutputType>(eventType), text);
        }
        case AnalysisType::IAP: ConsoleLog::PrintError("Please use BuyIAP"); return false;
        case AnalysisType::progression: ConsoleLog::PrintError("Please use ProgressionUpdate"); return false;
        // Only the title is sent, as the whole event id; the value and its type are not used.
        case AnalysisType::custom: return Client().DesignEvent(title, std::nullopt);
        case AnalysisType::performance:
        case AnalysisType::resource: break;
    }
    return false;
}

}  // namespace Qev::Analytics::Internal
