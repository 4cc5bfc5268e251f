/*
 * Switches a detail panel's parts on and off as a whole, adding icons, mark and note to the
 * inherited groups.
 */
#include "game/menu/party/DetailLabelPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {

// Lets an unset icon pass as a null object instead of being dereferenced.
eng::GameObject* ObjectOf(const eng::Image* icon) {
    return icon != nullptr ? icon->gameObject() : nullptr;
}

}  // namespace

void DetailLabelPanel::Hide() {
    Clear();
    UiViewUtil::HideObject(ObjectOf(iconA.get()));
    UiViewUtil::HideObject(ObjectOf(iconB.get()));
    UiViewUtil::HideObject(markObject.get());
    UiExtensions::SetTextSafe(noteText.get(), "");
    UiViewUtil::Hide(noteText.get());
}

// Does not itself turn on the mark or the note that Hide switched off.
void DetailLabelPanel::Show() {
    UiViewUtil::ShowObject(body.get());
    UiViewUtil::ShowObject(ObjectOf(iconA.get()));
    UiViewUtil::ShowObject(ObjectOf(iconB.get()));
    ShowHpGroup();
    ShowMpGroup();
    ShowFirstValueGroup();
    ShowCappedValueGroup();
}

}  // namespace game
