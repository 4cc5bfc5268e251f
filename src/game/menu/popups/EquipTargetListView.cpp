/*
 * Returns the panel's labels to a known start. Clear blanks and hides them, and Reset builds on it
 * by showing all but label 3 again.
 */
#include "game/menu/popups/EquipTargetListView.h"

#include <cstdint>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/menu/popups/YesNoPopup.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void EquipTargetListView::Clear() {
    const std::uint32_t normal = UiColorTable::Get(UiColorTable::kNormalText);
    if (IconLabelView* name = iconLabel.get()) {
        name->Clear();
        name->SetColor(normal);
    }
    // Label 3 is in this list but not in the one in Reset, which is why it stays hidden.
    for (eng::Text* label : {label1.get(), label2.get(), label3.get(), label4.get(), label5.get(),
                             decideLabel.get(), descriptionLabel.get(), footer.get()})
        UiViewUtil::ResetLabel(label, normal);
}

void EquipTargetListView::Reset() {
    // Clear must come first: it hides the labels shown next and empties the decide caption that is
    // written last.
    Clear();
    for (eng::Text* label : {label1.get(), label2.get(), label4.get(), label5.get(), descriptionLabel.get(),
                             decideLabel.get(), footer.get()})
        UiViewUtil::Show(label);
    UiViewUtil::SetTextByKeyFormatted(decideLabel.get(), YesNoPopup::kConfirmKey);
}

}  // namespace game
