#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Font.h"

namespace eng {

// A text drawn in the world: its font and line spacing. A data holder: nothing is drawn, and the game reads
// and sets the values.
class TextMesh final : public Component {
public:
    Font* font() const { return font_.get(); }
    void set_font(Font* value) { font_ = value; }
    float lineSpacing() const { return lineSpacing_; }
    void set_lineSpacing(float value) { lineSpacing_ = value; }
    const std::string& text() const { return text_; }
    void set_text(std::string value) { text_ = std::move(value); }

    std::string TypeName() const override { return "TextMesh"; }

private:
    Ref<Font> font_;
    float lineSpacing_ = 1.0f;
    std::string text_;
};

}  // namespace eng
