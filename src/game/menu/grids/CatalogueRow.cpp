/*
 * Fills one list row from its catalogue entry and picks its text colour. Refresh writes number,
 * name and colour together, while SetHighlight changes only the colour and works out the resting
 * colour again from the entry, so a row needs no memory of its earlier colour. A null entry counts
 * as unrevealed throughout.
 */
#include "game/menu/grids/CatalogueRow.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/field/setup/OverrideFlags.h"
#include "game/system/messages/MessageTable.h"

namespace game::grids {

namespace {

// Without a message table the key itself is returned, so a label shows the raw key rather than
// nothing.
std::string Message(const std::string& key, bool alias) {
    if (!MessageTable::HasInstance())
        return key;
    return alias ? MessageTable::Instance()->GetText(key) : MessageTable::Instance()->Get(key, true);
}

}  // namespace

// Three is a minimum width: 7 gives "007" and 1234 stays "1234".
std::string CatalogueRow::FormatNumber(std::int32_t number) {
    return fmt::format("{:0{}}", number, kNumberDigits);
}

bool CatalogueRow::Revealed() const {
    return entry != nullptr && entry->GetFlagA();
}

void CatalogueRow::Refresh() {
    // A row without an entry reads "000" with the placeholder name.
    UiExtensions::SetTextSafe(numberLabel.get(), FormatNumber(entry != nullptr ? entry->number : 0));
    if (Revealed()) {
        UiExtensions::SetTextSafe(nameLabel.get(), Message(entry->nameKey, false));
        SetNormal();
    } else {
        ShowUnknownName();
        SetGreyed();
    }
}

void CatalogueRow::ShowUnknownName() {
    UiExtensions::SetTextSafe(nameLabel.get(), Message(MessageKeys::At(kUnknownNameKey), true));
}

void CatalogueRow::SetHighlight(bool highlight) {
    if (highlight)
        SetColour(UiColorTable::GetColor(UiColorTable::kHighlight));
    else if (Revealed())
        SetNormal();
    else
        SetGreyed();
}

void CatalogueRow::SetNormal() {
    SetColour(UiColorTable::GetColor(UiColorTable::kNormalText));
}

void CatalogueRow::SetGreyed() {
    SetColour(UiColorTable::GetColor(UiColorTable::kDimmed));
}

void CatalogueRow::SetColour(const eng::Color& colour) {
    UiExtensions::SetColorSafe(numberLabel.get(), colour);
    UiExtensions::SetColorSafe(nameLabel.get(), colour);
}

}  // namespace game::grids
