#include "foundation/log/ConsoleLog.h"

#include <cxxabi.h>
#include <execinfo.h>
#include <time.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Console.h"

namespace Qev {

namespace {

using Clock = std::chrono::system_clock;

struct LocalTime {
    std::tm parts{};
    int millisecond = 0;
};

LocalTime ToLocal(Clock::time_point when) {
    using namespace std::chrono;
    LocalTime local;
    const auto whole = floor<seconds>(when);
    local.millisecond = static_cast<int>(duration_cast<milliseconds>(when - whole).count());
    const std::time_t seconds = Clock::to_time_t(whole);
    if (localtime_r(&seconds, &local.parts) == nullptr) local.parts = std::tm{};
    return local;
}

// "yyy/MM/dd HH:mm:ss.fff"; a 24-hour clock, so two times of one day never read alike.
std::string FormatDateTime(Clock::time_point when) {
    const LocalTime t = ToLocal(when);
    return fmt::format("{:03d}/{:02d}/{:02d} {:02d}:{:02d}:{:02d}.{:03d}", t.parts.tm_year + 1900, t.parts.tm_mon + 1,
                       t.parts.tm_mday, t.parts.tm_hour, t.parts.tm_min, t.parts.tm_sec, t.millisecond);
}

// The file name and the stamp at the head of every line both come from the run's start. It is
// taken once: a wall clock that moves during the run must not split its log over two files.
struct RunStart {
    bool known = false;
    std::string logName{};
    std::string stamp{};
};

RunStart& CurrentRun() {
    static RunStart run;
    return run;
}

const RunStart& EnsureRunStart() {
    using namespace std::chrono;
    RunStart& run = CurrentRun();
    if (run.known) return run;
    const double elapsed = Engine::Application::RealTimeSinceStartup();
    const auto since = duration_cast<Clock::duration>(duration<double>(elapsed > 0.0 ? elapsed : 0.0));
    const LocalTime t = ToLocal(floor<milliseconds>(Engine::Application::Now() - since));
    const int year = t.parts.tm_year + 1900;
    const int month = t.parts.tm_mon + 1;
    run.logName = fmt::format("{}_{}__{}-{}-{}__{}-{}-{}.log", Engine::Application::ProductName(),
                              Engine::Application::CompanyName(), t.parts.tm_mday, month, year, t.parts.tm_hour,
                              t.parts.tm_min, t.parts.tm_sec);
    run.stamp = fmt::format("[{}.{}.{} :: {}.{}.{}:{}] ", year, month, t.parts.tm_mday, t.parts.tm_hour,
                            t.parts.tm_min, t.parts.tm_sec, t.millisecond);
    run.known = true;
    return run;
}

// Mangled names are unreadable in a log; show them demangled where the symbol table has them.
std::string DemangleFrame(const char* frame) {
    std::string text = frame;
    const std::size_t open = text.find('(');
    const std::size_t plus = text.find('+', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || plus == std::string::npos || plus <= open + 1) return text;
    const std::string mangled = text.substr(open + 1, plus - open - 1);
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
    if (status == 0 && readable != nullptr) text.replace(open + 1, mangled.size(), readable);
    std::free(readable);
    return text;
}

std::string CaptureStackTrace() {
    constexpr int kMaxFrames = 64;
    void* frames[kMaxFrames];
    const int count = backtrace(frames, kMaxFrames);
    char** symbols = count > 1 ? backtrace_symbols(frames, count) : nullptr;
    if (symbols == nullptr) return "(stack trace unavailable)";
    std::string text;
    // Frame 0 is this function.
    for (int i = 1; i < count; ++i) {
        if (i > 1) text += '\n';
        text += DemangleFrame(symbols[i]);
    }
    std::free(symbols);
    return text;
}

Engine::ConsoleEntry EntryFor(OutputType outputType) {
    switch (outputType) {
        case OutputType::Warning: return Engine::ConsoleEntry::Warning;
        case OutputType::Error: return Engine::ConsoleEntry::Error;
        default: return Engine::ConsoleEntry::Log;
    }
}

bool Admits(VerboseLevel threshold, VerboseLevel level) {
    return static_cast<int>(threshold) >= static_cast<int>(level);
}

// A log file we cannot write must not cost the line: it goes to the console, with one note per
// failure so a full disk does not double every line with complaints.
bool fileFailureNoted = false;

void FallBackToConsole(const std::string& path, const std::string& reason, const std::string& line) {
    if (!fileFailureNoted) {
        fileFailureNoted = true;
        Engine::Console::Write(Engine::ConsoleEntry::Warning,
                               "<color=red>Log file unavailable: </color>" + path + " (" + reason +
                                   "); its lines go to the console");
    }
    Engine::Console::Write(Engine::ConsoleEntry::Log, line);
}

}  // namespace

void ConsoleLog::Print(const LogText& message) { Print(message, nullptr, OutputType::Log); }

void ConsoleLog::Print(const LogText& message, const Engine::Object* context) {
    Print(message, &LogMessageType::GENERAL, OutputType::Log, false, false, context);
}

void ConsoleLog::Print(const LogText& message, VerboseLevel verboseLevel) {
    Print(message, nullptr, OutputType::Log, false, false, nullptr, verboseLevel);
}

void ConsoleLog::Print(const LogText& message, const Engine::Object* context, VerboseLevel verboseLevel) {
    Print(message, nullptr, OutputType::Log, false, false, context, verboseLevel);
}

void ConsoleLog::PrintWarning(const LogText& message, const LogMessageType* logType, bool isIncludingStackTrack,
                              bool includeTimestamp) {
    Print(message, logType, OutputType::Warning, isIncludingStackTrack, includeTimestamp);
}

void ConsoleLog::PrintWarning(const LogText& message, const Engine::Object* context, const LogMessageType* logType,
                              bool isIncludingStackTrack, bool includeTimestamp) {
    Print(message, logType, OutputType::Warning, isIncludingStackTrack, includeTimestamp, context);
}

void ConsoleLog::PrintWarning(const LogText& message, VerboseLevel verboseLevel, const LogMessageType* logType,
                              bool isIncludingStackTrack, bool includeTimestamp) {
    Print(message, logType, OutputType::Warning, isIncludingStackTrack, includeTimestamp, nullptr, verboseLevel);
}

void ConsoleLog::PrintError(const LogText& message, const LogMessageType* logType, bool isIncludingStackTrack,
                            bool includeTimestamp) {
    Print(message, logType, OutputType::Error, isIncludingStackTrack, includeTimestamp);
}

void ConsoleLog::PrintError(const LogText& message, const Engine::Object* context, const LogMessageType* logType,
                            bool isIncludingStackTrack, bool includeTimestamp) {
    Print(message, logType, OutputType::Error, isIncludingStackTrack, includeTimestamp, context);
}

void ConsoleLog::PrintError(const LogText& message, VerboseLevel verboseLevel, const LogMessageType* logType,
                            bool isIncludingStackTrack, bool includeTimestamp) {
    Print(message, logType, OutputType::Error, isIncludingStackTrack, includeTimestamp, nullptr, verboseLevel);
}

void ConsoleLog::Print(const LogText& message, const LogMessageType* logType, OutputType outputType,
                       bool isIncludingStackTrack, bool doesIncludeTimeStamp, const Engine::Object* context,
                       VerboseLevel verboseLevel) {
    try {
        const bool inEditor = Engine::Application::IsEditor();
        const VerboseLevel threshold = inEditor ? EditorVerboseLevel : BuildVerboseLevel;
        if (verboseLevel == VerboseLevel::OFF || threshold == VerboseLevel::OFF) return;

        const LogMessageType& type = logType != nullptr ? *logType : LogMessageType::GENERAL;
        const bool withStackTrace =
            isIncludingStackTrack || &type == &LogMessageType::SERIOUS || &type == &LogMessageType::WARNING;

        const bool toFile = inEditor ? EditorEnabled && Admits(EditorVerboseLevel, verboseLevel)
                                     : Admits(BuildVerboseLevel, verboseLevel);
        if (toFile) {
            std::string fileText = type.ErrorPrefix(false) + message.Str();
            if (withStackTrace) fileText += "\n" + CaptureStackTrace();
            LogErrorToFile(fileText, doesIncludeTimeStamp);
        }

        if (Admits(EditorVerboseLevel, verboseLevel)) {
            std::string consoleText;
            if (inEditor && EditorEnabled) consoleText = "<color=red>Writing log File From Editor: </color>";
            consoleText += type.ErrorPrefix(true) + "</color>" + message.Str();
            if (doesIncludeTimeStamp) consoleText += " - " + FormatDateTime(Engine::Application::Now());
            Engine::Console::Write(EntryFor(outputType), consoleText, context);
        }
    } catch (...) {
        // Logging is how failures get told; it must never become one.
        Engine::Console::Write(EntryFor(outputType), message.Str(), context);
    }
}

void ConsoleLog::LogErrorToFile(const std::string& logToPrint, bool doesIncludeTimeStamp) {
    LogFolerName = Engine::Application::PersistentDataPath() + "/Logs/";
    const RunStart& run = EnsureRunStart();
    LogName = run.logName;

    std::string line = run.stamp + logToPrint;
    if (!doesIncludeTimeStamp) line += "   --   " + FormatDateTime(Engine::Application::Now());
    line += '\n';

    const std::string path = LogFolerName + LogName;
    std::error_code folderError;
    std::filesystem::create_directories(LogFolerName, folderError);
    if (folderError) {
        FallBackToConsole(LogFolerName, folderError.message(), line);
        return;
    }
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (file == nullptr) {
        FallBackToConsole(path, std::strerror(errno), line);
        return;
    }
    const bool written = std::fwrite(line.data(), 1, line.size(), file) == line.size();
    const int writeErrno = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        FallBackToConsole(path, std::strerror(written ? errno : writeErrno), line);
        return;
    }
    fileFailureNoted = false;
}

void ConsoleLog::InstallAsEngineReporter() {
    Engine::Report::SetHandler([](Engine::Severity severity, const std::string& text) {
        switch (severity) {
            case Engine::Severity::Debug: Print(text); break;
            case Engine::Severity::Info: Print(text, VerboseLevel::INFO); break;
            case Engine::Severity::Warning: PrintWarning(text, &LogMessageType::WARNING); break;
            case Engine::Severity::Error: PrintError(text, &LogMessageType::SERIOUS); break;
        }
    });
}

void ConsoleLog::ResetRunStartForTesting() {
    CurrentRun() = RunStart{};
}

}  // namespace Qev
