#pragma once

#include <functional>
#include <string>

#include "game/core/Seam.h"

namespace game {

// The map screen presenter's side of the event commands, which the presenter on the UI scene's managers
// fills while it lives (MapScreenPresenter, menu/grids): open the map screen of a map, and whether it is
// still open. Empty: no map opens, and none is open. One set per running engine.
struct MapScreenSeams : Seam<MapScreenSeams> {
    std::function<bool(const std::string& map)> open;
    std::function<bool()> isOpen;

    // Whether a presenter took the open (false as well for a map it has no data for).
    bool Open(const std::string& map) const { return open && open(map); }
    bool IsOpen() const { return isOpen && isOpen(); }
};

}  // namespace game
