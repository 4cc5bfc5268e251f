#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/menu/party/EntryListPanel.h"
#include "game/system/input/RepeatTimer.h"

namespace game {

class MenuCursor;

// The ten-row entry list of the member command screen for commands of kind 4: the entry list panel (its
// entries, selectable flags, rows, cursors and description) read with keys. Up and Down move one row with key
// repeat, wrapping only on the first step of a press; in browse mode a decide takes any entry (sound 2, the
// cursor shown on it), otherwise only a selectable one (no sound: the screen plays its own). Either cursor
// may be the active one. Main thread only.
class CompactEntryListPanel : public EntryListPanel {
public:
    std::function<void()> onCancel;

    // The first cursor to the index, its row scrolled in at the top edge.
    void SetIndex(std::int32_t index);
    // The second cursor on the first cursor's row, shown or hidden.
    void CopyCursorToSecond(bool shown);
    // The first cursor shows only with the flag and while there are entries.
    void SetCursorVisible(bool visible);
    void SetRowsValue(std::int32_t value) { rowsValue_ = value; }
    // One frame of input while the panel has the focus.
    using EntryListPanel::Update;
    void Update(bool browseMode, bool useSecondCursor);
    // A row's click: the first cursor's row decides as the decide key does (in browse mode as well), another
    // row takes the first cursor (sound 2).
    void OnRowClicked(const EntryPtr& entry) override;
    bool IsSelectable(const EntryPtr& entry) const;
    std::int32_t CountActiveRows() const;

    std::int32_t rowsValue() const { return rowsValue_; }

    std::string TypeName() const override { return "CompactEntryListPanel"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void Step(MenuCursor* target);
    void DecideAt(MenuCursor* target);

    RepeatTimer repeat_;
    std::int32_t rowsValue_ = 0;
    bool browseMode_ = false;
};

}  // namespace game
