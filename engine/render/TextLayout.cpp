/*
 * Turns a text into coloured runs placed on lines in a box, and opens the fonts that takes. Parse
 * splits the text by its tags into pieces of one colour, Tokenise cuts those into measured words,
 * spaces and breaks, and LayoutAt fills lines with them and writes the result. LayoutInto parses
 * once and then calls LayoutAt for one size, or for several when it searches for the largest that
 * fits. Font files, open handles and the reports already made sit in one static state, while the
 * working buffers and the cached word widths are kept per thread.
 */
#include "engine/render/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/render/TextFonts.h"

namespace Engine {

namespace {
constexpr float kUnbounded = 1e9f;

// An open font: what was asked for (the name before resolving), style and size.
struct FontKey {
    std::string font;
    int style = 0;
    int size = 0;
};
// The lookup form of FontKey. It only points at the caller's name, so it must not be stored; Get
// builds a real FontKey when it adds an entry.
struct FontKeyView {
    std::string_view font;
    int style = 0;
    int size = 0;
};
// Compares stored and looked-up keys alike, so a lookup builds no string.
struct FontKeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        if (a.size != b.size) return a.size < b.size;
        if (a.style != b.style) return a.style < b.style;
        return std::string_view(a.font) < std::string_view(b.font);
    }
};

struct FontState {
    // Set on the first attempt whatever its outcome, so a failed start is neither repeated nor
    // reported again.
    bool triedInit = false;
    bool ready = false;
    bool indexed = false;
    // Lower-case file stem to file, first folder first.
    std::map<std::string, std::string> index;
    std::vector<std::string> folders;
    // Owns the handles: they are closed in the destructor, so callers of Get only borrow them.
    std::map<FontKey, TTF_Font*, FontKeyLess> open;
    // Holds font names that were not found as well as paths of files that would not open, so each
    // gives one message.
    std::set<std::string> reported;
    bool reportedNone = false;
    std::uint64_t layouts = 0;
    ~FontState() {
        for (auto& [key, font] : open) TTF_CloseFont(font);
    }
};
FontState& State() {
    static FontState state;
    return state;
}

std::string Lower(std::string s) {
    // The lambda takes an unsigned char because tolower is undefined for negative values, which
    // bytes of UTF-8 text can be as plain char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool EnsureTtf() {
    auto& s = State();
    if (!s.triedInit) {
        s.triedInit = true;
        // SDL_ttf may already have been started elsewhere; it is then used as it is and not
        // started a second time.
        s.ready = TTF_WasInit() > 0 || TTF_Init() == 0;
        if (!s.ready) Report::Send(Severity::Error, std::string("The text system could not start: ") + TTF_GetError());
    }
    return s.ready;
}

void IndexFonts() {
    auto& s = State();
    if (s.indexed) return;
    // Marked before the scan, so the folders are walked once per run even if they hold nothing,
    // and fonts added later are not seen.
    s.indexed = true;
    // The order is a priority, since the first file found for a stem wins: a font in the game's
    // own folder hides a system font of the same name.
    s.folders = {Application::DataPath() + "/Fonts", "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts",
                 "/usr/local/share/fonts"};
    namespace fs = std::filesystem;
    for (const auto& folder : s.folders) {
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) continue;
        // The error_code forms keep an unreadable folder from throwing; a failing step ends the
        // walk of that folder and the next one is tried.
        for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            const std::string ext = Lower(it->path().extension().string());
            if (ext != ".ttf" && ext != ".otf") continue;
            // emplace leaves an existing entry alone, which is what gives earlier folders
            // precedence and makes it harmless that one listed folder lies inside another.
            s.index.emplace(Lower(it->path().stem().string()), it->path().string());
        }
    }
}

// Matches whole stems without regard to case and returns an empty string for a miss. The index has
// to be built first, which ResolveFont does.
std::string Find(const std::string& stem) {
    auto& s = State();
    auto it = s.index.find(Lower(stem));
    return it == s.index.end() ? std::string() : it->second;
}

// File name endings in the order they are tried. Slanted faces have two because families differ:
// DejaVuSans has an Oblique file, DejaVuSerif an Italic one.
std::vector<std::string> StyleSuffixes(FontStyle style) {
    switch (style) {
        case FontStyle::Bold: return {"-Bold"};
        case FontStyle::Italic: return {"-Oblique", "-Italic"};
        case FontStyle::BoldItalic: return {"-BoldOblique", "-BoldItalic"};
        case FontStyle::Normal:
        default: return {};
    }
}

