#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/analytics/AnalyticsValue.h"
#include "foundation/log/OutputType.h"

namespace Qev::Analytics {

class AnalyticsSettings;

// The one door to analytics. Nothing is sent until the player has consented and the wrapper has
// been initialised; every send answers whether the event was handed on, so false means nothing
// went out. Events go to the analytics client or to a text log, as the settings choose.
class AnalyticsWrapper {
public:
    AnalyticsWrapper() = delete;

    enum class OutputType : int { text = 0, Tallyo = 1 };
    enum class ProgressionType : int { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
    enum class AnalysisType : int {
        log = 0,
        warning = 1,
        error = 2,
        IAP = 3,
        performance = 4,
        progression = 5,
        custom = 6,
        resource = 7
    };
    enum class DataType : int { title = 0, floatData = 1, stringData = 2, intData = 3, boolData = 4 };

    // None until Initilize has loaded the settings; the settings menu reads it directly.
    static inline Engine::Ref<AnalyticsSettings> settings{};
    static inline bool hasBeenInitilized = false;

    // Safe to call at every boot and as often as wanted: loads the settings, starts the wrapper
    // once consent is on, and afterwards keeps the client in step with the consent (stopped while
    // it is withdrawn, started again when it is given back).
    static void Initilize();

    // A level holding ":" would read as two levels once joined, so its ":" become "_".
    static inline const char levelSeparator = ':';
    static inline const char levelSeparatorReplacement = '_';
    static std::string CleanLevel(const std::string& level);

    // The single-name forms take the name as the whole event id, as it is.
    static bool SendDesignEventUpdate(const std::string& eventName);
    static bool SendDesignEventUpdate(const std::string& eventName, float eventValue);
    static bool SendDesignEventUpdate(const std::string& eventLevel1, const std::string& eventLevel2);
    static bool SendDesignEventUpdate(const std::string& eventLevel1, const std::string& eventLevel2, float eventValue);
    static bool SendDesignEventUpdate(const std::string& eventLevel1, const std::string& eventLevel2,
                                      const std::string& eventLevel3);
    static bool SendDesignEventUpdate(const std::string& eventLevel1, const std::string& eventLevel2,
                                      const std::string& eventLevel3, float eventValue);
    static bool SendDesignEventUpdate(const std::string& eventLevel1, const std::string& eventLevel2,
                                      const std::string& eventLevel3, const std::string& eventLevel4);
    static bool SendDesignEventUpdate(const std::string& eventLevel1, const std::string& eventLevel2,
                                      const std::string& eventLevel3, const std::string& eventLevel4,
                                      float eventValue);
    static bool SendDesignEventUpdate(const std::string& eventLevel1, const std::string& eventLevel2,
                                      const std::string& eventLevel3, const std::string& eventLevel4,
                                      const std::string& eventLevel5);
    static bool SendDesignEventUpdate(const std::string& eventLevel1, const std::string& eventLevel2,
                                      const std::string& eventLevel3, const std::string& eventLevel4,
                                      const std::string& eventLevel5, float eventValue);

    static bool SendProgressionUpdate(ProgressionType progressionType, const std::string& progressionLevel1);
    static bool SendProgressionUpdate(ProgressionType progressionType, const std::string& progressionLevel1, int score);
    static bool SendProgressionUpdate(ProgressionType progressionType, const std::string& progressionLevel1,
                                      const std::string& progressionLevel2);
    static bool SendProgressionUpdate(ProgressionType progressionType, const std::string& progressionLevel1,
                                      const std::string& progressionLevel2, int score);
    static bool SendProgressionUpdate(ProgressionType progressionType, const std::string& progressionLevel1,
                                      const std::string& progressionLevel2, const std::string& progressionLevel3);
    static bool SendProgressionUpdate(ProgressionType progressionType, const std::string& progressionLevel1,
                                      const std::string& progressionLevel2, const std::string& progressionLevel3,
                                      int score);

    // A positive amount is a source, anything else (0 included) a sink.
    static bool SendResourceUpdate(const std::string& inGameCurrencyType, float changeAmount,
                                   const std::string& itemType, const std::string& itemId);

    // Receipt and signature go to the client only; the text log notes whether they were given.
    static bool SendIAPUpdate(const std::string& currency, int cost, const std::string& itemType,
                              const std::string& itemId, const std::string& locationOfPurchase = "BaseStore",
                              const std::string& receipt = "", const std::string& signature = "");
    static bool SendIAPAndriod(const std::string& currency, int cost, const std::string& itemType,
                               const std::string& itemId, const std::string& receipt, const std::string& signature,
                               const std::string& locationOfPurchase = "BaseStore");
    static bool SendIAPIOS(const std::string& currency, int cost, const std::string& itemType,
                           const std::string& itemId, const std::string& locationOfPurchase = "BaseStore");

    static bool SendLog(const std::string& messsage);
    static bool SendWarning(const std::string& messsage);
    static bool SendError(const std::string& messsage);
    // Only the logger's Log, Warning and Error kinds are sent.
    static bool LogMessage(Qev::OutputType type, const std::string& messsage);

    static bool SendUpdate(AnalysisType eventType, const std::string& title);
    static bool SendUpdate(AnalysisType eventType, const char* title) { return SendUpdate(eventType, std::string(title)); }
    static bool SendUpdate(AnalysisType eventType, float value, const std::string& title = "untitled_event");
    static bool SendUpdate(AnalysisType eventType, int value, const std::string& title = "untitled_event");
    // Only a real bool: a text literal must never become one.
    template <std::same_as<bool> Bool>
    static bool SendUpdate(AnalysisType eventType, Bool value, const std::string& title = "untitled_event") {
        return Update(eventType, DataType::boolData, false, AnalyticsValue(static_cast<bool>(value)), title);
    }
    // The title is not optional here: with one text the title form is meant.
    static bool SendUpdate(AnalysisType eventType, const std::string& value, const std::string& title);
    static bool SendUpdate(AnalysisType eventType, const std::vector<float>& value,
                           const std::string& title = "untitled_event");
    static bool SendUpdate(AnalysisType eventType, const std::vector<int>& value,
                           const std::string& title = "untitled_event");
    static bool SendUpdate(AnalysisType eventType, const std::vector<bool>& value,
                           const std::string& title = "untitled_event");
    static bool SendUpdate(AnalysisType eventType, const std::vector<std::string>& value,
                           const std::string& title = "untitled_event");
    // An array value of none counts as an empty array.
    static bool Update(AnalysisType eventType, DataType dataType, bool isArray, const AnalyticsValue& value,
                       const std::string& title);

    // Member names as the text log writes them.
    static std::string AnalysisTypeName(AnalysisType type);
    static std::string ProgressionTypeName(ProgressionType type);

    // Forgets this run's state (settings, initialisation, text-log run start) and stops the client,
    // as a fresh start of the app would.
    static void ResetForTesting();

private:
    // Consent given and the wrapper initialised, with the settings still loaded.
    static bool IsOpen();
    static void FollowConsent();
    static bool SendDesign(const std::vector<std::string>& levels, std::optional<float> eventValue);
    static bool SendProgression(ProgressionType progressionType, const std::vector<std::string>& levels,
                                std::optional<int> score);
};

}  // namespace Qev::Analytics
