#pragma once

#include <cstdint>

#include "game/ui/widgets/MenuCursor.h"

namespace game {

// The held-key step of a cursor over a list laid out in two columns (entry i in column i mod 2, row i div 2),
// run when the list's repeat timer fires. The first held of up, down, left, right, page up and page down
// (any device) moves the cursor: up and down by a row, at the top and bottom rows into the same column at the
// other end; left and right by one; those four wrap only on a fresh press, so a held key stops at the ends.
// The page keys move by the page size within the ends and never wrap. Each move reports the new index to its
// callback. The screens that own such a list pick what a move selects and which sound it plays.
class GridListNavigation {
public:
    enum class Move { None, Up, Down, Left, Right, PageUp, PageDown };

    GridListNavigation() = delete;

    // Moves `cursor` over `count` entries by the first held key and names the key; nothing without entries.
    // `fresh` is the repeat timer's first step of a press (its shrink still zero).
    static Move Step(MenuCursor& cursor, std::int32_t count, std::int32_t pageSize, bool fresh,
                     const MenuCursor::OnMoved& onStep, const MenuCursor::OnMoved& onPage);
    // The first entry of the page a page key reached at `index`: the index while a whole page follows it,
    // else the start of the final page (0 when the list is shorter than a page), lowered to the start of
    // its row.
    static std::int32_t PageStart(std::int32_t index, std::int32_t count, std::int32_t pageSize);
};

}  // namespace game