const char* kFallbackFont = "DejaVuSans";

// The file for a font and style; `synthetic` tells the caller to let SDL_ttf slant or embolden it.
std::string ResolveFont(const std::string& font, FontStyle style, bool& synthetic) {
    IndexFonts();
    synthetic = false;
    // A real styled file is preferred, then the plain file with a synthetic style, and only then
    // another font.
    for (const auto& suffix : StyleSuffixes(style))
        if (auto f = Find(font + suffix); !f.empty()) return f;
    if (auto f = Find(font); !f.empty()) {
        synthetic = style != FontStyle::Normal;
        return f;
    }
    auto& s = State();
    std::string fallback = Find(kFallbackFont);
    // Without the preferred fallback, the alphabetically first stem of the index is taken, so the
    // choice does not depend on the order of the folders.
    if (fallback.empty() && !s.index.empty()) fallback = s.index.begin()->second;
    // insert tells whether the name is new, so a missing font asked for at many sizes is reported
    // once.
    if (s.reported.insert(font).second) {
        std::string where;
        for (auto& f : s.folders) where += (where.empty() ? "" : ", ") + f;
        if (!fallback.empty())
            Report::Send(Severity::Error, "Font '" + font + "' was not found (looked in " + where + "); using '" +
                                              std::filesystem::path(fallback).stem().string() + "' instead");
    }
    if (fallback.empty() && !s.reportedNone) {
        s.reportedNone = true;
        Report::Send(Severity::Error, "No font file found at all (install fonts-dejavu-core); texts are measured but not drawn");
    }
    if (fallback.empty()) return {};
    // The replacement goes through the same steps as the wanted font: its own styled file first,
    // else its plain file with the style made by SDL_ttf.
    const std::string fallbackStem = std::filesystem::path(fallback).stem().string();
    for (const auto& suffix : StyleSuffixes(style))
        if (auto f = Find(fallbackStem + suffix); !f.empty()) return f;
    synthetic = style != FontStyle::Normal;
    return fallback;
}

int SdlStyle(FontStyle style) {
    switch (style) {
        case FontStyle::Bold: return TTF_STYLE_BOLD;
        case FontStyle::Italic: return TTF_STYLE_ITALIC;
        case FontStyle::BoldItalic: return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
        default: return TTF_STYLE_NORMAL;
    }
}

// Bytes taken by the first `chars` characters.
std::size_t Utf8Bytes(const std::string& s, std::size_t chars) {
    std::size_t i = 0;
    while (i < s.size() && chars > 0) {
        // Steps over a leading byte and then over its continuation bytes (10xxxxxx), so a cut
        // never lands inside a character of valid UTF-8. For "é!" and one character the result is
        // 2.
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
        --chars;
    }
    return i;
}

// Reads a colour tag's value, with or without matching quotes and in any case. An empty result
// makes Parse show the tag as plain text.
std::optional<Color> ParseColor(std::string value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    value = Lower(value);
    if (!value.empty() && value[0] == '#') {
        const std::string hex = value.substr(1);
        // Length and digits are checked before any conversion, so std::stoi below cannot throw.
        if ((hex.size() != 6 && hex.size() != 8 && hex.size() != 3) ||
            !std::all_of(hex.begin(), hex.end(), [](unsigned char c) { return std::isxdigit(c); }))
            return std::nullopt;
        auto byte = [&](std::size_t i, std::size_t len) {
            const int v = std::stoi(hex.substr(i, len), nullptr, 16);
            // A single digit stands for itself doubled: "a" is 10 * 17 = 170, the same as "aa".
            return (len == 1 ? v * 17 : v) / 255.0f;
        };
        if (hex.size() == 3) return Color{byte(0, 1), byte(1, 1), byte(2, 1), 1.0f};
        return Color{byte(0, 2), byte(2, 2), byte(4, 2), hex.size() == 8 ? byte(6, 2) : 1.0f};
    }
    static const std::map<std::string, Color> kNames = {
        {"white", {1, 1, 1, 1}},       {"black", {0, 0, 0, 1}},        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"red", {1, 0, 0, 1}},        {"green", {0, 0.5f, 0, 1}},
        {"lime", {0, 1, 0, 1}},        {"blue", {0, 0, 1, 1}},         {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.65f, 0, 1}},  {"cyan", {0, 1, 1, 1}},         {"magenta", {1, 0, 1, 1}},
        {"purple", {0.5f, 0, 0.5f, 1}}, {"brown", {0.65f, 0.16f, 0.16f, 1}}, {"lightblue", {0.68f, 0.85f, 0.9f, 1}},
    };
    auto it = kNames.find(value);
    if (it == kNames.end()) return std::nullopt;
    return it->second;
}

