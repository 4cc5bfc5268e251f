#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

// A font's metrics for text layout: its own point size, its line height in em and the advance of every code
// point in em. Glyphs are not modelled: the advances come from a table of code point ranges, so layout is
// the same on every machine.
//
// The default table: the space 0.25 em; combining marks and control characters 0; the ideographic space,
// the CJK ranges (punctuation, kana, ideographs), Hangul and the full-width forms 1.0 em ("wide": a line may
// break before and after them); everything else (ASCII, Latin, Cyrillic, ...) 0.5 em. Ranges set with
// SetAdvance take precedence over the table, the latest first.
class Font final : public Object {
public:
    static Font* Create(std::string name, int fontSize = 32, float lineHeight = 1.2f);

    int fontSize() const { return fontSize_; }
    // In em: a line of text at size s is lineHeight * s high.
    float lineHeight() const { return lineHeight_; }
    std::string TypeName() const override { return "Font"; }

    // The advance of the code point in em.
    float Advance(char32_t codePoint) const;
    // Whether a line may break before and after the code point (it is of the wide East-Asian ranges).
    static bool IsWide(char32_t codePoint);
    // The default table's advance.
    static float DefaultAdvance(char32_t codePoint);
    // Gives the code points first..last (inclusive) their own advance.
    void SetAdvance(char32_t first, char32_t last, float em);
    // The factor a style gives every advance: 1.0 for every style unless set.
    float StyleFactor(int style) const;
    void SetStyleFactor(int style, float factor);

private:
    Font() = default;

    struct Range {
        char32_t first;
        char32_t last;
        float em;
    };

    int fontSize_ = 32;
    float lineHeight_ = 1.2f;
    std::vector<Range> ranges_;
    float styleFactors_[4] = {1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace eng
