/*
 * Runs a small state machine in which a command menu leads to one of two scrolling lists and each
 * outcome goes to the owner's callback. Odd states from 1 to 7 prepare the view and request the
 * next even state, which reads input. Entering a state installs the decide, cancel and select
 * handlers, so pad input and row clicks share the same code and act according to the current
 * state. The two cursors hold the current positions, and the entry lists hold the selected flags
 * that rows copy when they are bound. A selection therefore changes the flags first and refills
 * the rows afterwards.
 */
#include "game/menu/title/RecordPickScreen.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/owned/CommandRowView.h"
#include "game/menu/owned/RecordRowView.h"
#include "game/menu/title/RecordEntryRow.h"
#include "game/menu/title/RecordPickScreenView.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/EntrySelectScreen.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecordListSteps.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/UiComponentRef.h"
#include "game/ui/widgets/UiViewUtil.h"
#include "game/ui/widgets/WheelScroller.h"

namespace game::title {

namespace {

// Without an input manager no action counts as pressed, so the update methods simply idle.
bool PickPressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}

bool PickHeld(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}

// With 12 entries, 0 to 11 pass, while -1 and 12 fail. The sign is tested before the cast to the
// unsigned size.
bool PickInside(std::int32_t index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

// A missing row object, a dead one and one without the component all end as null, so callers can
// pass the result of GetRowById straight in and test once.
RecordEntryRow* RecordRowOf(eng::GameObject* row) {
    return eng::Alive(row) ? row->GetComponent<RecordEntryRow>() : nullptr;
}

owned::RecordRowView* ItemRowOf(eng::GameObject* row) {
    return eng::Alive(row) ? row->GetComponent<owned::RecordRowView>() : nullptr;
}

// Leaves at most one entry selected; an index outside the list clears every flag. Rows already on
// screen do not change until they are bound again, so callers refill the list after this.
template <class Entry>
void MarkOnly(std::vector<Entry>& entries, std::int32_t index) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].selected = static_cast<std::int32_t>(i) == index;
}

}  // namespace

// ---- opening and closing ----

RecyclingListView* RecordPickScreen::RecordList() const {
    // Null when the view is gone or has no such list; callers test the result before using it.
    return eng::Alive(view.get()) ? view->recordList.get() : nullptr;
}

RecyclingListView* RecordPickScreen::ItemList() const {
    return eng::Alive(view.get()) ? view->itemList.get() : nullptr;
}

void RecordPickScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

// The inside test comes first, so the id 0 that callers pass for a row outside the list is never
// looked up. A refusal reports nothing and requests no state, which leaves the player in the list.
void RecordPickScreen::PickOrRefuse(std::int32_t kind, std::int32_t id, bool inside) {
    if (!inside || !IsKnownRecord(id)) {
        PlaySe(kRefuseSound);
        return;
    }
    PlaySe(kMoveSound);
    Report(kind, id);
    SetRequestedState(9);
}

void RecordPickScreen::CancelToCommands() {
    PlaySe(kCancelSound);
    SetRequestedState(1);
}

void RecordPickScreen::Report(std::int32_t kind, std::int32_t id) {
    if (onResult_)
        onResult_(kind, id);
}

void RecordPickScreen::Initialize() {
    repeatTimer_.Reset();
    PickListScreenBase::Initialize();
    if (!eng::Alive(view.get()))
        return;
    RecordPickScreenView& parts = *view;
    parts.Initialize();
    const auto& labels = commandLabels();
    // The row's position is its command number and also the key of its label. A row without a
    // label, or any row while there is no message table, gets an empty text.
    for (std::size_t i = 0; i < parts.commandRows.size(); ++i) {
        owned::CommandRowView* row = parts.commandRows[i].get();
        if (!eng::Alive(row))
            continue;
        row->click.index = static_cast<std::int32_t>(i);
        const auto label = labels.find(static_cast<std::int32_t>(i));
        row->SetText(label != labels.end() && MessageTable::HasInstance()
                         ? MessageTable::Instance()->Get(label->second, true)
                         : std::string());
    }
    if (eng::Alive(parts.listCursorParent.get()))
        listCursor_ = MenuCursor::Create(parts.listCursorParent.get(), false);
    // The command cursor is created from the first row's anchor, so it stays null when that row is
    // missing. That is why the rest of the class tests both cursors before each use.
    if (!parts.commandRows.empty() && eng::Alive(parts.commandRows.front().get()))
        commandCursor_ = MenuCursor::Create(parts.commandRows.front()->anchorA.get(), false);
    if (UiComponentRef* follower = cursorFollower.get(); follower != nullptr && listCursor_) {
        follower->Bind(listCursor_->gameObject());
        // The callback captures its own reference to the cursor instead of this, so it does not
        // reach through the screen when the follower runs it.
        eng::Ref<MenuCursor> cursor = listCursor_;
        follower->visibilityAction = [cursor](bool shown) {
            if (cursor)
                UiExtensions::SetObjectActive(cursor->gameObject(), shown);
        };
    }
}

