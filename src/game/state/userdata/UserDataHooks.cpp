/*
 * Fetches the hooks from the running engine's services on each call.
 */
#include "game/state/userdata/UserDataHooks.h"

#include "engine/core/Engine.h"

namespace game {

UserDataHooks& UserDataHooks::Current() {
    return eng::Engine::Current().Service<UserDataHooks>();
}

}  // namespace game
