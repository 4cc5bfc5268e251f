/*
 * Wraps one text label, passing its text, colour and visibility on to the UI helpers; Clear goes
 * through the label's own setters.
 */
#include "game/menu/owned/ChoiceLabel.h"

#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"

namespace game::owned {

void ChoiceLabel::Clear() {
    SetText("");
    Show(false);
    SetColor(UiColorTable::kNormalText);
}

void ChoiceLabel::ClearAndShow() {
    Clear();
    // Clear hides the label, so this has to come after it.
    Show(true);
}

void ChoiceLabel::SetText(const std::string& value) {
    UiExtensions::SetTextSafe(text.get(), value);
}

void ChoiceLabel::SetColor(std::int32_t colourEntry) {
    UiExtensions::SetColorSafe(text.get(), UiColorTable::GetColor(colourEntry));
}

void ChoiceLabel::Show(bool shown) {
    UiExtensions::SetComponentActive(text.get(), shown);
}

}  // namespace game::owned
