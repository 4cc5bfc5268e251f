/*
 * Hands the label work to UiViewUtil; as Clear hides the label, ShowLabel has to follow before a
 * new name can be seen.
 */
#include "game/menu/save/PartyTargetRowView.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/ui/widgets/ConditionDisplay.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void PartyTargetRowView::ShowLabel() {
    UiViewUtil::Show(nameLabel.get());
}

void PartyTargetRowView::Clear() {
    UiViewUtil::ResetLabel(nameLabel.get(), UiColorTable::Get(UiColorTable::kNormalText));
}

}  // namespace game
