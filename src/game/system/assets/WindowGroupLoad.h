#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"

namespace game {

// A window's asset group and the name of its prefab in the group.
using WindowGroup = std::pair<std::string, std::string>;

// Loads the window groups' prefabs one group after the other (LoadPrefabGroupOverFrames), then calls
// `onEnd` (true) once all are in. A group that cannot load ends the wait with its error line naming the owner
// and the group, and `onEnd` hears false: nobody waits for ever on a group that never comes.
eng::Routine LoadWindowGroups(std::string owner, std::vector<WindowGroup> groups,
                              std::function<void(bool)> onEnd);

// Starts LoadWindowGroups on the asset loader's component, so that it ends whatever becomes of the caller;
// without an asset loader one error names the owner, `onEnd` hears false and nothing starts (an empty
// handle).
eng::Coroutine StartWindowGroupLoad(std::string owner, std::vector<WindowGroup> groups,
                                    std::function<void(bool)> onEnd);

}  // namespace game
