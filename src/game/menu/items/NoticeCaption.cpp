/*
 * Puts the fixed text and the normal colour on one label. Refresh hides it first and shows it
 * last, so it appears with both already set.
 */
#include "game/menu/items/NoticeCaption.h"

#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void NoticeCaption::Refresh() {
    ResetHidden();
    UiExtensions::SetComponentActive(caption.get(), true);
}

void NoticeCaption::ResetHidden() {
    eng::Text* label = caption.get();
    UiExtensions::SetComponentActive(label, false);
    UiViewUtil::SetTextByKey(label, MessageKeys::At(MessageKeys::NoticeCaption));
    UiExtensions::SetColorSafe(label, UiColorTable::GetColor(UiColorTable::kNormalText));
}

}  // namespace game
