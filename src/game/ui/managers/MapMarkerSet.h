#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/ui/managers/MapPointData.h"

namespace game {

class AssetLoadRequest;
class SpriteIconSet;

// What one build of the minimap's markers made: the icon set it drew with, the map's markers (the minimap
// owns them; the set names them), the markers of the tracked objects (none when nothing is tracked), the
// player's marker, the two asset requests of the map's picture and its second asset, and whether the build
// finished. Main thread only.
struct MapMarkerSet {
    SpriteIconSet* iconSet = nullptr;
    std::vector<MapPointData*> markers;
    // The markers themselves while no minimap holds them.
    std::vector<std::unique_ptr<MapPointData>> ownedMarkers;
    std::optional<std::vector<std::unique_ptr<MapPointData>>> trackedMarkers;
    std::unique_ptr<MapPointData> playerMarker;
    std::shared_ptr<AssetLoadRequest> pictureRequest;
    std::shared_ptr<AssetLoadRequest> secondRequest;
    bool finished = false;
};

}  // namespace game
