#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/field/setup/MarkerObject.h"

namespace game {

// The marker objects of one area of the catalogue's map scene under their holder object: the entry markers'
// objects (first list) and the group markers' (second list).
class OverrideTargetSet {
public:
    explicit OverrideTargetSet(eng::GameObject* holderObject) : holder(holderObject) {}

    void AddFirst(MarkerObject* object) { first.emplace_back(object); }
    void AddSecond(MarkerObject* object) { second.emplace_back(object); }
    // Drops the holder; every object forgets its marker and takes value 1.0; both lists emptied.
    void Release();

    eng::Ref<eng::GameObject> holder;
    std::vector<eng::Ref<MarkerObject>> first;
    std::vector<eng::Ref<MarkerObject>> second;
};

}  // namespace game
