#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

// The click actions grid screens share. A cell's click moves the cursor to the cell and opens the entry when
// it is the one already open; otherwise the owner brings the cell into view, selects it there and the decide
// sound plays. A toggle grid's click toggles an entry that carries its toggle flag, else moves to the entry.
// Each acts through what its owner hands it; none keeps state of its own.
class GridClickHandlers {
public:
    GridClickHandlers() = delete;

    struct GridCell {
        eng::Ref<MenuCursor> cursor;
        // Whether the row of an index is on the list now.
        std::function<bool(std::int32_t)> rowExists;
        // The owner's view refresh, told whether the cursor's row exists.
        std::function<void(bool)> updateView;
        std::function<void()> installClicks;
        // Whether the entry of the clicked index is the one already open, and opening it.
        std::function<bool(std::int32_t)> isOpen;
        std::function<void()> open;
        // Brings the row of the index into view, then runs the action.
        std::function<void(std::int32_t, std::function<void()>)> scrollIntoView;
        // Selects the row at the cursor index.
        std::function<void()> selectAtCursor;
        std::function<void()> playDecide;
    };
    // Shows the cursor only when the row at its index exists, refreshes the view and installs the clicks
    // again.
    static std::function<void()> GridCellRefresh(GridCell owner);
    static std::function<void(std::int32_t)> GridCellClickHandler(GridCell owner);
    // What the scroll runs once the clicked cell is in view.
    static std::function<void()> GridCellSelected(GridCell owner);

    struct Toggle {
        eng::Ref<MenuCursor> cursor;
        std::function<void()> toggle;
        // The owner's flag after a toggle, handed to its bool callback.
        std::function<bool()> flag;
        std::function<void(bool)> onFlag;
        // The two refreshes of a move to an entry, each called with true.
        std::function<void(bool)> placeCursor;
        std::function<void(bool)> refreshHighlights;
        std::function<void()> playDecide;
    };
    // Called with the entry's index and whether its toggle flag is set; the decide sound plays either way.
    static std::function<void(std::int32_t, bool)> ToggleClickHandler(Toggle owner);
};

}  // namespace game
