#pragma once

#include <string>

#include "engine/core/Object.h"

namespace eng {

// A font's metrics for text layout: its own point size and its line height in em. Glyphs are not modelled.
class Font final : public Object {
public:
    static Font* Create(std::string name, int fontSize = 32, float lineHeight = 1.2f);

    int fontSize() const { return fontSize_; }
    // In em: a line of text at size s is lineHeight * s high.
    float lineHeight() const { return lineHeight_; }
    std::string TypeName() const override { return "Font"; }

private:
    Font() = default;

    int fontSize_ = 32;
    float lineHeight_ = 1.2f;
};

}  // namespace eng
