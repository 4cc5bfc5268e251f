/*
 * Supplies the advances and style factors that text layout multiplies by the font size. Advance
 * asks the ranges set by the game first and falls back to the fixed table, where a code point is
 * tested as space, control, combining mark and wide character in that order.
 */
#include "engine/ui/Font.h"

#include "engine/core/Engine.h"

namespace eng {

Font* Font::Create(std::string name, int fontSize, float lineHeight) {
    auto* font = new Font();
    Engine::Current().Register(font);
    font->set_name(std::move(name));
    font->fontSize_ = fontSize;
    font->lineHeight_ = lineHeight;
    return font;
}

bool Font::IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) ||  // Hangul jamo
           (c >= 0x2E80 && c <= 0x9FFF) ||  // CJK radicals, punctuation, kana, ideographs
           (c >= 0xA960 && c <= 0xA97F) ||  // Hangul jamo extended A
           (c >= 0xAC00 && c <= 0xD7AF) ||  // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||  // CJK compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||  // CJK compatibility forms
           (c >= 0xFF01 && c <= 0xFF60) ||  // full-width forms
           (c >= 0xFFE0 && c <= 0xFFE6) ||  // full-width signs
           (c >= 0x20000 && c <= 0x3FFFF);  // CJK extensions
}

float Font::DefaultAdvance(char32_t c) {
    if (c == U' ')
        return 0.25f;
    if (c < 0x20 || (c >= 0x7F && c < 0xA0))
        return 0.0f;
    // Must precede the wide test: the kana voicing marks 0x3099 and 0x309A also lie in a wide
    // range and would otherwise get 1.0.
    if ((c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
        (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) || c == 0x3099 || c == 0x309A)
        return 0.0f;
    if (IsWide(c))
        return 1.0f;
    return 0.5f;
}

float Font::Advance(char32_t c) const {
    // Walks backwards so the newest range wins: after '0'..'9' at 0.6 and then '1' at 0.3, '1'
    // gives 0.3 and '7' gives 0.6.
    for (auto it = ranges_.rbegin(); it != ranges_.rend(); ++it)
        if (c >= it->first && c <= it->last)
            return it->em;
    return DefaultAdvance(c);
}

void Font::SetAdvance(char32_t first, char32_t last, float em) {
    ranges_.push_back({first, last, em});
}

float Font::StyleFactor(int style) const {
    // A style outside 0 to 3 counts as 1.0, and SetStyleFactor ignores it.
    return style >= 0 && style < 4 ? styleFactors_[style] : 1.0f;
}

void Font::SetStyleFactor(int style, float factor) {
    if (style >= 0 && style < 4)
        styleFactors_[style] = factor;
}

}  // namespace eng
