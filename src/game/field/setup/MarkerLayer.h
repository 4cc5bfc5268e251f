#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/field/setup/MapMarker.h"
#include "game/field/setup/OverrideFlags.h"

namespace game {

// The markers of one area key: every marker in the order added, and the entry and group markers apart.
// The layer owns its markers.
class MarkerLayer {
public:
    explicit MarkerLayer(std::int32_t key) : areaKey(key) {}

    // Takes the marker; an entry or group marker is listed with its kind too.
    void Add(std::unique_ptr<setup::MapMarker> marker);
    // The first group marker of the id; null when there is none.
    setup::GroupMarker* FindGroup(std::int32_t id) const;
    void Clear();

    std::vector<std::unique_ptr<setup::MapMarker>> all;
    std::vector<setup::EntryMarker*> entryMarkers;
    std::vector<setup::GroupMarker*> groupMarkers;
    std::int32_t areaKey = 0;
};

// The entries and marker layers of one opening of the catalogue mode. AddMarkers is the mode controller's
// placing of one entry's markers on one area's layer.
class MarkerCatalogue {
public:
    // The layer of the key, made when missing.
    MarkerLayer& LayerOf(std::int32_t areaKey);
    // For each point of the entry in the area: a point with a group id joins the group marker of that id
    // (made at the point's position with the name and flag given); any other point makes an entry marker.
    void AddMarkers(setup::OverrideFlags& entry, std::int32_t areaKey, const std::string& groupName = {},
                    bool groupFlag = true);
    void Dispose();

    std::vector<std::unique_ptr<setup::OverrideFlags>> entries;
    std::map<std::int32_t, setup::OverrideFlags*> lookup;
    std::map<std::int32_t, std::unique_ptr<MarkerLayer>> layers;
    std::map<std::int32_t, std::int32_t> further;
};

}  // namespace game
