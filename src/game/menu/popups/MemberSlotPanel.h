#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/owned/MemberPairPanel.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace game {

class MemberSlot;
class MenuCursor;

// Four member slots side by side, each with two choice rows, and the menu cursor over the row chosen last.
// A click on a row moves the cursor there and reports (row kind, slot index) to the owner; the slot clicked
// becomes the current slot the record setters write to. Main thread only.
class MemberSlotPanel : public eng::MonoBehaviour {
public:
    using ChoiceAction = std::function<void(std::int32_t kind, std::int32_t slotIndex)>;

    static constexpr std::int32_t kSlotCount = 4;
    // The asset-name table's group and key of the slot prefab.
    static constexpr const char* kSlotGroup = "ui_popup";
    static constexpr const char* kSlotKey = "MemberSlot";

    // Prefab setting: the object the slots are copied under.
    eng::Ref<eng::GameObject> slotParent;

    // One entry per slot made, null where the copy had no slot.
    std::vector<eng::Ref<MemberSlot>> slots;
    ChoiceAction onChoice;
    eng::Ref<MenuCursor> cursor;

    // The four slots made, then the cursor under the first row of the first slot.
    void Initialize();
    void CreateSlots();
    // A slot copied from the slot prefab and set up with the index; null when the copy has no slot.
    // NullReferenceException when the prefab is not loaded.
    MemberSlot* CreateSlot(std::int32_t index);
    // Slot i shows record i; slots past the list keep what they show.
    void SetRecords(const std::vector<owned::PairMemberData>& records);
    void SetRecordAtCurrent(const owned::PairMemberData& stored);
    void SetRecordAndTextAtCurrent(const owned::PairMemberData& stored);
    // Only the slot at the position keeps its kind-2 row marked.
    void MarkOnly(std::int32_t position);
    void SetKind1RowsActive(bool active);
    void CursorToFirst();
    // The cursor under row 1 (kind 1) or row 0 (kind 2) of the slot; any other kind does nothing.
    void MoveCursor(std::int32_t kind, std::int32_t slotIndex);
    // The clicked slot made current, the cursor moved to its row, then the owner told.
    // InvalidOperationException when no slot has the index.
    void OnSlotChosen(std::int32_t kind, std::int32_t slotIndex);

    std::int32_t currentSlot() const { return currentSlot_; }

    std::string TypeName() const override { return "MemberSlotPanel"; }

private:
    MemberSlot* SlotAt(std::int32_t position) const;
    // The cursor under the anchor of the slot's row for the kind; nothing for another kind or a missing row.
    void AttachCursor(MemberSlot* slot, std::int32_t kind);

    std::int32_t currentSlot_ = 0;
};

}  // namespace game
