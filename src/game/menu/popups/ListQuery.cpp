/*
 * Resets selection and scroll position as a pair, so the cursor and the list agree.
 */
#include "game/menu/popups/ListQuery.h"

#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace game {

void ListQuery::ResetCursorAndScroll(MenuCursor& cursor, RecyclingListView& list) {
    cursor.SetIndex(0);
    list.ScrollToIndex(0, 0);
}

}  // namespace game
