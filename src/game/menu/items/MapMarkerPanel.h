#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/items/MapEntry.h"

namespace eng {
class GameObject;
class Image;
class Sprite;
}  // namespace eng

namespace game {
class MenuCursor;
}

namespace game::items {

class MapMarker;

// The map viewer's picture: the map sprite with one marker per marked entry (the places first, visited
// ones or all with show-all, then the shown points from the last to the current entry, so the current
// entry's marker draws above the others and alone turns its arrow to its direction). Focus lights the
// markers of the list's selected row and puts the cursor on the first. Markers are copies of the marker
// template, made on demand and reused. Main thread only.
class MapMarkerPanel : public eng::MonoBehaviour {
public:
    // The picture and its second part hidden, the cursor made under its parent and hidden, no highlight.
    void Init();
    // The picture shown with the sprite (none leaves it empty), the second part shown, the markers placed.
    void Show(eng::Sprite* mapSprite, const std::shared_ptr<const MapEntry>& current,
              const std::vector<std::shared_ptr<const MapEntry>>& extras,
              const std::vector<std::shared_ptr<const MapEntry>>& places, const MapSpriteDictionary* sprites,
              bool showAll);
    void PlaceMarkers(const std::shared_ptr<const MapEntry>& current,
                      const std::vector<std::shared_ptr<const MapEntry>>& extras,
                      const std::vector<std::shared_ptr<const MapEntry>>& places,
                      const MapSpriteDictionary* sprites, bool showAll);
    // The marker of (value, kind) lit with the cursor on it, and every marker of the same entry; no such
    // marker hides the cursor and lights nothing. Nothing without a cursor.
    void Focus(std::int32_t value, bool kind);
    void HideCursorIfAny();
    // A copy of the marker template under the parent; null without one.
    MapMarker* CreateMarker(eng::GameObject* parent) const;

    // Prefab settings.
    eng::Ref<eng::Image> mapImage;
    eng::Ref<eng::GameObject> secondPart;
    eng::Ref<eng::GameObject> markerParent;
    eng::Ref<eng::GameObject> cursorParent;
    eng::Ref<MapMarker> markerTemplate;

    std::vector<eng::Ref<MapMarker>> markers;
    eng::Ref<MenuCursor> cursor;
    std::vector<eng::Ref<MapMarker>> highlighted;

    // The marker the cursor is on; null when hidden or none.
    MapMarker* FocusedMarker() const { return focused_.get(); }

    std::string TypeName() const override { return "MapMarkerPanel"; }

private:
    MapMarker* MarkerAt(std::size_t slot, bool drawBelow);
    // The focus's match tests: the target is the first marker of that id and kind; the markers of the
    // same entry are every other marker of that id and kind.
    static bool IsTarget(const MapMarker& marker, std::int32_t value, bool kind);
    static bool IsSameEntry(const MapMarker& marker, const MapMarker& target);

    eng::Ref<MapMarker> focused_;
};

}  // namespace game::items
