/*
 * Puts the label's root and text into a known state. Reset clears both and then turns only the
 * root back on, so the text component itself is still inactive afterwards.
 */
#include "game/menu/options/SelectableLabelView.h"

#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"

namespace game::options {

void SelectableLabelView::Clear() {
    UiExtensions::SetObjectActive(root.get(), false);
    UiExtensions::SetTextSafe(text.get(), "");
    UiExtensions::SetColorSafe(text.get(), UiColorTable::GetColor(UiColorTable::kNormalText));
    UiExtensions::SetComponentActive(text.get(), false);
}

void SelectableLabelView::Reset() {
    Clear();
    Show();
}

void SelectableLabelView::Show() {
    UiExtensions::SetObjectActive(root.get(), true);
}

}  // namespace game::options
