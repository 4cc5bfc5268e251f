/*
 * Shows one tab's caption and looks, and turns a button click into a call of the stored action
 * with the stored tag. Setup stores both before binding the button, and the click reads them at
 * that moment, so the latest ones count.
 */
#include "game/menu/items/OptionTabView.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/sound/AnimatorUtil.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::items {

void OptionTabView::Setup(OptionKindTag tag, std::function<void(OptionKindTag)> action) {
    clickAction = std::move(action);
    kindTag = tag;
    BindClick();
    ClearCaption();
    // Comes after ClearCaption so that the caption ends up shown whatever the clearing did to it.
    ShowCaption();
}

void OptionTabView::SetCaption(const std::string& text) {
    UiExtensions::SetTextSafe(caption.get(), text);
}

void OptionTabView::ShowCaption() {
    UiExtensions::SetComponentActive(caption.get(), true);
}

void OptionTabView::ClearCaption() {
    UiViewUtil::ResetLabel(caption.get(), UiColorTable::Get(UiColorTable::kNormalText));
}

// The flag is stored even without an animator. Selected and marked are independent: setting one
// leaves the other as it is.
void OptionTabView::SetSelected(bool flag) {
    AnimatorUtil::SetBoolSafe(animator.get(), kSelected, flag);
    selected_ = flag;
}

void OptionTabView::SetMarked(bool flag) {
    AnimatorUtil::SetBoolSafe(animator.get(), kMarked, flag);
    marked_ = flag;
}

void OptionTabView::BindClick() {
    if (!button)
        return;
    const eng::Ref<OptionTabView> self(this);
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self] {
        if (self)
            self->OnClick();
    });
}

void OptionTabView::OnClick() {
    if (clickAction)
        clickAction(kindTag);
}

}  // namespace game::items
