/*
 * Returns the header to its empty state, ready for new values.
 */
#include "game/ui/widgets/ParameterListHeader.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void ParameterListHeader::Reset() {
    eng::GameObject* shown = panel.get();
    if (shown == nullptr)
        return;
    // The panel is off while its labels are reset and comes on again afterwards, even if it was
    // hidden before the call. The separator is written last and keeps its colour.
    shown->SetActive(false);
    UiViewUtil::ResetLabel(firstLabel.get(), UiColorTable::Get(UiColorTable::kCaption));
    UiViewUtil::ResetLabel(secondLabel.get(), UiColorTable::Get(UiColorTable::kNormalText));
    UiViewUtil::ResetLabel(thirdLabel.get(), UiColorTable::Get(UiColorTable::kNormalText));
    shown->SetActive(true);
    UiViewUtil::SetTextByKey(separatorLabel.get(), MessageKeys::At(MessageKeys::ValueSeparator));
}

}  // namespace game
