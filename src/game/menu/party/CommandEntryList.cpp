#include "game/menu/party/CommandEntryList.h"

#include "game/data/hooks/RecordValueRule.h"
#include "game/data/master/IdPairRecord.h"
#include "game/menu/party/EntryPanelRows.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/panels/SlotEntryRow.h"
#include "game/ui/widgets/MenuCursor.h"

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

bool CommandEntryList::IsUsable(const EntryPtr& entry) const {
    const auto flag = selectable.find(Rows::IdOf(entry));
    return flag != selectable.end() && flag->second;
}

bool CommandEntryList::RowShown(std::int32_t index) const {
    const SlotEntryRow* row = Rows::RowAt(rows, index);
    return row != nullptr && row->isActiveAndEnabled();
}

std::int32_t CommandEntryList::CountVisibleRows() const {
    std::int32_t count = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (RowShown(static_cast<std::int32_t>(i)))
            ++count;
    return count;
}

void CommandEntryList::SetCursorIndex(std::int32_t index) {
    if (MenuCursor* first = cursor.get()) {
        first->SetIndex(index);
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
    second->SetIndex(first->Index());
    second->SetGraphicActive(shown);
    PlaceCursor(second, false, 0);
}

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
    useMode_ = useMode;
    MenuCursor* active = useSecondCursor ? secondCursor.get() : cursor.get();
    if (!entries.empty() && active != nullptr) {
        const bool fresh = Pressed(InputAction::Up) || Pressed(InputAction::Down) ||
                           Pressed(InputAction::Left) || Pressed(InputAction::Right);
        repeat_.TickMenu(fresh, [this, active] { GridMove(active); });
        UpdateDescription(active->Index());
    }
    if (Pressed(InputAction::Decide)) {
        DecideAt(active);
    } else if (Pressed(InputAction::Cancel)) {
        if (onCancel)
            onCancel();
        if (active != nullptr)
            active->SetDimmed(false);
        PlaySe(902);
    }
}

void CommandEntryList::DecideAt(MenuCursor* target) {
    const EntryPtr entry = target != nullptr ? EntryAt(target->Index()) : nullptr;
    if (entry == nullptr) {
        PlaySe(4);
        return;
    }
    if (useMode_) {
        if (entry->GetValue() < RecordValueRule::GetMinimumValue()) {
            PlaySe(4);
            return;
        }
        PlaySe(2);
        decided = entry;
        target->SetDimmed(true);
    } else {
        if (!IsUsable(entry)) {
            PlaySe(4);
            return;
        }
        decided = entry;
    }
    if (onDecide)
        onDecide(decided);
}

void CommandEntryList::GridMove(MenuCursor* target) {
    const std::int32_t count = CountVisibleRows();
    if (count == 0)
        return;
    // Only the first step of a press wraps; repeated steps stop at the first and the final entry.
    const bool wrap = repeat_.shrink() == 0.0f;
    const std::int32_t index = target->Index();
    const auto moved = [this, target](std::int32_t) { OnCursorMoved(target, 0); };
    if (Held(InputAction::Left)) {
        target->Prev(moved, count, wrap);
    } else if (Held(InputAction::Right)) {
        target->Next(moved, count, wrap);
    } else if (Held(InputAction::Up)) {
        std::int32_t step = kColumns;
        if (index < kColumns) {
            // The wrap lands on the lowest filled cell of the same column.
            std::int32_t k = index;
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
            while (j + kColumns >= 0)
                j -= kColumns;
            step = count + j - index + 2 * kColumns;
        }
        target->PageDown(moved, count, step, !wrap, wrap);
    } else {
        return;
    }
    PlaySe(2);
}

}  // namespace game
