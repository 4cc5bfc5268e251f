/*
 * Runs an item-use menu as a set of numbered states whose enter hooks, declared in the class, call
 * the methods here. The normal path is list (1, then 2), confirmation (8), target side (5, then 3)
 * and leaving (7), which ends in Close and state 0. The on-screen buttons are bound once and
 * forward to onDecideIndex_ and onCancel_; the states replace those handlers, so the same button
 * acts on an item or on a party member. The chosen item travels between states as the base's
 * current entry, while entryCursor and memberCursor hold the two positions. The view's parts and
 * the shared managers are checked before use, so a missing one skips its step.
 */
#include "game/menu/save/ItemUseScreen.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/menu/items/ItemListRow.h"
#include "game/menu/save/ItemUseScreenView.h"
#include "game/menu/save/PartyTargetRow.h"
#include "game/menu/save/PartyTargetRowView.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/PartyRules.h"
#include "game/system/input/UiFader.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/messages/TextMarkup.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ButtonPopup.h"
#include "game/ui/widgets/ConditionDisplay.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/ImageSlot.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/SpriteAnimationRow.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {

// Gives an empty string while no message table exists, so labels can be set without checking for
// the table first.
std::string ItemUseText(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(MessageKeys::At(place), true)
                                       : std::string();
}

void ItemUseSetText(eng::Text* label, std::int32_t place) {
    UiExtensions::SetTextSafe(label, ItemUseText(place));
}

items::ItemListRow* ItemUseRowOf(eng::GameObject* row) {
    return eng::Alive(row) ? row->GetComponent<items::ItemListRow>() : nullptr;
}

}  // namespace

void ItemUseScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

ButtonPopup* ItemUseScreen::MakePopup() {
    return PrefabFactory::HasInstance() ? PrefabFactory::Instance()->Create<ButtonPopup>() : nullptr;
}

RecyclingListView* ItemUseScreen::ItemList() const {
    const ItemUseScreenView* parts = view.get();
    return eng::Alive(parts) ? parts->itemList.get() : nullptr;
}

// Falls back to 0 without a cursor. Callers still check the range, because 0 is outside an empty
// list.
std::int32_t ItemUseScreen::ItemIndex() const {
    return eng::Alive(entryCursor.get()) ? entryCursor->Index() : 0;
}

// Falls back to -1, unlike ItemIndex: it equals no row's position, and DecideTarget refuses it
// through its range check.
std::int32_t ItemUseScreen::TargetIndex() const {
    return eng::Alive(memberCursor.get()) ? memberCursor->Index() : -1;
}

// --- set-up
// -------------------------------------------------------------------------------------------------

void ItemUseScreen::Initialize() {
    EntrySelectScreen::Initialize();
    // Open tests this flag, so a direct call to Initialize also counts and the buttons are not
    // bound a second time by Open.
    initialized_ = true;
    ItemUseScreenView* parts = view.get();
    if (eng::Alive(parts))
        parts->Reset();
    // Each callback below holds this reference and tests it when it runs, because a click may come
    // after the screen object is gone.
    const eng::Ref<ItemUseScreen> self(this);
    if (eng::Alive(parts)) {
        // The handler is looked up at click time, not at binding time. Before state 2 is first
        // entered onDecideIndex_ is empty and a click does nothing; afterwards it is whatever
        // BindForList or BindForTarget installed last.
        if (LabeledButton* decide = parts->decideButton.get(); eng::Alive(decide))
            decide->Bind(ItemUseText(MessageKeys::GuideDecide), [self] {
                if (self && self->onDecideIndex_)
                    self->onDecideIndex_(self->ItemIndex());
            });
        if (LabeledButton* cancel = parts->cancelButton.get(); eng::Alive(cancel))
            cancel->Bind(ItemUseText(MessageKeys::Back), [self] {
                if (self && self->onCancel_)
                    self->onCancel_();
            });
        if (LabeledButton* toggle = parts->detailToggle.get(); eng::Alive(toggle))
            LabeledButton::BindClick(toggle->button.get(), [self] {
                if (self)
                    self->ToggleDetail();
            });
        // On the target side the confirm button decides the selected member (the item cursor's index would
        // name a party position by an item's place).
        if (LabeledButton* confirm = parts->confirmButton.get(); eng::Alive(confirm))
            confirm->Bind(ItemUseText(MessageKeys::GuideDecide), [self] {
                if (self && self->onDecideIndex_)
                    self->onDecideIndex_(self->targetMode_ ? self->TargetIndex() : self->ItemIndex());
            });
        // Both cursors must exist before a state is entered, since the list and target code reads
        // its positions from them.
        EnsureCursor(parts->itemCursorParent.get(), entryCursor);
        EnsureCursor(parts->targetCursorParent.get(), memberCursor);
    }
    FitBackdrop();
}

