/*
 * Ties one value to a clickable button: Setup resets the caption and binds the click, and a click
 * then passes the value set last to clickAction. Setup also puts the value back to 0, so SetValue
 * has to come after it. The enabled flag only changes the caption's colour and does not stop
 * clicks.
 */
#include "game/menu/items/ValueCommandButton.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/sound/AnimatorUtil.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void ValueCommandButton::Setup() {
    value_ = 0;
    text_.clear();
    UiViewUtil::ResetLabel(caption.get(), UiColorTable::Get(UiColorTable::kNormalText));
    if (caption)
        UiExtensions::SetObjectActive(caption->gameObject(), true);
    BindClick();
}

void ValueCommandButton::BindClick() {
    eng::Button* target = button.get();
    // Comparing with the button already bound, not with a plain flag, lets a replaced button get
    // its own handler.
    if (target == nullptr || boundTo_.get() == target)
        return;
    // A button that outlives this component reports nothing.
    target->onClick.AddListener([self = eng::Ref<ValueCommandButton>(this)] {
        if (ValueCommandButton* owner = self.get())
            owner->OnClick();
    });
    boundTo_ = eng::Ref<eng::Button>(target);
}

void ValueCommandButton::SetCaptionKey(const std::string& messageKey) {
    UiViewUtil::SetTextByKey(caption.get(), messageKey);
}

void ValueCommandButton::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (button)
        UiExtensions::SetColorSafe(caption.get(), UiColorTable::GetColor(enabled ? UiColorTable::kNormalText
                                                                                 : UiColorTable::kDimmed));
}

void ValueCommandButton::SetMarked(bool marked) {
    AnimatorUtil::SetBoolSafe(animator.get(), kMarkedParameter, marked);
}

void ValueCommandButton::OnClick() {
    // Calling an empty std::function throws, so a click without an action is dropped.
    if (clickAction)
        clickAction(value_);
}

}  // namespace game
