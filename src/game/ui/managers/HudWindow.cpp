#include "game/ui/managers/HudWindow.h"

#include "engine/core/GameObject.h"

namespace game {

void HudWindow::SetShown(bool on) {
    if (gameObject()->activeSelf() != on)
        gameObject()->SetActive(on);
}

bool HudWindow::IsShown() const {
    return gameObject()->activeSelf();
}

void CallbackWindow::SetState(std::int32_t newState) {
    state = newState != 0;
    if (image)
        image->set_sprite(state ? onSprite.get() : offSprite.get());
    // A callback may add another; the loop reads the list by position.
    for (std::size_t i = 0; i < callbacks.size(); ++i)
        if (callbacks[i])
            callbacks[i](state);
}

}  // namespace game
