/*
 * Drives the header above the item details: a display-only row for the chosen entry, a caption and
 * a separate caption for an empty page. Show resets the header and then turns on the row, content
 * and caption; the setters afterwards fill them without changing their visibility. The empty-page
 * caption is switched on its own by SetEmptyCaptionVisible.
 */
#include "game/menu/items/ItemHeaderPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/items/ItemListRow.h"
#include "game/system/messages/MessageTable.h"

namespace game::items {

namespace {

void Empty(eng::Text* text) {
    if (text == nullptr)
        return;
    UiExtensions::SetComponentActive(text, false);
    text->set_text("");
    text->set_color(UiColorTable::GetColor(UiColorTable::kNormalText));
}

}  // namespace

void ItemHeaderPanel::Reset() {
    UiExtensions::SetComponentActive(row.get(), false);
    UiExtensions::SetObjectActive(content.get(), false);
    Empty(caption.get());
    Empty(emptyPageCaption.get());
}

void ItemHeaderPanel::Show() {
    // Reset hides the empty-page caption as well, and nothing below turns it on again:
    // ShowDefaultCaption gives it its text, but it stays hidden until
    // SetEmptyCaptionVisible(true).
    Reset();
    UiExtensions::SetComponentActive(row.get(), true);
    UiExtensions::SetObjectActive(content.get(), true);
    UiExtensions::SetComponentActive(caption.get(), true);
    ShowDefaultCaption();
}

void ItemHeaderPanel::SetEntry(const ItemRowRecord& entry) {
    if (!row)
        return;
    row->SetData(&entry, true);
    row->SetSelected(false);
    row->SetButtonEnabled(false);
}

void ItemHeaderPanel::SetCaptionFromEntry(const ItemRowRecord* entry) {
    UiExtensions::SetTextSafe(caption.get(), entry != nullptr ? entry->description : std::string());
}

void ItemHeaderPanel::SetCaption(const std::string& text) {
    UiExtensions::SetTextSafe(caption.get(), text);
}

void ItemHeaderPanel::SetEmptyCaptionVisible(bool visible) {
    UiExtensions::SetComponentActive(emptyPageCaption.get(), visible);
}

void ItemHeaderPanel::ShowDefaultCaption() {
    // Without a message table the caption is emptied, so no earlier text is left in it.
    UiExtensions::SetTextSafe(
        emptyPageCaption.get(),
        MessageTable::HasInstance()
            ? MessageTable::Instance()->Get(MessageKeys::At(MessageKeys::ItemDetailEmptyPage), true)
            : std::string());
}

}  // namespace game::items
