#pragma once

#include <cstdint>
#include <functional>

#include "game/core/Seam.h"

namespace game {

// What the user-data store needs of services built in later areas, as replaceable functions of the running
// engine. The defaults work without those services; each service installs its own function when it starts.
struct UserDataHooks : Seam<UserDataHooks> {
    // Resets the values of the stored character with this instance id (the character operations). Default:
    // nothing.
    std::function<void(std::int32_t instanceId)> resetCharacter = [](std::int32_t) {};
};

}  // namespace game
