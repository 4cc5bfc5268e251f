/*
 * Sets the look and the click of one answer button separately: SetLook changes just the label
 * colour, so a caller that wants a grey button that ignores clicks has to call SetInteractable as
 * well.
 */
#include "game/menu/popups/AnswerButtons.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/LabeledButton.h"

namespace game {

void AnswerButtons::SetLook(LabeledButton* button, bool enabled) {
    if (button == nullptr)
        return;
    const std::int32_t entry = enabled ? UiColorTable::kNormalText : UiColorTable::kDimmed;
    UiExtensions::SetColorSafe(button->label.get(), UiColorTable::GetColor(entry));
}

void AnswerButtons::SetInteractable(LabeledButton* button, bool on) {
    if (button != nullptr && button->button)
        button->button->set_interactable(on);
}

}  // namespace game
