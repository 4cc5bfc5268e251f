#include "game/menu/save/PartyTargetRowView.h"

#include "engine/ui/Text.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void PartyTargetRowView::ShowLabel() {
    UiViewUtil::Show(nameLabel.get());
}

}  // namespace game
