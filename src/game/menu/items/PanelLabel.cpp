/*
 * Forwards both calls to the label set in `parts`, and does nothing when none is set.
 */
#include "game/menu/items/PanelLabel.h"

#include "game/menu/items/PlainLabel.h"

namespace game::items {

void PanelLabel::Clear() {
    if (PlainLabel* label = parts.get())
        label->Clear();
}

void PanelLabel::ClearAndShow() {
    if (PlainLabel* label = parts.get())
        label->ClearAndShow();
}

}  // namespace game::items
