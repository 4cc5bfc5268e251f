#pragma once

#include <cstdint>

namespace game {

class MapHistoryStack;
class MapLinkPoint;

// The field's map-list provider: how a move through a map link into a map of a non-zero group kind changes
// the party's map history (a move into a map of group kind 0 clears it before this is asked). Going back to
// the map of the top entry pops that entry (the party returns the way it came); any other move pushes the
// link point used. Main thread only.
class MapHistoryRule {
public:
    MapHistoryRule() = delete;

    static void Apply(MapHistoryStack& history, std::int32_t targetMapId, std::int32_t value,
                      std::int32_t currentMapId, const MapLinkPoint& point);
};

}  // namespace game
