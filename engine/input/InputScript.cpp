/*
 * Turns a script text into a list of timed commands, sorted by frame. Load reads a file and hands
 * it to Parse, which splits each line into words, checks them by command and collects an error for
 * each bad line. Only when no line failed are the commands sorted, given finger ids and moved to
 * the caller. The sort has to come before the fingers, because they are handed out in list order
 * and by overlap in time.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace Engine {

namespace {
// A word of a line; a quoted one is the characters between its quotes, escapes undone.
struct Word {
    std::string text;
    bool quoted = false;
};

// Splits a line into words up to its comment: a '#' outside quotes. A word that starts with '"'
// runs to the closing quote, with \" and \\ inside. False, with the reason, for a quote left open,
// an unknown escape or a closing quote run into more characters.
bool Words(std::string_view line, std::vector<Word>& out, std::string& why) {
    std::size_t i = 0;
    // isspace is undefined for negative values, and bytes of non-ASCII characters are negative
    // where char is signed, hence the cast. A '\r' counts as space, so lines ending in CRLF parse
    // too.
    const auto space = [&](std::size_t at) { return std::isspace(static_cast<unsigned char>(line[at])) != 0; };
    while (i < line.size()) {
        if (space(i)) {
            ++i;
            continue;
        }
        if (line[i] == '#') break;
        Word word;
        if (line[i] == '"') {
            word.quoted = true;
            bool closed = false;
            for (++i; i < line.size(); ++i) {
                const char c = line[i];
                if (c == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                if (c == '\\') {
                    // The length test comes first, so line[i + 1] is never read past the end.
                    if (i + 1 >= line.size() || (line[i + 1] != '"' && line[i + 1] != '\\')) {
                        why = i + 1 < line.size() ? "unknown escape '\\" + std::string(1, line[i + 1]) +
                                                        "' in quotes (only \\\" and \\\\)"
                                                  : "a '\\' ends the line inside quotes";
                        return false;
                    }
                    // This steps onto the escaped character and the loop then steps past it: a\"b
                    // inside quotes becomes a"b, and the quote does not close the word.
                    word.text += line[++i];
                    continue;
                }
                word.text += c;
            }
            if (!closed) {
                why = "a quote is left open (a closing '\"' is missing)";
                return false;
            }
            // A comment may touch the closing quote, but "ab"cd is refused instead of being split
            // into two words.
            if (i < line.size() && !space(i) && line[i] != '#') {
                why = "a closing quote must be followed by a space";
                return false;
            }
        } else {
            while (i < line.size() && !space(i) && line[i] != '#') word.text += line[i++];
        }
        // An empty pair of quotes still makes a word, so the argument count stays right and the
        // text command can report it as empty.
        out.push_back(std::move(word));
    }
    return true;
}

// Whole UTF-8 sequences only, so a field never gets half a character.
bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The top bits of the first byte give the length: 0xC3 >> 5 is 6, so two bytes. A stray
        // continuation byte such as 0x80 matches no case and gives 0, which is refused; so is a
        // sequence running past the end.
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
        i += length;
    }
    return true;
}

bool ToLong(const std::string& s, long& out) {
    const auto* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    // from_chars stops at the first character it can't use, so ptr == end is what refuses "12x".
    // An empty word or a value too large for long shows in ec.
    return ec == std::errc() && ptr == end;
}

bool ToFloat(const std::string& s, float& out) {
    const auto* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    // from_chars also reads "inf" and "nan", which would be no use as positions.
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

bool EndsWithPng(const std::string& file) {
    // A bare ".png" has no name before the ending, so it is refused as well.
    if (file.size() <= 4) return false;
    std::string tail = file.substr(file.size() - 4);
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".png";
}

// Frames in which a touch command holds its finger: down to up, inclusive.
long EndFrame(const InputScript::Command& c) {
    // A tap at 10 is up at 11. A drag at 10 over 5 frames arrives at 15 and is up at 16.
    return c.kind == InputScript::Command::Kind::Drag ? c.frame + c.frames + 1 : c.frame + 1;
}
}  // namespace

bool InputScript::Parse(std::string_view text, const std::string& name, InputScript& out, std::vector<std::string>& errors) {
    InputScript script;
    // The caller's list may already hold errors from elsewhere; only those added here decide the
    // result.
    const std::size_t errorsBefore = errors.size();
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        auto fail = [&](const std::string& what) { errors.push_back(name + ":" + std::to_string(number) + ": " + what); };
        std::vector<Word> words;
        std::string why;
        if (!Words(line, words, why)) {
            fail(why);
            // The loop goes on after a bad line, so one run reports them all; each line adds at
            // most one error.
            continue;
        }
        if (words.empty()) continue;
        std::vector<std::string> w;
        for (const Word& word : words) w.push_back(word.text);

        Command c;
        c.line = number;
        if (!ToLong(w[0], c.frame) || c.frame < 0) {
            fail("expected a frame number (0 or more), got '" + w[0] + "'");
            continue;
        }
        if (w.size() < 2) {
            fail("a command must follow the frame number");
            continue;
        }
        const std::string& command = w[1];
        // At least two words are certain here, so the unsigned subtraction can't wrap.
        const std::size_t args = w.size() - 2;
        auto number_at = [&](std::size_t i, float& v) {
            if (ToFloat(w[i], v)) return true;
            fail("'" + w[i] + "' is not a number");
            return false;
        };
        if (command == "tap") {
            c.kind = Command::Kind::Tap;
            if (args != 2) {
                fail("tap needs <x> <y>");
                continue;
            }
            if (!number_at(2, c.from.x) || !number_at(3, c.from.y)) continue;
            c.to = c.from;
        } else if (command == "drag") {
            c.kind = Command::Kind::Drag;
            if (args != 5) {
                fail("drag needs <x1> <y1> <x2> <y2> <frames>");
                continue;
            }
            if (!number_at(2, c.from.x) || !number_at(3, c.from.y) || !number_at(4, c.to.x) || !number_at(5, c.to.y))
                continue;
            if (!ToLong(w[6], c.frames) || c.frames < 1) {
                fail("drag needs a whole number of frames (1 or more), got '" + w[6] + "'");
                continue;
            }
        } else if (command == "key") {
            c.kind = Command::Kind::Key;
            if (args != 1) {
                fail("key needs one key name");
                continue;
            }
            auto key = KeyNames::Find(w[2]);
            if (!key) {
                fail("no key is named '" + w[2] + "'");
                continue;
            }
            c.key = *key;
        } else if (command == "screenshot") {
            c.kind = Command::Kind::Screenshot;
            if (args != 1) {
                fail("screenshot needs one file name ending in .png (no spaces)");
                continue;
            }
            if (!EndsWithPng(w[2])) {
                fail("screenshot file '" + w[2] + "' must end in .png");
                continue;
            }
            c.file = w[2];
        } else if (command == "text") {
            c.kind = Command::Kind::Text;
            // The count is tested first, since words[2] exists only with an argument. words and w
            // share their indexes, but only words knows about quotes.
            if (args != 1 || !words[2].quoted) {
                fail("text needs its characters in one pair of double quotes: text \"<characters>\"");
                continue;
            }
            if (w[2].empty()) {
                fail("text needs at least one character between its quotes");
                continue;
            }
            if (!IsUtf8(w[2])) {
                fail("text is not valid UTF-8");
                continue;
            }
            c.text = w[2];
        } else {
            fail("unknown command '" + command + "' (tap, drag, key, screenshot, text)");
            continue;
        }
        script.commands_.push_back(std::move(c));
    }
    // out has not been touched yet, so on failure the caller keeps what it held before.
    if (errors.size() > errorsBefore) return false;
    // Stable, so commands of the same frame keep their order in the file.
    std::stable_sort(script.commands_.begin(), script.commands_.end(),
                     [](const Command& a, const Command& b) { return a.frame < b.frame; });
    script.AssignFingers();
    out = std::move(script);
    return true;
}

bool InputScript::Load(const std::string& path, InputScript& out, std::vector<std::string>& errors) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        errors.push_back(path + ": cannot read the script");
        return false;
    }
    std::ostringstream text;
    // An empty file gives an empty text, which parses as a script without commands.
    text << file.rdbuf();
    return Parse(text.str(), path, out, errors);
}

long InputScript::LastFrame() const {
    long last = -1;
    for (const Command& c : commands_) {
        const bool touch = c.kind == Command::Kind::Tap || c.kind == Command::Kind::Drag;
        // The list is sorted by start, not by end, so the last command is not enough: a drag at 0
        // over 20 frames ends at 21, after a screenshot at 10. A key is released one frame later,
        // as a tap is.
        last = std::max(last, touch || c.kind == Command::Kind::Key ? EndFrame(c) : c.frame);
    }
    return last;
}

void InputScript::AssignFingers() {
    // Pointers into commands_ hold because nothing is added or moved during this walk.
    std::vector<const Command*> placed;
    for (Command& c : commands_) {
        if (c.kind != Command::Kind::Tap && c.kind != Command::Kind::Drag) continue;
        for (int id = 0;; ++id) {
            const bool busy = std::any_of(placed.begin(), placed.end(), [&](const Command* p) {
                // Both ends count as busy. After a tap at 10, which ends at 11, a tap at 11 gets
                // finger 1, while one at 12 can have finger 0 again. Each placed command blocks
                // only one id, so the search ends.
                return p->fingerId == id && p->frame <= EndFrame(c) && c.frame <= EndFrame(*p);
            });
            if (!busy) {
                c.fingerId = id;
                break;
            }
        }
        placed.push_back(&c);
    }
}

}  // namespace Engine
