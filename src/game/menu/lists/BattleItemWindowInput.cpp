// The battle item window's states at work: the key repeat and moves of its three lists, the decide, cancel
// and extra keys, row clicks, the row colours and the cursor with its description and memory.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/ItemNoteHook.h"
#include "game/data/hooks/ListModifyHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/CharacterCursorMemory.h"
#include "game/data/master/MasterRecord.h"
#include "game/menu/lists/BattleItemWindow.h"
#include "game/menu/lists/BattleMenuSupport.h"
#include "game/menu/lists/ItemRows.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/sound/CommonSe.h"
#include "game/ui/widgets/KeyGuideEntry.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/UiViewUtil.h"
#include "game/ui/widgets/WheelScroller.h"

namespace game::lists {

namespace {

// Input actions: decide, cancel, the extra action, up, down, left, right, page up, page down.
constexpr std::int32_t kDecide = 0;
constexpr std::int32_t kCancel = 1;
constexpr std::int32_t kExtra = 2;
constexpr std::int32_t kUp = 4;
constexpr std::int32_t kDown = 5;
constexpr std::int32_t kLeft = 6;
constexpr std::int32_t kRight = 7;
constexpr std::int32_t kPageUp = 10;
constexpr std::int32_t kPageDown = 11;
// A held decide chooses this long after the main list opened; the shortcut list waits this long for input.
constexpr float kHeldDecideSeconds = 0.23f;
constexpr float kShortcutDelaySeconds = 0.3f;
// Columns and page sizes of the two layouts; the shortcut rows and the single list have two columns.
constexpr std::int32_t kColumns = 2;
constexpr std::int32_t kWideColumns = 3;
// Page moves count places in the list, not lines: they go in the argument that takes the column
// count for a one-line step. Eight places in two columns are four lines, and so are twelve in
// three.
constexpr std::int32_t kPageRows = 8;
constexpr std::int32_t kWidePageRows = 12;

// The cursor's move calls take a callback; the moves below pass this empty one, because they
// compare the index before and after and then refresh by themselves.
void NoMove(std::int32_t) {}

// Looks at the row object's own active flag. A null row counts as not shown.
template <class Row>
bool Shown(const eng::Ref<Row>& row) {
    return row && row->gameObject()->activeSelf();
}

}  // namespace

// Virtual: the sounds of moves, refusals and decisions below go through here, so an override
// receives them.
void BattleItemWindow::PlaySe(std::int32_t id) {
    PlayMenuSe(id);
}

// Null without a unit or when the unit has no character, so callers test the result before they
// read or remember anything.
CharacterCursorMemory* BattleItemWindow::Memory() const {
    OwnedCharacter* character = unit_ != nullptr ? unit_->GetCharacter() : nullptr;
    return character != nullptr ? &character->GetCursorMemory() : nullptr;
}

bool BattleItemWindow::IsBlocked(std::int32_t itemId) {
    // A local copy, so the hook's changes last for this one question and leave the user data as it
    // is. PaintRows asks for each painted row in every frame of a list.
    std::vector<std::int32_t> ids = UserDataManager::Instance().ReservedIds();
    if (const ListModifyHook* hook = ServiceHub::Instance().Hook<ListModifyHook>())
        hook->Modify(ids);
    return std::find(ids.begin(), ids.end(), itemId) != ids.end();
}

bool BattleItemWindow::ExtraAllowed() const {
    const OwnedCharacter* character = unit_ != nullptr ? unit_->GetCharacter() : nullptr;
    // Without a character there is nobody for the rules to judge, and the action counts as
    // allowed.
    return character == nullptr || BattleMenuRules::Current().extraActionAllowed(*character);
}

void BattleItemWindow::SetGuideVisible(bool visible) {
    if (guideEntry)
        guideEntry->gameObject()->SetActive(visible);
}

// Rows are made ahead and reused, so the size of the row list says nothing about the entries on
// show. The moves take this count of active rows as their range.
std::int32_t BattleItemWindow::ActiveRowCount() const {
    const RowList& list = CurrentRows();
    return static_cast<std::int32_t>(std::count_if(list.begin(), list.end(), Shown<BattleItemRow>));
}

std::int32_t BattleItemWindow::ActiveShortcutCount() const {
    return static_cast<std::int32_t>(
        std::count_if(shortcutRows_.begin(), shortcutRows_.end(), Shown<IconLabelRow>));
}

BattleItemWindow::Entry BattleItemWindow::EntryAt(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= rowRecords_.size())
        return nullptr;
    // Row and entry are matched by item id, not by position, so entries_ need not be in row order.
    // Should two entries share an id, both their rows lead to the first of them.
    const std::int32_t id = rowRecords_[static_cast<std::size_t>(index)].masterId;
    const auto found = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& entry) {
        return entry != nullptr && entry->GetId() == id;
    });
    return found != entries_.end() ? *found : nullptr;
}

