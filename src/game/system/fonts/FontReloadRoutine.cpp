/*
 * Waits out a forced font load, so the callback already finds the new table.
 */
#include "game/system/fonts/FontReloadRoutine.h"

#include "game/system/fonts/FontManager.h"

namespace game {

eng::Routine FontReloadRoutine(std::function<void()> callback) {
    co_yield FontManager::Instance()->LoadRoutine(true);
    if (callback)
        callback();
}

}  // namespace game
