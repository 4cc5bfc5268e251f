/*
 * Turns a map entry or a map place into one reusable marker. Both setup methods choose a sprite
 * and an identity and hand them to Place, which writes the marker's fields and then the icon. Each
 * icon step checks that the icon is alive, so the fields are still set on a marker without one.
 */
#include "game/menu/grids/MapMarker.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "game/menu/grids/MapScreenEntry.h"
#include "game/menu/grids/MapScreenPlace.h"
#include "game/ui/managers/IMapIconSource.h"
#include "game/ui/widgets/MapMarkerIcon.h"

namespace game::grids {

namespace {

eng::Sprite* MarkerSprite(IMapIconSource* iconSet, std::int32_t index) {
    return iconSet != nullptr ? iconSet->GetIconSprite(index) : nullptr;
}

}  // namespace

// A map point at (40, 25) puts the icon at local position (40, -25, 0).
void MapMarker::Place(float x, float y, eng::Sprite* sprite, bool markerKind, std::int32_t markerId) {
    id = markerId;
    kind = markerKind;
    current = false;
    if (MapMarkerIcon* part = icon.get(); eng::Alive(part)) {
        part->SetSprite(sprite);
        part->SetLocalPosition(eng::Vector3(x, -y, 0.0f));
    }
}

void MapMarker::SetupEntry(const MapScreenEntry& entry, IMapIconSource* iconSet) {
    const std::int32_t index = entry.listed ? entry.listedIconIndex : entry.otherIconIndex;
    Place(entry.x, entry.y, MarkerSprite(iconSet, index), true, entry.id);
}

void MapMarker::SetupPlace(const MapScreenPlace& place, IMapIconSource* iconSet, std::int32_t index) {
    Place(place.x, place.y, MarkerSprite(iconSet, place.iconIndex), false, index);
    // The image switch is written for both cases, so a marker reused from a still place gets its
    // image back when the new place is not still.
    if (MapMarkerIcon* part = icon.get(); eng::Alive(part))
        part->SetImageEnabled(!place.still);
}

void MapMarker::SetAnimating(bool on) {
    if (MapMarkerIcon* part = icon.get(); eng::Alive(part))
        part->SetAnimating(on);
}

void MapMarker::SetDirection(std::int32_t facing) {
    // A facing of -1 or 4 leaves the rotation as it was, which keeps the index within the four
    // angles.
    if (facing < 0 || static_cast<std::size_t>(facing) >= kFacingAngles.size())
        return;
    SetRotation(kFacingAngles[static_cast<std::size_t>(facing)]);
}

void MapMarker::SetRotation(float degrees) {
    if (MapMarkerIcon* part = icon.get(); eng::Alive(part))
        part->SetRotation(eng::Quaternion::Euler(0.0f, 0.0f, degrees));
}

}  // namespace game::grids