bool BattleItemWindow::IsFree(const OwnedItem& entry) const {
    // Pending copies must stay below the count less the id-list entries. With a count of 3 and one
    // id-list entry, 1 pending is free (1 < 2) and 2 pending are not (2 < 2).
    return entry.GetPendingCount() < entry.GetCount() - entry.CountIdListEntries();
}

// --- the frame of each list -------------------------------------------------------------------------------

void BattleItemWindow::TickRepeat(const std::function<void()>& onStep) {
    float start = RepeatTimer::kStartInterval;
    // A fresh press drops the running repeat and passes a start interval of 0, which lets the step
    // come in this same tick. Without one, the normal start interval applies. The step itself
    // looks at which key is held.
    for (std::int32_t action : {kUp, kDown, kLeft, kRight, kPageUp, kPageDown})
        if (IsPressed(action)) {
            repeatTimer_.Reset();
            start = 0.0f;
            break;
        }
    repeatTimer_.Tick(onStep, start, RepeatTimer::kShrinkStep, RepeatTimer::kFloor);
}

void BattleItemWindow::UpdateMainList() {
    // Painted before the keys are read, so a row reached in this frame gets its cursor colour in
    // the next one.
    PaintRows(false);
    // Stops growing once past the limit. At 0.05 s a frame, counting from 0, it reaches 0.25 on
    // the fifth frame, and from then on a held decide counts. A fresh press needs no wait.
    if (holdTime_ <= kHeldDecideSeconds)
        holdTime_ += FrameDelta();
    TickRepeat([this] { MoveInMainList(); });
    // The step may have moved up into the shortcut list. The keys of this frame must then not act
    // on the main list as well.
    if (CurrentState() != kMainList)
        return;
    if ((holdTime_ >= kHeldDecideSeconds && IsHeld(kDecide)) || IsPressed(kDecide)) {
        DecideInMainList();
    } else if (IsPressed(kCancel)) {
        Cancel();
        return;
    } else if (IsPressed(kExtra) && TryExtra()) {
        return;
    }
    // The confirm action may have changed the state; the wheel belongs to the main list only while
    // it is current.
    if (CurrentState() != kMainList)
        return;
    ScrollWithWheel();
}

void BattleItemWindow::UpdateShortcutList() {
    // Runs ahead of the delay below, so the cursor's row is marked from the first frame on.
    for (std::size_t i = 0; i < shortcutRows_.size(); ++i)
        if (shortcutRows_[i])
            shortcutRows_[i]->SetSelected(static_cast<std::int32_t>(i) == CursorIndex());
    // Until the time exceeds the delay, keys are neither read nor passed to the repeat timer. A
    // decide pressed in that time is lost, not kept for later.
    if (holdTime_ <= kShortcutDelaySeconds) {
        holdTime_ += FrameDelta();
        return;
    }
    TickRepeat([this] { MoveInShortcutList(); });
    if (CurrentState() != kShortcutList)
        return;
    if (IsPressed(kDecide)) {
        // Called through a copy: the action may lead to confirmAction_ being replaced or cleared,
        // which would destroy the function while it runs. The other callbacks here are copied for
        // the same reason.
        if (const Callback confirm = confirmAction_)
            confirm();
        // No sound here, unlike the other two lists: ChooseInShortcutList plays its own for a
        // refusal and for a choice.
        return;
    }
    if (IsPressed(kCancel)) {
        Cancel();
        return;
    }
    if (IsPressed(kExtra))
        TryExtra();
}

