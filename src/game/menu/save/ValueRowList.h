#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {
class MenuCursor;
class RecyclingListView;
}  // namespace game

namespace game::save {

class ValueRow;

// A list screen's rows that carry values over a recycling list view: the current value (the row showing it
// looks selected), a cursor on the row at the cursor index and the row action a click reports its index
// to. Main thread only.
class ValueRowList : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<RecyclingListView> listView;
    eng::Ref<MenuCursor> cursor;

    // The row's refresh: the cursor shown only while the list view has a row for the cursor index, the
    // row's selected look, every row the view holds below the entry count numbered by its position, and
    // the row's button bound to its one click action (made on the first refresh and kept).
    void RefreshRows(ValueRow& row);
    // A click on the row: its value becomes the current one, the cursor goes to its index and the row
    // action gets the index.
    void OnRowClicked(ValueRow& row);
    // The cursor index; the rows the view holds look selected when they show the current value.
    void Select(bool animate, std::int32_t index);
    // The action (when set) at the end of this frame.
    void RunNextFrame(std::function<void()> action);

    std::int32_t currentValue = 0;
    std::int32_t entryCount = 0;
    std::function<void(std::int32_t)> rowAction;
    std::int32_t cursorIndex() const { return cursorIndex_; }

    std::string TypeName() const override { return "ValueRowList"; }

private:
    ValueRow* RowAt(std::int32_t position) const;

    std::int32_t cursorIndex_ = 0;
};

}  // namespace game::save