// Centres the backdrop on x and y but keeps its z, so its depth does not change, then copies the
// overlay root's size. Without an overlay controller, or when either transform is not a
// RectTransform, only the position changes.
void ItemUseScreen::FitBackdrop() {
    const ItemUseScreenView* parts = view.get();
    eng::GameObject* backdrop = eng::Alive(parts) ? parts->backdrop.get() : nullptr;
    if (!eng::Alive(backdrop))
        return;
    eng::Transform* place = backdrop->transform();
    const eng::Vector3 at = place->position();
    place->set_position({0.0f, 0.0f, at.z});
    if (!MenuOverlayController::HasInstance())
        return;
    MenuOverlayController* root = MenuOverlayController::Instance().get();
    auto* rootRect = eng::Alive(root) ? dynamic_cast<eng::RectTransform*>(root->transform()) : nullptr;
    if (auto* rect = dynamic_cast<eng::RectTransform*>(place); rect != nullptr && rootRect != nullptr)
        rect->set_sizeDelta(rootRect->sizeDelta());
}

void ItemUseScreen::Open() {
    if (!initialized_)
        Initialize();
    open_ = true;
    gameObject()->SetActive(true);
    RequestState(1);
}

// Also the end of Leave, so it has to cope with any state. The popup goes first so that it does
// not outlive the screen, and onClosed runs last so that the host already sees IsOpen() false and
// the object inactive.
void ItemUseScreen::Close() {
    ClosePopup();
    RequestState(0);
    open_ = false;
    gameObject()->SetActive(false);
    if (onClosed)
        onClosed();
}

// Clearing targetMode_ here makes the confirm button and FillRow treat the next opening as list
// mode again.
void ItemUseScreen::OnEnterState0() {
    ResetView();
    targetMode_ = false;
    HideGroups();
}

// --- list mode
// ----------------------------------------------------------------------------------------------

void ItemUseScreen::EnterList() {
    ItemUseScreenView* parts = view.get();
    if (eng::Alive(parts)) {
        UiExtensions::SetObjectActive(parts->listGroup.get(), true);
        UiExtensions::SetObjectActive(parts->GetBannerGroup(), false);
        UiExtensions::SetSpriteSafe(parts->banner.get(), nullptr);
        UiExtensions::SetGraphicColorSafe(parts->banner.get(), eng::Color(0.0f, 0.0f, 0.0f, 1.0f));
    }
    // Hidden while the rows are rebuilt, since its old place may no longer match a row.
    MenuCursor* cursor = entryCursor.get();
    if (eng::Alive(cursor))
        cursor->SetGraphicActive(false);
    // Has to come before the count is taken, because it replaces the rows that entries() returns.
    RefreshItemList();
    const auto count = static_cast<std::int32_t>(entries().size());
    if (eng::Alive(cursor)) {
        cursor->SetGraphicActive(count > 0);
        // An empty list keeps the index at 0: no row to decide, and no index below the list.
        if (cursor->Index() >= count)
            cursor->SetIndex(std::max(count - 1, 0));
    }
    if (eng::Alive(parts)) {
        SetButtonGrey(parts->decideButton.get(), count == 0);
        SetButtonGrey(parts->detailToggle.get(), count == 0);
    }
    detailMode_ = false;
    RotateArrow();
    if (eng::Alive(parts)) {
        ItemUseSetText(parts->emptyText.get(), MessageKeys::ItemListEmpty);
        if (count == 0)
            UiViewUtil::Show(parts->emptyText.get());
        else
            UiExtensions::SetComponentActive(parts->emptyText.get(), false);
    }
    // Cleared before MoveItemCursor rebinds the rows, because FillRow leaves the item cursor alone
    // while target mode is on.
    targetMode_ = false;
    if (!keepSelection) {
        ResetView();
        if (eng::Alive(cursor))
            cursor->SetGraphicActive(false);
    }
    if (eng::Alive(parts)) {
        ItemUseSetText(parts->hintA.get(), MessageKeys::EntrySelectHeaderA);
        ItemUseSetText(parts->hintB.get(), MessageKeys::EntrySelectHeaderB);
    }
    // Reads the index again instead of reusing an earlier value, so the text and the selected row
    // match the cursor as it stands after the clamp and ResetView.
    MoveItemCursor(ItemIndex(), 0);
    // Rebinding the rows can switch the cursor on through FillRow. It is hidden again here and
    // stays so until BindForList shows it for a list with items.
    if (eng::Alive(cursor))
        cursor->SetGraphicActive(false);
    SetRequestedState(2);
    // No party position is -1, so no member counts as selected until EnterTarget sets the first
    // one.
    if (eng::Alive(memberCursor.get()))
        memberCursor->SetIndex(-1);
}

