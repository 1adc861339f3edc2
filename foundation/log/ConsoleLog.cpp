/*
 * Turns a message into a prefixed line for the run's log file and one for the engine's console,
 * each under its own level test. The short overloads end in the long Print, which writes the file
 * first and the console after it. LogErrorToFile keeps the file's names current and appends under
 * fileMutex, and a failed append goes through FallBackToConsole. In ProblemsOnce mode ToConsole
 * lists the problems shown and counts the rest; SummariseConsole reads those counts, so it must
 * run before ResetRunStartForTesting clears them.
 */
#include "foundation/log/ConsoleLog.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Scratch.h"
#include "engine/data/FileAppend.h"
#include "foundation/log/LogFileName.h"

namespace Qev {

namespace {

// This run's log file; its start is taken at the first line.
LogFileName& RunNames() {
    static LogFileName names;
    return names;
}

// Mangled names are unreadable in a log; show them demangled where the symbol table has them.
std::string DemangleFrame(const char* frame) {
    // backtrace_symbols gives module(name+offset) [address]. In app(_Z3runv+0x1c) [0x4011] the
    // bracket is at 3 and the plus at 11, so the 7 characters from 4 are demangled and the line
    // reads app(run()+0x1c) [0x4011].
    std::string text = frame;
    const std::size_t open = text.find('(');
    const std::size_t plus = text.find('+', open == std::string::npos ? 0 : open);
    // A frame with no name, such as app(+0x1c), has the plus right after the bracket and is
    // returned as it came.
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
    // backtrace_symbols puts the table and its strings in one malloc block, so this one free
    // releases them all; DemangleFrame has copied the text by now.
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

// A message passes when its level's number is at or below the threshold's, so the order of the
// VerboseLevel values decides. Print sorts out OFF before it asks here.
bool Admits(VerboseLevel threshold, VerboseLevel level) {
    return static_cast<int>(threshold) >= static_cast<int>(level);
}

// A log file we cannot write must not cost the line: it goes to the console, with one note per
// failure so a full disk does not double every line with complaints.
bool fileFailureNoted = false;
// Set once and kept even when later lines reach the file, unlike fileFailureNoted, which the next
// good write clears; an empty text means no failure so far in this run.
std::string firstFileFailure;

// The quiet console's memory: the problems it has shown, in order, and what it held back.
struct ShownProblem {
    Engine::ConsoleEntry kind;
    std::string text;
    int times = 1;
};
std::vector<ShownProblem> shownProblems;
// Counts messages, not distinct problems: a problem that found the list full is not remembered, so
// it counts again each time it comes.
long heldBackProblems = 0;
bool heldBackNoted = false;

// Guards the log file's names and the lines written to it, shared by every thread that logs.
std::mutex fileMutex;
// This run's log file, kept between lines.
std::string filePath;

constexpr std::string_view kLogFolder = "/Logs/";

// Whether `whole` reads `head` then `tail`, without building it.
bool Joins(std::string_view whole, std::string_view head, std::string_view tail) {
    // The size test makes sure that head and tail do not overlap: /data and /Logs/ match
    // /data/Logs/ because 5 + 6 is 11.
    return whole.size() == head.size() + tail.size() && whole.starts_with(head) && whole.ends_with(tail);
}

bool Quiet() { return ConsoleLog::ConsoleMode == ConsoleLog::ConsoleShows::ProblemsOnce; }

void WriteJoined(Engine::ConsoleEntry kind, std::string_view text, std::string_view suffix,
                 const Engine::Object* context) {
    if (suffix.empty()) {
        Engine::Console::Write(kind, text, context);
        return;
    }
    Engine::ScratchString joined;
    joined->append(text).append(suffix);
    Engine::Console::Write(kind, *joined, context);
}

// Writes the entry unless the quiet console keeps it back. `text` is what makes two problems the
// same one: the message without a time stamp that would tell every one apart.
void ToConsole(Engine::ConsoleEntry kind, std::string_view text, std::string_view suffix,
               const Engine::Object* context) {
    if (!Quiet()) {
        WriteJoined(kind, text, suffix, context);
        return;
    }
    if (kind == Engine::ConsoleEntry::Log) return;
    // Repeats are looked for before the limit is tested, so a problem already shown still counts
    // up when the list is full.
    for (ShownProblem& shown : shownProblems) {
        if (shown.kind == kind && shown.text == text) {
            ++shown.times;
            return;
        }
    }
    if (shownProblems.size() >= static_cast<std::size_t>(ConsoleLog::kMostProblemsShown)) {
        ++heldBackProblems;
        if (!heldBackNoted) {
            heldBackNoted = true;
            // Written straight to the console, so this note takes none of the places in the list.
            // It promises the log file only while no write to it has failed.
            Engine::Console::Write(Engine::ConsoleEntry::Warning,
                                   firstFileFailure.empty()
                                       ? "more warnings and errors follow; the console counts them, the log file keeps them"
                                       : "more warnings and errors follow; the console only counts them");
        }
        return;
    }
    shownProblems.push_back({kind, std::string(text)});
    WriteJoined(kind, text, suffix, context);
}

void FallBackToConsole(const std::string& path, const std::string& reason, std::string_view line) {
    // Recorded before ToConsole is called, which reads firstFileFailure to choose its wording when
    // the list is full.
    if (firstFileFailure.empty()) firstFileFailure = path + " (" + reason + ")";
    if (!fileFailureNoted) {
        fileFailureNoted = true;
        ToConsole(Engine::ConsoleEntry::Warning,
                  "<color=red>Log file unavailable: </color>" + path + " (" + reason + ")" +
                      (Quiet() ? "; only its warnings and errors reach the console" : "; its lines go to the console"),
                  {}, nullptr);
    }
    // The quiet console already showed what matters of the line, without its stack trace.
    if (!Quiet()) Engine::Console::Write(Engine::ConsoleEntry::Log, line);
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
        // OFF on either side drops the message here; Admits would compare it as a plain number
        // like the other levels.
        if (verboseLevel == VerboseLevel::OFF || threshold == VerboseLevel::OFF) return;

        const LogMessageType& type = logType != nullptr ? *logType : LogMessageType::GENERAL;
        // Types are compared by address, which works because LogMessageType cannot be copied.
        // SERIOUS and WARNING bring a stack trace unasked, and it is added to the file's text
        // alone.
        const bool withStackTrace =
            isIncludingStackTrack || &type == &LogMessageType::SERIOUS || &type == &LogMessageType::WARNING;

        // In the editor a file is written only with EditorEnabled set, which it is not by default;
        // a build looks at the level alone.
        const bool toFile = inEditor ? EditorEnabled && Admits(EditorVerboseLevel, verboseLevel)
                                     : Admits(BuildVerboseLevel, verboseLevel);
        if (toFile) {
            Engine::ScratchString fileText;
            type.AppendErrorPrefix(*fileText, false);
            fileText->append(message.Str());
            if (withStackTrace) fileText->append("\n").append(CaptureStackTrace());
            LogErrorToFile(*fileText, doesIncludeTimeStamp);
        }

        const Engine::ConsoleEntry entry = EntryFor(outputType);
        if (Admits(EditorVerboseLevel, verboseLevel) && !(Quiet() && entry == Engine::ConsoleEntry::Log)) {
            Engine::ScratchString consoleText;
            if (inEditor && EditorEnabled) consoleText->append("<color=red>Writing log File From Editor: </color>");
            type.AppendErrorPrefix(*consoleText, true);
            consoleText->append("</color>").append(message.Str());
            Engine::ScratchString stamp;
            if (doesIncludeTimeStamp) {
                stamp->append(" - ");
                LogFileName::AppendDateTime(*stamp, Engine::Application::Now());
            }
            ToConsole(entry, *consoleText, *stamp, context);
        }
    } catch (...) {
        // Logging is how failures get told; it must never become one.
        Engine::Console::Write(EntryFor(outputType), message.Str(), context);
    }
}

// The append happens under the lock, but the console hears of a failure after its release, so a
// slow console does not hold up other threads that log to the file. failedAt is a copy for that
// reason: the names may change once the lock is gone.
void ConsoleLog::LogErrorToFile(std::string_view logToPrint, bool doesIncludeTimeStamp) {
    Engine::ScratchString line;
    std::optional<Engine::FileAppend::Failure> failure;
    std::string failedAt;
    {
        // Lines from two threads must not interleave their names or their bytes.
        const std::lock_guard<std::mutex> lock(fileMutex);
        // Kept as they are unless the data folder or the run changed: the names are only
        // rebuilt then, not for every line.
        const std::string& dataPath = Engine::Application::PersistentDataPath();
        if (!Joins(LogFolerName, dataPath, kLogFolder)) LogFolerName.assign(dataPath).append(kLogFolder);
        // FileName takes the run's start if none is kept, so the first line to the file fixes the
        // name; after a reset this comparison picks up a new one.
        if (LogName != RunNames().FileName()) LogName = RunNames().FileName();
        if (!Joins(filePath, LogFolerName, LogName)) filePath.assign(LogFolerName).append(LogName);

        line->append(RunNames().Stamp()).append(logToPrint);
        if (!doesIncludeTimeStamp) {
            line->append("   --   ");
            LogFileName::AppendDateTime(*line, Engine::Application::Now());
        }
        line->push_back('\n');

        failure = Engine::FileAppend::Text(filePath, *line);
        if (failure) failedAt = failure->atFolder ? LogFolerName : filePath;
    }
    if (failure) {
        FallBackToConsole(failedAt, failure->reason, *line);
        return;
    }
    // A good write arms the note again, so a file that fails, recovers and fails once more is
    // passed to ToConsole twice.
    fileFailureNoted = false;
}

// Warnings and errors carry the WARNING and SERIOUS types, so their file lines get a stack trace.
// All but Info go out at the default DEBUG level.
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

void ConsoleLog::SummariseConsole() {
    if (!Quiet()) return;
    // The count includes the first showing: a problem shown once that came back twice reads (3
    // times in all).
    for (const ShownProblem& shown : shownProblems)
        if (shown.times > 1)
            Engine::Console::Write(shown.kind, shown.text + " (" + std::to_string(shown.times) + " times in all)");
    if (heldBackProblems > 0) {
        std::string text = std::to_string(heldBackProblems) + " more " +
                           (heldBackProblems == 1 ? "warning or error was" : "warnings and errors were") +
                           " not shown here";
        // The file is pointed to only if no write to it failed, since it would otherwise lack
        // lines. LogName is still empty when nothing went to a file, and the lock is needed
        // because LogErrorToFile may be changing both names.
        if (firstFileFailure.empty()) {
            const std::lock_guard<std::mutex> lock(fileMutex);
            if (!LogName.empty()) text += "; the log file has them: " + LogFolerName + LogName;
        }
        Engine::Console::Write(Engine::ConsoleEntry::Warning, text);
    }
}

// LogFolerName, LogName and filePath are left alone: LogErrorToFile compares them at each line and
// rebuilds what no longer fits.
void ConsoleLog::ResetRunStartForTesting() {
    RunNames().Forget();
    firstFileFailure.clear();
    shownProblems.clear();
    heldBackProblems = 0;
    heldBackNoted = false;
}

const std::string& ConsoleLog::LogFileFailure() { return firstFileFailure; }

}  // namespace Qev
