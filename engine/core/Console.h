#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class Object;

enum class ConsoleEntry { Log = 0, Warning = 1, Error = 2 };

// The engine's console: standard error, with <color=name>...</color> tags shown as terminal
// colours on a terminal and stripped elsewhere.
class Console {
public:
    static void Write(ConsoleEntry kind, std::string_view richText, const Object* context = nullptr);

    static std::string StripTags(std::string_view richText);
    static std::string ToAnsi(std::string_view richText);

    // Tests capture what reaches the console; an empty sink restores the terminal.
    using Sink = std::function<void(ConsoleEntry, const std::string& richText)>;
    static void SetSink(Sink sink);
};

// The engine's own reports (bad asset, failed write). The game routes them through its logger;
// until it does they go straight to the console.
enum class Severity { Debug, Info, Warning, Error };
class Report {
public:
    using Handler = std::function<void(Severity, const std::string&)>;
    static void SetHandler(Handler handler);
    static void Send(Severity severity, const std::string& text);
};

}  // namespace Engine
