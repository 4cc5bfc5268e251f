/*
 * Drives one item row with two layouts, a named count and an amount of money. SetItem writes the
 * texts, the count frame and the marker; ApplyKind or SetKindFlag separately chooses which labels
 * are visible, through ShowKindLayout. SetSelected skips repeats by comparing with selected_,
 * which SetItem and Clear set back to false.
 */
#include "game/ui/managers/ItemRowView.h"

#include "engine/core/GameObject.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/messages/TextMarkup.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::rows {

namespace {
// The message-key places of the row caption, the money caption and the empty entry's name.
constexpr std::int32_t kItemRowCaption = 13;
constexpr std::int32_t kItemRowKindCaption = 11;
constexpr std::int32_t kItemRowEmptyName = 46;

// Gives an empty text while there is no message table, so a caption is then blank.
std::string ItemRowText(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(MessageKeys::At(place), true)
                                       : std::string();
}
}  // namespace

// Leaves selected_, the record, the count frame and the kind marker as they are; Clear also drops
// the selection.
void ItemRowView::Reset() {
    UiExtensions::SetObjectActive(rowRoot.get(), false);
    if (IconLabelView* name = nameView.get()) {
        name->Clear();
        UiExtensions::SetComponentActive(name, false);
    }
    const std::uint32_t normal = UiColorTable::Get(UiColorTable::kNormalText);
    for (eng::Text* label :
         {countLabel.get(), captionLabel.get(), kindValueLabel.get(), kindCaptionLabel.get()})
        UiViewUtil::ResetLabel(label, normal);
}

void ItemRowView::Clear() {
    selected_ = false;
    // Reset hides the row and its parts, so it must run before the calls below that show them
    // again.
    Reset();
    UiExtensions::SetComponentActive(nameView.get(), true);
    UiExtensions::SetObjectActive(rowRoot.get(), true);
    ShowCaption();
    ShowKindLabels();
}

void ItemRowView::SetItem(const ItemRowRecord& shown, bool subtractReserved) {
    // Only the mark is cleared, not the colours. SetSelected(true, false) therefore takes effect
    // afterwards, but returning a highlighted row to the normal colour needs force.
    selected_ = false;
    record = shown;
    // With 5 owned and 2 pending the row shows 3 when subtracting and 5 otherwise.
    const std::int32_t number = subtractReserved ? shown.ownedCount - shown.pendingCount : shown.ownedCount;
    const bool kind = shown.kind == kMoneyKind;
    // Money writes neither the name nor the count label, so their earlier texts stay.
    if (kind) {
        UiExtensions::SetTextSafe(kindValueLabel.get(), std::to_string(number));
        UiExtensions::SetTextSafe(kindCaptionLabel.get(), ItemRowText(kItemRowKindCaption));
        UiExtensions::SetObjectActive(countFrame.get(), false);
    } else {
        UiExtensions::SetTextSafe(countLabel.get(), std::to_string(number));
        TextMarkup::SetTextStripped(nameView.get(), shown.name, true);
        UiExtensions::SetObjectActive(countFrame.get(), true);
    }
    UiExtensions::SetObjectActive(kindMarker.get(), kind);
}

void ItemRowView::SetSelected(bool on, bool force) {
    if (on == selected_ && !force)
        return;
    if (IconLabelView* name = nameView.get())
        name->SetHighlighted(on);
    const eng::Color colour =
        UiColorTable::GetColor(on ? UiColorTable::kHighlight : UiColorTable::kNormalText);
    UiExtensions::SetColorSafe(countLabel.get(), colour);
    UiExtensions::SetColorSafe(captionLabel.get(), colour);
    selected_ = on;
}

void ItemRowView::ShowEmpty() {
    if (IconLabelView* name = nameView.get()) {
        UiExtensions::SetComponentActive(name, true);
        name->SetIcon(nullptr);
        name->SetText(ItemRowText(kItemRowEmptyName));
    }
    SetValuesVisible(false);
}

// Undoes the hiding done by ShowEmpty but not its texts: the empty-entry name stays until another
// name is written.
void ItemRowView::ShowValues() {
    SetValuesVisible(true);
    UiExtensions::SetComponentActive(nameView.get(), true);
}

void ItemRowView::SetValuesVisible(bool on) {
    UiExtensions::SetComponentActive(captionLabel.get(), on);
    UiExtensions::SetComponentActive(countLabel.get(), on);
}

void ItemRowView::ApplyKind(const ItemRowRecord& shown) {
    ShowKindLayout(shown.kind == kMoneyKind);
}

void ItemRowView::SetKindFlag(bool flag) {
    ShowKindLayout(flag);
}

// The amount label and the count with its caption exclude each other here. The money caption,
// count frame and marker are not touched.
void ItemRowView::ShowKindLayout(bool kind) {
    UiExtensions::SetComponentActive(kindValueLabel.get(), kind);
    SetValuesVisible(!kind);
}

void ItemRowView::ShowCaption() {
    SetValuesVisible(true);
    UiExtensions::SetTextSafe(captionLabel.get(), ItemRowText(kItemRowCaption));
}

void ItemRowView::ShowKindLabels() {
    UiExtensions::SetComponentActive(kindValueLabel.get(), true);
    UiExtensions::SetComponentActive(kindCaptionLabel.get(), true);
}

}  // namespace game::rows
