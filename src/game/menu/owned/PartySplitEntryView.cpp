/*
 * Blanks an entry by running the figure's own Hide before hiding the figure itself, then hides the
 * number.
 */
#include "game/menu/owned/PartySplitEntryView.h"

#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void PartySplitEntryView::Clear() {
    if (ConditionDisplay* graphic = memberGraphic.get(); eng::Alive(graphic)) {
        graphic->Hide();
        UiViewUtil::Hide(graphic);
    }
    UiViewUtil::Hide(numberLabel.get());
}

}  // namespace game
