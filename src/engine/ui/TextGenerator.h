#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

class Font;

// How a text is laid out: what a label hands its generator.
struct TextGenerationSettings {
    // Null: the built-in metrics (the default advance table, line height 1.2 em).
    const Font* font = nullptr;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1.0f;
    bool richText = true;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    // The box: width and height of the label's rectangle.
    Vector2 generationExtents{};
    float scaleFactor = 1.0f;
};

// One generated line: the UTF-16 index of its first character, its height and the y of its top (0 for the
// first line, going down in negative steps).
struct UILineInfo {
    int startCharIdx = 0;
    float height = 0.0f;
    float topY = 0.0f;
};

// Lays a text out with a deterministic metric (see Font): the same lines on every machine.
//
// - Rich-text tags (<b> <i> <size=..> <color=..> <material=..> and their closing tags, <quad ..>) take no
//   room when rich text is on, but their characters keep their places in the indexing.
// - Horizontal Wrap: a line breaks after spaces, and before and after a wide (East-Asian) character; a word
//   wider than the line breaks between characters; spaces at a line's end hang past it and never make it
//   break; "\n" always ends a line. Overflow: only "\n" ends a line.
// - Vertical Truncate: lines whose bottom is below the box are dropped, with their characters. Overflow
//   keeps every line.
// - Indices are UTF-16 code units of the text. characterCount is the text's length + 1 when every line is
//   kept, else the number of characters of the kept lines.
class TextGenerator {
public:
    TextGenerator() = default;

    // Lays the text out; true (the layout cannot fail).
    bool Populate(std::string_view text, const TextGenerationSettings& settings);

    int lineCount() const { return static_cast<int>(lines_.size()); }
    const std::vector<UILineInfo>& lines() const { return lines_; }
    int characterCount() const { return characterCount_; }

    // The width of the widest line laid out without wrapping (spaces included).
    float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    // The height of every line, wrapped in the settings' width, none dropped.
    float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);

    // The height of one line under the settings.
    static float LineHeight(const TextGenerationSettings& settings);
    // The length of the rich-text tag starting at `pos` in bytes, or 0 when none starts there.
    static std::size_t TagLength(std::string_view text, std::size_t pos);

private:
    struct Glyph {
        int index;      // UTF-16 index
        float advance;  // in pixels
        bool space;
        bool wide;
        bool newline;
    };
    struct RawLine {
        std::size_t firstGlyph;
        int startIndex;
        float width;
    };

    static std::vector<Glyph> Shape(std::string_view text, const TextGenerationSettings& settings,
                                    int& utf16Length);
    static std::vector<RawLine> Break(const std::vector<Glyph>& glyphs, int utf16Length, bool wrap,
                                      float width);

    std::vector<UILineInfo> lines_;
    int characterCount_ = 0;

    friend class OneLineFit;
};

// Whether texts are laid out on one line under fixed settings: the same answer as a `TextGenerator` that
// makes exactly one line of the text. A text that extends the one asked before is measured from where that
// one ended, so growing a line word by word costs the new words only.
class OneLineFit {
public:
    explicit OneLineFit(const TextGenerationSettings& settings);

    bool Fits(std::string_view text);

private:
    // Measures from `from` on, with the state the text's first `from` bytes left.
    void Scan(std::string_view text, std::size_t from);
    // Whether the text measured last is a prefix of this one that ends where a character ends.
    bool Extends(std::string_view text) const;

    TextGenerationSettings settings_;
    bool wrap_ = true;
    bool lineKept_ = true;
    std::string measured_;
    bool valid_ = false;
    float x_ = 0.0f;
    std::size_t glyphs_ = 0;
    bool broken_ = false;
    // A '<' in rich text: a later text can turn it into a tag, so the next text is measured whole.
    bool openSeen_ = false;
};

}  // namespace eng