void BattleItemWindow::UpdateSingleList() {
    PaintRows(true);
    // No state check is needed after this step, since MoveInSingleList never leaves the list.
    TickRepeat([this] { MoveInSingleList(); });
    if (IsPressed(kDecide)) {
        // A disabled row (no spare copy, or blocked) is refused by key as it is by click.
        if (RowRefused(CursorIndex())) {
            PlaySe(CommonSe::Cursor);
            return;
        }
        if (const Callback confirm = confirmAction_)
            confirm();
        PlaySe(CommonSe::Confirm);
        return;
    }
    if (IsPressed(kCancel)) {
        Cancel();
        return;
    }
    ScrollWithWheel();
}

// Judges the entry's data anew at the moment of the decide instead of relying on the row's look.
// An empty list does nothing and makes no sound.
void BattleItemWindow::DecideInMainList() {
    if (entries_.empty())
        return;
    const Entry entry = EntryAt(CursorIndex());
    // The null test must come first, as IsFree takes a reference and the last test reads the id.
    if (entry == nullptr || !IsFree(*entry) || !IsUsableBy(unit_, entry.get()) || IsBlocked(entry->GetId())) {
        PlaySe(CommonSe::Cursor);
        return;
    }
    if (const Callback confirm = confirmAction_)
        confirm();
    PlaySe(CommonSe::Confirm);
}

// The owner's callback runs before the state changes, so it still finds the window in the list
// that was cancelled. Whatever state the callback sets, the window is closed afterwards.
void BattleItemWindow::Cancel() {
    if (const Callback cancel = onCancel_)
        cancel();
    ChangeStateNow(kClosed);
    PlaySe(CommonSe::Cancel);
}

// True means the action ran and the window is closed, so UpdateMainList ends its frame. False
// leaves everything as it was, without a sound.
bool BattleItemWindow::TryExtra() {
    if (!onExtra_ || !ExtraAllowed())
        return false;
    const Callback extra = onExtra_;
    extra();
    ChangeStateNow(kClosed);
    PlaySe(CommonSe::Confirm);
    return true;
}

// --- choices ----------------------------------------------------------------------------------------------

void BattleItemWindow::Choose(const Entry& entry, bool fromShortcut) {
    // The selection holds one entry at most. A null entry leaves it empty, and the callback is
    // still called, with null.
    selection.clear();
    if (entry != nullptr) {
        // Marked before the callback runs, so the receiver can already tell a shortcut choice (1)
        // from a list choice (0).
        entry->SetFromSlotPane(fromShortcut ? 1 : 0);
        selection.push_back(entry);
    }
    if (const EntryCallback select = onSelect_)
        select(entry);
}

void BattleItemWindow::ChooseInMainList() {
    // Makes no check of its own; the refusals for the main list are in DecideInMainList and
    // RowRefused.
    Choose(EntryAt(CursorIndex()), false);
}

void BattleItemWindow::ChooseInShortcutList() {
    const std::int32_t index = CursorIndex();
    // Shortcut rows match their entries by position, so the index is used directly and not looked
    // up by id as in EntryAt.
    const Entry entry = index >= 0 && static_cast<std::size_t>(index) < shortcutEntries_.size()
                            ? shortcutEntries_[static_cast<std::size_t>(index)]
                            : nullptr;
    // The checks sit in the choice itself, so a key and a click are refused alike. An entry whose
    // slotted flag is 0 cannot be chosen.
    if (entry == nullptr || entry->GetSlottedFlag() == 0 || !IsUsableBy(unit_, entry.get())) {
        PlaySe(CommonSe::Cursor);
        return;
    }
    Choose(entry, true);
    PlaySe(CommonSe::Confirm);
}