// Changes only the label's colour. A grey decide button can still be clicked; on an empty list
// ChooseItem then refuses index 0 because it is not below the size 0.
void ItemUseScreen::SetButtonGrey(LabeledButton* button, bool grey) const {
    if (!eng::Alive(button))
        return;
    const std::uint32_t colour = UiColorTable::Get(grey ? UiColorTable::kDimmed : UiColorTable::kNormalText);
    UiExtensions::SetColorSafe(button->label.get(), UiColorTable::Unpack(colour));
}

// Runs on each entry into state 2, not just the first, because BindForTarget overwrites
// onDecideIndex_ and a later return to the list needs ChooseItem back.
void ItemUseScreen::BindForList() {
    const eng::Ref<ItemUseScreen> self(this);
    onDecideIndex_ = [self](std::int32_t index) {
        if (self)
            self->ChooseItem(index);
    };
    onCancel_ = [self] {
        if (!self)
            return;
        self->PlaySe(kBackSe);
        self->Close();
    };
    if (eng::Alive(entryCursor.get()))
        entryCursor->SetGraphicActive(!entries().empty());
    MoveItemCursor(ItemIndex(), 0);
}

void ItemUseScreen::RefreshItemList() {
    BindList(ItemList(), GetEntryItems());
}

// Fills one row object from the record at the index; an index outside the items leaves the row's
// content untouched. The cursor check below still runs in that case.
void ItemUseScreen::FillRow(eng::GameObject* row, std::int32_t index) {
    items::ItemListRow* itemRow = ItemUseRowOf(row);
    if (itemRow != nullptr && index >= 0 && static_cast<std::size_t>(index) < entries().size()) {
        const ItemRowRecord& record = entries()[static_cast<std::size_t>(index)];
        const eng::Ref<ItemUseScreen> self(this);
        itemRow->Setup([self](const ItemRowRecord& clicked) {
            if (self)
                self->OnItemRowClicked(clicked);
        });
        itemRow->SetData(&record, false);
        itemRow->SetSelected(record.selected);
    }
    if (MenuCursor* cursor = entryCursor.get(); eng::Alive(cursor) && !targetMode_ && !entries().empty()) {
        RecyclingListView* list = ItemList();
        // The cursor is drawn only while the list has a row object for its index; otherwise it
        // would hang where that row used to be.
        cursor->SetGraphicActive(eng::Alive(list) && list->GetRowById(cursor->Index()) != nullptr);
    }
}

// Turns a click into either a move or a decision. With the cursor on 2, a click on row 4 moves it
// to 4; a second click finds position 4 equal to ItemIndex() and decides it.
void ItemUseScreen::OnItemRowClicked(const ItemRowRecord& item) {
    const auto& rows = entries();
    // Matched by masterId instead of by address, because the list may be bound to copies of the
    // records. If two rows shared an id, the first would be taken.
    const auto found = std::find_if(rows.begin(), rows.end(), [&item](const ItemRowRecord& row) {
        return row.masterId == item.masterId;
    });
    if (found == rows.end())
        return;
    const auto position = static_cast<std::int32_t>(found - rows.begin());
    if (position == ItemIndex()) {
        if (onDecideIndex_)
            onDecideIndex_(position);
        return;
    }
    PlaySe(kMoveSe);
    if (eng::Alive(entryCursor.get()))
        entryCursor->SetIndex(position);
    MoveItemCursor(position, 0);
}

