/*
 * Keeps a row's position and passes its text, colour and clicks on to the label or the installed
 * action; without a label SetText stores only the position.
 */
#include "game/menu/owned/ChoiceRow.h"

#include "game/core/UiColorTable.h"
#include "game/menu/owned/ChoiceLabel.h"
#include "game/system/text/MarkupText.h"

namespace game::owned {

void ChoiceRow::Reset() {
    if (label)
        label->ClearAndShow();
}

void ChoiceRow::SetText(std::int32_t rowIndex, const std::string& text) {
    index = rowIndex;
    if (label)
        label->SetText(MarkupText::ToPlainText(text));
}

void ChoiceRow::Click() {
    if (clickTarget.onClick) {
        // The copy stays alive if the action replaces onClick.
        const auto action = clickTarget.onClick;
        action(clickTarget.index);
    }
}

void ChoiceRow::SetSelected(bool selected) {
    if (label)
        label->SetColor(selected ? UiColorTable::kHighlight : UiColorTable::kNormalText);
}

}  // namespace game::owned