void BattleItemWindow::ChooseInSingleList() {
    // A cursor past the records gives a null entry, which Choose passes on as an empty selection.
    Choose(EntryAt(CursorIndex()), false);
}

// --- moves ------------------------------------------------------------------------------------------------

void BattleItemWindow::MoveInMainList() {
    if (!cursor_)
        return;
    const std::int32_t n = ActiveRowCount();
    const std::int32_t columns = wideLayout_ ? kWideColumns : kColumns;
    const std::int32_t page = wideLayout_ ? kWidePageRows : kPageRows;
    const std::int32_t before = cursor_->Index();
    // Guards each key but up: with no entries at all, up can still lead to the shortcut list.
    const bool any = !entries_.empty();
    if (IsHeld(kUp)) {
        cursor_->PageUp(NoMove, n, columns, false, false);
        // An unchanged index means there was nowhere further up to go. With an extra action the
        // shortcut rows lie above, so the move carries on into them.
        if (cursor_->Index() == before && onExtra_) {
            ChangeStateNow(kShortcutList);
        } else {
            RefreshCursor();
        }
    } else if (IsHeld(kDown) && any) {
        // Two places on, held inside the shown rows: with 7 rows and the cursor on 5, min(7, 6)
        // gives 6. With no rows the outer max turns -1 into 0, and the size test below decides.
        const std::int32_t below = std::max(std::min(before + 2, n - 1), 0);
        const RowList& list = CurrentRows();
        const bool rowBelow =
            static_cast<std::size_t>(below) < list.size() && Shown(list[static_cast<std::size_t>(below)]);
        if (n % 2 == 0 || rowBelow)
            cursor_->PageDown(NoMove, n, columns, true, false);
        else
            cursor_->Next(NoMove, n, false);
        RefreshCursor();
    } else if (IsHeld(kLeft) && any) {
        cursor_->Prev(NoMove, n, false);
        RefreshCursor();
    } else if (IsHeld(kRight) && any) {
        cursor_->Next(NoMove, n, false);
        RefreshCursor();
    } else if (IsHeld(kPageUp) && any) {
        cursor_->PageUp(NoMove, n, page, true, false);
        // No RefreshCursor here: KeepColumn corrects the index first and refreshes by itself.
        KeepColumn(before);
    } else if (IsHeld(kPageDown) && any) {
        cursor_->PageDown(NoMove, n, page, true, false);
        KeepColumn(before);
    } else {
        return;
    }
    // One sound for each step with a key held, even when the index could not change. With no key
    // held the step has already returned silently.
    PlaySe(CommonSe::Confirm);
}

// The counterpart of MoveInMainList: here a down move that leaves the index unchanged goes on to
// the main list. Page keys do nothing.
void BattleItemWindow::MoveInShortcutList() {
    if (!cursor_)
        return;
    const std::int32_t n = ActiveShortcutCount();
    const std::int32_t before = cursor_->Index();
    if (IsHeld(kUp)) {
        cursor_->PageUp(NoMove, n, kColumns, false, false);
        MoveShortcutCursor(cursor_->Index());
    } else if (IsHeld(kDown)) {
        cursor_->PageDown(NoMove, n, kColumns, false, false);
        if (cursor_->Index() == before)
            ChangeStateNow(kMainList);
        else
            MoveShortcutCursor(cursor_->Index());
    } else if (IsHeld(kLeft)) {
        cursor_->Prev(NoMove, n, false);
        MoveShortcutCursor(cursor_->Index());
    } else if (IsHeld(kRight)) {
        cursor_->Next(NoMove, n, false);
        MoveShortcutCursor(cursor_->Index());
    } else {
        return;
    }
    PlaySe(CommonSe::Confirm);
}

