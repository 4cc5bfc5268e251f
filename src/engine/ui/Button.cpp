#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"

namespace eng {

bool Button::Click() {
    if (!interactable_ || !isActiveAndEnabled())
        return false;
    onClick.Invoke();
    return true;
}

}  // namespace eng
