#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextGenerator.h"

namespace eng {

class RectTransform;

// A UI label: its text and how it is laid out in its rectangle. Measurement goes through the engine's text
// generator with the label's own settings (GetGenerationSettings), so what a game measures is what the
// label shows.
class Text final : public Graphic {
public:
    Text() = default;
    const std::string& text() const { return text_; }
    void set_text(std::string value) { text_ = std::move(value); }
    int fontSize() const { return fontSize_; }
    void set_fontSize(int value) { fontSize_ = value; }
    Font* font() const { return font_.get(); }
    void set_font(Font* value) { font_ = value; }
    FontStyle fontStyle() const { return fontStyle_; }
    void set_fontStyle(FontStyle value) { fontStyle_ = value; }
    float lineSpacing() const { return lineSpacing_; }
    void set_lineSpacing(float value) { lineSpacing_ = value; }
    TextAnchor alignment() const { return alignment_; }
    void set_alignment(TextAnchor value) { alignment_ = value; }
    bool supportRichText() const { return supportRichText_; }
    void set_supportRichText(bool value) { supportRichText_ = value; }
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void set_horizontalOverflow(HorizontalWrapMode value) { horizontalOverflow_ = value; }
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void set_verticalOverflow(VerticalWrapMode value) { verticalOverflow_ = value; }

    // The label's rect transform; null on a game object without one.
    RectTransform* rectTransform() const;
    // The settings the label lays its text out with in a box of the given size.
    TextGenerationSettings GetGenerationSettings(const Vector2& extents) const;
    // The generator the label keeps for measuring.
    TextGenerator& cachedTextGenerator() { return generator_; }
    // The width of the text laid out without wrapping.
    float preferredWidth();
    // The height of the text wrapped in the label's width.
    float preferredHeight();

    std::string TypeName() const override { return "Text"; }

private:
    std::string text_;
    int fontSize_ = 14;
    Ref<Font> font_;
    FontStyle fontStyle_ = FontStyle::Normal;
    float lineSpacing_ = 1.0f;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool supportRichText_ = true;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    TextGenerator generator_;
};

}  // namespace eng