// No list lies above or below this one, so a move that finds no further row just refreshes the
// same place.
void BattleItemWindow::MoveInSingleList() {
    if (!cursor_)
        return;
    const std::int32_t n = ActiveRowCount();
    const std::int32_t before = cursor_->Index();
    if (IsHeld(kUp)) {
        cursor_->PageUp(NoMove, n, kColumns, false, false);
        RefreshCursor();
    } else if (IsHeld(kDown)) {
        cursor_->PageDown(NoMove, n, kColumns, false, false);
        RefreshCursor();
    } else if (IsHeld(kLeft)) {
        cursor_->Prev(NoMove, n, false);
        RefreshCursor();
    } else if (IsHeld(kRight)) {
        cursor_->Next(NoMove, n, false);
        RefreshCursor();
    } else if (IsHeld(kPageUp)) {
        cursor_->PageUp(NoMove, n, kPageRows, true, false);
        KeepColumn(before);
    } else if (IsHeld(kPageDown)) {
        cursor_->PageDown(NoMove, n, kPageRows, true, false);
        KeepColumn(before);
    } else {
        return;
    }
    PlaySe(CommonSe::Confirm);
}

// Needs a cursor; both callers have tested for one. The cursor already holds the index the page
// move reached, and `before` is the one it left.
void BattleItemWindow::KeepColumn(std::int32_t before) {
    const std::int32_t n = ActiveRowCount();
    std::int32_t after = cursor_->Index();
    if (before < after) {
        std::int32_t last = n;
        if (before % 2 != 0)
            last = n - n % 2;
        else if (n % 2 == 0)
            last = n - 2;
        if (last < after)
            after = last;
    } else if (before > after && after < before % 2) {
        // Upwards the first line is the limit: from 5, a move that reached 0 ends on 1.
        after = before % 2;
    }
    if (after == before) {
        // The correction led back to the start, as from 6 to 7 and back to 6 with 8 rows. Only the
        // index is restored; the picture, description and memory still belong to that row.
        cursor_->SetIndex(before);
        return;
    }
    cursor_->SetIndex(after);
    RefreshCursor(1);
}

// --- looks, cursor and description ------------------------------------------------------------------------

void BattleItemWindow::PaintRows(bool firstRowHighlight) {
    RowList& list = CurrentRows();
    const std::int32_t commandId = MasterRecord::IntOrZero(commandRecord_, 0);
    const ItemNoteHook* hook = ServiceHub::Instance().Hook<ItemNoteHook>();
    for (const eng::Ref<BattleItemRow>& row : list) {
        // Rows that are disabled or carry no record keep the colour they had.
        if (!row || !row->enabled() || !row->record())
            continue;
        const std::int32_t id = row->record()->masterId;
        std::int32_t colour = UiColorTable::kNormalText;
        // A blocked item is dimmed whatever the hook would say; the hook is asked only about the
        // others.
        if (IsBlocked(id))
            colour = UiColorTable::kDimmed;
        else if (hook != nullptr)
            colour = hook->GetTextColour(id, commandId);
        // The hook may return any number. One outside the table falls back to the normal colour,
        // so the table is never read out of range.
        const bool known = colour >= 0 && static_cast<std::size_t>(colour) < UiColorTable::kCount;
        row->SetColor(UiColorTable::Get(known ? colour : UiColorTable::kNormalText));
    }
    const std::int32_t index = CursorIndex();
    if (index >= 0 && static_cast<std::size_t>(index) < list.size() &&
        list[static_cast<std::size_t>(index)]) {
        BattleItemRow& row = *list[static_cast<std::size_t>(index)];
        // The cursor's row is highlighted only when it could be chosen; on a disabled or blocked
        // row the cursor shows the dimmed colour.
        const bool plain = row.enabled() && !(row.record() && IsBlocked(row.record()->masterId));
        row.SetColor(UiColorTable::Get(plain ? UiColorTable::kHighlight : UiColorTable::kDimmed));
    }
    if (firstRowHighlight && index == 0 && !list.empty() && list.front()) {
        list.front()->SetHighlight(true);
        return;
    }
    // Rows are reused, so the highlight is taken off again in every frame that does not ask for
    // it.
    if (!list.empty() && list.front())
        list.front()->SetHighlight(false);
}

