#pragma once

#include <string>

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

// The component T of such a copy; null when the prefab is missing or the copy has no T.
template <class T>
T* CopyNamedPrefabPart(const std::string& group, const std::string& key, eng::GameObject* parent) {
    eng::GameObject* copy = CopyNamedPrefab(group, key, parent);
    return copy != nullptr ? copy->GetComponent<T>() : nullptr;
}

}  // namespace game
