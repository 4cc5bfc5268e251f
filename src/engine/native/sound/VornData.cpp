/*
 * Turns the text of a sound bank or a configuration into plain structures, refusing the whole text
 * at its first error by throwing FormatException. Both parsers take the same path: the text is cut
 * into statements of words, the first statement is checked as the header, and each later one is
 * handed to a parser chosen by its first word. Nothing is shared between calls. The words are
 * views into the caller's text, while names are copied into strings on the way to the result.
 */
#include "engine/native/sound/VornData.h"

#include <charconv>
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/native/sound/VornTypes.h"

namespace eng::vorn {

namespace {

// One statement. The words point into the parsed text, so a Line must not outlive it.
struct Line {
    // Counts from 1 over all physical lines, blank and comment lines included, so that an error
    // names the line an editor shows.
    int number = 0;
    std::vector<std::string_view> words;
};

// Being noreturn, it lets the parsers carry on after a failed check without a fallback value.
[[noreturn]] void Fail(int line, const std::string& what) {
    throw FormatException(fmt::format("line {}: {}", line, what));
}

// Other white space, such as a vertical tab, stays inside a word and is then refused as a control
// character.
bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

// Splits the text into statements: comments, blank lines, the byte-order mark and CRs removed.
std::vector<Line> Statements(std::string_view text, std::string_view what) {
    // Checked before any splitting, so an oversized text costs no work; a byte-order mark counts
    // towards the size.
    if (text.size() > VornData::kMaxBytes)
        throw FormatException(fmt::format("{} of {} bytes is larger than the {} bytes allowed", what,
                                          text.size(), VornData::kMaxBytes));
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<Line> lines;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        // A last line without a newline has to be handled apart: npos + 1 wraps to 0, which would
        // remove nothing and loop forever.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        Line line{number, {}};
        std::size_t i = 0;
        while (i < raw.size()) {
            while (i < raw.size() && IsSpace(raw[i]))
                ++i;
            if (i >= raw.size())
                break;
            // A comment takes up a whole line. After another word, '#' is ordinary text, so "sound
            // a 1 # x" keeps "#" as a word and ParseItem refuses it.
            if (raw[i] == '#' && line.words.empty())
                break;
            const std::size_t start = i;
            while (i < raw.size() && !IsSpace(raw[i]))
                ++i;
            line.words.push_back(raw.substr(start, i - start));
        }
        // Comment text is not checked, since it never becomes a word. The cast keeps bytes from
        // 0x80 up, as in UTF-8 names, from counting as negative where char is signed.
        for (std::string_view w : line.words)
            for (char c : w)
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                    Fail(number, "control characters are not allowed");
        // Every Line returned therefore has at least one word, which the callers rely on when they
        // read words[0] or words.front() unchecked.
        if (!line.words.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

// The number must fill the whole word: "12x" stops before the end and fails, as do an empty word,
// a leading "+" and a value too large for 32 bits.
std::int32_t ParseInt(const Line& line, std::string_view word, std::int32_t min, std::int32_t max,
                      std::string_view what) {
    std::int32_t value = 0;
    const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || ptr != word.data() + word.size() || value < min || value > max)
        Fail(line.number,
             fmt::format("{} must be a whole number from {} to {}, not \"{}\"", what, min, max, word));
    return value;
}

double ParseSeconds(const Line& line, std::string_view word) {
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars also accepts "inf" and "nan"; a NaN would pass both range comparisons, hence the
    // separate isfinite test.
    if (ec != std::errc() || ptr != word.data() + word.size() || !std::isfinite(value) || value < 0.0 ||
        value > 86400.0)
        Fail(line.number, fmt::format("the play length must be seconds from 0 to 86400, not \"{}\"", word));
    return value;
}

// The limit counts bytes, not characters, so an accented letter in UTF-8 uses up more than one.
std::string ParseName(const Line& line, std::string_view word, std::size_t maxBytes) {
    if (word.empty() || word.size() > maxBytes)
        Fail(line.number, fmt::format("a name must have 1 to {} bytes: \"{}\"", maxBytes, word));
    return std::string(word);
}

// Splits at commas and keeps the order given: "intro,main" gives two names. An empty part, as in
// "a,,b" or "a,", fails in ParseName. The limit of 15 bytes leaves room for the closing zero in
// the 16-byte name buffers of the engine calls.
std::vector<std::string> ParseNameList(const Line& line, std::string_view list) {
    std::vector<std::string> names;
    std::set<std::string, std::less<>> seen;
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string name = ParseName(line, list.substr(0, comma), 15);
        if (!seen.insert(name).second)
            Fail(line.number, fmt::format("\"{}\" is listed twice", name));
        names.push_back(name);
        if (comma == std::string_view::npos)
            break;
        list.remove_prefix(comma + 1);
    }
    if (names.size() > 64)
        Fail(line.number, "at most 64 names may be listed");
    return names;
}

// Looks at the first two words only; each caller checks the number of words in its own header.
void RequireHeader(const std::vector<Line>& lines, std::string_view magic, std::string_view what) {
    if (lines.empty() || lines.front().words.front() != magic)
        throw FormatException(fmt::format("{} must start with \"{} 1\"", what, magic));
    const Line& header = lines.front();
    if (header.words.size() < 2 || header.words[1] != "1")
        Fail(header.number, fmt::format("only version 1 of the {} format is known", what));
}

// Reads kind, name and length by position, then attributes in any order. For example, "music theme
// 90 loop tempo=120" in a music bank gives a looped item of 90 seconds at tempo 120, with the
// single section "main".
VornBankItem ParseItem(const Line& line, VornBankKind bank) {
    const std::string_view kind = line.words[0];
    VornBankItem item;
    if (kind == "sound" && bank == VornBankKind::Sound) {
        item.kind = VornItemKind::Sound;
    } else if (kind == "music" && bank == VornBankKind::Music) {
        item.kind = VornItemKind::Music;
        // The default for a piece without "sections="; a given list replaces it rather than adding
        // to it.
        item.sections = {"main"};
    } else if (kind == "instrument" && bank == VornBankKind::Music) {
        item.kind = VornItemKind::Instrument;
    } else {
        Fail(line.number, fmt::format("a {} bank cannot hold a \"{}\" item",
                                      bank == VornBankKind::Sound ? "sound" : "music", kind));
    }
    if (line.words.size() < 3)
        Fail(line.number, "an item needs a kind, a name and a play length");
    item.name = ParseName(line, line.words[1], kVornNameBytes);
    item.seconds = ParseSeconds(line, line.words[2]);
    std::set<std::string_view> keys;
    for (std::size_t i = 3; i < line.words.size(); ++i) {
        const std::string_view word = line.words[i];
        if (word == "loop") {
            item.loop = true;
            continue;
        }
        // Only the first '=' separates, so a further one belongs to the value.
        const std::size_t eq = word.find('=');
        if (eq == std::string_view::npos)
            Fail(line.number, fmt::format("\"{}\" is neither \"loop\" nor key=value", word));
        const std::string_view key = word.substr(0, eq);
        const std::string_view value = word.substr(eq + 1);
        if (!keys.insert(key).second)
            Fail(line.number, fmt::format("\"{}\" is given twice", key));
        // The music-only keys fall through to the last branch for other kinds, so "tempo=120" on a
        // sound is an error instead of being ignored.
        const bool music = item.kind == VornItemKind::Music;
        if (key == "category") {
            item.category = ParseInt(line, value, 0, 1'000'000, "category");
        } else if (key == "tempo" && music) {
            item.tempo = ParseInt(line, value, 1, 999, "tempo");
        } else if (key == "sections" && music) {
            item.sections = ParseNameList(line, value);
        } else if (key == "modes" && music) {
            item.modes = ParseNameList(line, value);
        } else if (key == "layers" && music) {
            item.layers = ParseInt(line, value, 1, 16, "layers");
        } else {
            Fail(line.number, fmt::format("\"{}\" is no attribute of a {} item", key, kind));
        }
    }
    // Can be tested only once all attributes are read, as "loop" follows the length. An item
    // without "loop" may have length 0.
    if (item.loop && item.seconds <= 0.0)
        Fail(line.number, "a looped item needs a play length above 0");
    return item;
}

// Ids and names must each be unique within the one list passed in; a category and a preset may
// share both.
void AddNamed(const Line& line, std::vector<VornNamedId>& list, std::string_view what) {
    if (line.words.size() != 3)
        Fail(line.number, fmt::format("\"{}\" takes an id and a name", what));
    VornNamedId entry{ParseInt(line, line.words[1], 0, 1'000'000, "an id"),
                      ParseName(line, line.words[2], kVornNameBytes)};
    for (const VornNamedId& other : list)
        if (other.id == entry.id || other.name == entry.name)
            Fail(line.number,
                 fmt::format("{} {} \"{}\" repeats an id or a name", what, entry.id, entry.name));
    if (list.size() >= VornData::kMaxListed)
        Fail(line.number,
             fmt::format("at most {} entries of \"{}\" are allowed", VornData::kMaxListed, what));
    list.push_back(std::move(entry));
}

}  // namespace

// Returns literals, so the caller frees nothing; "?" answers a value outside the enumeration.
const char* VornData::KindName(VornItemKind kind) {
    switch (kind) {
        case VornItemKind::Sound:
            return "sound";
        case VornItemKind::Music:
            return "music";
        case VornItemKind::Instrument:
            return "instrument";
    }
    return "?";
}

// Items keep the order of their lines, the first after the header being item 0. A header alone
// gives an empty bank.
VornBankContent VornData::ParseBank(std::string_view text) {
    const std::vector<Line> lines = Statements(text, "a bank");
    RequireHeader(lines, "vorn-bank", "a bank");
    const Line& header = lines.front();
    VornBankContent bank;
    if (header.words.size() != 3 || (header.words[2] != "sound" && header.words[2] != "music"))
        Fail(header.number, "the bank header ends with the bank kind, sound or music");
    bank.kind = header.words[2] == "sound" ? VornBankKind::Sound : VornBankKind::Music;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // Tested before parsing, so the item that would exceed the limit is refused unread.
        if (bank.items.size() >= kMaxItems)
            Fail(lines[i].number, fmt::format("a bank holds at most {} items", kMaxItems));
        bank.items.push_back(ParseItem(lines[i], bank.kind));
    }
    return bank;
}