// Neighbouring text in one colour. An unset colour means that no colour tag was open.
struct Piece {
    std::string text;
    std::optional<Color> color;
};

enum class TokenKind { Word, Space, Break };
struct Token {
    TokenKind kind = TokenKind::Word;
    std::string text;
    std::optional<Color> color;
    // In pixels at the size being tried, which is why Tokenise runs again for every size.
    float width = 0.0f;
    // A word right after another word, with no space between (a colour change mid-word).
    bool glued = false;
};

// Buffers a layout works in, kept between layouts so a text that changes every frame allocates
// nothing once they have grown to its size. Vectors only ever grow; the counts say what is in use.
struct Scratch {
    std::vector<Piece> pieces;
    std::size_t pieceCount = 0;
    // The colour tags open at the current point of Parse, innermost last; closing one brings back
    // the colour around it.
    std::vector<Color> colors;
    std::vector<Token> tokens;
    std::size_t tokenCount = 0;
    // Per line, the tokens it holds (indices into tokens), flat; lineEnds[i] ends line i.
    std::vector<std::size_t> lineTokens;
    std::vector<std::size_t> lineEnds;
    // What is still to be placed of a word that is being broken. It is a copy, because the token
    // list can move while parts are added.
    std::string rest;
    std::string tag;
    TextLayoutResult trial;
    TextLayoutResult measured;
};
// One set per thread, overwritten by the next call: the pieces last until another Parse on the
// thread, the tokens until another Tokenise.
Scratch& Scratchpad() {
    thread_local Scratch scratch;
    return scratch;
}

