#pragma once

#include <string>
#include <string_view>

#include "foundation/log/LogMessageType.h"
#include "foundation/log/LogText.h"
#include "foundation/log/OutputType.h"
#include "foundation/log/VerboseLevel.h"

namespace Engine {
class Object;
}

namespace Qev {

// The one logger of the game: every message goes to the engine's console with its coloured type
// prefix and, when the level admits it, as a line to this run's log file under the data folder.
// A null logType means GENERAL; pass &LogMessageType::GENERAL where a bare nullptr would be
// ambiguous next to a context.
class ConsoleLog {
public:
    ConsoleLog() = delete;

    static void Print(const LogText& message);
    static void Print(const LogText& message, const Engine::Object* context);
    static void Print(const LogText& message, VerboseLevel verboseLevel);
    static void Print(const LogText& message, const Engine::Object* context, VerboseLevel verboseLevel);

    static void PrintWarning(const LogText& message, const LogMessageType* logType = nullptr,
                             bool isIncludingStackTrack = false, bool includeTimestamp = false);
    static void PrintWarning(const LogText& message, const Engine::Object* context,
                             const LogMessageType* logType = nullptr, bool isIncludingStackTrack = false,
                             bool includeTimestamp = false);
    static void PrintWarning(const LogText& message, VerboseLevel verboseLevel,
                             const LogMessageType* logType = nullptr, bool isIncludingStackTrack = false,
                             bool includeTimestamp = false);

    static void PrintError(const LogText& message, const LogMessageType* logType = nullptr,
                           bool isIncludingStackTrack = false, bool includeTimestamp = false);
    static void PrintError(const LogText& message, const Engine::Object* context,
                           const LogMessageType* logType = nullptr, bool isIncludingStackTrack = false,
                           bool includeTimestamp = false);
    static void PrintError(const LogText& message, VerboseLevel verboseLevel,
                           const LogMessageType* logType = nullptr, bool isIncludingStackTrack = false,
                           bool includeTimestamp = false);

    // The form every other one forwards to. Never throws.
    static void Print(const LogText& message, const LogMessageType* logType, OutputType outputType = OutputType::Log,
                      bool isIncludingStackTrack = false, bool doesIncludeTimeStamp = false,
                      const Engine::Object* context = nullptr, VerboseLevel verboseLevel = VerboseLevel::DEBUG);

    // What the console gets; the log file is the same either way.
    enum class ConsoleShows {
        // Every message the console's level admits, as it always did.
        Everything,
        // Warnings and errors only, each distinct one the first time it comes and the first
        // kMostProblemsShown of them at most; the rest are counted for SummariseConsole. A log file
        // that cannot be written does not spill its lines here.
        ProblemsOnce,
    };
    static inline ConsoleShows ConsoleMode = ConsoleShows::Everything;
    static constexpr int kMostProblemsShown = 8;

    // At a run's end, on the console: each problem shown that came again with how often it came,
    // and how many the console held back. Nothing when nothing was held back or repeated.
    static void SummariseConsole();

    // Routes the engine's own reports here, so they reach the log file too.
    static void InstallAsEngineReporter();

    // The run's start names the log file and stamps its lines; it is taken once, at the first
    // line. Tests forget it (and what the console has shown) to start a new run.
    static void ResetRunStartForTesting();

    // The first time this run's log file could not be written: "<file> (<reason>)". Empty while
    // every line reached it; a run ends by telling the player its log is incomplete.
    static const std::string& LogFileFailure();

    static inline std::string LogFolerName{};
    static inline std::string LogName{};
    static inline bool EditorEnabled = false;
    static inline VerboseLevel EditorVerboseLevel = VerboseLevel::DEBUG;
    static inline VerboseLevel BuildVerboseLevel = VerboseLevel::DEBUG;

private:
    static void LogErrorToFile(std::string_view logToPrint, bool doesIncludeTimeStamp);
};

}  // namespace Qev