// Statements of different kinds may be mixed freely; only the buses depend on their order among
// themselves.
VornConfiguration VornData::ParseConfiguration(std::string_view text) {
    const std::vector<Line> lines = Statements(text, "a configuration");
    RequireHeader(lines, "vorn-config", "a configuration");
    if (lines.front().words.size() != 2)
        Fail(lines.front().number, "the configuration header is \"vorn-config 1\"");
    VornConfiguration config;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const Line& line = lines[i];
        const std::string_view what = line.words[0];
        if (what == "category") {
            AddNamed(line, config.categories, what);
        } else if (what == "preset") {
            AddNamed(line, config.presets, what);
        } else if (what == "event") {
            AddNamed(line, config.events, what);
        } else if (what == "bus") {
            if (line.words.size() != 3)
                Fail(line.number, "\"bus\" takes its index and its number of effect slots");
            const auto index = ParseInt(line, line.words[1], 0, 63, "a bus index");
            // The index is not stored: a bus is found by its place in busEffects. "bus 0 2" then
            // "bus 1 0" gives {2, 0}, while starting with "bus 1 0" fails because 0 was expected.
            // This rules out gaps and repeats alike.
            if (static_cast<std::size_t>(index) != config.busEffects.size())
                Fail(line.number,
                     fmt::format("buses are listed in order: bus {} was expected", config.busEffects.size()));
            config.busEffects.push_back(ParseInt(line, line.words[2], 0, 8, "the number of effect slots"));
        } else {
            Fail(line.number, fmt::format("\"{}\" is no configuration statement", what));
        }
    }
    return config;
}

}  // namespace eng::vorn
