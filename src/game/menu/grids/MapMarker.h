#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/ui/widgets/MapMarkerIcon.h"

namespace eng {
class Sprite;
}

namespace game {

class IMapIconSource;
struct MapScreenEntry;
struct MapScreenPlace;

namespace grids {

// One marker of the map screen's picture: an entry's (kind true, its id) or a place's (kind false, the
// place's position in the current-place-first list). Markers are made once and reused by every later build.
// Main thread only.
class MapMarker : public eng::MonoBehaviour {
public:
    // The arrow angle of each facing 0 to 3, in degrees about the screen's normal.
    static constexpr const std::array<float, 4>& kFacingAngles = MapMarkerIcon::kFacingAngles;

    // Stores id and kind, clears the current flag, gives the icon its sprite and puts it at (x, -y): the
    // picture's y grows downwards, the interface's upwards.
    void Place(float x, float y, eng::Sprite* sprite, bool kind, std::int32_t markerId);
    // The listed or the other icon index by the entry's listed flag; no sprite without an icon set.
    void SetupEntry(const MapScreenEntry& entry, IMapIconSource* iconSet);
    // A still place's icon image is switched off.
    void SetupPlace(const MapScreenPlace& place, IMapIconSource* iconSet, std::int32_t index);
    void SetAnimating(bool on);
    // Nothing for a facing outside the table.
    void SetDirection(std::int32_t facing);
    void SetRotation(float degrees);

    eng::Ref<MapMarkerIcon> icon;
    std::int32_t id = 0;
    bool kind = false;
    std::int32_t groupId = 0;
    std::int32_t linkId = 0;
    bool current = false;

    std::string TypeName() const override { return "MapMarker"; }
};

}  // namespace grids
}  // namespace game
