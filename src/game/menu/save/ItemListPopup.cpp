/*
 * Shows a list of items in a popup, moves a cursor over it and reports a decision or a step back
 * through callbacks. Open stores the items and flags, fills the rows and enters state 1, whose
 * enter hook runs Activate to place the cursor and ask for state 2. A row click travels through
 * ForwardClick and the installed hook to OnRowClicked, which either decides or calls MoveCursor.
 * Setup has to come first to make the cursor, and InitHooks has to run before row clicks have any
 * effect.
 */
#include "game/menu/save/ItemListPopup.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/messages/TextMarkup.h"
#include "game/system/sound/AnimatorUtil.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/UiComponentRef.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {

std::string ItemListText(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->GetText(MessageKeys::At(place))
                                       : std::string();
}

void ShowTextObject(eng::Text* text, bool on) {
    UiExtensions::SetObjectActive(eng::Alive(text) ? text->gameObject() : nullptr, on);
}

}  // namespace

// --- row -----------------------------------------------------------------------------------------------

void ItemPopupRowView::Reset() {
    if (IconLabelView* name = nameLabel.get(); eng::Alive(name))
        name->Clear();
    UiExtensions::SetObjectActive(partA.get(), false);
    UiExtensions::SetObjectActive(partB.get(), false);
    UiViewUtil::ResetLabel(countText.get(), UiColorTable::Get(UiColorTable::kNormalText));
    UiViewUtil::ResetLabel(captionText.get(), UiColorTable::Get(UiColorTable::kNormalText));
}

// Reset comes first because it hides both parts; in the other order they would end up hidden.
void ItemPopupRowView::ResetAndShow() {
    Reset();
    UiExtensions::SetObjectActive(partA.get(), true);
    UiExtensions::SetObjectActive(partB.get(), true);
    ShowTextObject(countText.get(), true);
    ShowTextObject(captionText.get(), true);
    UiExtensions::SetTextSafe(captionText.get(), ItemListText(ItemListRow::kCaptionKey));
}

// Prepares a row for use with another item. Old click listeners are removed before the new one is
// added, so a row bound many times still reports a click once. The animator is not touched here;
// SetSelected brings it in line afterwards.
void ItemListRow::Reset() {
    if (ItemPopupRowView* parts = view.get(); eng::Alive(parts)) {
        parts->ResetAndShow();
        if (eng::Button* button = parts->button.get(); eng::Alive(button)) {
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([this] { OnClick(); });
        }
    }
    value_ = 0;
    selected_ = false;
}

void ItemListRow::Init(Click onClick, std::int32_t value) {
    onClick_ = std::move(onClick);
    value_ = value;
}

// Without a message table the item's name is used as it stands, in place of a looked-up message.
void ItemListRow::SetData(const PickListEntry& item) {
    ItemPopupRowView* parts = view.get();
    if (!eng::Alive(parts))
        return;
    const std::string name =
        MessageTable::HasInstance() ? MessageTable::Instance()->Get(item.name, true) : item.name;
    TextMarkup::SetTextStripped(parts->nameLabel.get(), name, true);
    UiViewUtil::SetNumber(parts->countText.get(), item.quantity);
}

void ItemListRow::ShowParts(bool on) {
    if (ItemPopupRowView* parts = view.get(); eng::Alive(parts)) {
        ShowTextObject(parts->captionText.get(), on);
        ShowTextObject(parts->countText.get(), on);
    }
}

// Remembered even if there is no view to animate, so RefreshSelected can apply the same state
// again later.
void ItemListRow::SetSelected(bool on) {
    if (ItemPopupRowView* parts = view.get(); eng::Alive(parts))
        AnimatorUtil::SetBoolSafe(parts->animator.get(), kSelectedFlag, on);
    selected_ = on;
}

void ItemListRow::OnClick() {
    if (onClick_)
        onClick_(value_);
}

// Falls back to the row's own object, so the cursor still has something to stand on in a row
// without an anchor.
eng::GameObject* ItemListRow::CursorAnchor() const {
    ItemPopupRowView* parts = view.get();
    return eng::Alive(parts) && parts->anchor ? parts->anchor.get() : gameObject();
}

// --- popup view ----------------------------------------------------------------------------------------

