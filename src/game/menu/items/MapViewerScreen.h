#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/items/MapEntry.h"

namespace eng {
class Button;
class Sprite;
}  // namespace eng

namespace game::items {

class CaptionPair;
class MapEntryDetailPane;
class MapListPanel;
class MapListRow;
class MapMarkerPanel;

// What the map viewer opens: the map's place entries, its current entry and extra entries (the points),
// the markers' sprites and whether every place is marked, visited or not.
struct MapViewerData {
    std::vector<std::shared_ptr<const MapEntry>> places;
    std::shared_ptr<const MapEntry> current;
    std::vector<std::shared_ptr<const MapEntry>> extras;
    MapSpriteDictionary sprites;
    bool showAll = false;
};

// The map viewer: the marker panel (the map picture) beside the entry list with its detail pane, and the
// caption pair. A list selection focuses the marker of the same value and kind; back closes it once.
// Main thread only.
class MapViewerScreen : public eng::MonoBehaviour {
public:
    // The parts initialised, the captions reset, the markers placed and the list filled (its cursor on the
    // first row), then the first place whose place id is `placeId` selected, else the current entry.
    void Open(eng::Sprite* mapSprite, MapViewerData mapData, std::int32_t placeId);
    // The close sound and the closed callback, once.
    void Close();
    // The screen's fill of its detail pane for a selected row: a place row shows its label as the title,
    // its four numbers and its attribute icons; a point row or none hides the pane.
    static void ShowDetail(MapEntryDetailPane* pane, const MapListRow* row);
    // The entry's attributes as pairs (position to icon id).
    static MapAttributePairs AttributePairs(const MapEntry& entry);

    // Prefab settings.
    eng::Ref<MapListPanel> listPanel;
    eng::Ref<MapMarkerPanel> markerPanel;
    eng::Ref<CaptionPair> captions;
    eng::Ref<eng::Button> backButton;
    std::function<void()> closed;

    const MapViewerData& data() const { return data_; }
    bool isClosed() const { return closed_; }

    std::string TypeName() const override { return "MapViewerScreen"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    MapViewerData data_;
    bool closed_ = false;
    bool backBound_ = false;
};

}  // namespace game::items
