/*
 * Writes the row's name and colour to one label. SetName also records the text in shownName_, even
 * with no label, and Clear goes through it so that the record empties too.
 */
#include "game/ui/panels/ArrowEntryRowParts.h"

#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"

namespace game {

void ArrowEntryRowParts::Clear() {
    SetName("");
    UiExtensions::SetColorSafe(nameLabel.get(), UiColorTable::GetColor(UiColorTable::kNormalText));
}

void ArrowEntryRowParts::SetColor(std::uint32_t packedColour) {
    UiExtensions::SetColorSafe(nameLabel.get(), UiColorTable::Unpack(packedColour));
}

void ArrowEntryRowParts::SetName(const std::string& text) {
    UiExtensions::SetTextSafe(nameLabel.get(), text);
    shownName_ = text;
}

}  // namespace game
