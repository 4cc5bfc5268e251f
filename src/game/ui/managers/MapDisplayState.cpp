/*
 * Empties a display record in place; nothing its pointers referred to is freed.
 */
#include "game/ui/managers/MapDisplayState.h"

namespace game {

void MapDisplayState::Clear() {
    refA = nullptr;
    refB = nullptr;
    further.fill(nullptr);
    value = 0;
}

}  // namespace game
