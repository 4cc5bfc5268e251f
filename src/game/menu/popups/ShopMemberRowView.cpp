/*
 * Returns a member row to its blank state, so that nothing from the member or goods entry shown
 * before stays visible when the row is filled again.
 */
#include "game/menu/popups/ShopMemberRowView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void ShopMemberRowView::Clear() {
    UiViewUtil::ResetLabel(nameLabel.get(), UiColorTable::Get(UiColorTable::kNormalText));
    for (eng::GameObject* mark : {upMark.get(), downMark.get(), equippedMark.get()})
        UiExtensions::SetObjectActive(mark, false);
    UiViewUtil::ResetLabel(statusLabel.get(), UiColorTable::Get(UiColorTable::kNormalText));
}

}  // namespace game
