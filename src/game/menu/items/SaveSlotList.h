#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/ScrollRect.h"
#include "game/state/save/SaveSlotRecord.h"

namespace eng {
class GameObject;
}

namespace game {

class MenuCursor;

// The save page's list of save slots (pointer form): one row per numbered slot, a menu cursor on the
// current row, the action a chosen row runs and the chosen slot's record. So far what the save dialog
// calls; its screen completes it. Main thread only.
class SaveSlotList : public eng::MonoBehaviour {
public:
    using ChoiceAction = std::function<void(std::int32_t row)>;

    // Prefab settings.
    eng::Ref<eng::ScrollRect> scrollRect;
    eng::Ref<eng::GameObject> upArrow;
    eng::Ref<eng::GameObject> downArrow;
    eng::Ref<MenuCursor> cursor;

    // Run with the row a click chose.
    ChoiceAction onChoice;

    const std::vector<SaveSlotRecord>& rows() const { return rows_; }
    const std::optional<SaveSlotRecord>& chosenRecord() const { return chosen_; }
    std::int32_t cursorRow() const { return cursorRow_; }
    std::int32_t selectedRow() const { return selectedRow_; }
    bool cursorShown() const { return cursorShown_; }
    std::int32_t mode() const { return mode_; }

    // Whether the slot holds a save (one that reads or one that does not): saving there overwrites it.
    static bool IsOccupied(const SaveSlotRecord& record) { return record.isValid || record.IsUnreadable(); }

    // Refills the rows from the save manager's numbered slots.
    void Rebuild();
    // Resets the list for a mode: no rows, no choice, the cursor on the first row, the arrows hidden.
    void Reset(std::int32_t mode);
    // Saves into the chosen slot with the flag: no slot chosen (slot 0) answers 0 and writes nothing. The
    // save counter is raised before the write, so the file holds it, and lowered again when the save does
    // not answer 1 (saved); 500 is a full disk, anything else a failure. A save updates the chosen row.
    int SaveSelected(bool flag);
    // The save both slot lists make: slot 0 answers 0 and writes nothing; otherwise the save counter is
    // raised, the slot saved with the flag, and the counter lowered again unless the answer is 1.
    static int SaveCounted(std::int32_t slot, bool flag);
    // Selects the chosen record's row (the first row's when the chosen slot holds no save) and puts the
    // cursor there.
    void SelectDefault(bool refreshText);
    // Selects the row of the record's slot and puts the cursor there; nothing when no row has that slot.
    void SelectSlotOf(const SaveSlotRecord& record);
    void ShowCursor(bool shown);
    // The up arrow unless the list is at the top, the down arrow unless at the bottom.
    void UpdateScrollArrows();
    // A click on a row: the row becomes the chosen one and the choice action runs with it. A row outside the
    // list does nothing.
    void Choose(std::int32_t row);

    std::string TypeName() const override { return "SaveSlotList"; }

private:
    std::int32_t RowOfSlot(std::int32_t slot) const;

    std::vector<SaveSlotRecord> rows_;
    std::optional<SaveSlotRecord> chosen_;
    std::int32_t cursorRow_ = 0;
    std::int32_t selectedRow_ = -1;
    std::int32_t mode_ = 0;
    bool cursorShown_ = false;
};

}  // namespace game
