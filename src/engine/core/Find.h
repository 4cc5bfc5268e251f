#pragma once

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"

namespace eng {

// Visits every active game object of the loaded scenes: scene by scene in load order (the scene that survives
// loads last), each scene's roots in order, depth first. Stops when `visit` answers false.
void ForEachActiveGameObject(const std::function<bool(GameObject*)>& visit);

// The first component of type T on an active game object of the loaded scenes, or null.
template <class T>
T* FindObjectOfType() {
    T* found = nullptr;
    ForEachActiveGameObject([&](GameObject* go) {
        found = go->GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> found;
    ForEachActiveGameObject([&](GameObject* go) {
        for (T* c : go->GetComponents<T>())
            found.push_back(c);
        return true;
    });
    return found;
}

}  // namespace eng
