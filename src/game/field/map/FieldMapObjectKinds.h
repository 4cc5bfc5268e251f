#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/map/MapEntityParts.h"

namespace game {

// The map object types of the map object actors the map builder places (FieldMapBuilderMapObjects.cpp): a
// still object (MapObjectActor, its record a MovingActorData), a frame-animated one (AnimatedMapObject, an
// NpcData) and a band mesh (FieldBandMeshActor, a BandMeshData, owned by a BandMeshOwner).
struct FieldMapObjectKinds {
    static constexpr std::int32_t kStillObject = 31;
    static constexpr std::int32_t kAnimatedObject = 32;
    static constexpr std::int32_t kBandMesh = 33;

    static bool Contains(std::int32_t type) {
        return type == kStillObject || type == kAnimatedObject || type == kBandMesh;
    }
};

// The map-object component of a map object actor: releasing it with its map releases the actor (its marker,
// copy and bands let go, its hooks dropped).
class MapObjectActorComponent final : public MapObjectComponent {
public:
    void Release() override {
        if (FieldActor* owned = actor.get())
            owned->Release();
        actor = nullptr;
        MapObjectComponent::Release();
    }
    std::string TypeName() const override { return "MapObjectActorComponent"; }

    eng::Ref<FieldActor> actor;
};

}  // namespace game
