/*
 * Runs a single-column entry list from keys, wheel and row clicks. Update steps the active cursor
 * through the repeat timer, refreshes the description and passes a decide to DecideAt, which
 * clicks on the first cursor's row reach as well. Both ways share browseMode_, which picks the
 * rule for accepting an entry, and store the accepted one in decided before calling onDecide.
 */
#include "game/menu/party/CompactEntryListPanel.h"

#include "game/data/master/IdPairRecord.h"
#include "game/menu/party/EntryListView.h"
#include "game/menu/party/EntryPanelRows.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/panels/EntryRow.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/WheelScroller.h"

namespace game {

namespace {
using EntryRows = EntryPanelRows<EntryRow>;
bool CompactEntryListPanelPressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}
bool CompactEntryListPanelHeld(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}
}  // namespace

void CompactEntryListPanel::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

// An entry missing from selectable is refused, the same as one flagged false.
bool CompactEntryListPanel::IsSelectable(const EntryPtr& entry) const {
    const auto flag = selectable.find(EntryRows::IdOf(entry));
    return flag != selectable.end() && flag->second;
}

// The length that Step moves over: with seven of ten rows active, the cursor runs over indices 0
// to 6.
std::int32_t CompactEntryListPanel::CountActiveRows() const {
    std::int32_t count = 0;
    for (const auto& row : rows)
        if (row && row->isActiveAndEnabled())
            ++count;
    return count;
}

void CompactEntryListPanel::SetIndex(std::int32_t index) {
    if (MenuCursor* first = cursor.get())
        MoveCursor(first, index, 1);
}

void CompactEntryListPanel::CopyCursorToSecond(bool shown) {
    MenuCursor* first = cursor.get();
    MenuCursor* second = secondCursor.get();
    if (first == nullptr || second == nullptr)
        return;
    second->SetIndex(first->Index());
    second->SetGraphicActive(shown);
    // The second cursor is attached to the row's anchor directly, without the scrolling of a move.
    // If there is no row at the index, it keeps the anchor it had.
    if (EntryRow* row = EntryRows::RowAt(rows, first->Index()))
        second->Follow(row->anchor.get());
}

void CompactEntryListPanel::SetCursorVisible(bool visible) {
    if (MenuCursor* first = cursor.get())
        first->SetGraphicActive(visible && !entries.empty());
}

void CompactEntryListPanel::Update(bool browseMode, bool useSecondCursor) {
    // Kept after this call, since a later row click decides by the mode of the latest Update.
    browseMode_ = browseMode;
    MenuCursor* active = useSecondCursor ? secondCursor.get() : cursor.get();
    if (!entries.empty() && active != nullptr) {
        const bool fresh = CompactEntryListPanelPressed(InputAction::Up) ||
                           CompactEntryListPanelPressed(InputAction::Down) ||
                           CompactEntryListPanelPressed(InputAction::Left) ||
                           CompactEntryListPanelPressed(InputAction::Right);
        repeat_.TickMenu(fresh, [this, active] { Step(active); });
        UpdateDescription(active->Index());
    }
    if (CompactEntryListPanelPressed(InputAction::Decide)) {
        // A refused decide does not end the frame here; the wheel is still read below.
        DecideAt(active);
    } else if (CompactEntryListPanelPressed(InputAction::Cancel)) {
        if (onCancel)
            onCancel();
        // Cancel hides the active cursor, after onCancel has run; a decide in browse mode shows it
        // again.
        if (active != nullptr)
            active->SetGraphicActive(false);
        PlaySe(902);
    }
    if (EntryListView* parts = view.get(); parts != nullptr && parts->scroll)
        WheelScroller::ScrollByWheelVertical(parts->scroll->scrollRect.get(), WheelScroller::kDefaultSpeed);
}

void CompactEntryListPanel::OnRowClicked(const EntryPtr& entry) {
    MenuCursor* first = cursor.get();
    if (first == nullptr)
        return;
    // Compared with the first cursor even if the second one took the last keys. With the cursor on
    // row 2, a click on row 5 only moves it there; another click on row 5 decides.
    const std::int32_t clicked = IndexOf(EntryRows::IdOf(entry));
    if (clicked == first->Index()) {
        DecideAt(first);
        return;
    }
    MoveCursor(first, clicked, 0);
    PlaySe(2);
}

void CompactEntryListPanel::Step(MenuCursor* target) {
    // Only the first step of a press wraps; the sound plays on every step, also at an end.
    const bool wrap = repeat_.shrink() == 0.0f;
    const std::int32_t count = CountActiveRows();
    const auto moved = [this, target](std::int32_t index) { MoveCursor(target, index, 0); };
    if (CompactEntryListPanelHeld(InputAction::Up))
        target->Prev(moved, count, wrap);
    else if (CompactEntryListPanelHeld(InputAction::Down))
        target->Next(moved, count, wrap);
    else
        return;
    PlaySe(2);
}

void CompactEntryListPanel::DecideAt(MenuCursor* target) {
    const EntryPtr entry = target != nullptr ? EntryAt(target->Index()) : nullptr;
    if (entry == nullptr) {
        PlaySe(4);
        return;
    }
    // Browse mode skips the selectable test. A refusal in either mode leaves decided as it was and
    // does not call onDecide.
    if (browseMode_) {
        PlaySe(2);
        decided = entry;
        target->SetGraphicActive(true);
    } else if (IsSelectable(entry)) {
        decided = entry;
    } else {
        PlaySe(4);
        return;
    }
    if (onDecide)
        onDecide(decided);
}

}  // namespace game