void RecordPickScreen::Open(ResultAction onResult, std::int32_t mode, std::int32_t recordId) {
    onResult_ = std::move(onResult);
    // Both lists are fetched before any state is requested, because the set-up states read them to
    // enable the command rows and to fill the list.
    recordEntries() = GetRecordEntries();
    itemEntries() = GetItemEntries();
    if (eng::Alive(view.get()))
        UiExtensions::SetObjectActive(view->root.get(), true);
    // Outside view mode recordId is ignored.
    if (mode != kViewMode) {
        RequestState(1);
        return;
    }
    // The cursor works with positions, so the id is turned into one: with records 5, 9 and 12,
    // recordId 9 gives index 1. EnterList reads this index back from the cursor in state 7.
    const auto& records = recordEntries();
    const auto found = std::find_if(records.begin(), records.end(), [recordId](const PickRecordEntry& entry) {
        return entry.id == recordId;
    });
    if (listCursor_)
        listCursor_->SetIndex(found != records.end() ? static_cast<std::int32_t>(found - records.begin())
                                                     : 0);
    RequestState(7);
}

// The result callback stays set until the next Open replaces it.
void RecordPickScreen::Close() {
    RequestState(0);
    if (eng::Alive(view.get()))
        UiExtensions::SetObjectActive(view->root.get(), false);
}

// ---- states ----

void RecordPickScreen::OnEnterState(std::int32_t state) {
    switch (state) {
        // The command cursor returns to row 0 here and not in EnterCommandMenu, so a new visit
        // starts at the top while a return from a list keeps its row.
        case 0:
            if (commandCursor_)
                commandCursor_->SetIndex(0);
            HighlightCommand(0);
            if (eng::Alive(view.get()))
                UiExtensions::SetObjectActive(view->listPanel.get(), false);
            break;
        case 1:
            EnterCommandMenu();
            break;
        case 2:
            decideAction_ = [this](std::int32_t row) { OnCommandDecide(row); };
            // Cancel gives the same result as row 3 and requests no state; the menu stays as it is
            // until the owner acts on the report.
            cancelAction_ = [this] {
                PlaySe(kCancelSound);
                Report(kSecondChoice, 0);
            };
            // Coming back from the item list the cursor is still on row 2, and from view mode on
            // row 1, so that row is highlighted again.
            HighlightCommand(commandCursor_ ? commandCursor_->Index() : 0);
            break;
        case 3:
        case 5:
        case 7:
            EnterList(state);
            break;
        case 4:
            // The handlers must be installed before SelectEntry below, which only forwards to
            // selectAction_. State 3 does not set one, so the first entry would otherwise be
            // selected by an older handler or by none.
            selectAction_ = [this](std::int32_t index, std::int32_t side) { SelectRecordEntry(index, side); };
            decideAction_ = [this](std::int32_t index) {
                const bool inside = PickInside(index, recordEntries().size());
                PickOrRefuse(kRecordPicked, inside ? recordEntries()[static_cast<std::size_t>(index)].id : 0,
                             inside);
            };
            cancelAction_ = [this] { CancelToCommands(); };
            SelectEntry(listCursor_ ? listCursor_->Index() : 0, 0);
            break;
        case 6:
            // Same pattern as state 4, but on the item entries, and the id checked and reported is
            // the entry's masterId.
            selectAction_ = [this](std::int32_t index, std::int32_t side) { SelectItemEntry(index, side); };
            decideAction_ = [this](std::int32_t index) {
                const bool inside = PickInside(index, itemEntries().size());
                PickOrRefuse(kItemPicked,
                             inside ? itemEntries()[static_cast<std::size_t>(index)].masterId : 0, inside);
            };
            cancelAction_ = [this] { CancelToCommands(); };
            SelectEntry(listCursor_ ? listCursor_->Index() : 0, 0);
            break;
        case 8:
            // Kind 4 is reported once, when view mode is left (see OnExitState8), not also by the decide.
            decideAction_ = [this](std::int32_t) {
                PlaySe(kMoveSound);
                SetRequestedState(1);
            };
            cancelAction_ = [this] { CancelToCommands(); };
            break;
        default:
            break;
    }
}

