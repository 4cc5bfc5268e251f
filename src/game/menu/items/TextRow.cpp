/*
 * Drives one label through the shared UI helpers; the new text is set before the component is
 * switched on, so a reused row does not show its old line.
 */
#include "game/menu/items/TextRow.h"

#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::items {

void TextRow::Reset() {
    UiViewUtil::ResetLabel(text.get(), UiColorTable::Get(UiColorTable::kNormalText));
}

void TextRow::SetText(const std::string& value) {
    UiExtensions::SetTextSafe(text.get(), value);
    UiExtensions::SetComponentActive(text.get(), true);
}

}  // namespace game::items
