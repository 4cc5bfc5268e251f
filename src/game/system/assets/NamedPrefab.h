#pragma once

#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"

namespace game {

// The prefab the name table names for a group and key, as the asset loader holds it; null when the table
// names none, no loader lives or the prefab is not loaded. Main thread only.
eng::GameObject* FindNamedPrefab(const std::string& group, const std::string& key);

// Whether that prefab is loaded, asked quietly (a prefab still loading is no warning).
bool IsNamedPrefabLoaded(const std::string& group, const std::string& key);

// A copy of that prefab under parent (the scene root when null); null when the prefab is missing. Callers
// name what they miss.
eng::GameObject* CopyNamedPrefab(const std::string& group, const std::string& key, eng::GameObject* parent);

// Loads that prefab over frames unless it is loaded, and sets `loaded` once it is (at once, costing no
// frame, when it is loaded already). A wait that can never end stops with one error naming the owner, the
// group and the key or name: a key the name table does not name, no asset loader, a name the registry
// lacks, or a load that ended without the prefab.
eng::Routine LoadNamedPrefabOverFrames(std::string owner, std::string group, std::string key,
                                       std::shared_ptr<bool> loaded);

// The component T of such a copy; null when the prefab is missing or the copy has no T.
template <class T>
T* CopyNamedPrefabPart(const std::string& group, const std::string& key, eng::GameObject* parent) {
    eng::GameObject* copy = CopyNamedPrefab(group, key, parent);
    return copy != nullptr ? copy->GetComponent<T>() : nullptr;
}

}  // namespace game
