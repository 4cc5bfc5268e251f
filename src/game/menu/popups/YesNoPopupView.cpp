/*
 * Blanks the popup's parts in two stages: Clear empties and hides them, and Reset builds on it by
 * showing the layout labels again.
 */
#include "game/menu/popups/YesNoPopupView.h"

#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void YesNoPopupView::Clear() {
    for (IconLabelView* label : {title.get(), message.get()})
        if (label != nullptr) {
            label->Clear();
            label->SetHighlighted(false);
        }
    for (eng::Text* label : {firstLabel.get(), secondLabel.get(), thirdLabel.get()})
        UiViewUtil::ResetLabel(label, UiColorTable::Get(UiColorTable::kNormalText));
}

void YesNoPopupView::Reset() {
    Clear();
    // Has to follow Clear, which would otherwise hide these three again.
    for (eng::Text* label : {firstLabel.get(), secondLabel.get(), thirdLabel.get()})
        UiViewUtil::Show(label);
}

}  // namespace game
