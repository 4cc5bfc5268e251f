#pragma once

#include <cstdint>
#include <functional>

#include "game/core/Seam.h"

namespace game {

// What the user-data store needs of services built in later areas, as replaceable functions of the running
// engine. The defaults work without those services; each service installs its own function when it starts.
struct UserDataHooks : Seam<UserDataHooks> {
    // The field location state's flag tally over the objects of kind 1 (FlagCounter::CountKind1), asked with
    // whether repeats count. Default: 0.
    std::function<std::int32_t(bool countRepeats)> countFlags = [](bool) { return 0; };
    // Resets the values of the stored character with this instance id (the character operations). Default:
    // nothing.
    std::function<void(std::int32_t instanceId)> resetCharacter = [](std::int32_t) {};
};

}  // namespace game
