/*
 * Fills an options help panel: Refresh sets the caption by panel kind and resets the rows, and
 * SetTexts then writes the lines.
 */
#include "game/menu/items/OptionInfoPanel.h"

#include "game/menu/items/TextRow.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/managers/CaptionLabel.h"

namespace game::items {

std::int32_t OptionInfoPanel::CaptionPlace(std::int32_t kind) {
    switch (kind) {
        case 1:
        case 3:
        case 4:
            return 387;
        case 2:
            return 388;
        // A kind without a caption gives -1, which SetCaptionText turns into an empty text.
        default:
            return -1;
    }
}

void OptionInfoPanel::Refresh() {
    if (caption)
        caption->ClearAndShow();
    SetCaptionText();
    ClearRows();
}

void OptionInfoPanel::SetCaptionText() {
    if (!caption)
        return;
    const std::int32_t place = CaptionPlace(panelKind);
    caption->SetText(place >= 0 ? FixedText::Get(place) : std::string());
}

void OptionInfoPanel::ClearRows() {
    for (const eng::Ref<TextRow>& row : rows)
        if (row)
            row->Reset();
}

// Rows without a text keep what they had: with six rows and four texts, rows 4 and 5 are
// untouched.
void OptionInfoPanel::SetTexts(const std::vector<std::optional<std::string>>& texts) {
    for (std::size_t i = 0; i < rows.size() && i < texts.size(); ++i)
        if (rows[i] && texts[i])
            rows[i]->SetText(*texts[i]);
}

}  // namespace game::items