RecyclingListView* BattleItemWindow::CurrentScrollList() const {
    return wideLayout_ ? wideScrollList.get() : scrollList.get();
}

void BattleItemWindow::ScrollToTop() {
    // 1 is the top end of the normalized scroll position. A layout without a scroll list is left
    // alone.
    if (RecyclingListView* list = CurrentScrollList())
        if (eng::ScrollRect* rect = list->scrollRect.get())
            rect->set_verticalNormalizedPosition(1.0f);
}

void BattleItemWindow::ScrollWithWheel() {
    // Only the view scrolls. The cursor keeps its index, and the next RefreshCursor brings its row
    // back into view.
    if (RecyclingListView* list = CurrentScrollList())
        WheelScroller::ScrollByWheelVertical(list->scrollRect.get(), 0.0f);
}

void BattleItemWindow::RefreshCursor(std::int32_t side) {
    if (!cursor_)
        return;
    const RowList& list = CurrentRows();
    const std::int32_t index = cursor_->Index();
    if (index < 0 || static_cast<std::size_t>(index) >= list.size() ||
        !list[static_cast<std::size_t>(index)]) {
        cursor_->gameObject()->SetActive(false);
    } else {
        BattleItemRow& row = *list[static_cast<std::size_t>(index)];
        // A row without an anchor leaves the cursor where it was, but the list still scrolls to
        // the row.
        if (eng::GameObject* anchor = row.anchor())
            cursor_->Follow(anchor);
        ScrollRowIntoView(CurrentScrollList(), row.gameObject(), side);
    }
    // Runs for a hidden cursor too, so that an index past the rows also clears the description.
    // The marks come after the scrolling because they depend on the scroll position.
    ShowDescriptionAt(index);
    UpdateScrollMarks();
    const Entry entry = EntryAt(index);
    if (entry != nullptr && CurrentState() != kSingleList)
        if (CharacterCursorMemory* memory = Memory())
            memory->SetRememberedItem(MasterRecord::IntOrZero(commandRecord_, 0), entry->GetId());
}

void BattleItemWindow::UpdateScrollMarks() {
    // Sets both marks from the scroll position first; the lines below then override one of them,
    // so they must come after it.
    ShowScrollMarks(CurrentScrollList(), upMark.get(), downMark.get());
    if (CurrentState() == kMainList && onExtra_)
        ShowScrollMark(upMark.get(), true, 0);
    else if (CurrentState() == kShortcutList)
        ShowScrollMark(downMark.get(), true, 1);
}

void BattleItemWindow::MoveShortcutCursor(std::int32_t index) {
    if (!cursor_)
        return;
    cursor_->SetIndex(index);
    // Checked against the rows; the entries get their own check further down, because there can be
    // fewer entries than the six rows made.
    const bool inside = index >= 0 && static_cast<std::size_t>(index) < shortcutRows_.size();
    if (!inside) {
        cursor_->gameObject()->SetActive(false);
        ShowDescriptionText("", true);
    } else {
        if (shortcutRows_[static_cast<std::size_t>(index)])
            cursor_->Follow(shortcutRows_[static_cast<std::size_t>(index)]->gameObject());
        cursor_->gameObject()->SetActive(true);
        UpdateScrollMarks();
        const Entry entry = static_cast<std::size_t>(index) < shortcutEntries_.size()
                                ? shortcutEntries_[static_cast<std::size_t>(index)]
                                : nullptr;
        // Passed as plain text, so the frame and the no-description mark of the main list stay
        // untouched.
        if (entry != nullptr)
            ShowDescriptionText(entry->GetDescription(), true);
        else
            ShowDescriptionText("", true);
    }
    // The list goes on below, not above.
    if (upMark)
        UiViewUtil::Hide(upMark.get());
    if (downMark)
        UiViewUtil::PlayKeyedAnimation(downMark.get(), 1);
    // The index is remembered even when it lies outside the rows.
    if (CharacterCursorMemory* memory = Memory())
        memory->SetShortcutIndex(index);
}

