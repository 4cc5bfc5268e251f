/*
 * Builds the closures that grid screens use as click and refresh actions. Each closure keeps its
 * own copy of the callbacks it was given, so the struct passed in need not outlive the call, and
 * empty callbacks are skipped.
 */
#include "game/menu/grids/GridClickHandlers.h"

#include <utility>

namespace game {

std::function<void()> GridClickHandlers::GridCellRefresh(GridCell owner) {
    return [owner = std::move(owner)] {
        // Without a cursor or a rowExists callback the row counts as missing, and updateView is
        // told false.
        const bool rowExists = owner.cursor && owner.rowExists && owner.rowExists(owner.cursor->Index());
        if (owner.cursor)
            owner.cursor->SetGraphicActive(rowExists);
        if (owner.updateView)
            owner.updateView(rowExists);
        if (owner.installClicks)
            owner.installClicks();
    };
}

std::function<void(std::int32_t)> GridClickHandlers::GridCellClickHandler(GridCell owner) {
    return [owner = std::move(owner)](std::int32_t index) {
        if (!owner.cursor)
            return;
        owner.cursor->SetIndex(index);
        if (owner.isOpen && owner.isOpen(index)) {
            if (owner.open)
                owner.open();
            return;
        }
        // Selecting is left to the scroll callback, which gets it as its follow-up action; the
        // decide sound does not wait for it.
        if (owner.scrollIntoView)
            owner.scrollIntoView(index, GridCellSelected(owner));
        if (owner.playDecide)
            owner.playDecide();
    };
}

std::function<void()> GridClickHandlers::GridCellSelected(GridCell owner) {
    return [select = std::move(owner.selectAtCursor)] {
        if (select)
            select();
    };
}

std::function<void(std::int32_t, bool)> GridClickHandlers::ToggleClickHandler(Toggle owner) {
    return [owner = std::move(owner)](std::int32_t index, bool toggleSet) {
        if (toggleSet) {
            // The toggle comes before the flag is read, so onFlag receives the new value, or false
            // without a flag callback. The cursor does not move here.
            if (owner.toggle)
                owner.toggle();
            if (owner.onFlag)
                owner.onFlag(owner.flag && owner.flag());
        } else {
            if (owner.cursor)
                owner.cursor->SetIndex(index);
            if (owner.placeCursor)
                owner.placeCursor(true);
            if (owner.refreshHighlights)
                owner.refreshHighlights(true);
        }
        if (owner.playDecide)
            owner.playDecide();
    };
}

}  // namespace game
