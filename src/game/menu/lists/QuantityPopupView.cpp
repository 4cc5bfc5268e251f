/*
 * Puts the popup's title and labels into a known starting state. Caption, count and maximum are
 * left empty here for the popup to fill on opening.
 */
#include "game/menu/lists/QuantityPopupView.h"

#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::lists {

void QuantityPopupView::Reset() {
    if (IconLabelView* part = title.get())
        part->Clear();
    for (eng::Text* label : {captionLabel.get(), firstFixedLabel.get(), countLabel.get(), maximumLabel.get(),
                             secondFixedLabel.get()})
        UiViewUtil::ResetLabel(label, UiColorTable::Get(UiColorTable::kNormalText));
}

void QuantityPopupView::ResetAndShow() {
    Reset();
    for (eng::Text* label : {captionLabel.get(), firstFixedLabel.get(), countLabel.get(), maximumLabel.get(),
                             secondFixedLabel.get()})
        UiViewUtil::Show(label);
    // Must follow Reset, which empties these two labels as well; set earlier, their texts would be
    // lost.
    UiViewUtil::SetTextByKeyFormatted(firstFixedLabel.get(), MessageKeys::At(kFirstFixedKey));
    UiViewUtil::SetTextByKeyFormatted(secondFixedLabel.get(), MessageKeys::At(kSecondFixedKey));
}

}  // namespace game::lists
