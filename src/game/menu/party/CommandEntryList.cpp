/*
 * Runs the key-driven, three-column entry list: each frame UpdateInput picks one of two cursors,
 * lets the repeat timer step it through GridMove, redraws its description, then handles decide,
 * cancel and the mouse wheel. Moves end in MoveCursor, which lets the base panel place the cursor
 * and then brings the description and scroll arrows in line with it. The mode passed to
 * UpdateInput is stored because DecideAt reads it later in the same call. The accepted entry is
 * kept in decided and handed to onDecide.
 */
#include "game/menu/party/CommandEntryList.h"

#include "engine/ui/ScrollRect.h"
#include "game/data/hooks/RecordValueRule.h"
#include "game/data/master/IdPairRecord.h"
#include "game/menu/lists/ScrollMarkers.h"
#include "game/menu/party/EntryListWindowView.h"
#include "game/menu/party/EntryPanelRows.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/messages/FixedText.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/panels/SlotEntryRow.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/WheelScroller.h"

namespace game {

namespace {
using Rows = EntryPanelRows<SlotEntryRow>;
bool Pressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}
bool Held(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}
}  // namespace

void CommandEntryList::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

// An entry with no record in selectable counts as unusable. The lookup uses find, so asking never
// adds a record.
bool CommandEntryList::IsUsable(const EntryPtr& entry) const {
    const auto flag = selectable.find(Rows::IdOf(entry));
    return flag != selectable.end() && flag->second;
}

bool CommandEntryList::RowShown(std::int32_t index) const {
    const SlotEntryRow* row = Rows::RowAt(rows, index);
    return row != nullptr && row->isActiveAndEnabled();
}

// GridMove uses this count as the length of the list, so the shown rows must run without gaps from
// row 0: eight shown rows mean indices 0 to 7.
std::int32_t CommandEntryList::CountVisibleRows() const {
    std::int32_t count = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (RowShown(static_cast<std::int32_t>(i)))
            ++count;
    return count;
}

// Null both when there is no view and when the view is of another type, so callers test the result
// before use.
EntryListWindowView* CommandEntryList::window() const {
    return dynamic_cast<EntryListWindowView*>(view.get());
}

void CommandEntryList::Refresh() {
    SlotEntryListPanel::Refresh();
    UpdateScrollArrows();
}

void CommandEntryList::MoveCursor(MenuCursor* target, std::int32_t index, std::int32_t side) {
    if (target == nullptr)
        return;
    SlotEntryListPanel::MoveCursor(target, index, side);
    // The index is read back from the cursor after the base move, so the text matches the place
    // where the cursor actually stands.
    ShowDescription(target->Index());
    UpdateScrollArrows();
}

void CommandEntryList::ShowDescription(std::int32_t index) {
    EntryListWindowView* frame = window();
    if (frame == nullptr)
        return;
    const EntryPtr entry = EntryAt(index);
    const std::string text =
        entry != nullptr ? FixedText::OfKey(entry->GetSecondDescriptionKey()) : std::string();
    frame->SetDescription(text);
    frame->SetPlaceholderVisible(text.empty());
}

void CommandEntryList::UpdateScrollArrows() {
    EntryListWindowView* frame = window();
    if (frame == nullptr)
        return;
    // Without a category or entries the scroll position means nothing, so both arrows are hidden
    // before it is consulted.
    if (arrowsSuppressed || category == nullptr || entries.empty()) {
        lists::ScrollMarkers::Hide(frame->upArrow.get(), frame->downArrow.get());
        return;
    }
    lists::ScrollMarkers::Update(frame->scroll.get(), frame->upArrow.get(), frame->downArrow.get(), kBottomAt,
                                 kTopAt);
}

void CommandEntryList::SetCursorIndex(std::int32_t index) {
    if (MenuCursor* first = cursor.get()) {
        first->SetIndex(index);
        // Side 1 asks for the row to be scrolled in at the top edge; steps made with keys pass 0
        // instead.
        OnCursorMoved(first, 1);
    }
}

void CommandEntryList::OnCursorMoved(MenuCursor* target, std::int32_t side) {
    if (target != nullptr)
        MoveCursor(target, target->Index(), side);
}

void CommandEntryList::SetFirstCursorDimmed(bool dimmed) {
    if (MenuCursor* first = cursor.get()) {
        first->SetDimmed(dimmed);
        // Placed after the flag is set, so that the placement works with the new dimmed state.
        PlaceCursor(first, false, 0);
    }
}

void CommandEntryList::SetSecondCursorDimmed(bool dimmed) {
    if (MenuCursor* second = secondCursor.get()) {
        second->SetDimmed(dimmed);
        PlaceCursor(second, false, 0);
    }
}

void CommandEntryList::SyncSecondCursor(bool shown) {
    MenuCursor* first = cursor.get();
    MenuCursor* second = secondCursor.get();
    if (first == nullptr || second == nullptr)
        return;
    // The index is copied once; later moves of the first cursor do not carry the second one along.
    second->SetIndex(first->Index());
    second->SetGraphicActive(shown);
    PlaceCursor(second, false, 0);
}

