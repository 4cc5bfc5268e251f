/*
 * Holds what one list row shows and writes it to the row's label. SetPlace and SetEntry look up
 * the record's name, keep the record and pass kind, text and id to Set, which stores them and
 * updates the label. Keeping a record of one kind drops the other kind's, so Record can return
 * whichever pointer is held.
 */
#include "game/menu/grids/MapPlaceRow.h"

#include <utility>

#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/grids/MapScreenEntry.h"
#include "game/menu/grids/MapScreenPlace.h"
#include "game/menu/grids/RowLabel.h"
#include "game/system/messages/MessageTable.h"

namespace game {

namespace {

// Without a message table the name is empty, and the row is still filled with its record and id.
std::string RowText(const std::string& key, bool substitute) {
    if (!MessageTable::HasInstance())
        return {};
    return MessageTable::Instance()->Get(key, substitute);
}

eng::Text* RowLabelText(const eng::Ref<RowLabel>& holder) {
    return eng::Alive(holder.get()) ? holder->label.get() : nullptr;
}

}  // namespace

void MapPlaceRow::SetPlace(const std::shared_ptr<const MapScreenPlace>& shown, std::int32_t index) {
    place = shown;
    entry = nullptr;
    Set(false, shown != nullptr ? RowText(shown->nameKey, shown->iconIndex != 0) : std::string(), index);
}

void MapPlaceRow::SetEntry(const std::shared_ptr<const MapScreenEntry>& shown) {
    entry = shown;
    place = nullptr;
    // A null entry gives an empty name and id 0.
    Set(true, shown != nullptr ? RowText(shown->nameKey, true) : std::string(),
        shown != nullptr ? shown->id : 0);
}

void MapPlaceRow::Set(bool rowKind, std::string rowText, std::int32_t rowId) {
    kind = rowKind;
    // Kept whether or not the label is alive; the presenter's summary of the opened screen reads
    // the names from here.
    text = std::move(rowText);
    UiExtensions::SetTextSafe(RowLabelText(label), text);
    id = rowId;
}

void MapPlaceRow::SetHighlighted(bool on) {
    UiExtensions::SetGraphicColorSafe(
        RowLabelText(label),
        UiColorTable::GetColor(on ? UiColorTable::kHighlight : UiColorTable::kNormalText));
}

void MapPlaceRow::ClearText() {
    text.clear();
    if (eng::Alive(label.get()))
        label->Clear();
}

void MapPlaceRow::ResetColour() {
    SetHighlighted(false);
}

const void* MapPlaceRow::Record() const {
    if (entry != nullptr)
        return entry.get();
    return place.get();
}

}  // namespace game