// Brings cursor, selection, item text and scroll position in line with the index. It does not set
// the cursor's own index, so callers do that first. A side of 0, 1 or 2 is handed to ScrollToRow;
// another value leaves the scroll position alone when the row already exists.
void ItemUseScreen::MoveItemCursor(std::int32_t index, std::int32_t side) {
    RecyclingListView* list = ItemList();
    // Kept as a lambda because it may have to run twice. The cursor follows the row's label when
    // there is one, else the row itself, and the result tells whether the row object exists.
    const auto place = [this, list, index]() -> eng::GameObject* {
        eng::GameObject* row = eng::Alive(list) ? list->GetRowById(index) : nullptr;
        items::ItemListRow* itemRow = ItemUseRowOf(row);
        eng::GameObject* anchor = row;
        if (itemRow != nullptr && eng::Alive(itemRow->view.get()) && itemRow->view->label)
            anchor = itemRow->view->label->gameObject();
        FollowWithCursor(anchor, itemRow != nullptr ? itemRow->GetSecondAnchor() : nullptr,
                         entryCursor.get());
        return row;
    };
    eng::GameObject* row = place();
    // Marks the record before the rebind below, since FillRow copies record.selected to the row.
    SelectRow(index, entries());
    ShowItemText(index);
    // Passes a copy, so the vector handed to BindList is not the same one that entries() refers
    // to.
    BindList(list, std::vector<ItemRowRecord>(entries()));
    RotateArrow();
    if (!eng::Alive(list) || entries().empty())
        return;
    // The list has no object for this index yet, so there was nothing to attach to. Scrolling
    // comes first, then the cursor is placed again on the row that this brings in.
    if (row == nullptr) {
        list->ScrollToIndex(index, 0);
        place();
        return;
    }
    if (side == 0 || side == 1 || side == 2)
        ScrollToRow(list, index, row, side);
}

void ItemUseScreen::ShowItemText(std::int32_t index) {
    ItemUseScreenView* parts = view.get();
    if (!eng::Alive(parts))
        return;
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // number.
    const bool inside = index >= 0 && static_cast<std::size_t>(index) < entries().size();
    const ItemRowRecord* row = inside ? &entries()[static_cast<std::size_t>(index)] : nullptr;
    UiViewUtil::Show(parts->itemText.get());
    UiExtensions::SetTextSafe(parts->itemText.get(),
                              row == nullptr ? std::string() : (detailMode_ ? row->description : row->name));
    if (LabeledButton* toggle = parts->detailToggle.get();
        eng::Alive(toggle) && eng::Alive(toggle->button.get()))
        toggle->button->set_interactable(row != nullptr && !row->description.empty());
}

void ItemUseScreen::ToggleDetail() {
    PlaySe(kMoveSe);
    detailMode_ = !detailMode_;
    ShowItemText(ItemIndex());
    RotateArrow();
}

// Sets an absolute angle from detailMode_, 0 or 180 degrees, instead of turning by a step, so
// repeated calls do not add up.
void ItemUseScreen::RotateArrow() {
    const ItemUseScreenView* parts = view.get();
    eng::GameObject* arrow = eng::Alive(parts) ? parts->toggleArrow.get() : nullptr;
    if (!eng::Alive(arrow))
        return;
    arrow->transform()->set_localRotation(
        eng::Quaternion::Euler(0.0f, 0.0f, detailMode_ ? kArrowTurned : 0.0f));
}

void ItemUseScreen::ChooseItem(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= entries().size()) {
        // No item at the index (an empty list): refused, nothing chosen.
        PlaySe(kRefusedSe);
        return;
    }
    PlaySe(kMoveSe);
    // Stored before the state change, because the target side later reads the item only through
    // currentEntry(). Answering no does not clear it; the next choice overwrites it.
    SetCurrentEntry(entries()[static_cast<std::size_t>(index)]);
    SetRequestedState(8);
}

// --- target mode
// --------------------------------------------------------------------------------------------

