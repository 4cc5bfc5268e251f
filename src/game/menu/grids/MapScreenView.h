#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Image;
class Sprite;
}  // namespace eng

namespace game {

class IMapIconSource;
class MenuCursor;
struct MapScreenEntry;
struct MapScreenPlace;

namespace grids {
class MapMarker;
}

// The picture half of the map screen: the map picture with a marker per listed entry and per shown place,
// the party's place animated and turned to its facing, and, for the list's selected row, its markers lit
// and the cursor on the first. Markers are made from the marker template under the picture's companion and
// reused; a build hides them all first. Main thread only.
class MapScreenView : public eng::MonoBehaviour {
public:
    // Hides the picture, makes the cursor under its parent and hides it.
    void Initialize();
    // Shows the picture (a null sprite leaves the image empty) and builds the markers.
    void Setup(eng::Sprite* sprite, const std::shared_ptr<const MapScreenPlace>& currentPlace,
               const std::vector<std::shared_ptr<const MapScreenPlace>>& places,
               const std::vector<std::shared_ptr<const MapScreenEntry>>& entries, IMapIconSource* iconSet,
               bool showAll);
    void BuildMarkers(const std::shared_ptr<const MapScreenPlace>& currentPlace,
                      const std::vector<std::shared_ptr<const MapScreenPlace>>& places,
                      const std::vector<std::shared_ptr<const MapScreenEntry>>& entries,
                      IMapIconSource* iconSet, bool showAll);
    // Lights the first marker of that id and kind (unless it is the party's own, which animates anyway)
    // and every marker linked to its group, and puts the cursor on it; no such marker hides the cursor.
    void SelectMarker(std::int32_t id, bool kind);
    // A copy of the marker template under the parent; null without a template.
    grids::MapMarker* CreateMarker(eng::GameObject* parent) const;
    void HideCursor();

    // Prefab settings.
    eng::Ref<eng::Image> pictureImage;
    eng::Ref<eng::GameObject> markerParent;
    eng::Ref<eng::GameObject> cursorParent;
    eng::Ref<grids::MapMarker> markerTemplate;

    std::vector<eng::Ref<grids::MapMarker>> markers;
    std::vector<eng::Ref<grids::MapMarker>> highlighted;
    eng::Ref<MenuCursor> cursor;

    std::string TypeName() const override { return "MapScreenView"; }

private:
    grids::MapMarker* MarkerAt(std::size_t slot, bool drawBelow);
};

}  // namespace game
