/*
 * Turns a map entry into a placed marker: the entry's icon key is looked up in the sprite
 * dictionary, and Place stores the identity, sets the sprite and moves the icon holder. Both entry
 * methods go through Place, which also resets the current flag, so whoever marks the current entry
 * has to do it afterwards. Arrow and highlight are set by separate calls and keep their last state
 * on a reused marker until then.
 */
#include "game/menu/items/MapMarker.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/ui/widgets/MapMarkerIcon.h"

namespace game::items {

const std::array<float, 4>& MapMarker::ArrowAngles() {
    return MapMarkerIcon::kFacingAngles;
}

void MapMarker::RegisterCopier() {
    // The static's initializer runs once, so this can be called before every copy. The icon
    // holder's copier is registered ahead of the marker's own.
    static const bool registered = [] {
        MapMarkerIcon::RegisterCopier();
        eng::ComponentCopiers::RegisterParts<MapMarker>({}, &MapMarker::parts, &MapMarker::arrow);
        return true;
    }();
    (void)registered;
}

eng::Sprite* MapMarker::SpriteOf(const MapSpriteDictionary* sprites, std::int32_t key, const MapEntry& entry,
                                 bool place) {
    if (sprites == nullptr)
        return nullptr;
    const auto found = sprites->find(key);
    if (found == sprites->end()) {
        eng::Debug::LogWarning(fmt::format(
            "Map viewer: no marker sprite for icon key {} ({} {}, '{}'); the marker shows no icon", key,
            place ? "place" : "point", entry.id, entry.labelKey));
        return nullptr;
    }
    return found->second.get();
}

void MapMarker::Place(float x, float y, eng::Sprite* sprite, bool kind, std::int32_t markerId) {
    id = markerId;
    kindFlag = kind;
    // Markers are reused, so a flag left from an earlier fill would otherwise mark the wrong entry
    // as current.
    isCurrent = false;
    if (MapMarkerIcon* holder = parts.get(); eng::Alive(holder)) {
        holder->SetSprite(sprite);
        // An entry at (120, 45) puts the holder at (120, -45, 0).
        MoveTo(holder->transform(), eng::Vector3(x, -y, 0.0f));
    }
}

void MapMarker::PlaceEntry(const MapEntry& entry, const MapSpriteDictionary* sprites) {
    // The key is kept before the lookup, so iconKey() tells which icon was wanted even when the
    // dictionary has no sprite for it.
    iconKey_ = entry.visited ? entry.iconValue : entry.otherIconValue;
    Place(entry.x, entry.y, SpriteOf(sprites, iconKey_, entry, true), true, entry.id);
}

void MapMarker::PlaceExtraEntry(const MapEntry& entry, const MapSpriteDictionary* sprites,
                                std::int32_t position) {
    iconKey_ = entry.iconValue;
    Place(entry.x, entry.y, SpriteOf(sprites, iconKey_, entry, false), false, position);
    SetArrowVisible(!entry.arrowHidden);
}

void MapMarker::SetArrowDirection(std::int32_t index) {
    const std::array<float, 4>& angles = ArrowAngles();
    // An index outside 0 to 3 leaves the arrow at its present angle; callers that reuse a marker
    // set a default angle first.
    if (index < 0 || static_cast<std::size_t>(index) >= angles.size())
        return;
    SetArrowAngle(angles[static_cast<std::size_t>(index)]);
}

void MapMarker::SetArrowAngle(float angle) {
    // The angle is remembered even when there is no live arrow image to turn.
    arrowAngle_ = angle;
    SetArrowRotation(eng::Quaternion::Euler(0.0f, 0.0f, angle));
}

void MapMarker::SetHighlight(bool on) {
    highlighted_ = on;
    if (MapMarkerIcon* holder = parts.get(); eng::Alive(holder))
        holder->SetAnimating(on);
}

void MapMarker::SetArrowVisible(bool on) {
    if (eng::Image* shown = arrow.get(); eng::Alive(shown))
        shown->set_enabled(on);
}

void MapMarker::SetArrowRotation(const eng::Quaternion& rotation) {
    if (eng::Image* shown = arrow.get(); eng::Alive(shown))
        shown->transform()->set_localRotation(rotation);
}

void MapMarker::MoveTo(eng::Transform* target, const eng::Vector3& position) {
    if (target != nullptr)
        target->set_localPosition(position);
}

bool MapMarker::ArrowShown() const {
    const eng::Image* shown = arrow.get();
    return eng::Alive(shown) && shown->enabled();
}

}  // namespace game::items