void ItemUseScreen::EnterTarget() {
    ItemUseScreenView* parts = view.get();
    if (eng::Alive(parts)) {
        UiExtensions::SetObjectActive(parts->listGroup.get(), false);
        UiExtensions::SetObjectActive(parts->targetGroup.get(), true);
        UiExtensions::SetObjectActive(parts->GetBannerGroup(), true);
    }
    // The cover made opaque at once, then faded out over the target side.
    if (UiFader* fader = UiFader::HasInstance() ? UiFader::Instance().get() : nullptr; eng::Alive(fader)) {
        fader->CrossFadeToColor(0.0f);
        fader->CrossFade(kFadeSeconds);
    }
    const std::vector<std::shared_ptr<OwnedCharacter>> party = GetPartyMembers();
    // Picks the first filled party position: for an empty, an empty and a filled slot this is 2.
    // With no member at all it stays 0, and DecideTarget refuses that position.
    std::int32_t first = 0;
    for (std::size_t i = 0; i < party.size(); ++i)
        if (party[i] != nullptr) {
            first = static_cast<std::int32_t>(i);
            break;
        }
    if (MenuCursor* cursor = memberCursor.get(); eng::Alive(cursor)) {
        cursor->SetIndex(first);
        cursor->SetGraphicActive(true);
    }
    // Must precede SelectTargetRow: filling clears each row, and the name and face shown for the
    // member are read from the filled row.
    FillTargetRows();
    SelectTargetRow(first);
    ShowPreview();
    ShowDescription();
    ShowVariantBanner();
    ShowVariantPicture();
    // SelectTargetRow returns early when the row object is gone; this call still updates the name
    // then, to an empty text.
    ShowTargetDetail(first);
    if (eng::Alive(parts))
        ItemUseSetText(parts->targetHint.get(), MessageKeys::EntrySelectMemberTitle);
    if (eng::Alive(parts))
        UiViewUtil::Show(parts->targetHint.get());
    targetMode_ = true;
    SetRequestedState(3);
}

void ItemUseScreen::BindForTarget() {
    const eng::Ref<ItemUseScreen> self(this);
    // Only the decide handler is replaced; onCancel_ keeps the one from BindForList.
    onDecideIndex_ = [self](std::int32_t index) {
        if (self)
            self->DecideTarget(index);
    };
}

// The view's row objects set the limit, so members beyond them get no row. With 4 rows and a party
// of 3, the fourth is switched off. An empty slot inside the party keeps its row active but
// cleared, without a new click action.
void ItemUseScreen::FillTargetRows() {
    ItemUseScreenView* parts = view.get();
    if (!eng::Alive(parts))
        return;
    const std::vector<std::shared_ptr<OwnedCharacter>> party = GetPartyMembers();
    for (std::size_t i = 0; i < parts->targetRows.size(); ++i) {
        PartyTargetRow* row = parts->targetRows[i].get();
        if (!eng::Alive(row))
            continue;
        row->Clear();
        // Rows past the party's size stay out of the way.
        row->gameObject()->SetActive(i < party.size());
        if (i >= party.size() || party[i] == nullptr)
            continue;
        row->index = static_cast<std::int32_t>(i);
        row->Show(party[i]);
        const eng::Ref<ItemUseScreen> self(this);
        row->SetClickAction([self](std::int32_t at) {
            if (self)
                self->OnTargetClicked(at);
        });
    }
}

// Compares with the cursor before moving it; moving it first would make each first click count as
// a decision.
void ItemUseScreen::OnTargetClicked(std::int32_t index) {
    if (index != TargetIndex()) {
        PlaySe(kMoveSe);
        if (eng::Alive(memberCursor.get()))
            memberCursor->SetIndex(index);
        SelectTargetRow(index);
        return;
    }
    if (onDecideIndex_)
        onDecideIndex_(index);
}

void ItemUseScreen::SelectTargetRow(std::int32_t index) {
    ItemUseScreenView* parts = view.get();
    if (!eng::Alive(parts) || index < 0 || static_cast<std::size_t>(index) >= parts->targetRows.size())
        return;
    PartyTargetRow* row = parts->targetRows[static_cast<std::size_t>(index)].get();
    if (!eng::Alive(row))
        return;
    if (MenuCursor* cursor = memberCursor.get(); eng::Alive(cursor))
        cursor->AttachTo(row->Anchor(), true);
    SetTargetSelected(index);
    ShowTargetDetail(index);
}