void RecordPickScreen::OnUpdateState(std::int32_t state) {
    switch (state) {
        case 2:
            UpdateCommandInput();
            break;
        case 4:
            UpdateListInput(static_cast<std::int32_t>(recordEntries().size()), kRecordColumns, kRecordPage);
            break;
        case 6:
            UpdateListInput(static_cast<std::int32_t>(itemEntries().size()), kItemColumns, kItemPage);
            break;
        case 8:
            UpdateViewInput();
            break;
        default:
            break;
    }
}

// Decide and cancel in view mode both lead to state 1 through here, so either way the owner gets
// one report.
void RecordPickScreen::OnExitState8() {
    Report(kViewEnded, 0);
}

void RecordPickScreen::EnterCommandMenu() {
    if (commandCursor_)
        commandCursor_->SetDimmed(false);
    if (eng::Alive(view.get())) {
        UiExtensions::SetObjectActive(view->listPanel.get(), false);
        if (RecyclingListView* list = RecordList())
            UiExtensions::SetObjectActive(list->gameObject(), false);
        if (RecyclingListView* list = ItemList())
            UiExtensions::SetObjectActive(list->gameObject(), false);
    }
    // Resetting the index makes the next list open at its first entry. View mode does not pass
    // through here on opening, so the position chosen by Open survives.
    if (listCursor_) {
        listCursor_->SetIndex(0);
        listCursor_->SetDimmed(false);
        listCursor_->SetGraphicActive(false);
    }
    SetCommandRowsClickable(true);
    if (eng::Alive(view.get()))
        for (std::size_t i = 0; i < view->commandRows.size(); ++i)
            if (owned::CommandRowView* row = view->commandRows[i].get(); eng::Alive(row)) {
                // Rows 0 and 2 depend on their lists, and the others are always enabled. With
                // three records and no items, only row 2 is dimmed. OnCommandDecide repeats the
                // emptiness test, so the dimmed look is not what blocks the choice.
                const bool enabled = i == 0   ? !recordEntries().empty()
                                     : i == 2 ? !itemEntries().empty()
                                              : true;
                row->SetEnabled(enabled);
                if (eng::Alive(row->label.get()))
                    UiExtensions::SetColorSafe(
                        row->label.get(),
                        UiColorTable::GetColor(enabled ? UiColorTable::kNormalText : UiColorTable::kDimmed));
            }
    SetRequestedState(2);
}

// Rows must not stay clickable while a list is open: decideAction_ then belongs to the list, and a
// click on the current command row would be taken as a pick of the list entry with that number.
void RecordPickScreen::SetCommandRowsClickable(bool clickable) {
    if (!eng::Alive(view.get()))
        return;
    const eng::Ref<RecordPickScreen> self(this);
    for (std::size_t i = 0; i < view->commandRows.size(); ++i)
        if (owned::CommandRowView* row = view->commandRows[i].get(); eng::Alive(row)) {
            row->click.index = static_cast<std::int32_t>(i);
            if (clickable)
                row->click.onClick = [self, i] {
                    // The reference is tested at the time of the click, since the row holds this
                    // callback beyond the call that installs it.
                    if (self)
                        self->OnCommandRowClicked(static_cast<std::int32_t>(i));
                };
            else
                row->click.onClick = nullptr;
        }
}

