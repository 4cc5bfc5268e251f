/*
 * Puts a label back to empty text in the normal colour, either hidden or shown.
 */
#include "game/ui/widgets/TextLabelRef.h"

#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"

namespace game {

void TextLabelRef::Clear() {
    eng::Text* label = text.get();
    UiExtensions::SetComponentActive(label, false);
    UiExtensions::SetTextSafe(label, "");
    UiExtensions::SetColorSafe(label, UiColorTable::GetColor(UiColorTable::kNormalText));
}

void TextLabelRef::ClearAndShow() {
    // Clear hides the label, so showing it has to come afterwards.
    Clear();
    UiExtensions::SetComponentActive(text.get(), true);
}

}  // namespace game
