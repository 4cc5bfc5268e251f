/*
 * Fills in and opens a popup, using the game object's active state as its open flag.
 */
#include "game/core/PopupOnce.h"

#include "engine/core/GameObject.h"

namespace game {

void PopupOnce::Show(const std::string& first, const std::string& second) {
    if (gameObject()->activeSelf())
        return;
    content.first = first;
    content.second = second;
    gameObject()->SetActive(true);
}

}  // namespace game
