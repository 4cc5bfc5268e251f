/*
 * Runs the debug page list and the four-way list from the input slots, and unpacks command codes.
 * Each frame the page list's Update takes one of three routes: the base step under a child panel,
 * moves and buttons for a busy entry, or the cursor over the selectable entries. The last two
 * share one repeat timer. Select keeps currentEntry_ in step with the cursor, and Update asks only
 * that entry whether it is busy, so an entry has to be selected before it is opened.
 */
#include "game/ui/debug/DebugMenuPages.h"

#include "game/state/save/SaveManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {

constexpr float kDebugMenuRepeatDelay = 0.23f;

bool DebugMenuPressed(int slot) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(InputAction::FromSlot(slot));
}

// The four directions are input slots 5 to 8: up, down, left, right.
bool DebugMenuHeld(int slot) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(InputAction::FromSlot(slot));
}

bool DebugMenuAnyDirectionPressed() {
    for (int slot = 5; slot <= 8; ++slot)
        if (DebugMenuPressed(slot))
            return true;
    return false;
}

bool IsSelectableDebugEntry(const eng::Ref<DebugMenuEntry>& entry) {
    return entry && entry->isActiveAndEnabled();
}

// The quotient picks the kind and the remainder is the index. Code 517 is group 2, index 5, so
// base 0 gives kind 2 and base 4 gives kind 6. Code 1029 is group 4, outside 0 to 3, so the kind
// falls back to the base while the index is still 5.
std::int32_t DecodeDebugCommand(std::int32_t code, std::int32_t& kind, std::int32_t base) {
    const std::int32_t group = code / 256;
    kind = base + (group >= 0 && group <= 3 ? group : 0);
    return code % 256;
}

}  // namespace

std::int32_t DebugCommandPageA::Decode(std::int32_t code, std::int32_t& kind) {
    return DecodeDebugCommand(code, kind, 0);
}

std::int32_t DebugCommandPageB::Decode(std::int32_t code, std::int32_t& kind) {
    return DecodeDebugCommand(code, kind, 4);
}

void DebugPageList::Setup() {
    entries.assign(entryHolder.begin(), entryHolder.end());
}

void DebugPageList::Update() {
    if (childPanel) {
        UpdateBase();
        return;
    }
    // Read once, before any input is handled: an entry opened by UpdateList gets its first input
    // on the next frame, so the press that opened it does not also reach its Confirm.
    const bool entryBusy = currentEntry_ && currentEntry_->IsBusy();
    if (cursor)
        cursor->SetGraphicActive(!entryBusy);
    if (entryBusy)
        UpdateEntry();
    else
        UpdateList();
}

void DebugPageList::UpdateList() {
    // The frame of a fresh press passes a zero delay, so the first step does not wait; a direction
    // that stays held passes the repeat delay.
    const float delay = DebugMenuAnyDirectionPressed() ? 0.0f : kDebugMenuRepeatDelay;
    repeatTimer.Tick(
        [this] {
            if (cursor == nullptr)
                return;
            // Counted again at each step, because entries can be switched on or off between steps
            // and the cursor has to wrap at the current number.
            const std::int32_t count = static_cast<std::int32_t>(SelectableEntries().size());
            if (DebugMenuHeld(5) || DebugMenuHeld(7))
                cursor->Prev(nullptr, count, true);
            else if (DebugMenuHeld(6) || DebugMenuHeld(8))
                cursor->Next(nullptr, count, true);
            else
                return;
            Select(cursor->Index());
        },
        delay, RepeatTimer::kShrinkStep, RepeatTimer::kFloor);
    if (!DebugMenuPressed(kConfirmSlot))
        return;
    const std::vector<DebugMenuEntry*> selectable = SelectableEntries();
    // Without a cursor, confirm opens the first selectable entry. The range test covers an empty
    // list and a cursor left beyond a list that has shrunk.
    const std::int32_t index = cursor ? cursor->Index() : 0;
    if (index >= 0 && index < static_cast<std::int32_t>(selectable.size()))
        selectable[static_cast<std::size_t>(index)]->Open();
}

