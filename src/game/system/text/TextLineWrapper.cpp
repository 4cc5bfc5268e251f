#include "game/system/text/TextLineWrapper.h"

#include <algorithm>
#include <array>
#include <regex>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/Utf8.h"
#include "game/core/common/RegexCache.h"

namespace game {

namespace {
// One wide character (CJK punctuation, kana, ideographs, Hangul, full-width forms) as its UTF-8 bytes.
const char* const kWideCharacter =
    "[\\xE3-\\xE9][\\x80-\\xBF][\\x80-\\xBF]|\\xEA[\\xB0-\\xBF][\\x80-\\xBF]|[\\xEB-\\xEC][\\x80-\\xBF]["
    "\\x80-\\xBF]|"
    "\\xED[\\x80-\\x9E][\\x80-\\xBF]|\\xEF[\\xBC-\\xBF][\\x80-\\xBF]";

// The UTF-8 bytes of one wide character at `pos`, as kWideCharacter describes them.
bool IsWideCharacterAt(std::string_view text, std::size_t pos) {
    if (pos + 3 > text.size())
        return false;
    const auto b0 = static_cast<unsigned char>(text[pos]);
    const auto b1 = static_cast<unsigned char>(text[pos + 1]);
    const auto b2 = static_cast<unsigned char>(text[pos + 2]);
    const auto in = [](unsigned char b, unsigned char low, unsigned char high) {
        return b >= low && b <= high;
    };
    if (!in(b2, 0x80, 0xBF))
        return false;
    if (in(b0, 0xE3, 0xE9) || in(b0, 0xEB, 0xEC))
        return in(b1, 0x80, 0xBF);
    if (b0 == 0xEA)
        return in(b1, 0xB0, 0xBF);
    if (b0 == 0xED)
        return in(b1, 0x80, 0x9E);
    if (b0 == 0xEF)
        return in(b1, 0xBC, 0xBF);
    return false;
}

// The patterns the wrapper itself splits by are one group of literal alternatives, the wide character
// last: those are matched by hand, in one pass, since a regular expression costs a recursion and an
// allocation per character. The literals and the wide character never start with the same byte.
struct LiteralAlternatives {
    LiteralAlternatives(std::vector<std::string_view> literalList, bool wide)
        : literals(std::move(literalList)), wideCharacter(wide) {
        for (std::string_view literal : literals)
            starts[static_cast<unsigned char>(literal.front())] = true;
        if (wideCharacter)
            for (unsigned lead :
                 {0xE3u, 0xE4u, 0xE5u, 0xE6u, 0xE7u, 0xE8u, 0xE9u, 0xEAu, 0xEBu, 0xECu, 0xEDu, 0xEFu})
                starts[lead] = true;
    }

