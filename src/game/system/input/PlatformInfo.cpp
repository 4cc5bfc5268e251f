/*
 * Asks the current InputServiceHooks on each call and stores nothing itself.
 */
#include "game/system/input/PlatformInfo.h"

#include "game/system/input/InputServiceHooks.h"

namespace game {

int PlatformInfo::GetPlatformValue() {
    return InputServiceHooks::Current().controllerFamily();
}

}  // namespace game
