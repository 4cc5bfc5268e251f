/*
 * Shows or hides a single hint label, with its text looked up by message place.
 */
#include "game/menu/title/HintCaption.h"

#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::title {

void HintCaption::Show() {
    // The reset hides the label, so it has to run before the activation below, not after.
    Hide();
    if (eng::Text* text = label.get()) {
        UiExtensions::SetObjectActive(text->gameObject(), true);
        UiViewUtil::SetTextByKeyFormatted(text, MessageKeys::At(kHintPlace));
    }
}

void HintCaption::Hide() {
    UiViewUtil::ResetLabel(label.get(), UiColorTable::Get(UiColorTable::kNormalText));
}

}  // namespace game::title
