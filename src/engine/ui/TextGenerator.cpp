/*
 * Measures and lays out text without drawing it. Shape turns UTF-8 into glyphs with advances and
 * Break cuts them into lines; Populate then stores the lines that fit the box, while the preferred
 * sizes take the widest line or count them. OneLineFit answers just whether a text stays on one
 * kept line, by following Break's first line and resuming where the last text ended. A change to
 * the breaking or tag rules must therefore keep Break and OneLineFit::Scan in step. Line starts
 * are UTF-16 indices, although the text is read as bytes.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <array>

#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

namespace eng {

namespace {
// Widths are sums of exact multiples of the font size; the slack only absorbs float noise.
constexpr float kSlack = 0.001f;
constexpr float kDefaultLineHeight = 1.2f;

bool StartsWith(std::string_view text, std::size_t pos, std::string_view prefix) {
    return text.substr(pos, prefix.size()) == prefix;
}
}  // namespace

// Returns the byte length of the rich-text tag starting at pos, or 0 when the characters there are
// ordinary text. Matching is case-sensitive; "<size=20>" gives 9.
std::size_t TextGenerator::TagLength(std::string_view text, std::size_t pos) {
    if (pos >= text.size() || text[pos] != '<')
        return 0;
    static constexpr std::array<std::string_view, 8> kPlain{"<b>",     "</b>",     "<i>",         "</i>",
                                                            "</size>", "</color>", "</material>", "</quad>"};
    for (std::string_view tag : kPlain)
        if (StartsWith(text, pos, tag))
            return tag.size();
    static constexpr std::array<std::string_view, 4> kValued{"<size=", "<color=", "<material=", "<quad"};
    for (std::string_view head : kValued) {
        if (!StartsWith(text, pos, head))
            continue;
        const std::size_t close = text.find('>', pos + head.size());
        // Another '<' before the closing '>' means this one opens no tag: in "<size=<b>" the first
        // six characters count as text and "<b>" is still found at its own position.
        const std::size_t nextOpen = text.find('<', pos + 1);
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close))
            return 0;
        // "<quad" must be followed by a space or the end of the tag; a valued tag needs a value.
        if (head == "<quad") {
            // The read is in range because a '>' was found at or after this position.
            const char after = text[pos + head.size()];
            if (after != ' ' && after != '>')
                return 0;
        } else if (close == pos + head.size()) {
            return 0;
        }
        return close - pos + 1;
    }
    return 0;
}

// Without a font, size 20 and spacing 1 give 1.2 * 20 = 24.
float TextGenerator::LineHeight(const TextGenerationSettings& settings) {
    const float em = settings.font != nullptr ? settings.font->lineHeight() : kDefaultLineHeight;
    return em * static_cast<float>(settings.fontSize) * settings.lineSpacing;
}

// Makes one glyph per character, except that a tag gives one zero-width glyph per byte. Glyph
// indices count UTF-16 units, so they can differ from both the byte offset and the place in the
// list; utf16Length receives the total.
std::vector<TextGenerator::Glyph> TextGenerator::Shape(std::string_view text,
                                                       const TextGenerationSettings& settings,
                                                       int& utf16Length) {
    std::vector<Glyph> glyphs;
    glyphs.reserve(text.size());
    const float size = static_cast<float>(settings.fontSize);
    const int style = static_cast<int>(settings.fontStyle);
    const float factor = settings.font != nullptr ? settings.font->StyleFactor(style) : 1.0f;
    int index = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (settings.richText) {
            if (const std::size_t tag = TagLength(text, pos)) {
                // Tags are ASCII: one index per byte, no room.
                for (std::size_t i = 0; i < tag; ++i)
                    glyphs.push_back({index++, 0.0f, false, false, false});
                pos += tag;
                continue;
            }
        }
        const char32_t cp = Utf8::Decode(text, pos);
        const float em = settings.font != nullptr ? settings.font->Advance(cp) : Font::DefaultAdvance(cp);
        glyphs.push_back(
            {index, em * size * factor, cp == U' ' || cp == 0x3000, Font::IsWide(cp), cp == U'\n'});
        // A character beyond U+FFFF takes two UTF-16 units, so the next glyph's index skips one.
        index += Utf8::Utf16Units(cp);
    }
    utf16Length = index;
    return glyphs;
}

// Breaks greedily and returns at least one line, even for no glyphs. With advances of 10 and a
// width of 50, "aaa bbb" reaches 50 at the first b of the last word's second place and overflows
// at the next, so the line restarts at index 4: "aaa " is 40 wide, "bbb" 30.
std::vector<TextGenerator::RawLine> TextGenerator::Break(const std::vector<Glyph>& glyphs, int utf16Length,
                                                         bool wrap, float width) {
    std::vector<RawLine> lines;
    lines.push_back({0, 0, 0.0f});
    std::size_t lineStart = 0;
    // The glyph a line may start at when the current one must break; 0 while there is none.
    std::size_t breakAt = 0;
    float x = 0.0f;
    // Closes the current line before the given glyph and opens the next there. The width is summed
    // afresh because x may include glyphs that move to the new line; trailing spaces count in it.
    const auto startLine = [&](std::size_t glyph) {
        lines.back().width = 0.0f;
        for (std::size_t i = lineStart; i < glyph; ++i)
            lines.back().width += glyphs[i].advance;
        // A line break at the very end opens an empty line, which has no glyph to take its index
        // from and so starts at the text's length.
        const int start = glyph < glyphs.size() ? glyphs[glyph].index : utf16Length;
        lines.push_back({glyph, start, 0.0f});
        lineStart = glyph;
        breakAt = 0;
        x = 0.0f;
    };
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        if (g.newline) {
            startLine(i + 1);
            continue;
        }
        // A wide character may start a line without a space before it.
        if (g.wide && i > lineStart)
            breakAt = i;
        // Spaces never trigger a break, they hang past the edge. Requiring i > lineStart leaves at
        // least one glyph on a line however narrow the box, and each pass moves lineStart forward,
        // so the loop ends.
        while (wrap && !g.space && i > lineStart && x + g.advance > width + kSlack) {
            // With no place to break on this line, the word itself is split before the current
            // glyph.
            const std::size_t at = breakAt > lineStart ? breakAt : i;
            startLine(at);
            for (std::size_t k = at; k < i; ++k) {
                x += glyphs[k].advance;
                // The carried-over part may itself hold a place to break.
                if (k > at && (glyphs[k - 1].space || glyphs[k - 1].wide || glyphs[k].wide))
                    breakAt = k;
            }
            // startLine cleared breakAt, so the chance to break just before the current glyph has
            // to be found again.
            if (i > at && (glyphs[i - 1].space || glyphs[i - 1].wide || g.wide))
                breakAt = i;
        }
        x += g.advance;
        if (g.space || g.wide)
            breakAt = i + 1;
    }
    lines.back().width = 0.0f;
    for (std::size_t i = lineStart; i < glyphs.size(); ++i)
        lines.back().width += glyphs[i].advance;
    return lines;
}

// Replaces the stored lines with those of this text, and returns true even when the box is too
// small for a single line.
bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
    int length = 0;
    const std::vector<Glyph> glyphs = Shape(text, settings, length);
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    const std::vector<RawLine> raw = Break(glyphs, length, wrap, settings.generationExtents.x);
    const float lineHeight = LineHeight(settings);
    lines_.clear();
    std::size_t kept = raw.size();
    if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
        kept = 0;
        // A line is kept only if its whole height fits: with lines of 24 in a box of 50, two fit
        // (48) and a third (72) does not.
        while (kept < raw.size() &&
               static_cast<float>(kept + 1) * lineHeight <= settings.generationExtents.y + kSlack)
            ++kept;
    }
    for (std::size_t i = 0; i < kept; ++i)
        lines_.push_back({raw[i].startIndex, lineHeight, -static_cast<float>(i) * lineHeight});
    // When all lines are kept the count is one more than the text's length, so "abc" gives 4;
    // otherwise it is the index where the first dropped line starts.
    characterCount_ = kept == raw.size() ? length + 1 : raw[kept].startIndex;
    return true;
}

float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
    int length = 0;
    const std::vector<Glyph> glyphs = Shape(text, settings, length);
    float widest = 0.0f;
    // Wrapping is off whatever the settings say, so just line breaks in the text divide it and the
    // width of 0 is not consulted.
    for (const RawLine& line : Break(glyphs, length, false, 0.0f))
        widest = std::max(widest, line.width);
    return widest;
}

float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
    int length = 0;
    const std::vector<Glyph> glyphs = Shape(text, settings, length);
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    // Counts the lines without regard to truncation; an empty text still has the height of one
    // line.
    const std::size_t count = Break(glyphs, length, wrap, settings.generationExtents.x).size();
    return static_cast<float>(count) * LineHeight(settings);
}

// Whether a single line survives the box's height depends on the settings alone, so it is worked
// out once here and not for each text.
OneLineFit::OneLineFit(const TextGenerationSettings& settings)
    : settings_(settings),
      wrap_(settings.horizontalOverflow == HorizontalWrapMode::Wrap),
      // Populate keeps no line at all when one line is taller than a truncating box.
      lineKept_(settings.verticalOverflow != VerticalWrapMode::Truncate ||
                TextGenerator::LineHeight(settings) <= settings.generationExtents.y + kSlack) {}

// Tells whether the state left by the last text can be continued for this one. A '<' seen earlier
// rules that out, because added text can change its meaning: "<b" is two visible characters, "<b>"
// a tag.
bool OneLineFit::Extends(std::string_view text) const {
    if (!valid_ || openSeen_ || text.size() < measured_.size() ||
        text.compare(0, measured_.size(), measured_) != 0)
        return false;
    const std::size_t end = measured_.size();
    if (end == 0)
        return true;
    // The next byte must start a character, and the last character of the prefix must be whole.
    if (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        return false;
    // Steps back over at most three continuation bytes to the last character's first byte, whose
    // high bits give its length. A prefix ending after two bytes of a three-byte character fails
    // the test, since that cut character was decoded differently from the whole one.
    std::size_t lead = end - 1;
    while (lead > 0 && end - lead < 4 && (static_cast<unsigned char>(measured_[lead]) & 0xC0) == 0x80)
        --lead;
    const auto byte = static_cast<unsigned char>(measured_[lead]);
    const std::size_t length = byte < 0x80             ? 1
                               : (byte & 0xE0) == 0xC0 ? 2
                               : (byte & 0xF0) == 0xE0 ? 3
                               : (byte & 0xF8) == 0xF0 ? 4
                                                       : 1;
    return lead + length == end;
}

// Carries on from x_, glyphs_ and broken_ as they stand, so the caller resets them before a scan
// from 0. Once broken_ is set nothing more is read, as added text cannot undo a break.
void OneLineFit::Scan(std::string_view text, std::size_t from) {
    // The first line of TextGenerator::Break: it ends at a line break, or before a glyph that is not a space,
    // not the first, and would pass the width; spaces hang past it. Advances add up in the same order.
    const float size = static_cast<float>(settings_.fontSize);
    const int style = static_cast<int>(settings_.fontStyle);
    const float factor = settings_.font != nullptr ? settings_.font->StyleFactor(style) : 1.0f;
    const float width = settings_.generationExtents.x;
    std::size_t pos = from;
    while (pos < text.size() && !broken_) {
        if (settings_.richText && text[pos] == '<') {
            // Set even if no tag is recognised, since a longer text may complete one.
            openSeen_ = true;
            // Hanging spaces can leave x_ past the width without a break, and then even a
            // zero-width tag opens a second line: five letters of 10 and a space in a box of 50
            // reach 60, and a tag after them breaks.
            if (const std::size_t tag = TextGenerator::TagLength(text, pos)) {
                // A tag's characters are glyphs of no width.
                if (wrap_ && glyphs_ + tag > 1 && x_ > width + kSlack)
                    broken_ = true;
                glyphs_ += tag;
                pos += tag;
                continue;
            }
        }
        const char32_t cp = Utf8::Decode(text, pos);
        const float em = settings_.font != nullptr ? settings_.font->Advance(cp) : Font::DefaultAdvance(cp);
        const float advance = em * size * factor;
        // A line break counts even as the last character, because Break opens an empty second line
        // after it.
        if (cp == U'\n') {
            broken_ = true;
        } else if (wrap_ && cp != U' ' && cp != 0x3000 && glyphs_ > 0 && x_ + advance > width + kSlack) {
            broken_ = true;
        }
        x_ += advance;
        ++glyphs_;
    }
}

// Suits a text grown piece by piece: an extension scans just the added characters, anything else
// starts over.
bool OneLineFit::Fits(std::string_view text) {
    if (Extends(text)) {
        // The scan must come before the append, as it starts at the old length of measured_.
        Scan(text, measured_.size());
        measured_.append(text.substr(measured_.size()));
    } else {
        x_ = 0.0f;
        glyphs_ = 0;
        broken_ = false;
        openSeen_ = false;
        Scan(text, 0);
        measured_.assign(text);
    }
    valid_ = true;
    return lineKept_ && !broken_;
}

}  // namespace eng
