#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/menu/grids/MapScreenEntry.h"
#include "game/menu/grids/MapScreenPlace.h"

namespace game {

class AssetLoadRequest;
class IMapIconSource;

// What the opener of the map screen hands over: its records (compared by identity: the current place is
// one of the records, and a row knows its record by pointer), the picture to wait for and the display
// flags. The screen copies the lists when it opens.
struct MapScreenData {
    // The markers' sprites by icon index; may be null (markers without sprites).
    IMapIconSource* iconSet = nullptr;
    std::vector<std::shared_ptr<const MapScreenEntry>> entries;
    std::vector<std::shared_ptr<const MapScreenPlace>> places;
    std::shared_ptr<const MapScreenPlace> currentPlace;
    // The map picture's load; the presenter waits for it.
    std::shared_ptr<AssetLoadRequest> mapPicture;
    // Entries that are not listed get markers too.
    bool showAll = false;
    bool secondFlag = false;
    // Above 0: the cursor starts on the entry of this group.
    std::int32_t currentId = 0;
};

}  // namespace game
