/*
 * Blanks one list slot; the sprite is dropped as well as hidden, so an icon shown again later does
 * not bring back the old picture.
 */
#include "game/menu/popups/EntryListSlotPart.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::popups {

void EntryListSlotPart::Reset() {
    UiViewUtil::Hide(icon.get());
    UiExtensions::SetSpriteSafe(icon.get(), nullptr);
    UiViewUtil::ResetLabel(text.get(), UiColorTable::Get(UiColorTable::kNormalText));
}

}  // namespace game::popups