void RecordPickScreen::EnterList(std::int32_t state) {
    const bool records = state != 5;
    if (commandCursor_) {
        // State 3 marks row 0, state 5 row 2 and state 7 row 1, so the dimmed menu shows which
        // command the open list belongs to, even when view mode was opened directly.
        commandCursor_->SetIndex(state == 3 ? 0 : state == 5 ? 2 : 1);
        commandCursor_->SetDimmed(true);
        HighlightCommand(commandCursor_->Index());
    }
    if (listCursor_)
        listCursor_->SetDimmed(false);
    SetCommandRowsClickable(false);
    RecyclingListView* shown = records ? RecordList() : ItemList();
    if (eng::Alive(view.get())) {
        UiExtensions::SetObjectActive(view->listPanel.get(), true);
        if (RecyclingListView* list = RecordList())
            UiExtensions::SetObjectActive(list->gameObject(), records);
        if (RecyclingListView* list = ItemList())
            UiExtensions::SetObjectActive(list->gameObject(), !records);
    }
    // An empty list shows no cursor graphic, as there is no row for it to sit on.
    const bool any = records ? !recordEntries().empty() : !itemEntries().empty();
    if (listCursor_)
        listCursor_->SetGraphicActive(any);
    // 1 is the top of the content, so a list scrolled down on an earlier visit starts from its
    // beginning again.
    if (eng::Alive(shown) && eng::Alive(shown->scrollRect.get()))
        shown->scrollRect->set_verticalNormalizedPosition(1.0f);
    if (records)
        FillRecordRows(shown);
    else
        FillItemRows(shown);
    if (state == 3) {
        SetRequestedState(4);
    } else if (state == 5) {
        SetRequestedState(6);
    } else {
        const std::int32_t index = listCursor_ ? listCursor_->Index() : 0;
        // State 8 installs no select handler on entry, so it is set here; without it the
        // SelectEntry in the delayed callback would have nothing to forward to.
        selectAction_ = [this](std::int32_t at, std::int32_t side) { SelectRecordEntry(at, side); };
        const eng::Ref<RecordPickScreen> self(this);
        // The preselected record may lie far down the list, so the selection waits until the list
        // has been scrolled to its row. The screen or its view may be gone by then, hence the test
        // at the start of the callback.
        StartCoroutine(EntrySelectScreen::ScrollToRowLater(shown, index, [self, index] {
            if (!self || !eng::Alive(self->view.get()))
                return;
            self->SelectEntry(index, 0);
            // SelectEntry ends in UpdateScrollArrows, which can show the arrows again, so they are
            // hidden after it as well as right away below. View mode handles no scrolling input.
            UiExtensions::SetObjectActive(self->view->upArrow.get(), false);
            UiExtensions::SetObjectActive(self->view->downArrow.get(), false);
        }));
        if (eng::Alive(view.get())) {
            UiExtensions::SetObjectActive(view->upArrow.get(), false);
            UiExtensions::SetObjectActive(view->downArrow.get(), false);
        }
        // Requested without waiting for the scroll, so decide and cancel can be read before the
        // preselection has been drawn.
        SetRequestedState(8);
    }
}

// ---- input ----

void RecordPickScreen::OnCommandDecide(std::int32_t row) {
    switch (row) {
        case 0:
        case 2: {
            // An empty list is refused with a sound and the menu stays open. Otherwise row 0 goes
            // to state 3 and row 2 to state 5.
            const bool any = row == 0 ? !recordEntries().empty() : !itemEntries().empty();
            PlaySe(any ? kMoveSound : kRefuseSound);
            if (any)
                SetRequestedState(row == 0 ? 3 : 5);
            break;
        }
        case 1:
        case 3:
            PlaySe(kMoveSound);
            // Rows 1 and 3 only report, with id 0; what follows is left to the owner.
            Report(row == 1 ? kFirstChoice : kSecondChoice, 0);
            break;
        default:
            break;
    }
}