void ItemListPopupView::Reset() {
    UiExtensions::SetObjectActive(descriptionRoot.get(), false);
    UiExtensions::SetObjectActive(moneyRoot.get(), false);
    for (eng::Text* label : {descriptionText.get(), moneyText.get(), captionText.get()})
        UiViewUtil::ResetLabel(label, UiColorTable::Get(UiColorTable::kNormalText));
    UiViewUtil::ResetLabel(moneyCaption.get(), UiColorTable::Get(UiColorTable::kCaption));
}

// Shows the label objects only. The description and money roots stay hidden from Reset until
// Activate turns them on by flag.
void ItemListPopupView::ResetAll() {
    Reset();
    for (eng::Text* label : {descriptionText.get(), moneyText.get(), captionText.get(), moneyCaption.get()})
        ShowTextObject(label, true);
    UiExtensions::SetTextSafe(moneyCaption.get(), ItemListText(ItemListPopup::kMoneyKey));
}

// --- popup ---------------------------------------------------------------------------------------------

void ItemListPopup::Setup() {
    Initialize();
    // With no view the method stops here, before a cursor exists; the methods below therefore test
    // cursor() each time they use it.
    ItemListPopupView* parts = view.get();
    if (!eng::Alive(parts))
        return;
    parts->ResetAll();
    CreateCursor(parts->cursorParent ? parts->cursorParent.get() : gameObject());
    // Needs the cursor made just above, as the holder is bound to that cursor's object.
    if (parts->cursorRef && cursor() != nullptr)
        parts->cursorRef->Bind(cursor()->gameObject());
    if (eng::Button* back = parts->backButton.get(); eng::Alive(back))
        back->onClick.AddListener([this] { OnBack(); });
}

// Rows call ForwardClick, which reads the hook at click time. Installing or dropping the hook thus
// takes effect on rows already bound, without filling the list again.
void ItemListPopup::InitHooks() {
    clickHook_ = [this](std::int32_t value) { OnRowClicked(value); };
    cancelHook_ = [this] { OnBack(); };
    ShowCursor(!items_.empty());
}

// Reads 0 when there is no cursor, the same as a cursor on the first row.
std::int32_t ItemListPopup::CursorIndex() const {
    return cursor() != nullptr ? cursor()->Index() : 0;
}

void ItemListPopup::ShowCursor(bool shown) {
    if (MenuCursor* shownCursor = cursor())
        shownCursor->gameObject()->SetActive(shown);
}

// Null when the row for that index is not made at present, even if the item exists.
ItemListRow* ItemListPopup::RowAt(std::int32_t index) const {
    RecyclingListView* list = view ? view->scroll.get() : nullptr;
    eng::GameObject* row = eng::Alive(list) ? list->GetRowById(index) : nullptr;
    return row != nullptr ? row->GetComponent<ItemListRow>() : nullptr;
}

void ItemListPopup::Open(std::vector<PickListEntry> items, std::int32_t startIndex, bool rowParts,
                         bool description, bool money, SelectHandler onDecide, CancelHandler onBack) {
    // The order in this method matters: BindRows reads the cursor index and showRowParts while the
    // list is filled, so both are set before BindList.
    if (MenuCursor* shownCursor = cursor())
        shownCursor->SetIndex(startIndex);
    onDecide_ = std::move(onDecide);
    onBack_ = std::move(onBack);
    showRowParts = rowParts;
    showDescription = description;
    showMoney = money;
    items_ = std::move(items);
    ItemListPopupView* parts = view.get();
    BindList(parts ? parts->scroll.get() : nullptr, items_);
    UiExtensions::SetObjectActive(parts ? parts->root.get() : nullptr, true);
    if (parts && parts->scroll)
        KeepRowVisible(parts->scroll.get(), CursorIndex(), nullptr, 1);
    // Entered last because Activate, run on entering state 1, uses the items, flags and cursor
    // index stored above.
    SetState(1);
}

void ItemListPopup::Activate() {
    ItemListPopupView* parts = view.get();
    if (eng::Alive(parts)) {
        UiExtensions::SetObjectActive(parts->descriptionRoot.get(), showDescription);
        UiExtensions::SetObjectActive(parts->moneyRoot.get(), showMoney);
        // Writes the player's current money, so an amount given through SetMoney before this point
        // is replaced; call SetMoney after activation to keep another figure.
        UiViewUtil::SetNumber(parts->moneyText.get(), UserDataManager::Instance().GetMoney());
    }
    MoveCursor(CursorIndex(), 0);
    SetRequestedState(2);
    if (eng::Alive(parts)) {
        UiExtensions::SetTextSafe(parts->emptyText.get(), ItemListText(kEmptyKey));
        ShowTextObject(parts->emptyText.get(), items_.empty());
    }
    // Comes after MoveCursor so that hiding has the last word when there is no row to point at.
    if (items_.empty())
        ShowCursor(false);
}

