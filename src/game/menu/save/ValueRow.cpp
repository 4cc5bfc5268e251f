/*
 * Stores a row's selected flag and mirrors it in the cover, active only while unselected, and the
 * animator's bool.
 */
#include "game/menu/save/ValueRow.h"

#include "game/core/UiExtensions.h"
#include "game/system/sound/AnimatorUtil.h"

namespace game::save {

void ValueRow::SetSelected(bool selected) {
    selected_ = selected;
    UiExtensions::SetObjectActive(cover.get(), !selected);
    AnimatorUtil::SetBoolSafe(animator.get(), kSelectedParameter, selected);
}

}  // namespace game::save
