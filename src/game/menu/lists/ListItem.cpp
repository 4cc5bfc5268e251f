/*
 * Sets the flags directly and leaves the label and the object's visibility to UiViewUtil.
 */
#include "game/menu/lists/ListItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void ListItem::Reset() {
    selected_ = false;
    itemEnabled_ = true;
    UiViewUtil::SetText(label.get(), "");
    UiViewUtil::ShowObject(gameObject());
}

}  // namespace game
