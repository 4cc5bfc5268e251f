#include "game/menu/owned/FocusChain.h"

#include "game/core/UiExtensions.h"

namespace game {

void FocusChain::Activate(bool active) {
    active_ = active;
    UiExtensions::SetComponentActive(this, active);
}

void FocusChain::Deactivate() {
    Activate(false);
    page_ = 0;
    busy_ = false;
    args_.reset();
}

}  // namespace game
