#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace game {

// The tile geometry the tile mesh decoder builds from a tile map: four vertices per tile quad (quad i uses
// vertices 4i to 4i + 3). Its runtime layers come with the tile mesh decoder.
struct MapTileGrid {
    std::vector<eng::Vector3> vertices;
    bool released = false;

    // Drops the geometry.
    void Release() {
        vertices.clear();
        vertices.shrink_to_fit();
        released = true;
    }
};

}  // namespace game
