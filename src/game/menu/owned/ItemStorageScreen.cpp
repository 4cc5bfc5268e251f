/*
 * Runs the item storage menu as a numbered state machine: an odd state sets a stage up and
 * normally requests the even state after it, which takes the input. rowsA holds the rows on the
 * list and rowsB those of the opposite side, which help decide whether and how much of an item can
 * move. Entering an input state replaces the stored decide and cancel actions, so keys and clicks
 * end in the same handlers. A finished or cancelled count goes back through state 3 or 5, which
 * rebuilds both sides, while a refused move returns straight to state 4 or 6 with the cursor where
 * it was.
 */
#include "game/menu/owned/ItemStorageScreen.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/lists/ItemListKeys.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/owned/CommandRowView.h"
#include "game/menu/owned/RecordRowView.h"
#include "game/menu/owned/TransferCountPopup.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/EntrySelectScreen.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "game/ui/managers/StorageMemberRow.h"
#include "game/ui/widgets/GridListNavigation.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/UiComponentRef.h"
#include "game/ui/widgets/UiViewUtil.h"
#include "game/ui/widgets/WheelScroller.h"

namespace game {

namespace {

bool StoragePressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}

bool StorageHeld(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}

// Gives an empty string while there is no message table, so labels go blank instead of the call
// failing.
std::string StorageText(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(MessageKeys::At(place), true)
                                       : std::string();
}

// Builds one key guide entry from input slots. The request is given the addresses of the actions,
// not copies, so FromSlot has to hand out objects that outlive the guide.
MessageRequest StorageGuide(std::int32_t place, std::vector<int> slots, std::int32_t option = 0) {
    std::vector<const InputAction*> actions;
    for (const int slot : slots)
        actions.push_back(&InputAction::FromSlot(slot));
    return MessageRequest(MessageKeys::At(place), option, std::move(actions));
}

// Guards the vector accesses below. With 3 rows, indexes 0 to 2 pass and -1 and 3 fail; with no
// rows nothing passes, so an empty list needs no check of its own.
bool StorageInside(std::int32_t index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

// Null both for a row that is gone and for one without the component, so callers test one result.
owned::RecordRowView* StorageRowView(eng::GameObject* row) {
    return eng::Alive(row) ? row->GetComponent<owned::RecordRowView>() : nullptr;
}

}  // namespace

// ---- the view ----

void ItemStorageScreenView::Initialize() {
    const eng::Color normal = UiColorTable::GetColor(UiColorTable::kNormalText);
    for (eng::Text* label : {titleLabel.get(), headerLabel.get(), descriptionLabel.get(), emptyNote.get()}) {
        UiExtensions::SetTextSafe(label, "");
        UiExtensions::SetColorSafe(label, normal);
    }
    UiExtensions::SetObjectActive(upArrow.get(), false);
    UiExtensions::SetObjectActive(downArrow.get(), false);
    // Just the first backdrop is hidden here; OnEnterState0 and EnterList hide the whole set.
    if (!backdrops.empty())
        UiExtensions::SetObjectActive(backdrops.front().get(), false);
    UiExtensions::SetObjectActive(commandMarker.get(), false);
    if (eng::Alive(keyGuide.get()))
        keyGuide->Clear();
    for (eng::Text* label : {titleLabel.get(), headerLabel.get(), descriptionLabel.get(), emptyNote.get()})
        if (eng::Alive(label))
            UiExtensions::SetObjectActive(label->gameObject(), true);
    UiExtensions::SetObjectActive(commandMarker.get(), true);
    for (StorageMemberRow* row : MemberRows())
        row->Prepare();
    for (const auto& row : commandRows)
        if (eng::Alive(row.get()))
            row->Reset();
}

// Missing rows are left out and the rest close up: with rows 0 and 2 alive, the result has row 2
// at position 1.
std::vector<StorageMemberRow*> ItemStorageScreenView::MemberRows() const {
    std::vector<StorageMemberRow*> rows;
    for (const eng::Ref<StorageMemberRow>& row : memberRows)
        if (eng::Alive(row.get()))
            rows.push_back(row.get());
    return rows;
}

// ---- opening and closing ----

RecyclingListView* ItemStorageScreen::ItemList() const {
    // May be null or a destroyed list, so callers test it with eng::Alive before use.
    return eng::Alive(view.get()) ? view->itemList.get() : nullptr;
}

void ItemStorageScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void ItemStorageScreen::Initialize() {
    ItemListScreenBase::Initialize();
    ItemStorageScreenView& parts = *view;
    if (eng::Alive(parts.countPopup.get()))
        parts.countPopup->Initialize();
    parts.Initialize();
    const auto& labels = captionKeys();
    for (std::int32_t command = kDeposit; command <= kClose; ++command) {
        // A prefab with fewer rows than commands is accepted: the loop stops at the first command
        // that has no row.
        if (!StorageInside(command, parts.commandRows.size()))
            break;
        owned::CommandRowView* row = parts.commandRows[static_cast<std::size_t>(command)].get();
        if (!eng::Alive(row))
            continue;
        row->click.index = command;
        // A command without a caption key, or a missing message table, leaves the row's text
        // empty.
        const auto label = labels.find(command);
        row->SetText(label != labels.end() && MessageTable::HasInstance()
                         ? MessageTable::Instance()->Get(label->second, true)
                         : std::string());
    }
    // The base class holds the list cursor, so one is made here only when it has none yet.
    if (cursor() == nullptr)
        CreateCursor(parts.listCursorParent.get());
    if (!parts.commandRows.empty() && eng::Alive(parts.commandRows.front().get()))
        commandCursor_ = MenuCursor::Create(parts.commandRows.front()->anchorA.get(), false);
    // Copies the overlay root's size to the first backdrop. If either transform is not a
    // RectTransform, the backdrop keeps its own size.
    if (!parts.backdrops.empty() && eng::Alive(parts.backdrops.front().get()) &&
        MenuOverlayController::HasInstance())
        if (auto* own = dynamic_cast<eng::RectTransform*>(parts.backdrops.front()->transform()))
            if (auto* rootRect = dynamic_cast<eng::RectTransform*>(
                    MenuOverlayController::Instance()->gameObject()->transform()))
                own->set_sizeDelta(rootRect->sizeDelta());
    UiExtensions::SetTextSafe(parts.titleLabel.get(), StorageText(MessageKeys::StorageTitle));
    if (UiComponentRef* follower = cursorFollower.get(); follower != nullptr && cursor() != nullptr) {
        follower->Bind(cursor()->gameObject());
        // The action is stored in the follower and may outlive the cursor, so it holds a Ref and
        // tests it instead of keeping a raw pointer.
        eng::Ref<MenuCursor> listCursor(cursor());
        follower->visibilityAction = [listCursor](bool shown) {
            if (listCursor)
                UiExtensions::SetObjectActive(listCursor->gameObject(), shown);
        };
    }
}

void ItemStorageScreen::Open(bool flag, std::function<void()> onClose) {
    flag_ = flag;
    onClose_ = std::move(onClose);
    // State 1 binds whatever rowsA holds, so the deposit list is requested first to supply the
    // rows seen behind the command menu.
    RequestState(3);
    // Comes after the request for state 3, because EnterList puts the command cursor on deposit
    // when the list has rows and would overwrite the remembered row. With cursor memory off, each
    // visit starts on row 0.
    if (MenuCursor* command = commandCursor_.get(); eng::Alive(command))
        command->SetIndex(ConfigManager::Instance().IsCursorMemoryOn() ? rememberedCommand_ : 0);
    // Replaces the follow-up state that EnterList asks for, so the visit starts in the command
    // menu and not in the deposit list.
    SetRequestedState(1);
    ItemStorageScreenView& parts = *view;
    UiExtensions::SetObjectActive(parts.root.get(), true);
    const eng::Ref<ItemStorageScreen> self(this);
    for (std::size_t i = 0; i < parts.commandRows.size(); ++i)
        if (owned::CommandRowView* row = parts.commandRows[i].get(); eng::Alive(row)) {
            row->click.index = static_cast<std::int32_t>(i);
            // Captures the row number by value and the screen through a Ref, since the handler
            // stays on the row after this loop and may be called when the screen is gone.
            row->click.onClick = [self, i] {
                if (self)
                    self->OnCommandClicked(static_cast<std::int32_t>(i));
            };
        }
}

void ItemStorageScreen::Close() {
    // Stored whether or not cursor memory is on; Open checks the setting when it picks the
    // starting row.
    if (MenuCursor* command = commandCursor_.get(); eng::Alive(command))
        rememberedCommand_ = command->Index();
    RequestState(0);
    UiExtensions::SetObjectActive(view->root.get(), false);
}

// Chooses between header texts in this class; whether a single item can move is left to CanMove.
// With a state value of 3 the result is the flag itself, with 0 it is true whatever the flag.
bool ItemStorageScreen::UsesTransferPrompts() const {
    return UserDataManager::Instance().GetStateValue() == 0 || flag_;
}

// ---- states ----

void ItemStorageScreen::OnEnterState0() {
    if (!eng::Alive(view.get()))
        return;
    // Closing can happen while a count is being entered, so the backdrops and the popup are taken
    // down here as well as on the normal ways out of the count.
    for (const auto& backdrop : view->backdrops)
        UiExtensions::SetObjectActive(backdrop.get(), false);
    if (eng::Alive(view->countPopup.get()))
        view->countPopup->Hide();
}

void ItemStorageScreen::OnEnterState1() {
    ItemStorageScreenView& parts = *view;
    UiExtensions::SetObjectActive(parts.commandMarker.get(), true);
    if (MenuCursor* command = commandCursor_.get(); eng::Alive(command))
        command->SetDimmed(false);
    // Cleared before the rows are copied and bound, so that FillRow draws none of them as selected
    // while the command menu has the input.
    ClearSelection(rowsA());
    if (RecyclingListView* list = ItemList(); eng::Alive(list) && eng::Alive(list->scrollRect.get()))
        list->scrollRect->set_verticalNormalizedPosition(1.0f);
    // Binds a copy, so that BindList does not read from the same vector that rowsA refers to.
    const std::vector<ItemRowRecord> shown = rowsA();
    BindList(ItemList(), shown);
    if (MenuCursor* list = cursor(); eng::Alive(list)) {
        list->SetIndex(0);
        list->SetDimmed(false);
        // Has to follow BindList: FillRow turns the cursor graphic on again when the cursor's row
        // exists, and the list cursor must stay hidden behind the command menu.
        list->SetGraphicActive(false);
    }
    ShowCommandGuide();
    UiExtensions::SetTextSafe(parts.descriptionLabel.get(), "");
    // No item is chosen at this stage, so 0 is passed in place of an item id.
    ShowEffectRows(MemberRowViews(), 0);
    // The exact opposite of UsesTransferPrompts. A change to one condition needs the same change
    // in the other, or the command menu and the lists will show different prompts.
    const bool closed = UserDataManager::Instance().GetStateValue() != 0 && !flag_;
    UiExtensions::SetTextSafe(parts.headerLabel.get(), StorageText(closed ? MessageKeys::StorageClosedPrompt
                                                                          : MessageKeys::StoragePrompt));
    UiExtensions::SetObjectActive(parts.upArrow.get(), false);
    UiExtensions::SetObjectActive(parts.downArrow.get(), false);
    SetRequestedState(2);
    // Places the cursor and lights the row for the index set by Open or left by the last list.
    // Without a command cursor the first row is lit.
    HighlightCommand(eng::Alive(commandCursor_.get()) ? commandCursor_->Index() : 0);
}

void ItemStorageScreen::OnEnterState2() {
    // Deposit (0) leads to state 3 and withdraw (1) to state 5. The close row runs the cancel
    // action, so both ways out share one sound and one callback.
    decideAction_ = [this](std::int32_t row) {
        if (row == kDeposit || row == kWithdraw) {
            PlaySe(kMoveSound);
            SetRequestedState(row == kDeposit ? 3 : 5);
        } else if (cancelAction_) {
            cancelAction_();
        }
    };
    // Requests no state itself: it tells the host, and the screen stays in the command menu until
    // Close is called.
    cancelAction_ = [this] {
        PlaySe(kCancelSound);
        if (onClose_)
            onClose_();
    };
}

void ItemStorageScreen::OnUpdateState2() {
    MenuCursor* command = commandCursor_.get();
    const auto rows = static_cast<std::int32_t>(view->commandRows.size());
    const bool fresh = StoragePressed(InputAction::Up) || StoragePressed(InputAction::Down);
    repeatTimer_.TickMenu(fresh, [this, command, rows] {
        if (!eng::Alive(command))
            return;
        // A shrink of 0 marks the first step of a press. With three rows, a fresh Down on row 2
        // may wrap to row 0, while a held key stops at the end instead of circling.
        const bool wrap = repeatTimer_.shrink() == 0.0f;
        // Tests the held keys, not the fresh press, because the timer also calls this for repeats,
        // when no key is newly pressed.
        if (StorageHeld(InputAction::Up))
            command->Prev(nullptr, rows, wrap);
        else if (StorageHeld(InputAction::Down))
            command->Next(nullptr, rows, wrap);
        else
            return;
        HighlightCommand(command->Index());
        PlaySe(kMoveSound);
    });
    if (StoragePressed(InputAction::Decide)) {
        if (decideAction_)
            decideAction_(eng::Alive(command) ? command->Index() : 0);
    } else if (StoragePressed(InputAction::Cancel)) {
        if (cancelAction_)
            cancelAction_();
    }
}

// Sets up one side's list, deposit or withdraw, from freshly built rows. It serves the first entry
// and the return after a count, so after a successful move the cursor is back on the first row.
void ItemStorageScreen::EnterList(bool deposit) {
    ItemStorageScreenView& parts = *view;
    UiExtensions::SetObjectActive(parts.commandMarker.get(), false);
    for (const auto& backdrop : parts.backdrops)
        UiExtensions::SetObjectActive(backdrop.get(), false);
    MenuCursor* list = cursor();
    // Reset before the rows are bound, because FillRow uses the cursor's index to decide whether
    // the cursor graphic is shown.
    if (eng::Alive(list))
        list->SetIndex(0);
    const std::vector<ItemRowRecord> party = BuildStockViews();
    const std::vector<ItemRowRecord> stored = BuildStorageViews();
    // Must be set before BindList: FillRow calls CanMove with rowsB, and a stale opposite side
    // would enable or disable the wrong rows.
    rowsB() = deposit ? stored : party;
    BindList(ItemList(), deposit ? party : stored);
    // Read after BindList, when rowsA stands for the side just bound.
    const bool any = !rowsA().empty();
    if (eng::Alive(list))
        list->SetGraphicActive(any);
    if (any) {
        if (MenuCursor* command = commandCursor_.get(); eng::Alive(command)) {
            // Keeps the command menu in step with the list on show; dimming marks that the input
            // has moved to the list.
            command->SetIndex(deposit ? kDeposit : kWithdraw);
            command->SetDimmed(true);
            HighlightCommand(command->Index());
        }
        if (eng::Alive(list))
            list->SetDimmed(false);
        const std::int32_t prompt =
            deposit ? MessageKeys::StorageDepositPrompt : MessageKeys::StorageWithdrawPrompt;
        UiExtensions::SetTextSafe(
            parts.headerLabel.get(),
            StorageText(UsesTransferPrompts() ? prompt : MessageKeys::StorageClosedPrompt));
    }
    UiExtensions::SetTextSafe(parts.emptyNote.get(),
                              StorageText(deposit ? MessageKeys::ItemListEmpty : MessageKeys::StorageEmpty));
    // The text is set either way, but the note is visible only when the list has no rows.
    if (eng::Alive(parts.emptyNote.get()))
        UiExtensions::SetObjectActive(parts.emptyNote->gameObject(), !any);
    FillMemberRows(parts.MemberRows(), GetPartyMembers());
    // Does nothing on an empty list, since SelectEntry rejects index 0 when there are no rows.
    SelectEntry(eng::Alive(list) ? list->Index() : 0, 0);
    if (any) {
        // Starts without the detail key; the input state selects the row again and adds the key if
        // that row has extra text.
        ShowListGuide(false);
        SetRequestedState(deposit ? 4 : 6);
    } else {
        // With nothing to move there is no row to take input, so control goes back to the command
        // menu.
        SetRequestedState(1);
    }
    // Selecting the first row may have scrolled the list, so the top position is set last and the
    // arrows are worked out from it.
    if (RecyclingListView* itemList = ItemList();
        eng::Alive(itemList) && eng::Alive(itemList->scrollRect.get()))
        itemList->scrollRect->set_verticalNormalizedPosition(1.0f);
    UpdateScrollArrows();
}

// A vector of StorageMemberRow pointers does not convert to a vector of base pointers, so they are
// copied one by one.
std::vector<ItemListRowView*> ItemStorageScreen::MemberRowViews() const {
    std::vector<ItemListRowView*> rows;
    if (eng::Alive(view.get()))
        for (StorageMemberRow* row : view->MemberRows())
            rows.push_back(row);
    return rows;
}

void ItemStorageScreen::EnterListInput(bool deposit) {
    decideAction_ = [this, deposit](std::int32_t index) { DecideEntry(index, deposit); };
    auxiliaryAction_ = [this](std::int32_t index) { ToggleDetail(index); };
    cancelAction_ = [this] {
        PlaySe(kCancelSound);
        SetRequestedState(1);
    };
    // Selects at the cursor's present index: row 0 after EnterList, or the row that was being
    // counted after a refused move.
    SelectEntry(eng::Alive(cursor()) ? cursor()->Index() : 0, 0);
}

void ItemStorageScreen::DecideEntry(std::int32_t index, bool deposit) {
    if (!StorageInside(index, rowsA().size()))
        return;
    // The same test that FillRow draws with, so a row shown as disabled is also refused here.
    if (CanMove(rowsA()[static_cast<std::size_t>(index)], rowsB())) {
        SetRequestedState(deposit ? 7 : 9);
        PlaySe(kMoveSound);
    } else {
        PlaySe(kRefuseSound);
    }
}

void ItemStorageScreen::ToggleDetail(std::int32_t index) {
    // Rows without extra text ignore the key, matching the guide, which leaves the detail key out
    // for them.
    if (!StorageInside(index, rowsA().size()) || rowsA()[static_cast<std::size_t>(index)].extraText.empty())
        return;
    // The choice belongs to the screen, not to the row: SelectEntry passes it on for the next row,
    // and Open does not reset it.
    longDescription_ = !longDescription_;
    PlaySe(kMoveSound);
    SetRowText(index, rowsA(), nullptr, view->descriptionLabel.get(), longDescription_);
}

// Dresses the screen for the count: the list cursor dimmed, the backdrops up and the guide
// changed. The popup itself opens on entry to the next state.
void ItemStorageScreen::EnterCount(bool deposit) {
    MenuCursor* list = cursor();
    if (eng::Alive(list))
        list->SetDimmed(true);
    for (const auto& backdrop : view->backdrops)
        UiExtensions::SetObjectActive(backdrop.get(), true);
    PlaceListCursor(eng::Alive(list) ? list->Index() : 0);
    ShowCountGuide();
    SetRequestedState(deposit ? 8 : 10);
}

void ItemStorageScreen::OpenCount(bool deposit) {
    // While the popup is up its own callbacks decide. Clearing these keeps a click on the cursor's
    // row from starting a second count.
    decideAction_ = nullptr;
    cancelAction_ = nullptr;
    const std::int32_t index = eng::Alive(cursor()) ? cursor()->Index() : 0;
    TransferCountPopup* popup = view->countPopup.get();
    if (!StorageInside(index, rowsA().size()) || !eng::Alive(popup)) {
        // Goes back through the list's set-up state, which also hides the backdrops that
        // EnterCount raised.
        SetRequestedState(deposit ? 3 : 5);
        return;
    }
    const ItemRowRecord entry = rowsA()[static_cast<std::size_t>(index)];
    // Rebuilt before OtherSideOf looks the item up in it, so that the movable count rests on
    // current holdings.
    rowsB() = deposit ? BuildStorageViews() : BuildStockViews();
    const std::int32_t movable = GetMovableCount(&entry, OtherSideOf(entry));
    const eng::Ref<ItemStorageScreen> self(this);
    popup->Open(
        entry.name,
        MessageKeys::At(deposit ? MessageKeys::StorageDepositCount : MessageKeys::StorageWithdrawCount),
        MessageKeys::At(deposit ? MessageKeys::StorageDepositHeld : MessageKeys::StorageWithdrawHeld),
        movable, entry.ownedCount,
        [self, deposit, id = entry.masterId](std::int32_t count) {
            // The callback carries the item's id by value rather than a row, so it does not depend
            // on the list vectors staying as they are.
            if (!self)
                return;
            const bool moved =
                deposit ? PartyRules::StoreItem(id, count) : PartyRules::RetrieveItem(id, count);
            if (!moved) {
                // The rules refused: nothing moved, so the list stays as it is and is not built again.
                self->PlaySe(kRefuseSound);
                self->LeaveCountRefused(deposit);
                return;
            }
            self->PlaySe(kMoveSound);
            // Counts have changed on both sides, so the list is set up again and not merely given
            // the input back.
            self->SetRequestedState(deposit ? 3 : 5);
        },
        [self, deposit] {
            if (!self)
                return;
            self->PlaySe(kCancelSound);
            self->SetRequestedState(deposit ? 3 : 5);
        });
}

// Undoes EnterCount by hand, because this way skips EnterList, which otherwise hides the backdrops
// and restores the cursor. Skipping it is what keeps the cursor on the same row.
void ItemStorageScreen::LeaveCountRefused(bool deposit) {
    for (const auto& backdrop : view->backdrops)
        UiExtensions::SetObjectActive(backdrop.get(), false);
    if (MenuCursor* list = cursor(); eng::Alive(list))
        list->SetDimmed(false);
    ShowListGuide(false);
    SetRequestedState(deposit ? 4 : 6);
}

void ItemStorageScreen::OnUpdateState8() {
    if (TransferCountPopup* popup = view->countPopup.get(); eng::Alive(popup))
        popup->Tick();
}

void ItemStorageScreen::OnUpdateState10() {
    OnUpdateState8();
}

// ---- the list ----

const ItemRowRecord* ItemStorageScreen::OtherSideOf(const ItemRowRecord& entry) const {
    // The cast is there to call rowsB from a const method; the rows are searched by id and not
    // changed.
    return FindRow(const_cast<ItemStorageScreen*>(this)->rowsB(), entry.masterId);
}

void ItemStorageScreen::UpdateListInput() {
    ItemListKeys::Update(
        repeatTimer_, [this] { MoveListCursor(); }, eng::Alive(cursor()) ? cursor()->Index() : 0,
        decideAction_, cancelAction_, auxiliaryAction_, kDetailInputSlot);
    // The wheel scrolls the view without moving the cursor's index. If the cursor's row is
    // recycled on the way, FillRow hides the cursor graphic.
    if (RecyclingListView* list = ItemList(); eng::Alive(list))
        WheelScroller::ScrollByWheelVertical(list->scrollRect.get(), WheelScroller::kDefaultSpeed);
}

void ItemStorageScreen::MoveListCursor() {
    MenuCursor* list = cursor();
    const auto n = static_cast<std::int32_t>(rowsA().size());
    if (!eng::Alive(list) || n == 0)
        return;
    const bool wrap = repeatTimer_.shrink() == 0.0f;
    const GridListNavigation::Move move =
        GridListNavigation::Step(*list, n, pageSize, wrap, nullptr, nullptr);
    if (move == GridListNavigation::Move::None)
        return;
    // The target of a page move may have no row object yet, so the graphic is hidden until the
    // scroll is done and the cursor can be placed.
    if (move == GridListNavigation::Move::PageUp)
        list->SetGraphicActive(false);
    if (move != GridListNavigation::Move::PageUp && move != GridListNavigation::Move::PageDown) {
        SelectEntry(list->Index(), 0);
    } else {
        // The target is fixed now, so the routine selects the row this move aimed at even if the
        // cursor's index changes while the list scrolls.
        const std::int32_t to = list->Index();
        const eng::Ref<ItemStorageScreen> self(this);
        StartCoroutine(EntrySelectScreen::ScrollToRowLater(ItemList(), to, [self, to] {
            if (self)
                self->SelectEntry(to, 1);
        }));
    }
    PlaySe(kMoveSound);
}

// Leaves the cursor where it is when the row has no object at the moment, as happens for rows
// scrolled out of the recycling list.
void ItemStorageScreen::PlaceListCursor(std::int32_t index) {
    RecyclingListView* list = ItemList();
    owned::RecordRowView* row = StorageRowView(eng::Alive(list) ? list->GetRowById(index) : nullptr);
    if (row != nullptr)
        PlaceCursor(row->GetCursorAnchor(), row->GetMarkerAnchor(), cursor());
}

void ItemStorageScreen::ShowRowSelection(std::int32_t index, std::int32_t side, bool scroll) {
    RecyclingListView* list = ItemList();
    eng::GameObject* row = eng::Alive(list) ? list->GetRowById(index) : nullptr;
    PlaceListCursor(index);
    // Marks the row in rowsA first; the binding below then redraws the rows, and FillRow reads the
    // mark from there.
    SelectRow(index, rowsA());
    const std::vector<ItemRowRecord> shown = rowsA();
    BindList(list, shown);
    // Skipped when a scroll routine has just brought the row into view, so the list is not moved
    // twice.
    if (scroll && eng::Alive(list))
        ScrollToRow(list, index, row, side);
    UpdateScrollArrows();
}

void ItemStorageScreen::SelectEntry(std::int32_t index, std::int32_t side) {
    if (!StorageInside(index, rowsA().size()))
        return;
    RecyclingListView* list = ItemList();
    // A recycling list has objects for part of its rows. For a row without one, the marking waits
    // until the list has scrolled there, while the description and effects below change at once.
    if (eng::Alive(list) && list->GetRowById(index) == nullptr) {
        const eng::Ref<ItemStorageScreen> self(this);
        StartCoroutine(EntrySelectScreen::ScrollToRowLater(list, index, [self, index, side] {
            if (self)
                self->ShowRowSelection(index, side, false);
        }));
    } else {
        ShowRowSelection(index, side, true);
    }
    SetRowText(index, rowsA(), nullptr, view->descriptionLabel.get(), longDescription_);
    const ItemRowRecord& entry = rowsA()[static_cast<std::size_t>(index)];
    ShowEffectRows(MemberRowViews(), entry.masterId);
    ShowListGuide(!entry.extraText.empty());
}

void ItemStorageScreen::FillRow(eng::GameObject* rowObject, std::int32_t index) {
    owned::RecordRowView* row = StorageRowView(rowObject);
    if (row != nullptr && StorageInside(index, rowsA().size())) {
        const ItemRowRecord& entry = rowsA()[static_cast<std::size_t>(index)];
        // Row objects are reused for other items, so what the last item left on the row is cleared
        // first.
        row->ResetView();
        row->SetRecord(entry, true);
        row->SetValue(entry.masterId);
        if (CanMove(entry, rowsB())) {
            row->SetEnabled(true);
            row->SetSelected(entry.selected, false);
        } else {
            // A row that cannot move is never drawn as selected, even when its record carries the
            // mark.
            row->SetSelected(false, false);
            row->SetEnabled(false);
        }
        const eng::Ref<ItemStorageScreen> self(this);
        row->click.onClick = [self](std::int32_t itemId) {
            if (self)
                self->OnRowClicked(itemId);
        };
    }
    // Runs after each fill, so the cursor graphic follows scrolling: shown while the row at its
    // index has an object, hidden when that row is recycled.
    if (MenuCursor* list = cursor(); eng::Alive(list)) {
        RecyclingListView* itemList = ItemList();
        list->SetGraphicActive(eng::Alive(itemList) && itemList->GetRowById(list->Index()) != nullptr);
    }
}

void ItemStorageScreen::UpdateScrollArrows() {
    RecyclingListView* list = ItemList();
    if (!eng::Alive(view.get()) || !eng::Alive(list) || !eng::Alive(list->scrollRect.get()))
        return;
    eng::GameObject* up = view->upArrow.get();
    eng::GameObject* down = view->downArrow.get();
    const auto show = &UiViewUtil::ShowKeyedArrow;
    if (!list->IsContentLargerThanViewport()) {
        show(up, false, 0);
        show(down, false, 1);
        return;
    }
    const float p = list->scrollRect->verticalNormalizedPosition();
    // The thresholds allow for a scroll position that stops just short of 0 or 1. At 1.0 only the
    // down arrow shows, at 0.0 only the up arrow, and at 0.5 both.
    show(up, p < kTopPosition, 0);
    show(down, p > kBottomPosition, 1);
}

// ---- clicks and the command menu ----

void ItemStorageScreen::OnCommandClicked(std::int32_t row) {
    // The command rows keep their click handlers in the other states, so clicks are dropped unless
    // the command menu has the input.
    if (CurrentState() != 2)
        return;
    MenuCursor* command = commandCursor_.get();
    // The first click on a row moves the cursor there; a click on the row already under the cursor
    // decides it.
    if (eng::Alive(command) && command->Index() == row) {
        if (decideAction_)
            decideAction_(row);
        return;
    }
    PlaySe(kMoveSound);
    if (eng::Alive(command))
        command->SetIndex(row);
    HighlightCommand(row);
}

void ItemStorageScreen::OnRowClicked(std::int32_t itemId) {
    const auto& shown = rowsA();
    // The click reports an item id, because a recycled row object has no lasting position. An id
    // that is not in the list falls back to the first row.
    const auto found = std::find_if(shown.begin(), shown.end(),
                                    [itemId](const ItemRowRecord& row) { return row.masterId == itemId; });
    const std::int32_t position = found != shown.end() ? static_cast<std::int32_t>(found - shown.begin()) : 0;
    MenuCursor* list = cursor();
    if (eng::Alive(list) && list->Index() == position) {
        if (decideAction_)
            decideAction_(position);
        return;
    }
    PlaySe(kMoveSound);
    if (eng::Alive(list))
        list->SetIndex(position);
    SelectEntry(position, 0);
}

void ItemStorageScreen::HighlightCommand(std::int32_t index) {
    const auto& rows = view->commandRows;
    if (!StorageInside(index, rows.size()))
        return;
    owned::CommandRowView* target = rows[static_cast<std::size_t>(index)].get();
    if (eng::Alive(target))
        PlaceCursor(target->anchorA.get(), target->anchorB.get(), commandCursor_.get());
    // Sets the state on all rows, not just the new one, so the row lit before is switched off.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (owned::CommandRowView* row = rows[i].get(); eng::Alive(row))
            row->SetSelected(static_cast<std::int32_t>(i) == index);
}

// ---- key guides ----

void ItemStorageScreen::ShowCommandGuide() {
    if (KeyGuideBar* guide = view->keyGuide.get(); eng::Alive(guide))
        guide->SetEntries({StorageGuide(MessageKeys::GuideSelect, {5, 6}),
                           StorageGuide(MessageKeys::GuideDecide, {1}),
                           StorageGuide(MessageKeys::Back, {2})});
}

void ItemStorageScreen::ShowCountGuide() {
    if (KeyGuideBar* guide = view->keyGuide.get(); eng::Alive(guide))
        guide->SetEntries({StorageGuide(MessageKeys::GuideSelect, {7, 8}),
                           StorageGuide(MessageKeys::GuideDecide, {1}),
                           StorageGuide(MessageKeys::Back, {2})});
}

void ItemStorageScreen::ShowListGuide(bool withDetail) {
    KeyGuideBar* guide = view->keyGuide.get();
    if (!eng::Alive(guide))
        return;
    std::vector<MessageRequest> requests;
    // Slot 4 here has to match kDetailInputSlot, which UpdateListInput listens to, or the guide
    // would name a key that does not toggle the text.
    if (withDetail)
        requests.push_back(StorageGuide(MessageKeys::GuideCaptionToggle, {4}));
    requests.push_back(StorageGuide(MessageKeys::GuideSwitchPage, {13, 14}));
    requests.push_back(StorageGuide(MessageKeys::GuideSelect, {5, 6, 7, 8}, 1));
    requests.push_back(StorageGuide(MessageKeys::GuideDecide, {1}));
    requests.push_back(StorageGuide(MessageKeys::Back, {2}));
    guide->SetEntries(std::move(requests));
}

}  // namespace game
