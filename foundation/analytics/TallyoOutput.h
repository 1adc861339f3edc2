#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/analytics/AnalyticsValue.h"
#include "foundation/analytics/AnalyticsWrapper.h"
#include "foundation/log/OutputType.h"

namespace Qev::Analytics::Internal {

// The adapter to the analytics service client. Each call answers whether the client took the
// event; an event the client side has no form for is refused (false).
class TallyoOutput {
public:
    TallyoOutput() = delete;

    static bool Init(const std::string& gameKey, const std::string& secretKey);
    static void Stop();
    static bool IsRunning();

    // The id is the levels joined by ":", a single level being the id itself.
    static bool DesignEventUpdate(const std::vector<std::string>& levels, std::optional<float> eventValue);
    static bool ProgressionUpdate(AnalyticsWrapper::ProgressionType progressionType,
                                  const std::vector<std::string>& levels, std::optional<int> score);
    static bool ResourceUpdate(const std::string& inGameCurrencyType, float changeAmount, const std::string& itemType,
                               const std::string& itemId);
    static bool BuyIAP(const std::string& currency, int cost, const std::string& itemType, const std::string& itemId,
                       const std::string& locationOfPurchase, const std::string& receipt,
                       const std::string& signature);
    static bool SendError(Qev::OutputType outputType, const std::string& message);
    static bool SendToTallyo(AnalyticsWrapper::AnalysisType eventType, AnalyticsWrapper::DataType dataType,
                             bool isArray, const AnalyticsValue& value, const std::string& title);
};

}  // namespace Qev::Analytics::Internal