void RecordPickScreen::UpdateCommandInput() {
    MenuCursor* command = commandCursor_.get();
    const auto rows = eng::Alive(view.get()) ? static_cast<std::int32_t>(view->commandRows.size()) : 0;
    // A new press is told apart from a held key here; the timer gets this flag and decides when
    // the step below runs.
    const bool fresh = PickPressed(InputAction::Up) || PickPressed(InputAction::Down);
    repeatTimer_.TickMenu(fresh, [this, command, rows] {
        if (!eng::Alive(command) || rows == 0)
            return;
        // Wrapping around the ends is requested only while the timer's shrink is exactly 0.
        // MoveListCursor applies the same rule.
        const bool wrap = repeatTimer_.shrink() == 0.0f;
        // Up wins when both directions are held. With neither held the step returns early, so no
        // sound is played.
        if (PickHeld(InputAction::Up))
            command->Prev(nullptr, rows, wrap);
        else if (PickHeld(InputAction::Down))
            command->Next(nullptr, rows, wrap);
        else
            return;
        HighlightCommand(command->Index());
        PlaySe(kMoveSound);
    });
    // Decide is tested first and wins if both buttons are pressed in the same update. Without a
    // cursor the handler gets row 0.
    if (PickPressed(InputAction::Decide)) {
        if (decideAction_)
            decideAction_(eng::Alive(command) ? command->Index() : 0);
    } else if (PickPressed(InputAction::Cancel)) {
        if (cancelAction_)
            cancelAction_();
    }
}

void RecordPickScreen::UpdateListInput(std::int32_t count, std::int32_t columns, std::int32_t page) {
    const bool fresh = PickPressed(InputAction::Up) || PickPressed(InputAction::Down) ||
                       PickPressed(InputAction::Left) || PickPressed(InputAction::Right) ||
                       PickPressed(InputAction::PageUp) || PickPressed(InputAction::PageDown);
    // The cursor moves before decide is read, so a step and a decide in the same update act on the
    // new position.
    repeatTimer_.TickMenu(fresh, [this, count, columns, page] { MoveListCursor(count, columns, page); });
    if (PickPressed(InputAction::Decide)) {
        if (decideAction_)
            decideAction_(listCursor_ ? listCursor_->Index() : 0);
    } else if (PickPressed(InputAction::Cancel)) {
        if (cancelAction_)
            cancelAction_();
    }
    // The wheel moves only the content; the cursor keeps its index.
    for (RecyclingListView* list : {ItemList(), RecordList()})
        if (eng::Alive(list))
            WheelScroller::ScrollByWheelVertical(list->scrollRect.get(), WheelScroller::kDefaultSpeed);
}

void RecordPickScreen::MoveListCursor(std::int32_t count, std::int32_t columns, std::int32_t page) {
    MenuCursor* list = listCursor_.get();
    if (!eng::Alive(list) || count == 0)
        return;
    const bool wrap = repeatTimer_.shrink() == 0.0f;
    // GridStep moves the cursor itself and returns the kind of move, which is why the new index is
    // read from the cursor afterwards.
    const RecordListSteps::Move move =
        RecordListSteps::GridStep(*list, count, columns, page, wrap, nullptr, nullptr);
    if (move == RecordListSteps::Move::None)
        return;
    const bool paged = move == RecordListSteps::Move::PageUp || move == RecordListSteps::Move::PageDown;
    const std::int32_t to = list->Index();
    // A single step selects at once with side 0. A page jump can land on a row that has no object
    // yet, so it scrolls there first and then selects with side 1.
    if (!paged) {
        SelectEntry(to, 0);
    } else {
        // Only state 6 shows the items; in any other state that reaches this point the record list
        // is the one on screen.
        RecyclingListView* shown = CurrentState() == 6 ? ItemList() : RecordList();
        const eng::Ref<RecordPickScreen> self(this);
        StartCoroutine(EntrySelectScreen::ScrollToRowLater(shown, to, [self, to] {
            if (self)
                self->SelectEntry(to, 1);
        }));
    }
    PlaySe(kMoveSound);
}

void RecordPickScreen::UpdateViewInput() {
    if (PickPressed(InputAction::Decide)) {
        if (decideAction_)
            decideAction_(listCursor_ ? listCursor_->Index() : 0);
    } else if (PickPressed(InputAction::Cancel)) {
        if (cancelAction_)
            cancelAction_();
    }
}

// ---- selection and rows ----

void RecordPickScreen::SelectEntry(std::int32_t index, std::int32_t side) {
    if (selectAction_)
        selectAction_(index, side);
}

