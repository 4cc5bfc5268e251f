#pragma once

#include <optional>
#include <string>

#include "game/menu/grids/MapScreenData.h"
#include "game/menu/items/MapViewerScreen.h"

namespace game {

// The sample's map screens, from `ui/map_screen.json` (also the map viewer's maps): per map its picture (an
// `[group, name]` pair), the place where the party stands, the places with the script flags that show or hide
// them, and the entries with their markers and detail. Read at each opening, so that the places' flags are
// the script's at that moment. Main thread only.
class SampleMapScreenTable {
public:
    static constexpr const char* kAddress = "ui/map_screen";

    SampleMapScreenTable() = delete;

    // The map's data with its picture's load started; none for a map the file does not list (or without
    // the file). A damaged file is a FormatException naming it and what is wrong.
    static std::optional<MapScreenData> Find(const std::string& map);
    // The same over the file's text.
    static std::optional<MapScreenData> FindInText(const std::string& text, const std::string& map);

    // A map of the map viewer (the file's `viewerMaps`): its current entry, extra entries and places, the
    // show-all flag and the address of its picture. The markers' sprites are the opener's.
    struct ViewerMap {
        items::MapViewerData data;
        std::string picture;
    };
    // None for a map the list does not hold (or without the file); a damaged record is a FormatException.
    static std::optional<ViewerMap> FindViewerMap(const std::string& map);
    static std::optional<ViewerMap> FindViewerMapInText(const std::string& text, const std::string& map);
};

}  // namespace game
