/*
 * Blanks one row's label; EntryListPanelParts::Clear calls it for each row that exists.
 */
#include "game/menu/popups/EntryListRowPart.h"

#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::popups {

void EntryListRowPart::Reset() {
    UiViewUtil::ResetLabel(text.get(), UiColorTable::Get(UiColorTable::kNormalText));
}

}  // namespace game::popups