// The cursor is placed only if its row currently exists in the list. The flags are set before the
// refill because BindRecordRow copies them, and the arrows come last because they depend on the
// scroll position.
void RecordPickScreen::SelectRecordEntry(std::int32_t index, std::int32_t side) {
    RecyclingListView* list = RecordList();
    const std::int32_t at = listCursor_ ? listCursor_->Index() : index;
    if (RecordEntryRow* row = RecordRowOf(eng::Alive(list) ? list->GetRowById(at) : nullptr))
        PlaceCursor(row->cursorAnchor.get(), row->markerAnchor.get(), listCursor_.get());
    MarkOnly(recordEntries(), index);
    FillRecordRows(list);
    ScrollIntoView(list, index, side);
    UpdateScrollArrows(list);
}

void RecordPickScreen::SelectItemEntry(std::int32_t index, std::int32_t side) {
    RecyclingListView* list = ItemList();
    const std::int32_t at = listCursor_ ? listCursor_->Index() : index;
    // With the row already built, everything is done at once, in the same order as for records.
    if (owned::RecordRowView* row = ItemRowOf(eng::Alive(list) ? list->GetRowById(at) : nullptr)) {
        PlaceCursor(row->GetCursorAnchor(), row->GetMarkerAnchor(), listCursor_.get());
        MarkOnly(itemEntries(), index);
        FillItemRows(list);
        ScrollIntoView(list, index, side);
    } else if (eng::Alive(list)) {
        const eng::Ref<RecordPickScreen> self(this);
        StartCoroutine(EntrySelectScreen::ScrollToRowLater(list, index, [self, index] {
            if (!self)
                return;
            // The list and the cursor position are read again, because both may have changed while
            // the scroll was pending.
            RecyclingListView* items = self->ItemList();
            const std::int32_t cursorAt = self->listCursor_ ? self->listCursor_->Index() : index;
            if (owned::RecordRowView* built =
                    ItemRowOf(eng::Alive(items) ? items->GetRowById(cursorAt) : nullptr))
                PlaceCursor(built->GetCursorAnchor(), built->GetMarkerAnchor(), self->listCursor_.get());
            MarkOnly(self->itemEntries(), index);
            self->FillItemRows(items);
            self->UpdateScrollArrows(items);
        }));
    }
    // Also runs when the scroll is still pending; the callback then updates the arrows once more
    // for the final position.
    UpdateScrollArrows(list);
}

void RecordPickScreen::BindRecordRow(std::int32_t index, eng::GameObject* rowObject) {
    RecordEntryRow* row = RecordRowOf(rowObject);
    // A row object without the component, or an index past the end of the entries, is left
    // unbound.
    if (row != nullptr && PickInside(index, recordEntries().size())) {
        const PickRecordEntry& entry = recordEntries()[static_cast<std::size_t>(index)];
        // Reset clears the click target, so it must come before SetRecord, which stores the id,
        // and before onClick is assigned.
        row->Reset();
        row->SetRecord(entry);
        row->SetSelected(entry.selected);
        const eng::Ref<RecordPickScreen> self(this);
        row->click.onClick = [self](std::int32_t id) {
            if (self)
                self->OnRecordRowClicked(id);
        };
    }
    // Runs after each bind, even a skipped one: the cursor graphic is visible only while the list
    // has a row object for the cursor's index, so it does not float over a list scrolled away from
    // it.
    if (listCursor_) {
        RecyclingListView* list = RecordList();
        listCursor_->SetGraphicActive(eng::Alive(list) && list->GetRowById(listCursor_->Index()) != nullptr);
    }
}

void RecordPickScreen::BindItemRow(std::int32_t index, eng::GameObject* rowObject) {
    owned::RecordRowView* row = ItemRowOf(rowObject);
    if (row != nullptr && PickInside(index, itemEntries().size())) {
        const ItemRowRecord& entry = itemEntries()[static_cast<std::size_t>(index)];
        row->ResetView();
        row->SetRecord(entry, false);
        row->SetSelected(entry.selected, false);
        // The master id also identifies the entry on a click: OnItemRowClicked looks for it among
        // the entries.
        row->SetValue(entry.masterId);
        const eng::Ref<RecordPickScreen> self(this);
        row->click.onClick = [self](std::int32_t id) {
            if (self)
                self->OnItemRowClicked(id);
        };
    }
    if (listCursor_) {
        RecyclingListView* list = ItemList();
        listCursor_->SetGraphicActive(eng::Alive(list) && list->GetRowById(listCursor_->Index()) != nullptr);
    }
}

