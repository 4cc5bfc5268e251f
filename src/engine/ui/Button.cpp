#include "engine/ui/Button.h"

namespace eng {

bool Button::Click() {
    if (!IsInteractable())
        return false;
    onClick.Invoke();
    return true;
}

}  // namespace eng
