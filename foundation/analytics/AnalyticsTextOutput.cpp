/*
 * Builds one comma-separated line per analytics event and appends it to this run's text file.
 * AddToTextLog turns kind, title and values into the body, rejecting a value that does not fit its
 * type before the file is touched, and LogDataToFile puts the run's stamp in front. Path and stamp
 * come from one shared LogFileName, and one flag limits how often a failed write is reported.
 */
#include "foundation/analytics/AnalyticsTextOutput.h"


#include "engine/core/Application.h"
#include "engine/data/FileAppend.h"
#include "foundation/analytics/AnalyticsUtils.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/log/LogFileName.h"

namespace Qev::Analytics::Internal {

namespace {

// Named and stamped as the game's log is; the run's start is taken at the first event.
LogFileName& RunNames() {
    static LogFileName names;
    return names;
}

// A log we cannot write is told once, not at every event, until a line gets through again.
bool failureNoted = false;

}  // namespace

bool AnalyticsTextOutput::AddToTextLog(AnalyticsWrapper::AnalysisType eventType, AnalyticsWrapper::DataType dataType,
                                       bool isArray, const AnalyticsValue& value, const std::string& title) {
    std::string line = AnalyticsWrapper::AnalysisTypeName(eventType);
    if (!title.empty()) line += ", " + title;
    if (dataType == AnalyticsWrapper::DataType::title) {
        line += ", no value data";
    } else {
        const auto texts = AnalyticsUtils::ValueTexts(dataType, isArray, value);
        if (!texts) {
            ConsoleLog::PrintError("Analytics entry '" + title + "' has a value that does not match its data type");
            return false;
        }
        // An array of "a" and "b" with kind custom and title T ends up as "custom, T, a, b"; an
        // empty array adds nothing after the title.
        for (const std::string& text : *texts) line += ", " + text;
    }
    return LogDataToFile(line);
}

bool AnalyticsTextOutput::LogDataToFile(const std::string& dataToPrint) {
    const std::string folder = FolderPath();
    const std::string path = folder + FileName();
    const std::string line = RunNames().Stamp() + dataToPrint + "\n";

    // A result here means failure, none means written. Fail, fail, success, fail therefore prints
    // two errors, as the success clears the flag.
    const auto failure = Engine::FileAppend::Text(path, line);
    if (!failure) {
        failureNoted = false;
        return true;
    }
    if (!failureNoted) {
        failureNoted = true;
        ConsoleLog::PrintError("Could not write the analytics log " + path + ": " + failure->reason,
                               &LogMessageType::IO);
    }
    return false;
}

std::string AnalyticsTextOutput::FolderPath() { return Engine::Application::PersistentDataPath() + folderName; }

std::string AnalyticsTextOutput::FileName() { return RunNames().FileName(); }

void AnalyticsTextOutput::ResetRunStartForTesting() {
    RunNames().Forget();
    failureNoted = false;
}

}  // namespace Qev::Analytics::Internal
