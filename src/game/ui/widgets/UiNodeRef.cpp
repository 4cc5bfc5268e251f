/*
 * Forwards changes of a row's look, doing nothing without a view.
 */
#include "game/ui/widgets/UiNodeRef.h"

namespace game {

void UiNodeRef::ResetView() {
    if (view)
        view->ShowNormalOnly();
}

void UiNodeRef::SetMarkActive(bool active) {
    if (view)
        view->SetMarkActive(active);
}

}  // namespace game
