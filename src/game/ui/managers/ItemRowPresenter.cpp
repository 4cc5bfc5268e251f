/*
 * Fills the row first and highlights it second, since SetItem clears the selected mark.
 */
#include "game/ui/managers/ItemRowPresenter.h"

namespace game::rows {

void ItemRowPresenter::Set(const ItemRowRecord& record, bool subtractReserved) {
    if (!view)
        return;
    view->SetItem(record, subtractReserved);
    view->SetSelected(true, false);
}

}  // namespace game::rows