// Clears every row before marking one, so at most one is selected. An index outside the rows just
// clears them all.
void ItemUseScreen::SetTargetSelected(std::int32_t index) {
    ItemUseScreenView* parts = view.get();
    if (!eng::Alive(parts))
        return;
    for (const eng::Ref<PartyTargetRow>& row : parts->targetRows)
        if (eng::Alive(row.get()))
            row->SetSelected(false);
    if (index >= 0 && static_cast<std::size_t>(index) < parts->targetRows.size())
        if (PartyTargetRow* row = parts->targetRows[static_cast<std::size_t>(index)].get(); eng::Alive(row))
            row->SetSelected(true);
}

void ItemUseScreen::ShowTargetDetail(std::int32_t index) {
    ItemUseScreenView* parts = view.get();
    if (!eng::Alive(parts) || index < 0 || static_cast<std::size_t>(index) >= parts->targetRows.size())
        return;
    PartyTargetRow* row = parts->targetRows[static_cast<std::size_t>(index)].get();
    UiViewUtil::Show(parts->targetName.get());
    UiExtensions::SetTextSafe(parts->targetName.get(), eng::Alive(row) ? row->NameText() : std::string());
    // The face is not loaded separately: it is the sprite that the row's condition display is
    // showing. Each link from row to sprite may be missing, and then the face image keeps what it
    // had.
    const PartyTargetRowView* rowView = eng::Alive(row) ? row->view.get() : nullptr;
    const ConditionDisplay* conditions = eng::Alive(rowView) ? rowView->conditionDisplay.get() : nullptr;
    const SpriteAnimationRow* animation = eng::Alive(conditions) ? conditions->GetRow() : nullptr;
    const ImageSlot* slot = eng::Alive(animation) ? animation->image.get() : nullptr;
    if (eng::Sprite* sprite = eng::Alive(slot) ? slot->GetSprite() : nullptr; sprite != nullptr) {
        UiExtensions::SetSpriteSafe(parts->targetFace.get(), sprite);
        if (eng::Alive(parts->targetFace.get()))
            UiExtensions::SetObjectActive(parts->targetFace->gameObject(), true);
    }
}

void ItemUseScreen::DecideTarget(std::int32_t index) {
    // Fetched again instead of kept from EnterTarget, so the index is checked against the party as
    // it is now.
    const std::vector<std::shared_ptr<OwnedCharacter>> party = GetPartyMembers();
    const std::shared_ptr<OwnedCharacter> member =
        index >= 0 && static_cast<std::size_t>(index) < party.size() ? party[static_cast<std::size_t>(index)]
                                                                     : nullptr;
    const std::optional<ItemRowRecord>& item = currentEntry();
    // The order of the tests matters: item and member are read only after both are known to exist.
    if (member == nullptr || !item.has_value() || !PartyRules::IsUsableOn(item->masterId, member->GetId())) {
        // Nothing the item would do to this member: the player picks again.
        if (member != nullptr && item.has_value())
            Log::Instance().Write(LogLevel::General,
                                  "Item: " + item->name + " refused for " + member->GetName());
        PlaySe(kRefusedSe);
        return;
    }
    // The rules take a list of member ids, here just one. The array is a local that outlives the
    // call, which the span needs because it does not own its elements.
    const std::array<std::int32_t, 1> ids{member->GetId()};
    // Passing IsUsableOn is not enough; the use itself can still fail, and then the screen stays
    // so that another member can be picked.
    if (!PartyRules::UseItem(item->masterId, std::span<const std::int32_t>(ids))) {
        PlaySe(kRefusedSe);
        return;
    }
    Leave();
}

// --- pictures and texts
// -------------------------------------------------------------------------------------

void ItemUseScreen::ShowPreview() {
    ItemUseScreenView* parts = view.get();
    if (!eng::Alive(parts))
        return;
    // A local copy, so the pointer given to BuildEntryView stays valid to the end of the method.
    // Without a chosen item a null pointer is passed instead of the blank record.
    const ItemRowRecord chosen = currentEntry().value_or(ItemRowRecord{});
    const EntryView shown = BuildEntryView(currentEntry().has_value() ? &chosen : nullptr);
    if (shown.picture != nullptr) {
        ShowScaledPicture(parts->previewA.get(), shown.picture, kPictureScale);
        UiViewUtil::Show(parts->previewName.get());
        UiExtensions::SetTextSafe(parts->previewName.get(), shown.caption);
    }
    // The second picture is cleared when the item has none, so one from an earlier item does not
    // stay; the first picture and its name change only when there is a new picture.
    if (shown.secondPicture != nullptr)
        ShowScaledPicture(parts->previewB.get(), shown.secondPicture, kPictureScale);
    else
        UiExtensions::SetSpriteOrHide(parts->previewB.get(), nullptr);
}

