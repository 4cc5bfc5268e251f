/*
 * Shows two parts in turn by passing each pointer to SharedUiBody.
 */
#include "game/menu/save/TwoPartView.h"

#include "game/core/SharedUiBody.h"

namespace game {

void TwoPartView::ShowBoth() {
    SharedUiBody::ShowField(first.get());
    SharedUiBody::ShowField(second.get());
}

}  // namespace game
