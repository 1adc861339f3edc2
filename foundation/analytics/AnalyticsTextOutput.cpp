#include "foundation/analytics/AnalyticsTextOutput.h"

#include <time.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fmt/format.h>
#include <system_error>

#include "engine/core/Application.h"
#include "foundation/analytics/AnalyticsUtils.h"
#include "foundation/log/ConsoleLog.h"

namespace Qev::Analytics::Internal {

namespace {

struct RunStart {
    bool known = false;
    std::string fileName{};
    std::string stamp{};
};

RunStart& CurrentRun() {
    static RunStart run;
    return run;
}

// Taken once, so a clock that moves during the run never splits its events over two files.
const RunStart& EnsureRunStart() {
    using namespace std::chrono;
    using Clock = system_clock;
    RunStart& run = CurrentRun();
    if (run.known) return run;
    const double elapsed = Engine::Application::RealTimeSinceStartup();
    const auto since = duration_cast<Clock::duration>(duration<double>(elapsed > 0.0 ? elapsed : 0.0));
    const auto start = floor<milliseconds>(Engine::Application::Now() - since);
    const auto whole = floor<seconds>(start);
    const int millisecond = static_cast<int>(duration_cast<milliseconds>(start - whole).count());
    const std::time_t secondsSinceEpoch = Clock::to_time_t(whole);
    std::tm t{};
    if (localtime_r(&secondsSinceEpoch, &t) == nullptr) t = std::tm{};
    const int year = t.tm_year + 1900;
    const int month = t.tm_mon + 1;
    run.fileName = fmt::format("{}_{}__{}-{}-{}__{}-{}-{}.log", Engine::Application::ProductName(),
                               Engine::Application::CompanyName(), t.tm_mday, month, year, t.tm_hour, t.tm_min,
                               t.tm_sec);
    run.stamp = fmt::format("[{}.{}.{} :: {}.{}.{}:{}] ", year, month, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec,
                            millisecond);
    run.known = true;
    return run;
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
        for (const std::string& text : *texts) line += ", " + text;
    }
    return LogDataToFile(line);
}

bool AnalyticsTextOutput::LogDataToFile(const std::string& dataToPrint) {
    const std::string folder = FolderPath();
    const std::string path = folder + FileName();
    const std::string line = EnsureRunStart().stamp + dataToPrint + "\n";

    std::string failure;
    std::error_code folderError;
    std::filesystem::create_directories(folder, folderError);
    std::FILE* file = folderError ? nullptr : std::fopen(path.c_str(), "ab");
    if (folderError) {
        failure = folderError.message();
    } else if (file == nullptr) {
        failure = std::strerror(errno);
    } else {
        const bool written = std::fwrite(line.data(), 1, line.size(), file) == line.size();
        const int writeError = errno;
        const bool closed = std::fclose(file) == 0;
        if (!written || !closed) failure = std::strerror(written ? errno : writeError);
    }
    if (failure.empty()) {
        failureNoted = false;
        return true;
    }
    if (!failureNoted) {
        failureNoted = true;
        ConsoleLog::PrintError("Could not write the analytics log " + path + ": " + failure, &LogMessageType::IO);
    }
    return false;
}

std::string AnalyticsTextOutput::FolderPath() { return Engine::Application::PersistentDataPath() + folderName; }

std::string AnalyticsTextOutput::FileName() { return EnsureRunStart().fileName; }

void AnalyticsTextOutput::ResetRunStartForTesting() {
    CurrentRun() = RunStart{};
    failureNoted = false;
}

}  // namespace Qev::Analytics::Internal