void ItemUseScreen::ShowDescription() {
    ItemUseScreenView* parts = view.get();
    if (!eng::Alive(parts))
        return;
    // Without a chosen item the blank record gives two empty texts, which clears both windows.
    const ItemRowRecord chosen = currentEntry().value_or(ItemRowRecord{});
    if (IconLabelView* window = parts->descriptionWindow.get(); eng::Alive(window))
        TextMarkup::SetTextStripped(window, chosen.description, true);
    if (IconLabelView* window = parts->subDescriptionWindow.get(); eng::Alive(window))
        TextMarkup::SetTextStripped(window, chosen.extraText, true);
}

void ItemUseScreen::ShowVariantBanner() {
    if (ItemUseScreenView* parts = view.get(); eng::Alive(parts))
        ShowVariantBackdrop(parts->banner.get());
}

void ItemUseScreen::ShowVariantPicture() {
    if (ItemUseScreenView* parts = view.get(); eng::Alive(parts))
        ShowLanguagePicture(parts->variantPictures);
}

void ItemUseScreen::HideGroups() {
    ItemUseScreenView* parts = view.get();
    if (!eng::Alive(parts))
        return;
    UiExtensions::SetObjectActive(parts->GetBannerGroup(), false);
    UiExtensions::SetObjectActive(parts->listGroup.get(), false);
    UiExtensions::SetObjectActive(parts->targetGroup.get(), false);
}

// --- confirmation and leaving
// -------------------------------------------------------------------------------

bool ItemUseScreen::ShowConfirmPopup() {
    if (popup_.get() != nullptr)
        return false;
    popup_ = eng::Ref<ButtonPopup>(MakePopup());
    ButtonPopup* shown = popup_.get();
    if (shown == nullptr) {
        // No popup can be made (the factory has logged it): back to the list.
        SetRequestedState(2);
        return false;
    }
    const eng::Ref<ItemUseScreen> self(this);
    shown->SetMessage("");
    shown->SetCaption(ItemUseText(MessageKeys::EntrySelectConfirm));
    // Yes sits on the second button and no on the first; swapping the two calls would swap their
    // places in the popup.
    shown->SetSecondButton(ItemUseText(MessageKeys::OverwriteYes), [self] {
        if (self)
            self->ConfirmYes();
    });
    shown->SetFirstButton(ItemUseText(MessageKeys::OverwriteNo), [self] {
        if (self)
            self->ConfirmNo();
    });
    shown->ShowAndLock();
    return true;
}

// Does nothing harmful when no popup is up, which lets Close call it in any state. Resetting
// popup_ is what allows ShowConfirmPopup to make the next one.
void ItemUseScreen::ClosePopup() {
    if (ButtonPopup* shown = popup_.get(); eng::Alive(shown))
        shown->HideAndDestroy();
    popup_ = nullptr;
}

void ItemUseScreen::ConfirmYes() {
    ClosePopup();
    PlaySe(kMoveSe);
    SetRequestedState(5);
}

void ItemUseScreen::ConfirmNo() {
    ClosePopup();
    SetRequestedState(2);
    PlaySe(kBackSe);
}

// Called once the item has been used. Without a fader there is no cover to wait for, so the screen
// closes at once.
void ItemUseScreen::Leave() {
    PlaySe(kMoveSe);
    SetRequestedState(7);
    UiFader* fader = UiFader::HasInstance() ? UiFader::Instance().get() : nullptr;
    if (!eng::Alive(fader)) {
        Close();
        return;
    }
    // Covered over a second; then the screen closes and the cover fades out over what lies below.
    const eng::Ref<ItemUseScreen> self(this);
    // Set before the fade starts, so it is in place whenever the cover completes. The fade-out
    // stands outside the self check: if the screen is destroyed during that second, the cover must
    // still be lifted.
    fader->onCovered = [self] {
        if (self)
            self->Close();
        if (UiFader::HasInstance() && eng::Alive(UiFader::Instance().get()))
            UiFader::Instance()->CrossFade(kFadeSeconds);
    };
    fader->CrossFadeToColor(kFadeSeconds);
}

}  // namespace game
