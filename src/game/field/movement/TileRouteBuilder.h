#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "game/field/movement/FieldMapServices.h"

namespace eng {
class Component;
}  // namespace eng

namespace game {

// Turns a start tile and a goal tile (tile x, tile y, floor) into the world positions an actor walks
// through: the shortest route on the map's route grids, found by a wave from the goal over a window of at
// most 64 by 64 tiles around the start, then read back from the start in a fixed direction order.
class TileRouteBuilder {
public:
    TileRouteBuilder() = delete;

    // The route from start to goal, the start's own tile first; empty when they are equal, when the goal
    // lies outside the search window (a tapped tile may be anywhere) or when no route exists (after trying
    // the floors below the goal). Without useGrid the grids' walls are ignored and diagonals are free. A
    // start outside the grids is a RouteSearchException.
    static std::vector<eng::Vector3> BuildRoute(const FieldMapServices& map, const eng::Vector3& start,
                                                const eng::Vector3& goal, bool useGrid);
    // A straight route that ignores the grids: every horizontal step, then every vertical one, the start tile
    // left out, each point on the start's floor. On a looping axis the goal's copy one loop span to either
    // side is taken when it is strictly nearer than the goal itself (the points are not wrapped: the mover
    // wraps them).
    static std::vector<eng::Vector3> BuildRouteFrom(const FieldMapServices& map, const eng::Vector3& start,
                                                    const eng::Vector3& goal);
    // The tile under the component's position, its floor the game object's layer less 9.
    static eng::Vector3 GetTilePosition(const FieldMapServices& map, const eng::Component& component);
    // BuildRoute without the grids from the component's tile to that tile plus the offset (floor kept).
    static std::vector<eng::Vector3> BuildRouteByOffset(const FieldMapServices& map,
                                                        const eng::Component& component,
                                                        const eng::Vector3& offset);
    // BuildRoute without the grids from the component's tile to the goal on the component's floor.
    static std::vector<eng::Vector3> BuildRouteToTile(const FieldMapServices& map,
                                                      const eng::Component& component,
                                                      const eng::Vector3& goal);

    static constexpr std::int32_t kWindow = 64;
};

}  // namespace game
