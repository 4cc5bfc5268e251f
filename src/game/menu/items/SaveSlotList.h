#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/ScrollRect.h"
#include "game/state/save/SaveSlotRecord.h"

namespace eng {
class GameObject;
}

namespace game {

class MenuCursor;
class SaveSlotRow;
class ScrollViewBase;

// The scrolling list of save slots of the pointer-driven menu's save page and of the pointer save dialog.
// Save mode (0) shows slots 1 to 20, row i numbered i + 1; load mode (1) shows 22 rows, the special slots 21
// and 22 first (captioned, no number), then slots 1 to 20, row i numbered i - 1. Its rows (part key
// kRowKey of the menu part maker) and its cursor are made once, by the first Open; every Open resets them
// and sets the mode. A click selects a row and reports its record; the list saves into the selected slot and
// hands out the routine that loads it. Main thread only.
class SaveSlotList : public eng::MonoBehaviour {
public:
    using DecidedAction = std::function<void(const SaveSlotRecord&)>;

    static constexpr const char* kRowKey = "SaveSlotRow";
    static constexpr std::int32_t kSaveMode = 0;
    static constexpr std::int32_t kLoadMode = 1;
    static constexpr std::int32_t kSaveRows = 20;
    static constexpr std::int32_t kLoadRows = 22;

    // Prefab settings: where rows go, the view that scrolls them (optional), where the cursor is made (or the
    // cursor itself) and the two markers of more rows above and below.
    eng::Ref<eng::GameObject> rowContent;
    eng::Ref<ScrollViewBase> scrollView;
    eng::Ref<eng::ScrollRect> scrollRect;
    eng::Ref<eng::GameObject> cursorParent;
    eng::Ref<MenuCursor> cursor;
    eng::Ref<eng::GameObject> upArrow;
    eng::Ref<eng::GameObject> downArrow;

    // Raised with the record a click selected; may be empty.
    DecidedAction onDecided;

    // Whether the slot holds a save (one that reads or one that does not): saving there overwrites it.
    static bool IsOccupied(const SaveSlotRecord& record) { return record.isValid || record.IsUnreadable(); }
    // The save both slot lists make: slot 0 answers 0 and writes nothing; otherwise the save counter is
    // raised (so the file holds it), the slot saved with the flag, and the counter lowered again unless the
    // answer is 1 (saved). 500 is a full disk, anything else a failure.
    static int SaveCounted(std::int32_t slot, bool blankThumbnail);
    // Loads the slot into the running game and calls back exactly once: true when the game was restored,
    // false when the slot did not read, in which case the running game is as it was. Then the character-name
    // variables are bound to the running game again.
    static eng::Routine LoadSlotRoutine(std::int32_t slot, std::function<void(bool)> done);

    // Markers hidden, the mode set, the rows and cursor made when there are none yet, every row reset and
    // made clickable, the cursor on row 0 (hidden); the next RefreshRows reloads.
    void Open(std::int32_t mode);
    // Open, and the selected record forgotten.
    void Reset(std::int32_t mode);
    // Reloads the records from the save manager unless they are current, and fills every row: a damaged
    // slot's text, a slot with a party, or the empty look. The character-name variables the rows bound to
    // saved names are bound to the running game again.
    void RefreshRows();
    // Reloads the records unless they are current: false when they were.
    bool LoadRecords();
    // The next RefreshRows reloads (a save made elsewhere since shows).
    void MarkRecordsStale() { recordsCurrent_ = false; }
    void FillRow(const SaveSlotRecord& record, std::int32_t index, std::int32_t mode);

    // A row's click: selects the record (in save mode never a special slot).
    void OnRowClicked(const SaveSlotRecord& record);
    // The click on the row at the index (nothing outside the list).
    void Choose(std::int32_t row);
    // The cursor to the record's row, the row highlighted, the title taken, the decided action raised.
    void Select(const SaveSlotRecord& record);
    // The selected look on the record's row (the cursor goes there) and off the others; decided marks off.
    void Highlight(const SaveSlotRecord& record);
    // The decided mark on the selected record's row (row 0's when it holds no save); selected looks off.
    void MarkDecided(bool scrollToTop);

    // Saves into the selected slot (see SaveCounted). A save that does not answer 1 gives the cursor row
    // the stored thumbnail back. Unless nothing was selected, the next RefreshRows reloads.
    int SaveSelected(bool blankThumbnail);
    // The load of the selected slot (see LoadSlotRoutine), for the owner to start.
    eng::Routine LoadSelected(std::function<void(bool)> done);

    void SetRowsInteractable(bool on);
    void SetCursorVisible(bool visible);
    // Cursor to the newest save (unless the cursor-memory option is on), then kept in view.
    void ResetCursor();
    void ResetCursorAndScroll(bool scrollToTop);
    // Cursor on the row of the newest save (slot 21 never counts; then neither special slot); with none in
    // the list row 0 and the list at its top.
    void MoveCursorToLatest();
    // The cursor follows its row; with follow-and-scroll the row is brought in: side 1 to the start edge,
    // 2 to the end edge, 0 whichever side the row is out on.
    void KeepCursorInView(bool followAndScroll, std::int32_t side);
    void UpdateScrollMarkers();
    void ScrollToTop();

    const std::vector<SaveSlotRecord>& records() const { return records_; }
    const std::vector<eng::Ref<SaveSlotRow>>& rows() const { return rows_; }
    SaveSlotRow* RowAt(std::int32_t index) const;
    // The record most recently clicked; slot 0 while none is.
    const SaveSlotRecord& selectedRecord() const { return selected_; }
    const std::string& selectedTitle() const { return selectedTitle_; }
    std::int32_t cursorIndex() const { return cursorIndex_; }
    bool cursorShown() const { return cursorShown_; }
    std::int32_t mode() const { return mode_; }
    bool recordsCurrent() const { return recordsCurrent_; }

    std::string TypeName() const override { return "SaveSlotList"; }

private:
    SaveSlotRow* CreateRow();
    std::int32_t RowCount() const { return mode_ == kLoadMode ? kLoadRows : kSaveRows; }
    std::int32_t IndexOfSlot(std::int32_t slot) const;
    void SetCursorIndex(std::int32_t index);
    std::int32_t OutOfViewSide(eng::GameObject* row) const;
    void ScrollRowIn(eng::GameObject* row, std::int32_t side);

    std::vector<SaveSlotRecord> records_;
    std::vector<eng::Ref<SaveSlotRow>> rows_;
    SaveSlotRecord selected_;
    std::string selectedTitle_;
    std::int32_t mode_ = kSaveMode;
    std::int32_t cursorIndex_ = 0;
    bool cursorShown_ = false;
    bool recordsCurrent_ = false;
};

}  // namespace game
