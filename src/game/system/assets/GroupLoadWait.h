#pragma once

#include <memory>
#include <string>

#include "engine/core/Coroutine.h"

namespace game {

// Starts loading every asset of a registry group as a prefab (the loader's own group load reads text
// assets); nothing for a group the registry lacks or without an asset loader.
void StartPrefabGroupLoad(const std::string& group);

// Loads a registry group of prefabs through the asset loader and waits frame by frame until all of it is
// loaded; sets `loaded` when it is. A wait that can never end stops at once with one error naming the owner,
// the group and the asset the owner wants of it: no asset loader, a group the registry lacks, or a load that
// ended without the group (the loader drops a failed load, so nothing of the group is on its way any more).
// Main thread only.
eng::Routine LoadPrefabGroupOverFrames(std::string owner, std::string group, std::string wanted,
                                       std::shared_ptr<bool> loaded);

}  // namespace game
