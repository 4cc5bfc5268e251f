/*
 * Fills and colours the item rows, the shortcut rows and a small caption. A row component keeps
 * its own data and passes what is to be shown to a view, which switches objects on and off and
 * writes the texts. The row setters that keep a value store it before they look for the view, so
 * the accessors answer even when no view is set. Fixed texts come from the message table and
 * colours from the colour table.
 */
#include "game/menu/lists/ItemRows.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/IconLabelView.h"

namespace game::lists {

namespace {

// Without a message table the text is empty, so a view can be reset before the table exists.
std::string ItemRowsPlaceText(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->GetText(MessageKeys::At(place))
                                       : std::string();
}

void ItemRowsSetActive(const eng::Ref<eng::GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

void ItemRowsSetShown(eng::Component* component, bool shown) {
    UiExtensions::SetComponentActive(component, shown);
}

void ItemRowsResetText(eng::Text* text) {
    ItemRowsSetShown(text, false);
    UiExtensions::SetTextSafe(text, "");
    UiExtensions::SetColorSafe(text, UiColorTable::GetColor(UiColorTable::kNormalText));
}

}  // namespace

// --- the item row -----------------------------------------------------------------------------------------

void BattleItemRowView::Clear() {
    ItemRowsSetActive(root, false);
    for (IconLabelView* label : {nameLabel.get(), secondLabel.get()})
        if (label != nullptr) {
            label->Clear();
            label->gameObject()->SetActive(false);
        }
    ItemRowsResetText(countText.get());
    ItemRowsResetText(secondCountText.get());
    ItemRowsSetActive(lookA, false);
    ItemRowsSetActive(lookB, false);
}

// Clear has to come first because it empties the texts; the second label and the mark are then
// written again. The count stays empty and both looks stay off until they are set, as
// BattleItemRow::Set does.
void BattleItemRowView::Reset() {
    Clear();
    ShowRoot();
    ShowNameLabel();
    ShowSecondLabel();
    ShowCounts();
}

void BattleItemRowView::ShowSecondLabel() {
    if (!secondLabel)
        return;
    secondLabel->gameObject()->SetActive(true);
    TextMarkup::SetTextStripped(secondLabel.get(), ItemRowsPlaceText(MessageKeys::ItemRowCaption), true);
}

void BattleItemRowView::ShowCounts() {
    SetCountsVisible(true);
    UiExtensions::SetTextSafe(secondCountText.get(), ItemRowsPlaceText(MessageKeys::ColonMark));
}

void BattleItemRowView::SetName(const std::string& text) {
    TextMarkup::SetTextStripped(nameLabel.get(), text, true);
}

void BattleItemRowView::SetNameColor(std::uint32_t packed) {
    if (nameLabel)
        nameLabel->SetColor(packed);
}

// The second label is left out: BattleItemRow::SetHighlight colours it, so greying a row does not
// undo a highlight.
void BattleItemRowView::SetColor(std::uint32_t packed) {
    SetNameColor(packed);
    UiExtensions::SetColorSafe(countText.get(), UiColorTable::Unpack(packed));
    UiExtensions::SetColorSafe(secondCountText.get(), UiColorTable::Unpack(packed));
}

void BattleItemRowView::SetCountsVisible(bool visible) {
    ItemRowsSetShown(countText.get(), visible);
    ItemRowsSetShown(secondCountText.get(), visible);
}

// Each look switches the other off, so a row reused for another kind does not show both.
void BattleItemRowView::ShowLookA() {
    ItemRowsSetActive(lookA, true);
    ItemRowsSetActive(lookB, false);
}

void BattleItemRowView::ShowLookB() {
    ItemRowsSetActive(lookB, true);
    ItemRowsSetActive(lookA, false);
}

void BattleItemRowView::SetCountText(const std::string& text) {
    UiExtensions::SetTextSafe(countText.get(), text);
}

void BattleItemRowView::ShowRoot() {
    ItemRowsSetActive(root, true);
}

void BattleItemRowView::ShowNameLabel() {
    if (nameLabel)
        nameLabel->gameObject()->SetActive(true);
}

void BattleItemRow::Set(const ItemRowRecord& shown, bool isEnabled) {
    record_ = shown;
    enabled_ = isEnabled;
    BattleItemRowView* parts = view.get();
    if (parts != nullptr) {
        // Kind 2 takes look B; every other kind takes look A.
        if (shown.kind == kSecondLook)
            parts->ShowLookB();
        else
            parts->ShowLookA();
    }
    // Taken again on every Set and emptied when there is no view, so the anchor does not outlive a
    // view that was removed.
    anchor_ = parts != nullptr ? parts->root : eng::Ref<eng::GameObject>();
    if (parts == nullptr)
        return;
    // With 5 owned and 2 held the row shows 3.
    const std::int32_t free = shown.ownedCount - shown.heldCount;
    parts->SetName(shown.name);
    parts->SetCountText(std::to_string(free));
    parts->SetColor(UiColorTable::Get(isEnabled ? UiColorTable::kNormalText : UiColorTable::kDimmed));
}

// Only the view is reset; the record, the enabled flag and the anchor keep the values of the last
// Set.
void BattleItemRow::Reset() {
    if (view)
        view->Reset();
}

void BattleItemRow::SetColor(std::uint32_t packed) {
    if (view)
        view->SetColor(packed);
}

void BattleItemRow::SetHighlight(bool on) {
    if (view && view->secondLabel)
        view->secondLabel->SetColor(
            UiColorTable::Get(on ? UiColorTable::kHighlight : UiColorTable::kNormalText));
}

void BattleItemRow::SetCountsVisible(bool visible) {
    if (view)
        view->SetCountsVisible(visible);
}

// --- the shortcut row -------------------------------------------------------------------------------------

void IconLabelRowView::ResetEmpty() {
    if (iconLabel)
        iconLabel->Clear();
    ItemRowsResetText(label.get());
    ItemRowsResetText(subLabel.get());
    // Written after the reset, which would empty it again. The label stays hidden here; only its
    // text is ready.
    UiExtensions::SetTextSafe(label.get(), ItemRowsPlaceText(MessageKeys::ColonMark));
}

void IconLabelRowView::ResetEmptyAndShowSub() {
    ResetEmpty();
    ItemRowsSetShown(subLabel.get(), true);
}

void IconLabelRow::SetData(const std::optional<ItemRowRecord>& shown) {
    entry_ = shown;
    if (!view)
        return;
    TextMarkup::SetTextStripped(view->iconLabel.get(), shown ? shown->name : std::string(), true);
    // The extra part is hidden for kind 2 alone: an empty row and a record of kind 1 both show it.
    ItemRowsSetShown(view->extra.get(), !shown || shown->kind != kPlainKind);
}

// The flag is kept apart from the colour, so selected() is right even for a row without an icon
// label.
void IconLabelRow::SetSelected(bool on) {
    selected_ = on;
    if (view && view->iconLabel)
        view->iconLabel->SetColor(
            UiColorTable::Get(on ? UiColorTable::kHighlight : UiColorTable::kNormalText));
}

// Clears only what is seen: entry_ and selected_ stay, and SetData with no value is what drops the
// entry.
void IconLabelRow::Clear() {
    if (view)
        view->ResetEmptyAndShowSub();
}

// --- the caption ------------------------------------------------------------------------------------------

void CaptionView::SetOrnamentVisible(bool visible) {
    // The text follows ornament B, so hiding the ornament alone takes a ShowText afterwards.
    ItemRowsSetActive(ornamentB, visible);
    ItemRowsSetShown(text.get(), visible);
}

void CaptionView::SetFrameVisible(bool visible) {
    ItemRowsSetActive(frame, visible);
}

void CaptionView::SetOrnamentAVisible(bool visible) {
    ItemRowsSetActive(ornamentA, visible);
}

void CaptionView::SetText(const std::string& value) {
    UiExtensions::SetTextSafe(text.get(), value);
}

void CaptionView::Restart() {
    Hide();
    ItemRowsSetActive(root, true);
    ItemRowsSetShown(text.get(), true);
}

// The frame, both ornaments and the text's content are not touched and keep their last setting.
void CaptionView::Hide() {
    ItemRowsSetActive(root, false);
    ItemRowsSetShown(text.get(), false);
}

// Switches on the root alone; after Hide the text needs ShowText as well.
void CaptionView::Show() {
    ItemRowsSetActive(root, true);
}

void CaptionView::ShowText() {
    ItemRowsSetShown(text.get(), true);
}

}  // namespace game::lists
