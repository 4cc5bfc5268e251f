/*
 * Looks the hooks up among the running engine's services on each call.
 */
#include "game/system/input/InputServiceHooks.h"

#include "engine/core/Engine.h"

namespace game {

InputServiceHooks& InputServiceHooks::Current() {
    return eng::Engine::Current().Service<InputServiceHooks>();
}

}  // namespace game
