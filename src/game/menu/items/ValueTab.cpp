/*
 * Shows one choice of a group of tabs and reports its value on a click. SetValue stores the value
 * and the action together, and the handler bound by Setup reads both at the moment of the click,
 * so the two calls may come in either order. SetInactive turns one flag into the overlay, the
 * colour and the button's state.
 */
#include "game/menu/items/ValueTab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void ValueTab::Setup() {
    UiViewUtil::ResetLabel(caption.get(), UiColorTable::Get(UiColorTable::kNormalText));
    if (caption)
        UiExtensions::SetObjectActive(caption->gameObject(), true);
    BindClick();
}

void ValueTab::BindClick() {
    eng::Button* target = button.get();
    if (target == nullptr)
        return;
    // Clearing first keeps a single handler however often Setup runs; listeners that other code
    // added to this button at run time are lost with it.
    target->onClick.RemoveAllListeners();
    // A button that outlives this component reports nothing.
    target->onClick.AddListener([self = eng::Ref<ValueTab>(this)] {
        if (ValueTab* owner = self.get())
            owner->OnClick();
    });
}

void ValueTab::SetValue(std::int32_t value, ClickAction action) {
    value_ = value;
    clickAction_ = std::move(action);
}

void ValueTab::SetCaptionKey(const std::string& messageKey) {
    UiViewUtil::SetTextByKey(caption.get(), messageKey);
}

void ValueTab::SetOverlayVisible(bool visible) {
    UiExtensions::SetObjectActive(inactiveOverlay.get(), visible);
}

void ValueTab::SetGrey(bool grey) {
    UiExtensions::SetGraphicColorSafe(
        colourGraphic.get(),
        UiColorTable::GetColor(grey ? UiColorTable::kDimmed : UiColorTable::kNormalText));
}

void ValueTab::SetButtonEnabled(bool enabled) {
    if (button)
        button->set_enabled(enabled);
}

void ValueTab::SetInactive(bool inactive) {
    SetOverlayVisible(inactive);
    SetGrey(inactive);
    // Passed on without inversion: inactive means not chosen, and such a tab must still take the
    // click that chooses it.
    SetButtonEnabled(inactive);
}

void ValueTab::OnClick() {
    if (clickAction_)
        clickAction_(value_);
}

}  // namespace game
