#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/Resources.h"

namespace eng {
class Font;
}

namespace game {

// One font setting of a language: the font of one font kind and the line spacing text components add to
// their own. Made by FontManager::CreateTextMetrics; the font is set once the fonts are loaded.
struct TextMetrics {
    // Null until loaded, and for a named font no loaded bundle holds.
    eng::Font* font = nullptr;
    float lineSpacing = 1.2f;
    // The font's file name with its extension, or the built-in font's name.
    std::string fontName = eng::Resources::kBuiltinFontName;
    std::int32_t language = 1;
    std::int32_t fontKind = 7;
    // How texts of this setting are laid out; layouts 3 and 4 keep a text's own overflow.
    std::int32_t layoutKind = 0;
};

}  // namespace game