// The items and callbacks are kept; the next Open replaces them.
void ItemListPopup::Close() {
    SetState(0);
    UiExtensions::SetObjectActive(view ? view->root.get() : nullptr, false);
}

void ItemListPopup::Release() {
    ShowCursor(false);
    clickHook_ = nullptr;
    cancelHook_ = nullptr;
}

void ItemListPopup::SetTitle(const std::string& messageKey) {
    if (view)
        UiViewUtil::SetTextByKey(view->captionText.get(), messageKey);
}

void ItemListPopup::SetMoney(std::int32_t amount) {
    if (view)
        UiViewUtil::SetNumber(view->moneyText.get(), amount);
}

void ItemListPopup::BindRows(const PickListEntry& entry, eng::GameObject* rowObject) {
    auto* row = rowObject != nullptr ? rowObject->GetComponent<ItemListRow>() : nullptr;
    if (row == nullptr)
        return;
    // Reset must lead: it zeroes the value that Init sets, clears the selection that SetSelected
    // sets and shows the texts that ShowParts may hide.
    row->Reset();
    row->Init([this](std::int32_t value) { ForwardClick(value); }, entry.id);
    row->SetData(entry);
    row->ShowParts(showRowParts);
    row->SetSelected(entry.flagA);
    // Checked after every bound row, since the row under the cursor may be made or lost as the
    // list scrolls.
    ShowCursor(RowAt(CursorIndex()) != nullptr);
}

void ItemListPopup::MoveCursor(std::int32_t index, std::int32_t side) {
    if (MenuCursor* shownCursor = cursor()) {
        shownCursor->SetIndex(index);
        MoveCursorToRow(RowAt(index), shownCursor);
    }
    // The selection lives in the items and rows copy it when bound, so the flags are changed first
    // and BindList then redraws them. Moving from 0 to 2 clears item 0, sets item 2 and fills the
    // rows again.
    MarkSelected(index, items_);
    ItemListPopupView* parts = view.get();
    ShowDescription(index, items_, parts ? parts->descriptionRoot.get() : nullptr,
                    parts ? parts->descriptionText.get() : nullptr);
    BindList(parts ? parts->scroll.get() : nullptr, items_);
    if (parts && parts->scroll) {
        // Looked up again, as filling the list may have put a different object at this index.
        ItemListRow* row = RowAt(index);
        KeepRowVisible(parts->scroll.get(), index, row != nullptr ? row->gameObject() : nullptr, side);
    }
}

// Clears every flag before checking the index, so an index outside the range leaves nothing
// selected: with three items, index 3 clears all and returns null. The returned pointer leads into
// the vector and lasts only until its elements are replaced or moved.
PickListEntry* ItemListPopup::MarkSelected(std::int32_t index, std::vector<PickListEntry>& items) {
    for (PickListEntry& item : items)
        item.flagA = false;
    if (index < 0 || static_cast<std::size_t>(index) >= items.size())
        return nullptr;
    PickListEntry& chosen = items[static_cast<std::size_t>(index)];
    chosen.flagA = true;
    return &chosen;
}

void ItemListPopup::ForwardClick(std::int32_t value) {
    if (clickHook_)
        clickHook_(value);
}

// Does nothing before InitHooks or after Release. The back button does not pass through here; it
// calls OnBack directly.
void ItemListPopup::Cancel() {
    if (cancelHook_)
        cancelHook_();
}

// Turns an item id back into an index. With ids 10, 20, 20 and the cursor on 0, a click on either
// 20 finds index 1 and moves the cursor there; the next such click matches the cursor and decides
// 1.
void ItemListPopup::OnRowClicked(std::int32_t value) {
    std::int32_t index = 0;
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].id == value) {
            index = static_cast<std::int32_t>(i);
            break;
        }
    PlaySe(kMoveSound);
    if (index == CursorIndex()) {
        // State 3 is requested before the callback, so a request the host makes inside it, such as
        // MarkFinished, comes later. The callback receives the index in items_, not the id.
        SetRequestedState(3);
        if (onDecide_)
            onDecide_(index);
    } else {
        MoveCursor(index, 0);
    }
}

void ItemListPopup::OnBack() {
    PlaySe(kBackSound);
    SetRequestedState(3);
    if (onBack_)
        onBack_();
}

void ItemListPopup::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game
