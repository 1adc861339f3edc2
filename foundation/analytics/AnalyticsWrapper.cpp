/*
 * Gates analytics events on consent and routes them to the client or the text log. Initilize loads
 * the settings and sets hasBeenInitilized once consent is found; later calls go to FollowConsent
 * instead. The public send overloads collect their arguments into levels or an AnalyticsValue and
 * meet in a few common methods, which ask IsOpen first and then switch on settings->output. That
 * order matters, since IsOpen also proves that settings can be dereferenced. The state is static
 * and shared, so one consent change affects the sends that follow it.
 */
#include "foundation/analytics/AnalyticsWrapper.h"

#include <algorithm>

#include "engine/data/Assets.h"
#include "foundation/analytics/AnalyticsSettings.h"
#include "foundation/analytics/AnalyticsTextOutput.h"
#include "foundation/analytics/AnalyticsUtils.h"
#include "foundation/analytics/TallyoOutput.h"
#include "foundation/log/ConsoleLog.h"

namespace Qev::Analytics {

using Internal::AnalyticsTextOutput;
using Internal::AnalyticsUtils;
using Internal::TallyoOutput;

namespace {

// Takes pointers so that the initializer list does not copy the strings. Order and count are kept,
// so the result's size still tells SendDesign how many levels were given.
std::vector<std::string> CleanLevels(std::initializer_list<const std::string*> levels) {
    std::vector<std::string> cleaned;
    cleaned.reserve(levels.size());
    for (const std::string* level : levels) cleaned.push_back(AnalyticsWrapper::CleanLevel(*level));
    return cleaned;
}

}  // namespace

// Has two stages, told apart by the flag. Until consent is found a call loads the settings again;
// from then on the flag stays set, even when consent is withdrawn, and calls only adjust the
// client. AnalyticsSettings::CanSend relies on this by calling here after it stores the answer.
void AnalyticsWrapper::Initilize() {
    if (hasBeenInitilized) {
        FollowConsent();
        return;
    }
    // Can re-enter this method: when the load enables the asset at DATA_LOCATION, its OnEnabled
    // calls Initilize. If that inner call finished the start, going on here would start the client
    // a second time.
    AnalyticsSettings* loaded = Engine::Assets::Load<AnalyticsSettings>(AnalyticsSettings::DATA_LOCATION);
    // Loading the asset runs its enable step, which may have done the whole job already.
    if (hasBeenInitilized) return;
    // Kept before the consent test, so the settings can be read while the answer is still no. In
    // that case the flag stays false, IsOpen refuses the sends, and the next call tries again from
    // the load.
    settings = loaded;
    if (loaded == nullptr || !loaded->canSend) return;
    ConsoleLog::Print("Analytics Initlized", VerboseLevel::DEBUG);
    // The text output needs no start. A failed client start is reported but does not hold back the
    // flag; the next Initilize then reaches FollowConsent, which tries Init again because the
    // client is not running.
    if (loaded->output == OutputType::Tallyo && !TallyoOutput::Init(loaded->gameKey, loaded->secretKey))
        ConsoleLog::PrintError("The analytics client did not start");
    hasBeenInitilized = true;
}

// Acts only where consent and the client's running state differ, so repeated calls neither stop
// nor start it twice. The text output is left out because IsOpen alone is enough to hold back its
// lines.
void AnalyticsWrapper::FollowConsent() {
    AnalyticsSettings* current = settings.Get();
    if (current == nullptr || current->output != OutputType::Tallyo) return;
    if (!current->canSend) {
        if (TallyoOutput::IsRunning()) TallyoOutput::Stop();
    } else if (!TallyoOutput::IsRunning() && !TallyoOutput::Init(current->gameKey, current->secretKey)) {
        ConsoleLog::PrintError("The analytics client did not start");
    }
}

// Reads canSend afresh on each call, so a withdrawn consent blocks the next send even though
// hasBeenInitilized remains true.
bool AnalyticsWrapper::IsOpen() {
    const AnalyticsSettings* current = settings.Get();
    return hasBeenInitilized && current != nullptr && current->canSend;
}

// Works on a copy and swaps one character for one. "a:b" becomes "a_b", so two levels that differ
// only in this character end up the same.
std::string AnalyticsWrapper::CleanLevel(const std::string& level) {
    std::string cleaned = level;
    std::replace(cleaned.begin(), cleaned.end(), levelSeparator, levelSeparatorReplacement);
    return cleaned;
}

// ---------------------------------------------------------------- design events

bool AnalyticsWrapper::SendDesign(const std::vector<std::string>& levels, std::optional<float> eventValue) {
    if (!IsOpen()) return false;
    switch (settings->output) {
        case OutputType::Tallyo: return TallyoOutput::DesignEventUpdate(levels, eventValue);
        case OutputType::text: {
            // A copy, so the value can be appended while levels.size() still counts levels alone.
            // Levels a, b, c, d with 2.5 give "custom, Design Update, a, b, c, d, 2.5"; a and b
            // with 2.5 give "IAP, Design Update, a, b, 2.5".
            std::vector<std::string> values = levels;
            // Tests presence, not the number, so a value of 0 is still written.
            if (eventValue) values.push_back(AnalyticsUtils::FloatText(*eventValue));
            // Only the four-level form with a value is headed custom.
            const AnalysisType kind = levels.size() == 4 && eventValue ? AnalysisType::custom : AnalysisType::IAP;
            return AnalyticsTextOutput::AddToTextLog(kind, DataType::stringData, true, values, "Design Update");
        }
    }
    return false;
}

// Bypasses CleanLevels, so a caller can pass a ready-joined id: "menu:open" keeps its colon here,
// while the forms with several levels replace a colon inside a level.
bool AnalyticsWrapper::SendDesignEventUpdate(const std::string& eventName) { return SendDesign({eventName}, {}); }

bool AnalyticsWrapper::SendDesignEventUpdate(const std::string& eventName, float eventValue) {
    return SendDesign({eventName}, eventValue);
}

bool AnalyticsWrapper::SendDesignEventUpdate(const std::string& eventLevel1, const std::string& eventLevel2) {
    return SendDesign(CleanLevels({&eventLevel1, &eventLevel2}), {});
}

// The number goes last in the value forms; a text in that place picks the overload with one level
// more.
bool AnalyticsWrapper::SendDesignEventUpdate(const std::string& eventLevel1, const std::string& eventLevel2,
                                             float eventValue) {
    return SendDesign(CleanLevels({&eventLevel1, &eventLevel2}), eventValue);
}

bool AnalyticsWrapper::SendDesignEventUpdate(const std::string& eventLevel1, const std::string& eventLevel2,
                                             const std::string& eventLevel3) {
    return SendDesign(CleanLevels({&eventLevel1, &eventLevel2, &eventLevel3}), {});
}

bool AnalyticsWrapper::SendDesignEventUpdate(const std::string& eventLevel1, const std::string& eventLevel2,
                                             const std::string& eventLevel3, float eventValue) {
    return SendDesign(CleanLevels({&eventLevel1, &eventLevel2, &eventLevel3}), eventValue);
}

bool AnalyticsWrapper::SendDesignEventUpdate(const std::string& eventLevel1, const std::string& eventLevel2,
                                             const std::string& eventLevel3, const std::string& eventLevel4) {
    return SendDesign(CleanLevels({&eventLevel1, &eventLevel2, &eventLevel3, &eventLevel4}), {});
}

bool AnalyticsWrapper::SendDesignEventUpdate(const std::string& eventLevel1, const std::string& eventLevel2,
                                             const std::string& eventLevel3, const std::string& eventLevel4,
                                             float eventValue) {
    return SendDesign(CleanLevels({&eventLevel1, &eventLevel2, &eventLevel3, &eventLevel4}), eventValue);
}

bool AnalyticsWrapper::SendDesignEventUpdate(const std::string& eventLevel1, const std::string& eventLevel2,
                                             const std::string& eventLevel3, const std::string& eventLevel4,
                                             const std::string& eventLevel5) {
    return SendDesign(CleanLevels({&eventLevel1, &eventLevel2, &eventLevel3, &eventLevel4, &eventLevel5}), {});
}

bool AnalyticsWrapper::SendDesignEventUpdate(const std::string& eventLevel1, const std::string& eventLevel2,
                                             const std::string& eventLevel3, const std::string& eventLevel4,
                                             const std::string& eventLevel5, float eventValue) {
    return SendDesign(CleanLevels({&eventLevel1, &eventLevel2, &eventLevel3, &eventLevel4, &eventLevel5}),
                      eventValue);
}

// ---------------------------------------------------------------- progression events

bool AnalyticsWrapper::SendProgression(ProgressionType progressionType, const std::vector<std::string>& levels,
                                       std::optional<int> score) {
    if (!IsOpen()) return false;
    switch (settings->output) {
        case OutputType::Tallyo: return TallyoOutput::ProgressionUpdate(progressionType, levels, score);
        case OutputType::text: {
            // The type's name leads, then the levels, then the score if present: Complete with
            // world1, stage2 and 300 gives "progression, Progression, Complete, world1, stage2,
            // 300".
            std::vector<std::string> values{ProgressionTypeName(progressionType)};
            values.insert(values.end(), levels.begin(), levels.end());
            if (score) values.push_back(std::to_string(*score));
            return AnalyticsTextOutput::AddToTextLog(AnalysisType::progression, DataType::stringData, true, values,
                                                     "Progression");
        }
    }
    return false;
}

bool AnalyticsWrapper::SendProgressionUpdate(ProgressionType progressionType, const std::string& progressionLevel1) {
    return SendProgression(progressionType, {progressionLevel1}, {});
}

// A score of 0 still counts as given and is written, unlike the form without a score, which passes
// an empty optional.
bool AnalyticsWrapper::SendProgressionUpdate(ProgressionType progressionType, const std::string& progressionLevel1,
                                             int score) {
    return SendProgression(progressionType, {progressionLevel1}, score);
}

bool AnalyticsWrapper::SendProgressionUpdate(ProgressionType progressionType, const std::string& progressionLevel1,
                                             const std::string& progressionLevel2) {
    return SendProgression(progressionType, {progressionLevel1, progressionLevel2}, {});
}

bool AnalyticsWrapper::SendProgressionUpdate(ProgressionType progressionType, const std::string& progressionLevel1,
                                             const std::string& progressionLevel2, int score) {
    return SendProgression(progressionType, {progressionLevel1, progressionLevel2}, score);
}

bool AnalyticsWrapper::SendProgressionUpdate(ProgressionType progressionType, const std::string& progressionLevel1,
                                             const std::string& progressionLevel2,
                                             const std::string& progressionLevel3) {
    return SendProgression(progressionType, {progressionLevel1, progressionLevel2, progressionLevel3}, {});
}

bool AnalyticsWrapper::SendProgressionUpdate(ProgressionType progressionType, const std::string& progressionLevel1,
                                             const std::string& progressionLevel2,
                                             const std::string& progressionLevel3, int score) {
    return SendProgression(progressionType, {progressionLevel1, progressionLevel2, progressionLevel3}, score);
}

// ---------------------------------------------------------------- resources and purchases

bool AnalyticsWrapper::SendResourceUpdate(const std::string& inGameCurrencyType, float changeAmount,
                                          const std::string& itemType, const std::string& itemId) {
    if (!IsOpen()) return false;
    switch (settings->output) {
        case OutputType::Tallyo:
            return TallyoOutput::ResourceUpdate(inGameCurrencyType, changeAmount, itemType, itemId);
        case OutputType::text:
            // The amount keeps its sign and is not labelled source or sink here: gold, -2.5,
            // weapon and sword1 give "resource, ResourceUpdate, gold, -2.5, weapon, sword1".
            return AnalyticsTextOutput::AddToTextLog(
                AnalysisType::resource, DataType::stringData, true,
                std::vector<std::string>{inGameCurrencyType, AnalyticsUtils::FloatText(changeAmount), itemType, itemId},
                "ResourceUpdate");
    }
    return false;
}

// The two store forms below end here, so consent and output are checked in one place. With receipt
// and signature present, USD, 499 and gems10 from BaseStore are logged as "IAP, IAP, USD, 499,
// gems10, BaseStore, receipt given, signature given".
bool AnalyticsWrapper::SendIAPUpdate(const std::string& currency, int cost, const std::string& itemType,
                                     const std::string& itemId, const std::string& locationOfPurchase,
                                     const std::string& receipt, const std::string& signature) {
    if (!IsOpen()) return false;
    switch (settings->output) {
        case OutputType::Tallyo:
            return TallyoOutput::BuyIAP(currency, cost, itemType, itemId, locationOfPurchase, receipt, signature);
        case OutputType::text:
            // Receipts prove purchases: a plain text file only learns whether one came along.
            return AnalyticsTextOutput::AddToTextLog(
                AnalysisType::IAP, DataType::stringData, true,
                std::vector<std::string>{currency, std::to_string(cost), itemId, locationOfPurchase,
                                         receipt.empty() ? "no receipt" : "receipt given",
                                         signature.empty() ? "no signature" : "signature given"},
                "IAP");
    }
    return false;
}

// Receipt and signature come before the location here but after it in SendIAPUpdate. All are
// strings, so a swapped pair would compile and pass the receipt on as the location.
bool AnalyticsWrapper::SendIAPAndriod(const std::string& currency, int cost, const std::string& itemType,
                                      const std::string& itemId, const std::string& receipt,
                                      const std::string& signature, const std::string& locationOfPurchase) {
    return SendIAPUpdate(currency, cost, itemType, itemId, locationOfPurchase, receipt, signature);
}

bool AnalyticsWrapper::SendIAPIOS(const std::string& currency, int cost, const std::string& itemType,
                                  const std::string& itemId, const std::string& locationOfPurchase) {
    return SendIAPUpdate(currency, cost, itemType, itemId, locationOfPurchase, "", "");
}

// ---------------------------------------------------------------- log messages

bool AnalyticsWrapper::SendLog(const std::string& messsage) { return LogMessage(Qev::OutputType::Log, messsage); }

bool AnalyticsWrapper::SendWarning(const std::string& messsage) {
    return LogMessage(Qev::OutputType::Warning, messsage);
}

bool AnalyticsWrapper::SendError(const std::string& messsage) { return LogMessage(Qev::OutputType::Error, messsage); }

bool AnalyticsWrapper::LogMessage(Qev::OutputType type, const std::string& messsage) {
    if (!IsOpen()) return false;
    // Has to precede the cast to AnalysisType below: another kind's number could match an
    // unrelated member, and 3, for example, would head the line IAP.
    if (type != Qev::OutputType::Log && type != Qev::OutputType::Warning && type != Qev::OutputType::Error)
        return false;
    // Inside this class OutputType means the nested output choice; the logger's kind needs the
    // Qev:: prefix.
    switch (settings->output) {
        case OutputType::Tallyo: return TallyoOutput::SendError(type, messsage);
        case OutputType::text:
            // The kinds share their numbers with the logger's.
            return AnalyticsTextOutput::AddToTextLog(static_cast<AnalysisType>(type), DataType::stringData, false,
                                                     messsage, "");
    }
    return false;
}

// ---------------------------------------------------------------- generic updates

bool AnalyticsWrapper::SendUpdate(AnalysisType eventType, const std::string& title) {
    // The title data type tells the text log to expect no value: performance titled boot gives
    // "performance, boot, no value data".
    return Update(eventType, DataType::title, false, std::monostate{}, title);
}

// The argument needs to be a float: a double such as 1.5 converts equally well to float and int,
// which makes the call ambiguous, so write 1.5f.
bool AnalyticsWrapper::SendUpdate(AnalysisType eventType, float value, const std::string& title) {
    return Update(eventType, DataType::floatData, false, value, title);
}

// Data type and held type have to agree, because the extractors test the variant exactly. An int
// tagged floatData would be refused by the text log, not converted.
bool AnalyticsWrapper::SendUpdate(AnalysisType eventType, int value, const std::string& title) {
    return Update(eventType, DataType::intData, false, value, title);
}

bool AnalyticsWrapper::SendUpdate(AnalysisType eventType, const std::string& value, const std::string& title) {
    return Update(eventType, DataType::stringData, false, value, title);
}

// The vector forms set isArray even for one element, since it decides whether a vector or a single
// value is looked for.
bool AnalyticsWrapper::SendUpdate(AnalysisType eventType, const std::vector<float>& value, const std::string& title) {
    return Update(eventType, DataType::floatData, true, value, title);
}

bool AnalyticsWrapper::SendUpdate(AnalysisType eventType, const std::vector<int>& value, const std::string& title) {
    return Update(eventType, DataType::intData, true, value, title);
}

bool AnalyticsWrapper::SendUpdate(AnalysisType eventType, const std::vector<bool>& value, const std::string& title) {
    return Update(eventType, DataType::boolData, true, value, title);
}

bool AnalyticsWrapper::SendUpdate(AnalysisType eventType, const std::vector<std::string>& value,
                                  const std::string& title) {
    return Update(eventType, DataType::stringData, true, value, title);
}

// The common end of the SendUpdate forms, and public, so a caller can combine a data type and
// value that do not match. With the text output that prints an error and returns false without
// writing.
bool AnalyticsWrapper::Update(AnalysisType eventType, DataType dataType, bool isArray, const AnalyticsValue& value,
                              const std::string& title) {
    if (!IsOpen()) return false;
    switch (settings->output) {
        case OutputType::Tallyo: return TallyoOutput::SendToTallyo(eventType, dataType, isArray, value, title);
        case OutputType::text: return AnalyticsTextOutput::AddToTextLog(eventType, dataType, isArray, value, title);
    }
    return false;
}

// ---------------------------------------------------------------- names

std::string AnalyticsWrapper::AnalysisTypeName(AnalysisType type) {
    // Without a default, a compiler that checks enum switches can point out a member added later.
    // A number outside the enum, reachable through a cast, is written as digits, so 9 gives "9".
    switch (type) {
        case AnalysisType::log: return "log";
        case AnalysisType::warning: return "warning";
        case AnalysisType::error: return "error";
        case AnalysisType::IAP: return "IAP";
        case AnalysisType::performance: return "performance";
        case AnalysisType::progression: return "progression";
        case AnalysisType::custom: return "custom";
        case AnalysisType::resource: return "resource";
    }
    return std::to_string(static_cast<int>(type));
}

std::string AnalyticsWrapper::ProgressionTypeName(ProgressionType type) {
    switch (type) {
        case ProgressionType::Undefined: return "Undefined";
        case ProgressionType::Start: return "Start";
        case ProgressionType::Complete: return "Complete";
        case ProgressionType::Fail: return "Fail";
    }
    return std::to_string(static_cast<int>(type));
}

// Clears flag and settings together, which matters: with the flag still set and the settings none,
// Initilize would go to FollowConsent, return there at once and never load again. The answer
// stored in the asset is not changed here.
void AnalyticsWrapper::ResetForTesting() {
    if (TallyoOutput::IsRunning()) TallyoOutput::Stop();
    settings.Reset();
    hasBeenInitilized = false;
    AnalyticsTextOutput::ResetRunStartForTesting();
}

}  // namespace Qev::Analytics
