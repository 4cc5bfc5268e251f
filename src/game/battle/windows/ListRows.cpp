/*
 * Builds and drives reusable list rows that show a record either as an item row or as a slot-kind
 * row, and a button that locks the menu windows. Build makes both forms under one root; a setup
 * call then picks the mode, hands over the click callback and hides both; SetRow fills the form of
 * that mode and shows it. Widgets keep the record, the flags and the callback, while views keep
 * the on-screen parts, so a widget without a view still holds its state.
 */
#include "game/battle/windows/ListRows.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/windows/WindowText.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/sound/AnimatorUtil.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/MenuWindowHost.h"
#include "game/ui/widgets/IconLabelView.h"

namespace game {

namespace {

// Colour is reset along with the text, so a reused row does not keep the dimmed colour of an
// unusable record.
void ResetLabel(eng::Text* label) {
    UiExtensions::SetTextSafe(label, "");
    UiExtensions::SetColorSafe(label, UiColorTable::GetColor(UiColorTable::kNormalText));
}

eng::GameObject* ListRowsChild(eng::GameObject* parent, const char* name) {
    eng::GameObject* child = eng::GameObject::CreateUI(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

// The view and its text sit on the same object, and the label is linked here because
// ItemRowView::Clear reaches through the view to enable it.
IconLabelView* NameView(eng::GameObject* parent) {
    eng::GameObject* name = ListRowsChild(parent, "Name");
    auto* view = name->AddComponent<IconLabelView>();
    view->label = name->AddComponent<eng::Text>();
    return view;
}

}  // namespace

// --- slot-kind row
// ------------------------------------------------------------------------------------------

void SlotKindRowView::ResetAndShow() {
    // Reset disables the marker's image while this activates its object. The two switches are
    // separate, so the marker stays unseen until SetRow enables the image for a record's kind.
    Reset();
    UiExtensions::SetObjectActive(marker ? marker->gameObject() : nullptr, true);
}

void SlotKindRowView::Reset() {
    if (nameLabel)
        nameLabel->Clear();
    if (marker)
        marker->set_enabled(false);
}

void SlotKindRowWidget::SetCallback(OnClick callback) {
    onClick = std::move(callback);
    if (SlotKindRowView* parts = view.get()) {
        parts->ResetAndShow();
        UiExtensions::SetObjectActive(parts->root.get(), true);
    }
    BindClick();
}

// The record is stored before the view is tested, so a click or a later read finds it even when
// there is nothing to draw on.
void SlotKindRowWidget::SetRow(const ItemRowRecord& record) {
    data = record;
    hasData = true;
    SlotKindRowView* parts = view.get();
    if (parts == nullptr)
        return;
    TextMarkup::SetTextStripped(parts->nameLabel.get(), record.name, true);
    // Kind 2 is the one kind shown without the marker.
    if (parts->marker)
        parts->marker->set_enabled(record.kind != 2);
}

// The handler goes through OnClicked, which reads the callback, record and index at the time of
// the click, so a new record needs no new binding.
void SlotKindRowWidget::BindClick() {
    if (view && view->button)
        view->button->onClick.AddListener([self = eng::Ref<SlotKindRowWidget>(this)] {
            if (self)
                self->OnClicked();
        });
}

// Sends the stored flag to the animator without changing it; whoever changes the flag calls this
// to make it visible.
void SlotKindRowWidget::ApplySelected() {
    if (view)
        AnimatorUtil::SetBoolSafe(view->animator.get(), kSelectedParameter, selected);
}

void SlotKindRowWidget::OnClicked() {
    if (onClick)
        onClick(data, index);
}

eng::GameObject* SlotKindRowWidget::GetAnchor() const {
    return view ? view->root.get() : nullptr;
}

// --- item row ----------------------------------------------------------------------------------------------

void ItemRowView::ClearValues() {
    if (nameLabel)
        nameLabel->Clear();
    for (eng::Text* label : {countLabel.get(), labelB.get(), labelA.get()})
        ResetLabel(label);
    UiExtensions::SetObjectActive(otherKindMarker.get(), false);
    UiExtensions::SetObjectActive(kind2Marker.get(), false);
}

// Clearing has to come first: it blanks both caption labels, and ShowLabelA and ShowLabelB then
// write their fixed texts back. In the other order the captions would be lost.
void ItemRowView::Clear() {
    ClearValues();
    UiExtensions::SetObjectActive(root.get(), true);
    if (nameLabel)
        UiExtensions::SetComponentActive(nameLabel->label.get(), true);
    ShowLabelA();
    ShowLabelB();
}

void ItemRowView::ShowLabelA() {
    UiExtensions::SetComponentActive(labelA.get(), true);
    UiExtensions::SetTextSafe(labelA.get(), WindowText::Place(MessageKeys::ItemRowCaption));
}

// The count and the colon mark are switched on as a pair. The count's text stays empty until
// SetRow writes a number.
void ItemRowView::ShowLabelB() {
    UiExtensions::SetComponentActive(countLabel.get(), true);
    UiExtensions::SetComponentActive(labelB.get(), true);
    UiExtensions::SetTextSafe(labelB.get(), WindowText::Place(MessageKeys::ColonMark));
}

// Each marker method also turns the other marker off, so a row reused for a different kind never
// shows both.
void ItemRowView::ShowOtherKindMarker() {
    UiExtensions::SetObjectActive(otherKindMarker.get(), true);
    UiExtensions::SetObjectActive(kind2Marker.get(), false);
}

void ItemRowView::ShowKind2Marker() {
    UiExtensions::SetObjectActive(kind2Marker.get(), true);
    UiExtensions::SetObjectActive(otherKindMarker.get(), false);
}

void ItemRowView::SetName(const std::string& text) {
    TextMarkup::SetTextStripped(nameLabel.get(), text, true);
}

void ItemRowView::SetNameColor(std::uint32_t packedColour) {
    if (nameLabel)
        nameLabel->SetColor(packedColour);
}

// Paints the name, the count and the colon mark; labelA keeps the normal colour that ClearValues
// gave it.
void ItemRowView::SetColor(std::uint32_t packedColour) {
    SetNameColor(packedColour);
    UiExtensions::SetColorSafe(countLabel.get(), UiColorTable::Unpack(packedColour));
    UiExtensions::SetColorSafe(labelB.get(), UiColorTable::Unpack(packedColour));
}

void ItemRowView::SetCountVisible(bool visible) {
    UiExtensions::SetComponentActive(countLabel.get(), visible);
    UiExtensions::SetComponentActive(labelB.get(), visible);
}

void ItemRowWidget::SetCallback(OnClick callback) {
    clickCallback = std::move(callback);
    if (view)
        view->Clear();
    BindButton();
}

// Old listeners are removed first, so setting the callback again leaves one handler and one call
// per click. Any other listener on this button is dropped too.
void ItemRowWidget::BindButton() {
    if (!view || !view->button)
        return;
    view->button->onClick.RemoveAllListeners();
    view->button->onClick.AddListener([self = eng::Ref<ItemRowWidget>(this)] {
        if (self)
            self->OnClicked();
    });
}

void ItemRowWidget::OnClicked() {
    if (clickCallback)
        clickCallback(data);
}

void ItemRowWidget::SetRow(const ItemRowRecord& record, bool usable) {
    data = record;
    ItemRowView* parts = view.get();
    if (parts == nullptr)
        return;
    if (record.kind == 2) {
        parts->ShowKind2Marker();
        // The part chosen here is what ListRowSlot::GetAnchor returns, so it has to follow the
        // record's kind on each refill.
        activePart = parts->kind2Part;
    } else {
        parts->ShowOtherKindMarker();
        activePart = parts->otherKindPart;
    }
    // The number shown is what is left after the held ones: 12 owned with 3 held shows 9.
    UiExtensions::SetTextSafe(parts->countLabel.get(), std::to_string(record.ownedCount - record.heldCount));
    parts->SetName(record.name);
    // An unusable record only changes colour here. The button still takes clicks unless
    // SetInteractable or SetButtonEnabled turns it off.
    parts->SetColor(UiColorTable::Get(usable ? UiColorTable::kNormalText : UiColorTable::kDimmed));
}

// The flag is recorded even without a view, as in SetSelected, so the state can be read back
// either way.
void ItemRowWidget::SetHighlighted(bool on) {
    if (view)
        AnimatorUtil::SetBoolSafe(view->animator.get(), kHighlightParameter, on);
    highlighted = on;
}

void ItemRowWidget::SetSelected(bool on) {
    if (view)
        AnimatorUtil::SetBoolSafe(view->animator.get(), kSelectedParameter, on);
    selected = on;
}

void ItemRowWidget::ReapplySelected() {
    if (view)
        AnimatorUtil::SetBoolSafe(view->animator.get(), kSelectedParameter, selected);
}

// Lasts until the next SetRow or Clear, both of which set the colours again.
void ItemRowWidget::SetColor(std::uint32_t packedColour) {
    if (view)
        view->SetColor(packedColour);
}

void ItemRowWidget::SetButtonEnabled(bool on) {
    if (view && view->button)
        view->button->set_enabled(on);
}

void ItemRowWidget::SetInteractable(bool on) {
    if (view && view->button)
        view->button->set_interactable(on);
}

void ItemRowWidget::SetCountVisible(bool visible) {
    if (view)
        view->SetCountVisible(visible);
}

// --- the row slot
// ---------------------------------------------------------------------------------------------

void ListRowSlot::Build(eng::GameObject* root) {
    // Only the objects and links are made here; the mode and the callback come from a setup call.
    // Most methods skip a null part silently, so a part left unlinked here would simply not
    // appear.
    auto* slot = root->AddComponent<ListRowSlot>();

    eng::GameObject* item = ListRowsChild(root, "ItemRow");
    auto* itemRow = item->AddComponent<ItemRowWidget>();
    auto* itemParts = item->AddComponent<ItemRowView>();
    itemRow->view = itemParts;
    // The view's root is the widget's own object, so activating the root in Clear also activates
    // the widget.
    itemParts->root = item;
    itemParts->otherKindPart = ListRowsChild(item, "Part");
    itemParts->kind2Part = ListRowsChild(item, "Kind2Part");
    itemParts->nameLabel = NameView(item);
    itemParts->labelA = ListRowsChild(item, "LabelA")->AddComponent<eng::Text>();
    itemParts->button = item->AddComponent<eng::Button>();
    itemParts->animator = item->AddComponent<eng::Animator>();
    itemParts->countLabel = ListRowsChild(item, "Count")->AddComponent<eng::Text>();
    itemParts->labelB = ListRowsChild(item, "LabelB")->AddComponent<eng::Text>();
    itemParts->otherKindMarker = ListRowsChild(item, "Marker");
    itemParts->kind2Marker = ListRowsChild(item, "Kind2Marker");
    slot->itemRow = itemRow;

    eng::GameObject* slotObject = ListRowsChild(root, "SlotRow");
    auto* slotRow = slotObject->AddComponent<SlotKindRowWidget>();
    auto* slotParts = slotObject->AddComponent<SlotKindRowView>();
    slotRow->view = slotParts;
    slotParts->root = slotObject;
    slotParts->button = slotObject->AddComponent<eng::Button>();
    slotParts->animator = slotObject->AddComponent<eng::Animator>();
    slotParts->nameLabel = NameView(slotObject);
    slotParts->marker = ListRowsChild(slotObject, "Marker")->AddComponent<eng::Image>();
    slot->slotRow = slotRow;
}

void ListRowSlot::HideParts() {
    UiExtensions::SetObjectActive(itemRow ? itemRow->gameObject() : nullptr, false);
    UiExtensions::SetObjectActive(slotRow ? slotRow->gameObject() : nullptr, false);
}

// The mode is stored whatever its value, but the callback is passed on only in item mode. Hiding
// comes last because SetCallback clears the view, which activates the row's root; hidden earlier,
// an empty row would show until its first record.
void ListRowSlot::SetupItemRow(ItemRowWidget::OnClick callback, std::int32_t rowMode) {
    mode = rowMode;
    if (mode == kItemMode && itemRow)
        itemRow->SetCallback(std::move(callback));
    HideParts();
}

// Hiding is last here too, since the slot row's SetCallback activates its root.
void ListRowSlot::SetupSlotRow(SlotKindRowWidget::OnClick callback, std::int32_t rowMode) {
    mode = rowMode;
    if (mode == kSlotMode && slotRow)
        slotRow->SetCallback(std::move(callback));
    HideParts();
}

// The matching form is filled before it is activated, so it appears with its new contents. The
// other form stays hidden from the setup, and slot mode ignores the usable flag.
void ListRowSlot::SetRow(const ItemRowRecord& record, bool usable) {
    data = record;
    hasData = true;
    if (mode == kItemMode && itemRow) {
        itemRow->SetRow(record, usable);
        itemRow->gameObject()->SetActive(true);
    } else if (mode == kSlotMode && slotRow) {
        slotRow->SetRow(record);
        slotRow->gameObject()->SetActive(true);
    }
}

// In item mode this is null until the first SetRow, which picks the active part; the slot row has
// its root from the start.
eng::GameObject* ListRowSlot::GetAnchor() const {
    if (mode == kSlotMode)
        return slotRow ? slotRow->GetAnchor() : nullptr;
    return itemRow ? itemRow->activePart.get() : nullptr;
}

// In slot mode the index goes out with each click through the callback; the item row stores it but
// its callback receives the record alone.
void ListRowSlot::SetSortIndex(std::int32_t index) {
    if (mode == kSlotMode) {
        if (slotRow)
            slotRow->index = index;
    } else if (itemRow) {
        itemRow->sortIndex = index;
    }
}

// Does nothing when ItemRowInMode0 gives no row, as do the setters below, so callers need not test
// for one.
void ListRowSlot::SetHighlighted(bool on) {
    if (ItemRowWidget* row = ItemRowInMode0())
        row->SetHighlighted(on);
}

void ListRowSlot::SetSelected(bool on) {
    if (ItemRowWidget* row = ItemRowInMode0())
        row->SetSelected(on);
}

void ListRowSlot::SetColor(std::uint32_t packedColour) {
    if (ItemRowWidget* row = ItemRowInMode0())
        row->SetColor(packedColour);
}

void ListRowSlot::SetButtonEnabled(bool on) {
    if (ItemRowWidget* row = ItemRowInMode0())
        row->SetButtonEnabled(on);
}

void ListRowSlot::SetInteractable(bool on) {
    if (ItemRowWidget* row = ItemRowInMode0())
        row->SetInteractable(on);
}

// Call it after SetupItemRow, which turns the count and colon mark back on when it clears the row.
// SetRow leaves their visibility alone.
void ListRowSlot::SetCountVisible(bool visible) {
    if (ItemRowWidget* row = ItemRowInMode0())
        row->SetCountVisible(visible);
}

// --- the lock button
// ------------------------------------------------------------------------------------------

const std::function<void()>& MenuLockButton::LockCallback() {
    // One shared callback serves all lock buttons; it captures nothing, so it depends on no
    // button's lifetime. The two managers are tested separately, so the lock is still set when
    // there is no sound manager.
    static const std::function<void()> callback = [] {
        if (SoundManager::HasInstance())
            SoundManager::Instance()->PlaySe(CommonSe::Confirm);
        if (MenuWindowHost::HasInstance())
            MenuWindowHost::Instance()->SetLocked(true);
    };
    return callback;
}

void MenuLockButton::Rebind() {
    // Switching off and on again leaves the object active even if it was hidden before, and this
    // happens with or without a button.
    gameObject()->SetActive(false);
    gameObject()->SetActive(true);
    if (!button)
        return;
    // Clearing first keeps repeated calls from stacking the callback, which would play the sound
    // several times for one click.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(LockCallback());
}

}  // namespace game
