#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/menu/party/SlotEntryListPanel.h"
#include "game/system/input/RepeatTimer.h"

namespace game {

class EntryListWindowView;
class MenuCursor;

// The key-driven entry list of the member command screen: the slot entry list (its entries, usability,
// rows, cursors, description and cost line) read with keys. A grid of three columns moved with key repeat:
// Up and Down by a grid row, Left and Right by one; only the first step of a press wraps (Up from the top
// grid row to the lowest filled cell of the column, Down from the bottom to the top cell), a held key stops
// at the ends. Decide in use mode takes only complete entries (with sound 2, the cursor dimmed on it); else
// only usable ones (no sound: the screen plays its own). Either list of cursors may be the active one. Main
// thread only.
class CommandEntryList : public SlotEntryListPanel {
public:
    static constexpr std::int32_t kColumns = 3;
    // The scroll positions at or below which the list is at its bottom, and at or above which at its top.
    static constexpr float kBottomAt = 0.0001f;
    static constexpr float kTopAt = 1.0f;

    std::function<void()> onCancel;
    // When set, both scroll arrows stay hidden.
    bool arrowsSuppressed = false;

    // The frame as the command list's window (null when the view is a plain slot entry list's).
    EntryListWindowView* window() const;
    // The rows, then the window's scroll arrows.
    void Refresh() override;
    // The slot list's move, then the entry's description (the placeholder when it has none) and the arrows.
    void MoveCursor(MenuCursor* target, std::int32_t index, std::int32_t side) override;
    // The description of the entry at the index; with none, or an empty text, the label emptied and the
    // placeholder shown.
    void ShowDescription(std::int32_t index);
    // Content taller than the view: at the bottom only the up arrow, at the very top only the down arrow,
    // between them both; otherwise (or suppressed) none.
    void UpdateScrollArrows();

    // Replaces the character's learned-entry table, then refreshes.
    void SetLearnedEntries(const Cache& table) { ReplaceCache(table); }
    // The first cursor to the index, its row scrolled in at the top edge.
    void SetCursorIndex(std::int32_t index);
    void OnCursorMoved(MenuCursor* target, std::int32_t side);
    void SetFirstCursorDimmed(bool dimmed);
    void SetSecondCursorDimmed(bool dimmed);
    // The second cursor on the first cursor's row, shown or hidden.
    void SyncSecondCursor(bool shown);
    void UndimCursors();
    // The first cursor shows only with the flag and while there are entries.
    void SetHasEntriesPart(bool shown);
    void SetRowsInteractable(std::int32_t value) { rowsValue_ = value; }
    // The per-frame input while the list has the focus.
    void UpdateInput(bool useMode, bool useSecondCursor);
    bool IsUsable(const EntryPtr& entry) const;
    // The number of rows a cursor moves over: the active rows.
    std::int32_t CountVisibleRows() const;

    std::int32_t rowsValue() const { return rowsValue_; }

    std::string TypeName() const override { return "CommandEntryList"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void GridMove(MenuCursor* target);
    // Decides on the entry under the cursor; false when there is none (refused, sound 4).
    bool DecideAt(MenuCursor* target);
    bool RowShown(std::int32_t index) const;

    RepeatTimer repeat_;
    std::int32_t rowsValue_ = 0;
    bool useMode_ = false;
};

}  // namespace game
