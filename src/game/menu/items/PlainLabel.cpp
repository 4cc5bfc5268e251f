/*
 * Resets a caption to its empty, normal-coloured state, and can switch its object back on so that
 * text set later is visible.
 */
#include "game/menu/items/PlainLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void PlainLabel::Clear() {
    UiViewUtil::ResetLabel(caption.get(), UiColorTable::Get(UiColorTable::kNormalText));
}

void PlainLabel::ClearAndShow() {
    Clear();
    if (caption)
        UiExtensions::SetObjectActive(caption->gameObject(), true);
}

}  // namespace game
