/*
 * Drives the header's title and arrows through the UiExtensions helpers, handing them pointers
 * that are null for absent parts. Reset goes through Clear, which empties the title text, so
 * SetTitle has to come after Reset and not before it.
 */
#include "game/ui/debug/DebugPageHeader.h"

#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"

namespace game {

void DebugPageHeader::Clear() {
    UiExtensions::SetComponentActive(title.get(), false);
    UiExtensions::SetTextSafe(title.get(), "");
    UiExtensions::SetColorSafe(title.get(), UiColorTable::GetColor(UiColorTable::kCaption));
    SetLeftArrowActive(false);
    SetRightArrowActive(false);
}

void DebugPageHeader::Reset() {
    Clear();
    ShowTitle();
}

void DebugPageHeader::SetTitle(std::string_view value) {
    UiExtensions::SetTextSafe(title.get(), value);
}

void DebugPageHeader::ShowTitle() {
    UiExtensions::SetComponentActive(title.get(), true);
}

void DebugPageHeader::SetLeftArrowActive(bool active) {
    UiExtensions::SetComponentActive(previousArrow.get(), active);
}

void DebugPageHeader::SetRightArrowActive(bool active) {
    UiExtensions::SetComponentActive(nextArrow.get(), active);
}

}  // namespace game
