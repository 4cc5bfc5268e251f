/*
 * Gathers a label's settings into one structure and measures its text through the label's own
 * generator, overriding the overflow mode that would get in the way of each measurement.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

RectTransform* Text::rectTransform() const {
    return dynamic_cast<RectTransform*>(gameObject()->transform());
}

TextGenerationSettings Text::GetGenerationSettings(const Vector2& extents) const {
    TextGenerationSettings settings;
    settings.font = font_.get();
    settings.fontSize = fontSize_;
    settings.fontStyle = fontStyle_;
    settings.lineSpacing = lineSpacing_;
    settings.richText = supportRichText_;
    settings.textAnchor = alignment_;
    settings.horizontalOverflow = horizontalOverflow_;
    settings.verticalOverflow = verticalOverflow_;
    settings.generationExtents = extents;
    return settings;
}

float Text::preferredWidth() {
    // The zero extents do not matter, since the width is measured without wrapping.
    TextGenerationSettings settings = GetGenerationSettings({0.0f, 0.0f});
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    return generator_.GetPreferredWidth(text_, settings);
}

float Text::preferredHeight() {
    const RectTransform* rt = rectTransform();
    // Without a rect transform the width is 0, and a wrapping label then breaks before almost any
    // character that is not a space, giving a tall result.
    const float width = rt != nullptr ? rt->rect().width : 0.0f;
    TextGenerationSettings settings = GetGenerationSettings({width, 0.0f});
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    return generator_.GetPreferredHeight(text_, settings);
}

}  // namespace eng
