#include "engine/core/Console.h"

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/ScratchVector.h"

namespace Engine {

namespace {

constexpr std::string_view kOpenTag = "<color=";
constexpr std::string_view kCloseTag = "</color>";
constexpr std::string_view kReset = "\x1b[0m";

Console::Sink& SinkSlot() {
    static Console::Sink sink;
    return sink;
}

Report::Handler& HandlerSlot() {
    static Report::Handler handler;
    return handler;
}

// One piece of mark-up: either a colour tag or plain text up to the next tag.
struct Token {
    enum class Kind { Text, Open, Close } kind = Kind::Text;
    std::string_view text;  // the plain text, or the colour value of an opening tag
};

// Splits rich text into tokens. A '<' that does not start a complete colour tag is plain text.
template <class Visit>
void Tokenise(std::string_view richText, Visit&& visit) {
    std::size_t textStart = 0;
    std::size_t pos = 0;
    auto flushText = [&](std::size_t end) {
        if (end > textStart) visit(Token{Token::Kind::Text, richText.substr(textStart, end - textStart)});
    };
    while ((pos = richText.find('<', pos)) != std::string_view::npos) {
        std::string_view rest = richText.substr(pos);
        if (rest.starts_with(kCloseTag)) {
            flushText(pos);
            visit(Token{Token::Kind::Close, {}});
            pos += kCloseTag.size();
            textStart = pos;
            continue;
        }
        if (rest.starts_with(kOpenTag)) {
            std::size_t end = rest.find('>');
            std::size_t nextOpen = rest.find('<', 1);
            if (end != std::string_view::npos && (nextOpen == std::string_view::npos || end < nextOpen)) {
                flushText(pos);
                visit(Token{Token::Kind::Open, rest.substr(kOpenTag.size(), end - kOpenTag.size())});
                pos += end + 1;
                textStart = pos;
                continue;
            }
        }
        ++pos;
    }
    flushText(richText.size());
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void AppendNumber(std::string& out, int value) {
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// Adds the escape sequence for a colour value; the reset sequence for anything we do not know.
void AppendAnsiFor(std::string& out, std::string_view value) {
    if (!value.empty() && value.front() == '#' && (value.size() == 7 || value.size() == 9)) {
        int rgb[3] = {0, 0, 0};
        bool valid = true;
        for (int i = 0; i < 3 && valid; ++i) {
            int high = HexDigit(value[1 + i * 2]);
            int low = HexDigit(value[2 + i * 2]);
            valid = high >= 0 && low >= 0;
            rgb[i] = high * 16 + low;
        }
        if (!valid) {
            out += kReset;
            return;
        }
        out += "\x1b[38;2;";
        for (int i = 0; i < 3; ++i) {
            if (i > 0) out += ';';
            AppendNumber(out, rgb[i]);
        }
        out += 'm';
        return;
    }
    struct Named {
        std::string_view name;
        std::string_view code;
    };
    // Black is drawn as grey: true black vanishes on the usual dark terminal.
    static constexpr Named kNames[] = {
        {"white", "\x1b[97m"},  {"black", "\x1b[90m"},   {"grey", "\x1b[90m"},
        {"gray", "\x1b[90m"},   {"red", "\x1b[91m"},     {"green", "\x1b[92m"},
        {"blue", "\x1b[94m"},   {"yellow", "\x1b[93m"},  {"orange", "\x1b[38;5;208m"},
        {"cyan", "\x1b[96m"},   {"magenta", "\x1b[95m"},
    };
    for (const Named& named : kNames) {
        if (named.name == value) {
            out += named.code;
            return;
        }
    }
    out += kReset;
}

void AppendStripped(std::string& out, std::string_view richText) {
    Tokenise(richText, [&](const Token& token) {
        if (token.kind == Token::Kind::Text) out += token.text;
    });
}

void AppendAnsi(std::string& out, std::string_view richText) {
    // Closing a nested colour brings back the one around it.
    ScratchVector<std::string_view> open;
    Tokenise(richText, [&](const Token& token) {
        switch (token.kind) {
            case Token::Kind::Text: out += token.text; break;
            case Token::Kind::Open:
                open->push_back(token.text);
                AppendAnsiFor(out, token.text);
                break;
            case Token::Kind::Close:
                if (!open->empty()) open->pop_back();
                out += kReset;
                if (!open->empty()) AppendAnsiFor(out, open->back());
                break;
        }
    });
    if (!open->empty()) out += kReset;
}

void WriteToStderr(ConsoleEntry kind, std::string_view richText, const Object* context) {
    static const bool colourTerminal = isatty(fileno(stderr)) == 1;
    ScratchString line;
    if (kind == ConsoleEntry::Warning) line->append("warning: ");
    if (kind == ConsoleEntry::Error) line->append("error: ");
    if (colourTerminal)
        AppendAnsi(*line, richText);
    else
        AppendStripped(*line, richText);
    if (context != nullptr && !context->IsDestroyed() && !context->GetName().empty())
        line->append(" (").append(context->GetName()).append(")");
    line->push_back('\n');
    // One write per entry keeps lines whole when other output interleaves.
    std::fwrite(line->data(), 1, line->size(), stderr);
    std::fflush(stderr);
}

ConsoleEntry EntryFor(Severity severity) {
    switch (severity) {
        case Severity::Warning: return ConsoleEntry::Warning;
        case Severity::Error: return ConsoleEntry::Error;
        default: return ConsoleEntry::Log;
    }
}

}  // namespace

std::string Console::StripTags(std::string_view richText) {
    std::string plain;
    plain.reserve(richText.size());
    AppendStripped(plain, richText);
    return plain;
}

std::string Console::ToAnsi(std::string_view richText) {
    std::string out;
    out.reserve(richText.size() + 16);
    AppendAnsi(out, richText);
    return out;
}

void Console::Write(ConsoleEntry kind, std::string_view richText, const Object* context) {
    try {
        // A copy, so a sink that replaces itself while it runs stays valid.
        Sink sink = SinkSlot();
        if (sink) {
            ScratchString text;
            text->assign(richText);
            sink(kind, *text);
            return;
        }
        WriteToStderr(kind, richText, context);
    } catch (...) {
        // The console is the last resort of every report; it has nowhere to report its own failure.
    }
}

void Console::SetSink(Sink sink) { SinkSlot() = std::move(sink); }

void Report::SetHandler(Handler handler) { HandlerSlot() = std::move(handler); }

void Report::Send(Severity severity, const std::string& text) {
    // A handler that reports again would loop; its own reports go straight to the console.
    static thread_local bool inHandler = false;
    if (!inHandler) {
        try {
            Handler handler = HandlerSlot();
            if (handler) {
                inHandler = true;
                handler(severity, text);
                inHandler = false;
                return;
            }
        } catch (...) {
            inHandler = false;
        }
    }
    Console::Write(EntryFor(severity), text);
}

}  // namespace Engine
