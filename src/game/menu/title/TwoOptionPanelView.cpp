/*
 * Resets the labels and name views of the two-option question and shows the labels again.
 * ClearAndShow has to run Clear first, since Clear hides the labels that it then activates.
 */
#include "game/menu/title/TwoOptionPanelView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::title {

void TwoOptionPanelView::Clear() {
    for (IconLabelView* name : {firstName.get(), secondName.get()})
        if (eng::Alive(name)) {
            name->Clear();
            name->SetHighlighted(true);
        }
    const std::uint32_t normal = UiColorTable::Get(UiColorTable::kNormalText);
    // The third part may be missing, so each label is tested before its reset.
    for (eng::Text* label :
         {firstPart.get(), secondPart.get(), firstOption.get(), secondOption.get(), thirdPart.get()})
        if (eng::Alive(label))
            UiViewUtil::ResetLabel(label, normal);
}

void TwoOptionPanelView::ClearAndShow() {
    // Only the five text labels are activated below; the two name views get nothing beyond what
    // Clear does to them.
    Clear();
    // Every part but the third is part of the prefab; a missing one is the prefab's fault.
    for (eng::Text* label : {firstPart.get(), secondPart.get(), firstOption.get(), secondOption.get()})
        label->gameObject()->SetActive(true);
    if (eng::Alive(thirdPart.get()))
        thirdPart->gameObject()->SetActive(true);
}

}  // namespace game::title
