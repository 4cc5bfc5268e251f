/*
 * Routes left pointer clicks through Click, so they meet the same IsInteractable check as direct
 * calls.
 */
#include "engine/ui/Button.h"

namespace eng {

bool Button::Click() {
    if (!IsInteractable())
        return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(const PointerEventData& event) {
    if (event.button == PointerEventData::InputButton::Left)
        Click();
}

}  // namespace eng
