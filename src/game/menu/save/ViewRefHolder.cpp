/*
 * Reaches the held view's first part by giving SharedUiBody the view and a member pointer.
 */
#include "game/menu/save/ViewRefHolder.h"

#include "game/core/SharedUiBody.h"
#include "game/menu/save/TwoPartView.h"

namespace game {

eng::Component* ViewRefHolder::GetPart() const {
    return SharedUiBody::GetNestedField(view.get(), &TwoPartView::first);
}

}  // namespace game
