#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace game {

// Spawning effect pieces under a parent and clearing marked ones away.
class EffectSpawnUtil {
public:
    // Destroys the object of every component of the marker kind under the component (itself and its
    // children, inactive ones included).
    template <class Marker>
    static void DestroyMarked(const eng::Component& component) {
        for (Marker* marker : component.gameObject()->GetComponentsInChildren<Marker>(true))
            eng::Object::Destroy(marker->gameObject());
    }
    // A copy of the prefab under the parent, its world position kept.
    static eng::GameObject* Spawn(const eng::Component& parent, const eng::GameObject& prefab);
    // As Spawn, then placed at the position within the parent (its own z kept).
    static eng::GameObject* SpawnAt(const eng::Component& parent, const eng::GameObject& prefab,
                                    const eng::Vector2& position);
};

}  // namespace game
