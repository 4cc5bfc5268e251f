#pragma once

#include <memory>

#include "game/core/Seam.h"
#include "game/event/commands/BootMapPreload.h"

namespace game {

// The boot-map preload the running game installs at start-up (the main scene root with the field scene's
// preload builder); without it the preload commands have no scene to load into.
struct BootMapPreloadSeams : Seam<BootMapPreloadSeams> {
    std::shared_ptr<BootMapPreload> preload;
};

}  // namespace game