void DebugPageList::UpdateEntry() {
    const float delay = DebugMenuAnyDirectionPressed() ? 0.0f : kDebugMenuRepeatDelay;
    repeatTimer.Tick(
        [this] {
            if (!currentEntry_)
                return;
            if (DebugMenuHeld(5))
                currentEntry_->MoveUp();
            else if (DebugMenuHeld(6))
                currentEntry_->MoveDown();
            else if (DebugMenuHeld(7))
                currentEntry_->MoveLeft();
            else if (DebugMenuHeld(8))
                currentEntry_->MoveRight();
        },
        delay, RepeatTimer::kShrinkStep, RepeatTimer::kFloor);
    if (!currentEntry_)
        return;
    // When both buttons are pressed in the same frame, confirm wins and cancel is dropped.
    if (DebugMenuPressed(kConfirmSlot))
        currentEntry_->Confirm();
    else if (DebugMenuPressed(kCancelSlot))
        currentEntry_->Cancel();
}

// Builds the list anew on each call and keeps the entry order, so positions shift when an entry is
// inactive: with the second of three switched off, index 1 is the third. The plain pointers are
// meant for immediate use, not for keeping.
std::vector<DebugMenuEntry*> DebugPageList::SelectableEntries() const {
    std::vector<DebugMenuEntry*> selectable;
    for (const eng::Ref<DebugMenuEntry>& entry : entries)
        if (IsSelectableDebugEntry(entry))
            selectable.push_back(entry.get());
    return selectable;
}

void DebugPageList::Select(std::int32_t index) {
    const std::vector<DebugMenuEntry*> selectable = SelectableEntries();
    if (index < 0 || index >= static_cast<std::int32_t>(selectable.size()))
        return;
    DebugMenuEntry* entry = selectable[static_cast<std::size_t>(index)];
    currentEntry_ = eng::Ref<DebugMenuEntry>(entry);
    if (cursor)
        cursor->Follow(entry->gameObject());
}

bool DebugPageList::IsBusy() const {
    if (childPanel)
        return true;
    return currentEntry_ && currentEntry_->IsBusy();
}

bool DebugPageList::ResetAllSaveSlots() {
    SaveManager& saves = SaveManager::Instance();
    // The slot ids are copied first, so the deleting loop does not walk the save manager's own
    // records while slots are being removed.
    std::vector<std::int32_t> slots;
    for (const SaveSlotRecord& record : saves.GetSlots())
        slots.push_back(record.slotId);
    for (std::int32_t slot : slots)
        saves.DeleteSlot(slot);
    // These two are deleted whether or not the manager listed them.
    saves.DeleteSlot(SaveManager::kSpecialSlotA);
    saves.DeleteSlot(SaveManager::kSpecialSlotB);
    return isActiveAndEnabled();
}

std::int32_t DebugDirectionalList::CountMatching() const {
    std::int32_t count = 0;
    for (const eng::Ref<DebugMenuEntry>& entry : entries)
        if (entry)
            ++count;
    return count;
}

// There is no repeat timer here: each call with a direction held moves one step, so the caller
// sets the pace.
void DebugDirectionalList::Update() {
    if (!cursor)
        return;
    const std::int32_t count = CountMatching();
    bool moved = true;
    if (DebugMenuHeld(5) || DebugMenuHeld(7))
        cursor->Prev(nullptr, count, true);
    else if (DebugMenuHeld(6) || DebugMenuHeld(8))
        cursor->Next(nullptr, count, true);
    else
        moved = false;
    if (!moved)
        return;
    const std::int32_t index = cursor->Index();
    if (index >= 0 && index < static_cast<std::int32_t>(entries.size()))
        currentEntry = entries[static_cast<std::size_t>(index)];
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(kMoveSe);
}

// Reads held directions without a delay, so an entry gets one move per call; with several held,
// the order is up, down, left, right.
void DebugDirectionalList::ForwardDirections() {
    if (!currentEntry)
        return;
    if (DebugMenuHeld(5))
        currentEntry->MoveUp();
    else if (DebugMenuHeld(6))
        currentEntry->MoveDown();
    else if (DebugMenuHeld(7))
        currentEntry->MoveLeft();
    else if (DebugMenuHeld(8))
        currentEntry->MoveRight();
}

}  // namespace game