// Changes only the dimmed state; unlike the two setters above, it does not place the cursors
// again.
void CommandEntryList::UndimCursors() {
    for (MenuCursor* each : {cursor.get(), secondCursor.get()})
        if (each != nullptr)
            each->SetDimmed(false);
}

void CommandEntryList::SetHasEntriesPart(bool shown) {
    if (MenuCursor* first = cursor.get())
        first->SetGraphicActive(shown && !entries.empty());
}

void CommandEntryList::UpdateInput(bool useMode, bool useSecondCursor) {
    // Stored before any key is read, since DecideAt takes its rule from this field.
    useMode_ = useMode;
    MenuCursor* active = useSecondCursor ? secondCursor.get() : cursor.get();
    if (!entries.empty() && active != nullptr) {
        const bool fresh = Pressed(InputAction::Up) || Pressed(InputAction::Down) ||
                           Pressed(InputAction::Left) || Pressed(InputAction::Right);
        repeat_.TickMenu(fresh, [this, active] { GridMove(active); });
        // Runs every frame, moved or not, so the text also follows a switch between the two
        // cursors. A plain view has no placeholder and uses the base panel's description.
        if (window() != nullptr)
            ShowDescription(active->Index());
        else
            UpdateDescription(active->Index());
    }
    // Decide wins when both keys arrive in one frame. It is read even with an empty list, so that
    // the refusal sound still plays.
    if (Pressed(InputAction::Decide)) {
        // A decide on no entry is refused and ends the frame's input there.
        if (!DecideAt(active))
            return;
    } else if (Pressed(InputAction::Cancel)) {
        if (onCancel)
            onCancel();
        // Undoes the dimming that a decide in use mode leaves on the cursor.
        if (active != nullptr)
            active->SetDimmed(false);
        PlaySe(902);
    }
    if (EntryListWindowView* frame = window(); frame != nullptr && frame->scroll)
        WheelScroller::ScrollByWheelVertical(frame->scroll->scrollRect.get(), WheelScroller::kDefaultSpeed);
}

bool CommandEntryList::DecideAt(MenuCursor* target) {
    const EntryPtr entry = target != nullptr ? EntryAt(target->Index()) : nullptr;
    if (entry == nullptr) {
        PlaySe(4);
        return false;
    }
    // Use mode tests only the entry's value, with the minimum itself accepted; the other mode
    // tests only the selectable flag. A refused entry still returns true, leaves decided unchanged
    // and skips onDecide.
    if (useMode_) {
        if (entry->GetValue() < RecordValueRule::GetMinimumValue()) {
            PlaySe(4);
            return true;
        }
        PlaySe(2);
        decided = entry;
        target->SetDimmed(true);
    } else {
        if (!IsUsable(entry)) {
            PlaySe(4);
            return true;
        }
        decided = entry;
    }
    if (onDecide)
        onDecide(decided);
    return true;
}

void CommandEntryList::GridMove(MenuCursor* target) {
    const std::int32_t count = CountVisibleRows();
    if (count == 0)
        return;
    // Only the first step of a press wraps; repeated steps stop at the first and the final entry.
    const bool wrap = repeat_.shrink() == 0.0f;
    const std::int32_t index = target->Index();
    const auto moved = [this, target](std::int32_t) { OnCursorMoved(target, 0); };
    // Held rather than pressed, because repeated steps come without a new press. One direction is
    // taken per step, in the order Left, Right, Up, Down.
    if (Held(InputAction::Left)) {
        target->Prev(moved, count, wrap);
    } else if (Held(InputAction::Right)) {
        target->Next(moved, count, wrap);
    } else if (Held(InputAction::Up)) {
        std::int32_t step = kColumns;
        if (index < kColumns) {
            // The wrap lands on the lowest filled cell of the same column.
            std::int32_t k = index;
            // Walks down the column to the first cell that is not shown. With 8 of 12 rows shown
            // and index 1, k goes 1, 4, 7, 10.
            while (k < static_cast<std::int32_t>(rows.size()) && RowShown(k))
                k += kColumns;
            if (k < static_cast<std::int32_t>(rows.size()))
                step = count + index - k + kColumns;
        }
        target->PageUp(moved, count, step, !wrap, wrap);
    } else if (Held(InputAction::Down)) {
        std::int32_t step = kColumns;
        if (index + kColumns >= count && index < static_cast<std::int32_t>(rows.size())) {
            // The wrap lands on the top cell of the same column.
            std::int32_t j = index - kColumns;
            // Ends two grid rows above the top cell, which the 2 * kColumns below makes up for.
            // With 8 rows and index 7, j goes 4, 1, -2, -5, the step is 8 - 5 - 7 + 6 = 2, and 7 +
            // 2 - 8 = 1, the top of the column.
            while (j + kColumns >= 0)
                j -= kColumns;
            step = count + j - index + 2 * kColumns;
        }
        target->PageDown(moved, count, step, !wrap, wrap);
    } else {
        return;
    }
    // Reached after any direction, so the sound also plays when the cursor is stopped at an end.
    PlaySe(2);
}

}  // namespace game
