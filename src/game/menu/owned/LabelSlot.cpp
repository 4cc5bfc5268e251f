/*
 * Wipes a label and its object as a pair; Clear builds on Hide, so it must show both again only
 * after the wipe.
 */
#include "game/menu/owned/LabelSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::owned {

void LabelSlot::Hide() {
    UiViewUtil::HideObject(object.get());
    UiViewUtil::ResetLabel(label.get(), UiColorTable::Get(UiColorTable::kNormalText));
}

void LabelSlot::Clear() {
    Hide();
    UiViewUtil::ShowObject(object.get());
    UiViewUtil::Show(label.get());
}

}  // namespace game::owned
