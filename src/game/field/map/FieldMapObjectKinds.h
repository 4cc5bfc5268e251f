#pragma once

#include <cstdint>

namespace game {

// The map object types of the map object actors the map builder places (FieldMapBuilderMapObjects.cpp): a
// still object (MapObjectActor, its record a MovingActorData) and a frame-animated one (AnimatedMapObject, an
// NpcData).
struct FieldMapObjectKinds {
    static constexpr std::int32_t kStillObject = 31;
    static constexpr std::int32_t kAnimatedObject = 32;

    static bool Contains(std::int32_t type) { return type == kStillObject || type == kAnimatedObject; }
};

}  // namespace game
