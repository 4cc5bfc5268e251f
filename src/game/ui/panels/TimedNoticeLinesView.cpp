/*
 * Blanks the line labels but leaves them active, and does not touch the canvas groups, whose
 * alphas stay as they were.
 */
#include "game/ui/panels/TimedNoticeLinesView.h"

#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void TimedNoticeLinesView::Clear() {
    for (const eng::Ref<eng::Text>& label : labels) {
        UiViewUtil::ResetLabel(label.get(), UiColorTable::Get(UiColorTable::kNormalText));
        UiExtensions::SetComponentActive(label.get(), true);
    }
}

}  // namespace game