void Parse(const std::string& text, bool rich, bool& hasColor, Scratch& s) {
    s.pieceCount = 0;
    s.colors.clear();
    hasColor = false;
    auto current = [&]() -> std::optional<Color> {
        if (s.colors.empty()) return std::nullopt;
        return s.colors.back();
    };
    auto append = [&](std::string_view part) {
        // A new piece starts only when the colour differs from the last piece's, so a dropped <b>
        // tag, or a colour closed and reopened at once, does not split a word.
        if (s.pieceCount == 0 || s.pieces[s.pieceCount - 1].color != current()) {
            if (s.pieceCount == s.pieces.size()) s.pieces.emplace_back();
            Piece& p = s.pieces[s.pieceCount++];
            p.text.clear();
            p.color = current();
        }
        s.pieces[s.pieceCount - 1].text.append(part);
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (rich && text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            // A '<' with no '>' after it is not a tag and falls through to be added as text.
            if (close != std::string::npos) {
                s.tag.assign(text, i + 1, close - i - 1);
                const std::string lower = Lower(s.tag);
                bool handled = true;
                if (lower.rfind("color=", 0) == 0) {
                    if (auto c = ParseColor(s.tag.substr(6))) {
                        s.colors.push_back(*c);
                        hasColor = true;
                    } else {
                        handled = false;
                    }
                } else if (lower == "/color") {
                    // A closing tag with nothing open is left in the text as typed, like an
                    // unknown tag or a colour that cannot be read.
                    if (!s.colors.empty()) s.colors.pop_back();
                    else handled = false;
                } else if (lower != "b" && lower != "/b" && lower != "i" && lower != "/i") {
                    handled = false;
                }
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Searching from i + 1 takes a '<' that was not a tag along as text; from i the loop would
        // stand still. "a < b" is added as "a " and then "< b".
        const std::size_t next = rich ? text.find('<', i + 1) : std::string::npos;
        const std::size_t end = next == std::string::npos ? text.size() : next;
        append(std::string_view(text).substr(i, end - i));
        i = end;
    }
}

// Widths of short words by open font, so the words a changing text keeps ("Day", "$", a space)
// are not shaped again each time. Fonts stay open for the run, so their handles are stable keys.
class WidthCache {
public:
    // The cached width, or a negative number.
    float Find(TTF_Font* font, std::string_view word) const {
        if (word.size() > kLongest) return -1.0f;
        // Each font and word has exactly one slot, and a newcomer overwrites what was there.
        // Comparing the handle and all the bytes turns a clash into a miss, not into another
        // word's width.
        const Slot& slot = slots_[SlotOf(font, word)];
        return slot.font == font && std::string_view(slot.bytes, slot.length) == word ? slot.width : -1.0f;
    }
    void Keep(TTF_Font* font, std::string_view word, float width) {
        if (word.size() > kLongest) return;
        Slot& slot = slots_[SlotOf(font, word)];
        slot.font = font;
        slot.length = static_cast<std::uint8_t>(word.size());
        std::copy(word.begin(), word.end(), slot.bytes);
        slot.width = width;
    }

private:
    static constexpr std::size_t kSlots = 1024;
    // The longest word in bytes that a slot can hold; longer ones are measured every time.
    static constexpr std::size_t kLongest = 19;
    struct Slot {
        TTF_Font* font = nullptr;
        float width = 0.0f;
        std::uint8_t length = 0;
        char bytes[kLongest];
    };
    static std::size_t SlotOf(TTF_Font* font, std::string_view word) {
        std::uint64_t h = 1469598103934665603ull ^ reinterpret_cast<std::uintptr_t>(font);
        for (unsigned char c : word) h = (h ^ c) * 1099511628211ull;
        // The modulus by 1024 keeps only the low bits, so higher bits are folded into them first.
        return static_cast<std::size_t>(h ^ (h >> 29)) % kSlots;
    }
    std::array<Slot, kSlots> slots_{};
};
WidthCache& Widths() {
    thread_local WidthCache cache;
    return cache;
}

class Measurer {
public:
    Measurer(TTF_Font* font, int size) : font_(font), size_(size) {}
    float Width(const std::string& s) const {
        if (s.empty()) return 0.0f;
        // Without a font the width is estimated, so layout still works: 4 characters at size 20
        // take 0.55 * 20 * 4 = 44 pixels.
        if (!font_) return 0.55f * static_cast<float>(size_) * static_cast<float>(TextLayout::CharacterCount(s));
        WidthCache& cache = Widths();
        if (const float known = cache.Find(font_, s); known >= 0.0f) return known;
        int w = 0, h = 0;
        TTF_SizeUTF8(font_, s.c_str(), &w, &h);
        cache.Keep(font_, s, static_cast<float>(w));
        return static_cast<float>(w);
    }
    float LineSkip() const { return font_ ? static_cast<float>(TTF_FontLineSkip(font_)) : 1.2f * static_cast<float>(size_); }
    // Characters of s that fit in width (at least one).
    std::size_t FitBytes(const std::string& s, float width) const {
        std::size_t chars = 0;
        if (font_) {
            int extent = 0, count = 0;
            // The room left on a line can be negative, so it is raised to 0 before the call.
            TTF_MeasureUTF8(font_, s.c_str(), std::max(0, static_cast<int>(width)), &extent, &count);
            chars = static_cast<std::size_t>(std::max(0, count));
        } else {
            chars = static_cast<std::size_t>(std::max(0.0f, width / (0.55f * static_cast<float>(size_))));
        }
        // At least one character is taken even when none fits, so that breaking a word moves
        // forward on each accepted part.
        return Utf8Bytes(s, std::max<std::size_t>(1, chars));
    }

private:
    TTF_Font* font_;
    int size_;
};

// A fresh token at the end of the scratch list (its buffers reused).
Token& NewToken(Scratch& s) {
    if (s.tokenCount == s.tokens.size()) s.tokens.emplace_back();
    Token& tok = s.tokens[s.tokenCount++];
    tok.kind = TokenKind::Word;
    tok.text.clear();
    tok.color.reset();
    tok.width = 0.0f;
    tok.glued = false;
    return tok;
}

void Tokenise(const Measurer& m, Scratch& s) {
    s.tokenCount = 0;
    for (std::size_t p = 0; p < s.pieceCount; ++p) {
        const Piece& piece = s.pieces[p];
        const std::string& t = piece.text;
        std::size_t i = 0;
        while (i < t.size()) {
            // Read before NewToken, which makes the new token the last one. A word runs to the
            // next blank, so two words can only touch where one piece ends and another begins.
            const bool afterWord = s.tokenCount > 0 && s.tokens[s.tokenCount - 1].kind == TokenKind::Word;
            Token& tok = NewToken(s);
            tok.color = piece.color;
            if (t[i] == '\n') {
                tok.kind = TokenKind::Break;
                ++i;
            } else if (t[i] == ' ' || t[i] == '\t' || t[i] == '\r') {
                tok.kind = TokenKind::Space;
                std::size_t j = i;
                while (j < t.size() && (t[j] == ' ' || t[j] == '\t' || t[j] == '\r')) ++j;
                // A tab becomes four spaces and a carriage return vanishes, so "\r\n" breaks a
                // line like "\n" and leaves at most a space token of no width.
                for (std::size_t k = i; k < j; ++k)
                    if (t[k] != '\r') tok.text += t[k] == '\t' ? "    " : " ";
                i = j;
            } else {
                std::size_t j = i;
                while (j < t.size() && t[j] != ' ' && t[j] != '\t' && t[j] != '\r' && t[j] != '\n') ++j;
                tok.text.assign(t, i, j - i);
                tok.glued = afterWord;
                i = j;
            }
            tok.width = m.Width(tok.text);
        }
    }
}

// Breaks and places the parsed pieces at one font size, into `result` (its buffers reused).
void LayoutAt(Scratch& s, bool hasColor, const TextSettings& settings, int size, glm::vec2 box, TextLayoutResult& result) {
    result.fontSize = size;
    result.hasColorTags = hasColor;
    TTF_Font* font = TextFonts::Get(settings.font, settings.style, size);
    const Measurer m(font, size);
    result.lineHeight = m.LineSkip() * (settings.lineSpacing > 0.0f ? settings.lineSpacing : 1.0f);
    Tokenise(m, s);
    // Parts of words broken to fit are added after the text's own tokens.
    const std::size_t textTokens = s.tokenCount;
    // Without wrapping the limit is out of reach; with it, a box of zero or negative width is
    // treated as one pixel wide.
    const float maxWidth = settings.wrap ? std::max(box.x, 1.0f) : kUnbounded;
    bool brokeWord = false;

    s.lineTokens.clear();
    s.lineEnds.clear();
    // Where the open line begins in lineTokens. The helpers below look from here to the end of the
    // list, so they see the open line alone.
    std::size_t lineStart = 0;
    auto lineEmpty = [&] { return s.lineTokens.size() == lineStart; };
    auto lineWidth = [&] {
        float w = 0.0f;
        for (std::size_t k = lineStart; k < s.lineTokens.size(); ++k) w += s.tokens[s.lineTokens[k]].width;
        return w;
    };
    auto hasContent = [&] {
        for (std::size_t k = lineStart; k < s.lineTokens.size(); ++k)
            if (s.tokens[s.lineTokens[k]].kind == TokenKind::Word) return true;
        return false;
    };
    auto trimTrailingSpaces = [&] {
        while (!lineEmpty() && s.tokens[s.lineTokens.back()].kind == TokenKind::Space) s.lineTokens.pop_back();
    };
    // Trailing spaces go before the line is closed, so they count neither for its width nor for
    // centring and right alignment.
    auto newLine = [&] {
        trimTrailingSpaces();
        s.lineEnds.push_back(s.lineTokens.size());
        lineStart = s.lineTokens.size();
    };
    for (std::size_t i = 0; i < textTokens;) {
        const TokenKind kind = s.tokens[i].kind;
        if (kind == TokenKind::Break) {
            newLine();
            ++i;
            continue;
        }
        // Spaces at the start of the text or right after a newline stay as an indent, unless no
        // word follows them on the line.
        if (kind == TokenKind::Space) {
            // Spaces where a wrapped line starts are dropped.
            if (!(settings.wrap && !s.lineEnds.empty() && lineEmpty() && i > 0 && s.tokens[i - 1].kind != TokenKind::Break))
                s.lineTokens.push_back(i);
            ++i;
            continue;
        }
        // A word and the words glued to it move to a new line together.
        std::size_t end = i + 1;
        float unit = s.tokens[i].width;
        while (end < textTokens && s.tokens[end].kind == TokenKind::Word && s.tokens[end].glued) unit += s.tokens[end++].width;
        // With a limit of 100, a line of 60 including its space and a unit of 45, 105 is too much
        // and the unit moves down. A line holding only an indent is not left, which would give an
        // empty line; the 0.01 absorbs rounding.
        if (settings.wrap && hasContent() && lineWidth() + unit > maxWidth + 0.01f) {
            newLine();
        }
        if (settings.wrap && unit > maxWidth + 0.01f) {
            // Longer than the box: break inside the word.
            brokeWord = true;
            for (std::size_t k = i; k < end; ++k) {
                s.rest = s.tokens[k].text;
                // Without a font at size 20, ten characters (110 pixels) in a box 50 wide become
                // parts of 4, 4 and 2 on three lines.
                while (!s.rest.empty()) {
                    const float room = maxWidth - lineWidth();
                    const std::size_t bytes = m.FitBytes(s.rest, room);
                    // Made before the token it copies is looked up again: the list may move.
                    Token& part = NewToken(s);
                    const Token& whole = s.tokens[k];
                    part.kind = whole.kind;
                    part.color = whole.color;
                    part.glued = whole.glued;
                    part.text.assign(s.rest, 0, bytes);
                    part.width = m.Width(part.text);
                    // The one character forced by FitBytes did not fit beside earlier words. Its
                    // token is given back and it is tried again on a new line, where it is
                    // accepted even if too wide; otherwise the loop would not end.
                    if (part.width > room + 0.01f && hasContent()) {
                        --s.tokenCount;
                        newLine();
                        continue;
                    }
                    s.lineTokens.push_back(s.tokenCount - 1);
                    s.rest.erase(0, bytes);
                    // The line ends only if part of the word is left, so the text after the word
                    // goes on behind its last part.
                    if (!s.rest.empty()) newLine();
                }
            }
        } else {
            for (std::size_t k = i; k < end; ++k) s.lineTokens.push_back(k);
        }
        i = end;
    }
    trimTrailingSpaces();
    // The last line is closed even when it is empty, so an empty text has one line and takes one
    // line's height.
    s.lineEnds.push_back(s.lineTokens.size());

    // The result's lines and runs are overwritten in place, so their strings keep their buffers.
    const std::size_t lineCount = s.lineEnds.size();
    if (result.lines.size() < lineCount) result.lines.resize(lineCount);
    float widest = 0.0f;
    std::size_t from = 0;
    for (std::size_t li = 0; li < lineCount; ++li) {
        TextLine& line = result.lines[li];
        line.top = static_cast<float>(li) * result.lineHeight;
        std::size_t runs = 0;
        float x = 0.0f;
        for (std::size_t k = from; k < s.lineEnds[li]; ++k) {
            const Token& t = s.tokens[s.lineTokens[k]];
            // Tokens of one colour are joined into one run, spaces included, and a new run starts
            // at the x reached so far.
            if (runs == 0 || line.runs[runs - 1].color != t.color) {
                if (runs == line.runs.size()) line.runs.emplace_back();
                TextRun& run = line.runs[runs++];
                run.text.clear();
                run.color = t.color;
                run.x = x;
                run.width = 0.0f;
            }
            TextRun& run = line.runs[runs - 1];
            run.text += t.text;
            run.width += t.width;
            x += t.width;
        }
        // Drops the runs left over from an earlier, longer use of this line.
        line.runs.resize(runs);
        line.width = x;
        widest = std::max(widest, x);
        from = s.lineEnds[li];
    }
    result.lines.resize(lineCount);
    result.contentSize = {widest, static_cast<float>(result.lines.size()) * result.lineHeight};
    // Half a pixel of excess is allowed. A word that had to be broken counts as not fitting, so
    // auto-size prefers a smaller size that keeps words whole.
    result.fits = result.contentSize.y <= box.y + 0.5f && !brokeWord && (settings.wrap || widest <= box.x + 0.5f);

    const TextAlignment a = settings.alignment;
    // Relies on TextAlignment listing its values in rows of three: MiddleRight is 5, so the column
    // is 5 % 3 = 2 and the row 5 / 3 = 1.
    const int column = static_cast<int>(a) % 3, row = static_cast<int>(a) / 3;
    // Content 40 high in a box of 100 starts at 0, 30 or 60. Content taller than the box gets a
    // negative top in the last two cases and sticks out above.
    result.top = row == 0 ? 0.0f : row == 1 ? (box.y - result.contentSize.y) * 0.5f : box.y - result.contentSize.y;
    for (auto& line : result.lines) {
        line.x = column == 0 ? 0.0f : column == 1 ? (box.x - line.width) * 0.5f : box.x - line.width;
        line.top += result.top;
    }
}
}  // namespace

TTF_Font* TextFonts::Get(const std::string& font, FontStyle style, int size) {
    if (!EnsureTtf()) return nullptr;
    // Clamped before the key is made, so all sizes beyond a limit share one open font.
    size = std::clamp(size, 1, 1000);
    auto& s = State();
    // Keyed by what was asked, so a frame's many lookups skip resolving the file again.
    const FontKeyView wanted{font, static_cast<int>(style), size};
    if (auto it = s.open.find(wanted); it != s.open.end()) return it->second;
    bool synthetic = false;
    const std::string file = ResolveFont(font, style, synthetic);
    if (file.empty()) return nullptr;
    TTF_Font* handle = TTF_OpenFont(file.c_str(), size);
    if (!handle) {
        if (s.reported.insert(file).second) Report::Send(Severity::Error, "Could not open font '" + file + "': " + TTF_GetError());
        return nullptr;
    }
    // The style belongs to the handle, and as the key includes the style, the plain font opened
    // from the same file is not changed.
    if (synthetic) TTF_SetFontStyle(handle, SdlStyle(style));
    s.open.emplace(FontKey{font, static_cast<int>(style), size}, handle);
    return handle;
}

TextLayoutResult TextLayout::Layout(const std::string& text, const TextSettings& settings, glm::vec2 boxSize) {
    TextLayoutResult result;
    LayoutInto(text, settings, boxSize, result);
    return result;
}

void TextLayout::LayoutInto(const std::string& text, const TextSettings& settings, glm::vec2 boxSize, TextLayoutResult& out) {
    // Counts calls, not tried sizes: an auto-size search adds one.
    ++State().layouts;
    Scratch& s = Scratchpad();
    bool hasColor = false;
    Parse(text, settings.richText, hasColor, s);
    if (!settings.autoSize) {
        LayoutAt(s, hasColor, settings, std::max(1, settings.fontSize), boxSize, out);
        return;
    }
    // Swapped limits are put in order and sizes below 1 are raised to 1.
    int lo = std::max(1, std::min(settings.minSize, settings.maxSize)), hi = std::max(1, std::max(settings.minSize, settings.maxSize));
    int best = lo;
    // A binary search that takes it that sizes below a fitting one fit too. For 10 to 40 it tries
    // 25, then 33 if that fits or 17 if not.
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        LayoutAt(s, hasColor, settings, mid, boxSize, s.trial);
        if (s.trial.fits) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    // Laid out once more, because the last size tried need not be the best one and the trials went
    // to the scratch result.
    LayoutAt(s, hasColor, settings, best, boxSize, out);
}

glm::vec2 TextLayout::PreferredSize(const std::string& text, const TextSettings& settings, float wrapWidth) {
    TextSettings s = settings;
    const int size = settings.autoSize ? std::max(settings.minSize, settings.maxSize) : settings.fontSize;
    s.autoSize = false;
    s.fontSize = size;
    s.wrap = settings.wrap && wrapWidth > 0.0f;
    // Keeps the line offsets at zero, as the box used here can be unbounded in both directions.
    s.alignment = TextAlignment::UpperLeft;
    TextLayoutResult& measured = Scratchpad().measured;
    LayoutInto(text, s, {s.wrap ? wrapWidth : kUnbounded, kUnbounded}, measured);
    return measured.contentSize;
}

std::size_t TextLayout::CharacterCount(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Returns 0 at or past the end, so a loop that steps by it has to check for the end itself. The
// position must be the first byte of a character.
std::size_t TextLayout::CharacterBytes(std::string_view text, std::size_t at) {
    if (at >= text.size()) return 0;
    std::size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return end - at;
}

std::string TextLayout::PlainText(const std::string& text, bool richText) {
    bool hasColor = false;
    // Uses the layout's own parser, so it removes exactly the tags that layout would not show, and
    // overwrites this thread's parsed pieces.
    Scratch& s = Scratchpad();
    Parse(text, richText, hasColor, s);
    std::string out;
    for (std::size_t i = 0; i < s.pieceCount; ++i) out += s.pieces[i].text;
    return out;
}

std::uint64_t TextLayout::LayoutCount() { return State().layouts; }

// Opens nothing, but does index the folders and report a missing font as a layout would. Whether
// the style would be synthetic is not passed on.
std::string TextLayout::FontFile(const std::string& font, FontStyle style) {
    bool synthetic = false;
    return ResolveFont(font, style, synthetic);
}

}  // namespace Engine
