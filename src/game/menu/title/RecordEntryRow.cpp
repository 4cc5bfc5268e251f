/*
 * Fills one row of the record list from a pick entry, colours it by selection and hands clicks on
 * with the record's id. Reset has to come before SetRecord, SetSelected and the assignment of
 * onClick, because it wipes what they set.
 */
#include "game/menu/title/RecordEntryRow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/text/MarkupText.h"
#include "game/ui/managers/PickRecordEntry.h"

namespace game::title {

void RecordEntryRow::Reset() {
    selected_ = false;
    click = ClickTarget{};
    const eng::Color normal = UiColorTable::GetColor(UiColorTable::kNormalText);
    for (eng::Text* label : {nameLabel.get(), numberLabel.get()}) {
        UiExtensions::SetTextSafe(label, "");
        UiExtensions::SetColorSafe(label, normal);
    }
}

void RecordEntryRow::SetRecord(const PickRecordEntry& entry) {
    // With no message table or an empty key the name label is emptied, while the number and the
    // click id are still set.
    const std::string name = MessageTable::HasInstance() && !entry.nameKey.empty()
                                 ? MessageTable::Instance()->Get(entry.nameKey, true)
                                 : std::string();
    UiExtensions::SetTextSafe(nameLabel.get(), MarkupText::StripTags(name));
    UiExtensions::SetTextSafe(numberLabel.get(), std::to_string(entry.number));
    click.id = entry.id;
}

void RecordEntryRow::SetSelected(bool selected) {
    selected_ = selected;
    const eng::Color color =
        UiColorTable::GetColor(selected ? UiColorTable::kHighlight : UiColorTable::kNormalText);
    UiExtensions::SetColorSafe(nameLabel.get(), color);
    UiExtensions::SetColorSafe(numberLabel.get(), color);
}

void RecordEntryRow::Click() {
    // A row that was reset and not given a callback ignores clicks.
    if (click.onClick)
        click.onClick(click.id);
}

}  // namespace game::title