    std::vector<std::string_view> literals;
    bool wideCharacter = false;
    // The bytes a match can start with: any other byte is passed over at once.
    std::array<bool, 256> starts{};
};

const LiteralAlternatives* KnownAlternatives(const std::string& pattern) {
    static const std::vector<std::pair<std::string, LiteralAlternatives>> known = [] {
        std::vector<std::pair<std::string, LiteralAlternatives>> table;
        table.push_back({TextLineWrapper::SegmentPattern(), LiteralAlternatives({"\n", "\r"}, false)});
        table.push_back(
            {TextLineWrapper::LanguagePattern(3), LiteralAlternatives({" ", "\xE2\x81\xA0"}, true)});
        table.push_back({TextLineWrapper::LanguagePattern(5), LiteralAlternatives({" ", "-"}, true)});
        table.push_back(
            {TextLineWrapper::LanguagePattern(6), LiteralAlternatives({" ", "\xE2\x80\x94"}, true)});
        table.push_back({TextLineWrapper::LanguagePattern(0), LiteralAlternatives({" "}, true)});
        return table;
    }();
    for (const auto& [text, alternatives] : known)
        if (text == pattern)
            return &alternatives;
    return nullptr;
}

// The length of the alternative matching at `pos`, 0 for none.
std::size_t MatchAt(const LiteralAlternatives& alternatives, std::string_view text, std::size_t pos) {
    for (std::string_view literal : alternatives.literals)
        if (text.substr(pos, literal.size()) == literal)
            return literal.size();
    return alternatives.wideCharacter && IsWideCharacterAt(text, pos) ? 3 : 0;
}

// Splits like the usual regular-expression split: the stretches between matches, with what the pattern's
// groups captured in between as pieces of their own. The pieces are views of `text`, written into `pieces`
// (emptied first), so that splitting many segments in turn allocates nothing once the list has grown.
void RegexSplit(const std::string& pattern, std::string_view text, std::vector<std::string_view>& pieces) {
    pieces.clear();
    if (const LiteralAlternatives* alternatives = KnownAlternatives(pattern)) {
        std::size_t start = 0;
        for (std::size_t pos = 0; pos < text.size();) {
            if (!alternatives->starts[static_cast<unsigned char>(text[pos])]) {
                ++pos;
                continue;
            }
            const std::size_t length = MatchAt(*alternatives, text, pos);
            if (length == 0) {
                ++pos;
                continue;
            }
            pieces.push_back(text.substr(start, pos - start));
            pieces.push_back(text.substr(pos, length));
            pos += length;
            start = pos;
        }
        pieces.push_back(text.substr(start));
        return;
    }
    const std::regex& re = RegexCache::Get(pattern);
    std::size_t pos = 0;
    for (std::cregex_iterator it(text.data(), text.data() + text.size(), re), end; it != end; ++it) {
        const std::size_t at = static_cast<std::size_t>(it->position());
        pieces.push_back(text.substr(pos, at - pos));
        for (std::size_t g = 1; g < it->size(); ++g)
            if ((*it)[g].matched)
                pieces.push_back(text.substr(static_cast<std::size_t>((*it)[g].first - text.data()),
                                             static_cast<std::size_t>((*it)[g].length())));
        pos = at + static_cast<std::size_t>(it->length());
    }
    pieces.push_back(text.substr(pos));
}

bool Contains(std::string_view text, std::string_view piece) {
    return !piece.empty() && text.find(piece) != std::string_view::npos;
}

// The insert brackets and the control markers all start with this byte: a text without it holds none.
constexpr char kMarkerLead = '\xEE';
static_assert(TextLineWrapper::kInsertOpen[0] == kMarkerLead &&
              TextLineWrapper::kInsertClose[0] == kMarkerLead &&
              TextLineWrapper::kPageBreakMarker[0] == kMarkerLead &&
              TextLineWrapper::kKeyWaitMarker[0] == kMarkerLead &&
              TextLineWrapper::kTimedWaitMarker[0] == kMarkerLead);

bool MayHoldMarker(std::string_view text) {
    return text.find(kMarkerLead) != std::string_view::npos;
}

std::string TextLineWrapperRemoveAll(std::string text, std::string_view piece) {
    for (std::size_t pos = text.find(piece); pos != std::string::npos; pos = text.find(piece, pos))
        text.erase(pos, piece.size());
    return text;
}

std::string Trim(std::string_view text) {
    const char* const space = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(space);
    return std::string(text.substr(first, last - first + 1));
}

// Measures candidate lines in the label's box with the label's own settings; one generator per call.
class LineMeasure {
public:
    explicit LineMeasure(eng::Text& label) : settings_(Settings(label)), fit_(settings_) {}
    // A line grown token by token is measured from where the previous candidate ended.
    bool Fits(std::string_view candidate) { return fit_.Fits(candidate); }
    // The UTF-16 start of the last line the generator made for the candidate; 0 when it made none.
    int LastLineStart(std::string_view candidate) {
        generator_.Populate(candidate, settings_);
        return generator_.lineCount() > 0 ? generator_.lines().back().startCharIdx : 0;
    }
    eng::TextGenerator& generator() { return generator_; }
    const eng::TextGenerationSettings& settings() const { return settings_; }

private:
    static eng::TextGenerationSettings Settings(eng::Text& label) {
        const eng::RectTransform* rect = label.rectTransform();
        const eng::Rect box = rect != nullptr ? rect->rect() : eng::Rect{};
        return label.GetGenerationSettings({box.width, box.height});
    }

