#pragma once

#include <functional>

#include "engine/assets/TextAsset.h"
#include "engine/core/Coroutine.h"

namespace game {

class SoundManager;

// The host's way to bring sound up before the start-up controller exists: the sound engine component (started
// from the engine configuration of the data folder), the bank registry and the sound manager on one object
// kept across scene loads; the manager initialised, the default volumes applied and one "ready" line written.
// Without a configuration (or without a device) the engine stays inactive and the manager still comes up: its
// plays answer 0 with a warning. Main thread only.
class SoundStartup {
public:
    // Registry group and name of the engine configuration.
    static constexpr const char* kGroup = "sound";
    static constexpr const char* kConfigurationName = "engine_config";

    // Creates the three components with the configuration given (none: the engine stays inactive), or
    // initialises the existing manager again; then applies the default volumes and writes the ready line.
    static SoundManager* CreateManagers(eng::TextAsset* configuration);
    // Installs the registry table when none is installed, loads the configuration through the asset loader,
    // then CreateManagers; `done` gets the manager.
    static eng::Routine StartRoutine(std::function<void(SoundManager*)> done = nullptr);
    // StartRoutine on the asset loader, which must exist.
    static void Start(std::function<void(SoundManager*)> done = nullptr);
};

}  // namespace game
