#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "game/menu/items/MapEntry.h"

namespace eng {
class Image;
class Sprite;
class Transform;
}  // namespace eng

namespace game {
class MapMarkerIcon;
}

namespace game::items {

// One marker of the map viewer's picture: a place's (kind true, its id) or a point's (kind false, its
// position in the current-first point list), with its icon, an arrow for the current entry's direction and
// a highlight. Its parts are the grid family's marker icon holder (the icon image, the cursor anchor, the
// highlight animator and the glow) and the arrow. Main thread only.
class MapMarker : public eng::MonoBehaviour {
public:
    // The arrow angle of each direction 0 to 3 in degrees, the map data's facing table (MapMarkerIcon's).
    static const std::array<float, 4>& ArrowAngles();
    // Lets the engine copy the marker template with its parts (the icon holder's copier included).
    static void RegisterCopier();

    // Stores id and kind, clears the current flag, gives the icon its sprite and puts the holder at
    // (x, -y): the picture's y grows downwards, the interface's upwards.
    void Place(float x, float y, eng::Sprite* sprite, bool kind, std::int32_t markerId);
    // The visited or the other icon by the entry's visited flag; kind true, the entry's id.
    void PlaceEntry(const MapEntry& entry, const MapSpriteDictionary* sprites);
    // Kind false, id = the position; the arrow shown unless the entry hides it.
    void PlaceExtraEntry(const MapEntry& entry, const MapSpriteDictionary* sprites, std::int32_t position);
    // Nothing for an index outside the angle table.
    void SetArrowDirection(std::int32_t index);
    void SetArrowAngle(float angle);
    // The animator and the glow follow on; switched off, the animator replays its state from the start.
    void SetHighlight(bool on);
    void SetArrowVisible(bool on);
    void SetArrowRotation(const eng::Quaternion& rotation);
    static void MoveTo(eng::Transform* target, const eng::Vector3& position);

    // The sprite of a key; null without a dictionary, and null with a warning naming the key and the entry
    // when the dictionary lacks it (the marker shows without an icon).
    static eng::Sprite* SpriteOf(const MapSpriteDictionary* sprites, std::int32_t key, const MapEntry& entry,
                                 bool place);

    // What the log and the tests read of its looks.
    std::int32_t iconKey() const { return iconKey_; }
    float arrowAngle() const { return arrowAngle_; }
    bool highlighted() const { return highlighted_; }
    bool ArrowShown() const;

    // Prefab settings.
    eng::Ref<MapMarkerIcon> parts;
    eng::Ref<eng::Image> arrow;

    std::int32_t id = 0;
    bool kindFlag = false;
    std::int32_t placeId = 0;
    std::int32_t group = 0;
    bool isCurrent = false;

    std::string TypeName() const override { return "MapMarker"; }

private:
    std::int32_t iconKey_ = 0;
    float arrowAngle_ = 0.0f;
    bool highlighted_ = false;
};

}  // namespace game::items
