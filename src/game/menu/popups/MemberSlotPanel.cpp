/*
 * Creates the row of slots, routes their clicks and keeps one shared cursor on the row chosen
 * last. Initialize comes before the other calls, which otherwise find no slots to work on. A click
 * passes from a row through its slot to OnSlotChosen, which updates currentSlot_ and the cursor
 * before it calls the owner. The record setters for the current slot then write to the slot just
 * clicked.
 */
#include "game/menu/popups/MemberSlotPanel.h"

#include <fmt/format.h>

#include <optional>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/core/LiveRefList.h"
#include "game/menu/popups/MemberSlot.h"
#include "game/menu/popups/SlotChoiceRow.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

void MemberSlotPanel::Initialize() {
    // The slots come first because the cursor is created on the anchor of slot 0's first row; if
    // that row is missing, the cursor is created with a null anchor.
    CreateSlots();
    MemberSlot* first = SlotAt(0);
    SlotChoiceRow* row = first != nullptr ? first->Row(0) : nullptr;
    cursor = MenuCursor::Create(row != nullptr ? row->cursorAnchor.get() : nullptr, false);
}

void MemberSlotPanel::CreateSlots() {
    // Entries are appended without clearing, so a second call would leave eight. Null results are
    // stored as well, which keeps each slot's position equal to its index.
    for (std::int32_t i = 0; i < kSlotCount; ++i)
        slots.emplace_back(CreateSlot(i));
}

MemberSlot* MemberSlotPanel::CreateSlot(std::int32_t index) {
    eng::GameObject* parent = eng::Alive(slotParent.get()) ? slotParent.get() : gameObject();
    auto* slot = MemberSlot::CopyPrefab(kSlotGroup, kSlotKey, parent)->GetComponent<MemberSlot>();
    if (slot != nullptr)
        slot->Setup(index,
                    [this](std::int32_t kind, std::int32_t slotIndex) { OnSlotChosen(kind, slotIndex); });
    return slot;
}

void MemberSlotPanel::SetRecords(const std::vector<owned::PairMemberData>& records) {
    // Stops at the shorter list: two records for four slots write slots 0 and 1 only.
    for (std::size_t i = 0; i < slots.size() && i < records.size(); ++i)
        if (MemberSlot* slot = SlotAt(static_cast<std::int32_t>(i)))
            slot->SetRecord(records[i]);
}

void MemberSlotPanel::SetRecordAtCurrent(const owned::PairMemberData& stored) {
    if (MemberSlot* slot = SlotAt(currentSlot_))
        slot->SetRecord(stored);
}

void MemberSlotPanel::SetRecordAndTextAtCurrent(const owned::PairMemberData& stored) {
    if (MemberSlot* slot = SlotAt(currentSlot_)) {
        slot->SetRecord(stored);
        slot->SetRow0Text(stored.text);
    }
}

void MemberSlotPanel::MarkOnly(std::int32_t position) {
    // All marks are cleared before one is set, so a position with no slot leaves none marked.
    for (const eng::Ref<MemberSlot>& slot : slots)
        if (eng::Alive(slot.get()))
            slot->SetKind2Marked(false);
    if (MemberSlot* slot = SlotAt(position))
        slot->SetKind2Marked(true);
}

void MemberSlotPanel::SetKind1RowsActive(bool active) {
    for (const eng::Ref<MemberSlot>& slot : slots)
        if (eng::Alive(slot.get()))
            slot->SetKind1RowActive(active);
}

void MemberSlotPanel::CursorToFirst() {
    AttachCursor(SlotAt(0), 2);
}

void MemberSlotPanel::MoveCursor(std::int32_t kind, std::int32_t slotIndex) {
    AttachCursor(SlotAt(slotIndex), kind);
}

void MemberSlotPanel::OnSlotChosen(std::int32_t kind, std::int32_t slotIndex) {
    // Matches on the slot's own index field, while currentSlot_ holds a position in the list;
    // CreateSlots makes the two equal by passing i for both.
    const std::optional<std::int32_t> found = LiveRefList::PositionOfFirst(
        slots, [slotIndex](const MemberSlot& slot) { return slot.index == slotIndex; });
    if (!found)
        throw eng::InvalidOperationException(fmt::format("MemberSlotPanel: no slot has index {}", slotIndex));
    currentSlot_ = *found;
    AttachCursor(SlotAt(slotIndex), kind);
    if (onChoice) {
        // The current slot is already set here, so the owner may call SetRecordAtCurrent from
        // inside the action. The copy keeps the function alive if the owner replaces onChoice
        // meanwhile.
        const ChoiceAction action = onChoice;
        action(kind, slotIndex);
    }
}

MemberSlot* MemberSlotPanel::SlotAt(std::int32_t position) const {
    return LiveRefList::At(slots, position);
}

void MemberSlotPanel::AttachCursor(MemberSlot* slot, std::int32_t kind) {
    if (slot == nullptr || (kind != 1 && kind != 2) || !eng::Alive(cursor.get()))
        return;
    // Kind and position run opposite ways: kind 1 is row 1 and kind 2 is row 0.
    SlotChoiceRow* row = slot->Row(kind == 1 ? 1 : 0);
    if (row != nullptr && eng::Alive(row->cursorAnchor.get()))
        cursor->AttachTo(row->cursorAnchor.get(), true);
}

}  // namespace game
