/*
 * Brings a command row's label to a blank state in the caption colour, hidden or shown, so that
 * the row can write its text afterwards.
 */
#include "game/menu/title/CommandRowView.h"

#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"

namespace game::title {

void CommandRowView::Clear() {
    eng::Text* text = label.get();
    UiExtensions::SetComponentActive(text, false);
    UiExtensions::SetTextSafe(text, "");
    UiExtensions::SetColorSafe(text, UiColorTable::GetColor(UiColorTable::kCaption));
}

void CommandRowView::ClearAndShow() {
    Clear();
    UiExtensions::SetComponentActive(label.get(), true);
}

}  // namespace game::title
