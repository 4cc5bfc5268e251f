#pragma once

#include "engine/core/EngineHost.h"
#include "engine/core/Find.h"
#include "game/app/BootFlowController.h"
#include "game/app/BootScenes.h"

namespace boot_test {

// Starts the game through its one start-up chain on the engine's data folder, as the host does; the first
// frames run at once, the rest as the test steps them.
inline void Boot(eng::EngineHost& host) {
    game::BootScenes::RegisterAll();
    host.Boot(game::BootScenes::kFirstScene);
}

// True once the boot flow has loaded master data and the message tables.
inline bool DataReady() {
    const auto* flow = eng::FindObjectOfType<game::BootFlowController>();
    return flow != nullptr && flow->dataReady;
}

}  // namespace boot_test