    eng::TextGenerationSettings settings_;
    eng::OneLineFit fit_;
    eng::TextGenerator generator_;
};
}  // namespace

const std::vector<std::string>& TextLineWrapper::NoLineStartTokens() {
    static const std::vector<std::string> tokens{
        "\"",
        ")",
        "]",
        "}",
        "!",
        "?",
        ",",
        ".",
        ":",
        ";",
        "-",
        "%",
        // Closing brackets and quotes.
        "\xE2\x80\x99",
        "\xE2\x80\x9D",
        "\xEF\xBC\x89",
        "\xE3\x80\x95",
        "\xEF\xBC\xBD",
        "\xEF\xBD\x9D",
        "\xE3\x80\x89",
        "\xE3\x80\x8B",
        "\xE3\x80\x8D",
        "\xE3\x80\x8F",
        "\xE3\x80\x91",
        "\xC2\xBB",
        // Japanese punctuation.
        "\xE3\x80\x81",
        "\xE3\x80\x82",
        "\xEF\xBC\x8C",
        "\xEF\xBC\x8E",
        "\xE3\x83\xBB",
        "\xEF\xBC\x9A",
        "\xEF\xBC\x9B",
        "\xEF\xBC\x9F",
        "\xEF\xBC\x81",
        // Sound marks and iteration marks.
        "\xE3\x82\x9B",
        "\xE3\x82\x9C",
        "\xE3\x83\xBD",
        "\xE3\x83\xBE",
        "\xE3\x82\x9D",
        "\xE3\x82\x9E",
        "\xE3\x80\x85",
        "\xE3\x83\xBC",
        // Small kana.
        "\xE3\x81\x81",
        "\xE3\x81\x83",
        "\xE3\x81\x85",
        "\xE3\x81\x87",
        "\xE3\x81\x89",
        "\xE3\x81\xA3",
        "\xE3\x82\x83",
        "\xE3\x82\x85",
        "\xE3\x82\x87",
        "\xE3\x82\x8E",
        "\xE3\x82\xA1",
        "\xE3\x82\xA3",
        "\xE3\x82\xA5",
        "\xE3\x82\xA7",
        "\xE3\x82\xA9",
        "\xE3\x83\x83",
        "\xE3\x83\xA3",
        "\xE3\x83\xA5",
        "\xE3\x83\xA7",
        "\xE3\x83\xAE",
        "\xE3\x83\xB5",
        "\xE3\x83\xB6",
        // Ellipses and waves.
        "\xE2\x80\xA6",
        "\xE2\x80\xA5",
        "\xE3\x80\x9C",
        "\xEF\xBD\x9E",
    };
    return tokens;
}

bool TextLineWrapper::IsNoLineStart(std::string_view token) {
    const auto& tokens = NoLineStartTokens();
    return std::find(tokens.begin(), tokens.end(), token) != tokens.end();
}

const std::string& TextLineWrapper::SegmentPattern() {
    static const std::string pattern = "(\\n|\\r)";
    return pattern;
}

const std::string& TextLineWrapper::LanguagePattern(std::int32_t language) {
    // Spaces (kept as pieces) separate words everywhere; French also takes the word joiner as a piece,
    // German breaks after a hyphen, Spanish around an em dash; wide characters stand alone so lines can
    // break between them.
    static const std::string french = std::string("( |\\xE2\\x81\\xA0|") + kWideCharacter + ")";
    static const std::string german = std::string("( |-|") + kWideCharacter + ")";
    static const std::string spanish = std::string("( |\\xE2\\x80\\x94|") + kWideCharacter + ")";
    static const std::string other = std::string("( |") + kWideCharacter + ")";
    switch (language) {
        case 3:
            return french;
        case 5:
            return german;
        case 6:
            return spanish;
        default:
            return other;
    }
}

bool TextLineWrapper::IsSpaceSeparatedLanguage(std::int32_t language) {
    return (language >= 2 && language <= 6) || language == 12;
}

std::vector<std::string> TextLineWrapper::SplitTokens(std::string_view pattern, std::string_view text) {
    std::vector<std::string> tokens;
    const std::regex& re = RegexCache::Get(std::string(pattern));
    std::size_t pos = 0;
    bool any = false;
    for (std::cregex_iterator it(text.data(), text.data() + text.size(), re), end; it != end; ++it) {
        if (it->length() == 0)
            continue;
        any = true;
        const std::size_t at = static_cast<std::size_t>(it->position());
        if (pos < at)
            tokens.emplace_back(text.substr(pos, at - pos));
        tokens.push_back(it->str());
        pos = at + static_cast<std::size_t>(it->length());
    }
    if (!any)
        return {std::string(text)};
    if (pos < text.size())
        tokens.emplace_back(text.substr(pos));
    return tokens;
}

std::vector<std::string> TextLineWrapper::GetTokens(std::string_view text) {
    // Line breaks, runs of spaces, rich-text tags and single wide characters are tokens; words are what lies
    // between. Read in one pass, without a regular expression: one would recurse once per character of a long
    // run of spaces or an unclosed tag and overflow the stack.
    std::vector<std::string> tokens;
    std::size_t word = 0;
    std::size_t pos = 0;
    const auto cut = [&](std::size_t length) {
        if (word < pos)
            tokens.emplace_back(text.substr(word, pos - word));
        tokens.emplace_back(text.substr(pos, length));
        pos += length;
        word = pos;
    };
    while (pos < text.size()) {
        const char c = text[pos];
        if (c == '\n' || c == '\r') {
            cut(1);
        } else if (c == ' ') {
            const std::size_t end = text.find_first_not_of(' ', pos);
            cut((end == std::string_view::npos ? text.size() : end) - pos);
        } else if (const std::size_t close =
                       c == '<' ? text.find_first_of("<>", pos + 1) : std::string_view::npos;
                   close != std::string_view::npos && text[close] == '>') {
            cut(close - pos + 1);
        } else if (IsWideCharacterAt(text, pos)) {
            cut(3);
        } else {
            ++pos;
        }
    }
    if (tokens.empty())
        return {std::string(text)};
    if (word < text.size())
        tokens.emplace_back(text.substr(word));
    return tokens;
}

std::vector<std::string> TextLineWrapper::SplitLanguageTokens(std::string_view languagePattern,
                                                              std::string_view text, std::int32_t language) {
    std::vector<std::string> tokens;
    const std::string pattern(languagePattern);
    std::vector<std::string_view> segments;
    std::vector<std::string_view> pieces;
    RegexSplit(SegmentPattern(), text, segments);
    for (const std::string_view segment : segments) {
        std::string acc;
        bool inTag = false;
        int joined = 0;
        const auto emit = [&] {
            tokens.push_back(std::move(acc));
            acc.clear();
            inTag = false;
        };
        RegexSplit(pattern, segment, pieces);
        // A piece adds at most one token.
        tokens.reserve(tokens.size() + pieces.size());
        for (const std::string_view piece : pieces) {
            acc += piece;
            const bool marked = MayHoldMarker(piece);
            const bool opens = marked && Contains(piece, kInsertOpen) && !Contains(piece, kPageBreakMarker);
            const bool closes = marked && Contains(piece, kInsertClose) && !Contains(piece, kPageBreakMarker);
            if (language != 3) {
                if (opens && !closes) {
                    inTag = true;
                    continue;
                }
                if (opens || closes || !inTag)
                    emit();
                continue;
            }
            if (opens && closes)
                inTag = false;
            else if (opens)
                inTag = true;
            else if (closes)
                inTag = false;
            if (piece == kJoinPiece) {
                inTag = true;
                joined = 1;
                continue;
            }
            if (!inTag) {
                emit();
            } else if (joined == 0 || piece == kContinuationPiece) {
                ++joined;
                continue;
            } else {
                emit();
            }
        }
        // A group still open when its segment ends (an insert marker never closed) keeps its text.
        if (!acc.empty())
            tokens.push_back(std::move(acc));
    }
    return tokens;
}

std::vector<std::string> TextLineWrapper::GetLanguageTokens(std::string_view text, std::int32_t language) {
    return SplitLanguageTokens(LanguagePattern(language), text, language);
}

std::string TextLineWrapper::Wrap(std::string_view text, eng::Text& label) {
    LineMeasure measure(label);
    std::vector<std::string> lines;
    std::string line;
    int count = 0;
    for (const std::string& token : GetTokens(text)) {
        if (token.empty())
            continue;
        if (IsLineBreak(token)) {
            if (!line.empty())
                lines.push_back(line);
            line.clear();
            count = 0;
        } else if (measure.Fits(line + token)) {
            line += token;
            ++count;
        } else if (count == 0) {
            lines.push_back(line + token);
            line.clear();
        } else if (!IsNoLineStart(token)) {
            lines.push_back(line);
            line = token;
            // Restarts at 0 rather than 1: a second token that does not fit after a carried-over one then
            // joins it on its line.
            count = 0;
        } else {
            lines.push_back(line + token);
            line.clear();
            count = 0;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += '\n';
        out += Trim(lines[i]);
    }
    return out;
}

std::vector<std::string> TextLineWrapper::WrapMessage(std::string_view text, eng::Text& label,
                                                      std::int32_t language,
                                                      const std::vector<std::string>& inserted) {
    LineMeasure measure(label);
    std::vector<std::string> lines;
    std::string display;
    std::string measured;
    int count = 0;
    std::size_t k = 0;
    // The next insert as it stands marked in the text, made once per insert.
    std::string marked;
    std::size_t markedFor = inserted.size();
    // `r` is the token as measured: the token itself, or `changed` when an insert or a marker differs.
    std::string changed;
    for (const std::string& w : GetLanguageTokens(text, language)) {
        if (w.empty())
            continue;
        std::string_view r = w;
        const bool hasMarker = MayHoldMarker(w);
        if (hasMarker && k < inserted.size()) {
            if (markedFor != k) {
                marked = std::string(kInsertOpen) + inserted[k] + kInsertClose;
                markedFor = k;
            }
            if (const std::size_t at = w.find(marked); at != std::string::npos) {
                changed = w.substr(0, at) + inserted[k] + w.substr(at + marked.size());
                r = changed;
                ++k;
            }
        }
        for (const char* marker : {kPageBreakMarker, kKeyWaitMarker, kTimedWaitMarker})
            if (hasMarker && Contains(w, marker)) {
                std::string removed = TextLineWrapperRemoveAll(std::string(r), marker);
                changed = std::move(removed);
                r = changed;
            }

        if (IsLineBreak(r)) {
            lines.push_back(display.empty() ? std::string(r) : display);
            display.clear();
            measured.clear();
            count = 0;
            continue;
        }
        // The candidate line is the measured text with the token on; a token that does not fit comes off
        // again where the line goes on without it.
        const std::size_t before = measured.size();
        measured += r;
        if (measure.Fits(measured)) {
            display += w;
            ++count;
            continue;
        }
        if (count > 0) {
            if (!IsNoLineStart(w)) {
                lines.push_back(std::move(display));
                display = w;
                measured.erase(0, before);
            } else {
                lines.push_back(display + w);
                display.clear();
                measured.clear();
            }
            count = 0;
            continue;
        }
        if (!IsSpaceSeparatedLanguage(language)) {
            // The token is cut where the generator starts its last line.
            const std::string& whole = measured;
            std::string tail = whole.substr(eng::Utf8::ByteOffset(whole, measure.LastLineStart(whole)));
            const std::size_t n = tail.empty() ? std::string::npos : w.find(tail);
            if (n != std::string::npos && !(display.empty() && n == 0)) {
                lines.push_back(display + w.substr(0, n));
                display = w.substr(n);
                measured = std::move(tail);
                count = 0;
                continue;
            }
            // A tail the raw token does not hold as written (a marker inside it): the token keeps its own
            // overflowing line, as in a space-separated language.
        }
        lines.push_back(display + w);
        display.clear();
        measured.clear();
        count = 0;
    }
    if (!display.empty())
        lines.push_back(display);
    return lines;
}

std::vector<std::string> TextLineWrapper::SplitRenderedLines(std::string_view text, eng::Text& label) {
    LineMeasure measure(label);
    std::vector<std::string> out;
    std::string rest(text);
    while (true) {
        eng::TextGenerator& generator = measure.generator();
        generator.Populate(rest, measure.settings());
        const auto& lines = generator.lines();
        const int count = generator.characterCount();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const int start = lines[i].startCharIdx;
            const int end = (i + 1 < lines.size() ? lines[i + 1].startCharIdx : count) - 1;
            if (end <= 0)
                continue;
            const std::size_t from = eng::Utf8::ByteOffset(rest, start);
            const std::size_t to = eng::Utf8::ByteOffset(rest, end);
            out.push_back(rest.substr(from, to > from ? to - from : 0));
        }
        const int length = eng::Utf8::Utf16Length(rest);
        // Nothing kept (a box lower than one line) cannot make progress: the rest stays unrendered.
        if (count == length + 1 || count <= 0 || lines.empty())
            return out;
        rest = rest.substr(eng::Utf8::ByteOffset(rest, count));
    }
}

}  // namespace game
