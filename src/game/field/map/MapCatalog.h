#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonMapping.h"
#include "game/field/map/MapCatalogAsset.h"
#include "game/field/map/MapCatalogEntry.h"

namespace game {

// The catalogue of one asset group's maps: the group the part documents load from, the group's assets the
// builder requests at once, and one entry per map.
struct MapCatalog {
    // The catalogue's text asset name in every map group.
    static constexpr const char* kAssetName = "catalog";

    std::string id;
    std::string group;
    std::vector<MapCatalogAsset> assets;
    std::vector<MapCatalogEntry> entries;

    // The first entry whose name equals the name exactly (case matters); null for an empty name or when
    // there is no such entry.
    const MapCatalogEntry* FindEntry(const std::string& name) const;
};

FIELDS(MapCatalog, id, group, assets, entries);

}  // namespace game
