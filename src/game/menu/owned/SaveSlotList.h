#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/state/save/SaveSlotRecord.h"

namespace eng {
class GameObject;
}

namespace game::owned {

// The key-driven list of save slots of the save and load screens: 20 rows (22 in mode 1, with the two
// special slots), a cursor moved by keys, select and back actions, and the chosen slot's record. So far what
// the save dialog calls; its screens complete it. Main thread only.
class SaveSlotList : public eng::MonoBehaviour {
public:
    using Action = std::function<void()>;

    // Prefab settings.
    eng::Ref<eng::GameObject> frame;

    // Run when the player decides on a row (the chosen record is the row's) and when the player backs out.
    Action onSelect;
    Action onBack;

    const std::vector<SaveSlotRecord>& rows() const { return rows_; }
    const std::optional<SaveSlotRecord>& chosenRecord() const { return chosen_; }
    std::int32_t cursorRow() const { return cursorRow_; }
    bool cursorShown() const { return cursorShown_; }
    bool cursorMarked() const { return cursorMarked_; }
    bool isOpen() const { return open_; }

    // The cursor on the current row, marked as chosen (true) or in its normal form.
    void MarkCursorRow(bool chosen);
    // Opens the list; with resetCursor the cursor goes back to the first row.
    void Open(bool open, bool resetCursor);
    // Refills the rows from the save manager's slots (slots 1 to 20, then 21 and 22 in mode 1).
    void Refresh();
    // Resets the list for a mode: 22 empty rows in mode 1, 20 in any other; shows the frame.
    void Reset(std::int32_t mode);
    // Saves into the chosen slot as the pointer list does (SaveSlotList::SaveCounted); a save refreshes the
    // chosen record.
    int SaveSelected(bool flag);
    void ShowCursor(bool shown);
    // The per-frame input: up and down move the cursor (wrapping), decide chooses the row, cancel backs out.
    void UpdateInput();
    // Moves the cursor to the row and decides on it (the decide key's work).
    void Choose(std::int32_t row);
    void Back();
    // The cursor on the row of the most recently saved slot (the two special slots count in mode 1); the
    // cursor stays where it is when no slot holds a save.
    void SelectMostRecent();
    // The record under the cursor; null when the list has no rows.
    const SaveSlotRecord* SelectedRecord() const;
    // Loads the slot into the running game and calls back exactly once: true when the game was restored,
    // false when the slot did not read, in which case the running game is as it was.
    eng::Routine LoadRoutine(std::int32_t slot, std::function<void(bool)> done);

    std::string TypeName() const override { return "owned::SaveSlotList"; }

private:
    std::vector<SaveSlotRecord> rows_;
    std::optional<SaveSlotRecord> chosen_;
    std::int32_t mode_ = 0;
    std::int32_t cursorRow_ = 0;
    bool cursorShown_ = false;
    bool cursorMarked_ = false;
    bool open_ = false;
};

}  // namespace game::owned