// Rows report ids while the cursor and the handlers use positions, so the id is searched in the
// entries. An id that is no longer listed is ignored.
void RecordPickScreen::OnRecordRowClicked(std::int32_t id) {
    const auto& records = recordEntries();
    const auto found = std::find_if(records.begin(), records.end(),
                                    [id](const PickRecordEntry& entry) { return entry.id == id; });
    if (found != records.end())
        OnRowClicked(static_cast<std::int32_t>(found - records.begin()));
}

// Matches on masterId, and the first entry that has it is taken.
void RecordPickScreen::OnItemRowClicked(std::int32_t id) {
    const auto& items = itemEntries();
    const auto found = std::find_if(items.begin(), items.end(),
                                    [id](const ItemRowRecord& entry) { return entry.masterId == id; });
    if (found != items.end())
        OnRowClicked(static_cast<std::int32_t>(found - items.begin()));
}

// The first click selects and the second decides: with the cursor on 4, a click on 7 moves it
// there, and another click on 7 runs the decide handler. That handler plays its own sound, so none
// is played before it.
void RecordPickScreen::OnRowClicked(std::int32_t position) {
    if (listCursor_ && listCursor_->Index() == position) {
        if (decideAction_)
            decideAction_(position);
        return;
    }
    PlaySe(kMoveSound);
    // The cursor index is set before SelectEntry, because the select handlers place the cursor
    // graphic by that index and not by the argument.
    if (listCursor_)
        listCursor_->SetIndex(position);
    SelectEntry(position, 0);
}

// Works like OnRowClicked for the command menu. The rows carry this callback only from
// EnterCommandMenu until a list opens, so decideAction_ is the menu's handler.
void RecordPickScreen::OnCommandRowClicked(std::int32_t row) {
    if (commandCursor_ && commandCursor_->Index() == row) {
        if (decideAction_)
            decideAction_(row);
        return;
    }
    PlaySe(kMoveSound);
    if (commandCursor_)
        commandCursor_->SetIndex(row);
    HighlightCommand(row);
}

void RecordPickScreen::HighlightCommand(std::int32_t index) {
    if (!eng::Alive(view.get()))
        return;
    const auto& rows = view->commandRows;
    // An index outside the rows leaves the current highlight untouched.
    if (!PickInside(index, rows.size()))
        return;
    if (owned::CommandRowView* target = rows[static_cast<std::size_t>(index)].get(); eng::Alive(target))
        PlaceCursor(target->anchorA.get(), target->anchorB.get(), commandCursor_.get());
    // Goes through all rows, not just the target, so the earlier selection is cleared in the same
    // pass.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (owned::CommandRowView* row = rows[i].get(); eng::Alive(row))
            row->SetSelected(static_cast<std::int32_t>(i) == index);
}

void RecordPickScreen::UpdateScrollArrows(RecyclingListView* list) {
    if (!eng::Alive(view.get()) || !eng::Alive(list) || !eng::Alive(list->scrollRect.get()))
        return;
    eng::GameObject* up = view->upArrow.get();
    eng::GameObject* down = view->downArrow.get();
    // Content that fits has nowhere to scroll, so its position is not consulted.
    if (!list->IsContentLargerThanViewport()) {
        UiViewUtil::ShowKeyedArrow(up, false, 0);
        UiViewUtil::ShowKeyedArrow(down, false, 1);
        return;
    }
    const float p = list->scrollRect->verticalNormalizedPosition();
    // At position 1 only the down arrow shows, at 0.5 both, at 0 only the up arrow. The small
    // bottom limit lets a remainder such as 0.00005 count as the end.
    UiViewUtil::ShowKeyedArrow(up, p < kTopPosition, 0);
    UiViewUtil::ShowKeyedArrow(down, p > kBottomPosition, 1);
}

}  // namespace game::title