void BattleItemWindow::ShowDescriptionAt(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= CurrentRows().size()) {
        ShowDescriptionText("", true);
        return;
    }
    const Entry entry = EntryAt(index);
    // There can be more rows than records. On a row without an entry the text and marks stay as
    // they are.
    if (entry == nullptr)
        return;
    // Passed as the entry's own text, so the frame and the no-description mark follow it.
    ShowDescriptionText(entry->GetDescription(), false);
}

void BattleItemWindow::SetDescription(const Entry& entry) {
    std::string text = entry != nullptr ? entry->GetDescription() : std::string();
    if (entry != nullptr && commandRecord_ != nullptr) {
        if (const auto& extra = BattleMenuRules::Current().itemDescriptionExtra)
            if (const std::optional<std::string> more = extra(commandRecord_->GetId(), entry->GetId()))
                text += "\n" + *more;
    }
    // The callback captures the window and looks up descriptionText anew for each line, so the
    // window must exist for as long as the paging runs.
    description_.ShowOn(*this, text, static_cast<float>(DescriptionSeconds), [this](const std::string& line) {
        UiExtensions::SetTextSafe(descriptionText.get(), line);
    });
}

void BattleItemWindow::ShowDescriptionText(const std::string& text, bool plainText) {
    if (!plainText) {
        // An entry without a description shows its mark and leaves the frame as it was.
        if (text.empty()) {
            if (noDescription)
                noDescription->SetActive(true);
        } else {
            if (descriptionFrame)
                descriptionFrame->SetActive(true);
            if (noDescription)
                noDescription->SetActive(false);
        }
    }
    // Done in either case, so an entry without a description also clears the text of the one
    // before.
    if (descriptionText)
        descriptionText->set_text(text);
}

// --- clicks -----------------------------------------------------------------------------------------------

void BattleItemWindow::BindRowClicks() {
    for (const RowList* list : {&rows_, &wideRows_})
        for (const eng::Ref<BattleItemRow>& row : *list)
            if (row)
                row->clickTarget.onClick = [this](std::int32_t index) { ClickRow(index); };
    for (const eng::Ref<IconLabelRow>& row : shortcutRows_)
        if (row)
            row->clickTarget.onClick = [this](std::int32_t index) { ClickShortcutRow(index); };
}

bool BattleItemWindow::RowRefused(std::int32_t index) const {
    const RowList& list = CurrentRows();
    const bool enabled = index >= 0 && static_cast<std::size_t>(index) < list.size() &&
                         list[static_cast<std::size_t>(index)] &&
                         list[static_cast<std::size_t>(index)]->enabled();
    return !wideLayout_ && !enabled;
}

void BattleItemWindow::ClickRow(std::int32_t index) {
    // Clicks reaching the rows in the closed, shortcut or suspended state are dropped.
    if (!cursor_ || (CurrentState() != kMainList && CurrentState() != kSingleList))
        return;
    // The first click on a row only moves the cursor there, a second one chooses: with the cursor
    // on 3, a click on 5 moves it, and another click on 5 confirms.
    if (index != cursor_->Index()) {
        cursor_->SetIndex(index);
        RefreshCursor();
        PlaySe(CommonSe::Confirm);
        return;
    }
    if (RowRefused(index)) {
        PlaySe(CommonSe::Cursor);
        return;
    }
    if (const Callback confirm = confirmAction_)
        confirm();
    PlaySe(CommonSe::Confirm);
}

void BattleItemWindow::ClickShortcutRow(std::int32_t index) {
    if (!cursor_ || CurrentState() != kShortcutList)
        return;
    // Moves first and confirms on the second click, as in ClickRow, but through
    // MoveShortcutCursor, which also remembers the index.
    if (index != cursor_->Index()) {
        MoveShortcutCursor(index);
        PlaySe(CommonSe::Confirm);
        return;
    }
    if (const Callback confirm = confirmAction_)
        confirm();
}

}  // namespace game::lists
