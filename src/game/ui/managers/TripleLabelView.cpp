#include "game/ui/managers/TripleLabelView.h"

#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void TripleLabelView::Reset() {
    UiViewUtil::ResetLabel(labelA.get(), UiColorTable::Get(UiColorTable::kCaption));
    UiViewUtil::ResetLabel(labelB.get(), UiColorTable::Get(UiColorTable::kNormalText));
    UiViewUtil::ResetLabel(labelC.get(), UiColorTable::Get(UiColorTable::kNormalText));
}

void TripleLabelView::Clear() {
    Reset();
    for (eng::Text* label : {labelA.get(), labelC.get(), labelB.get()})
        UiExtensions::SetComponentActive(label, true);
}

}  // namespace game
