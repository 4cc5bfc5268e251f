#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// What a map layer's name says about it. The four drawing layers are named kGround, kMiddle, kUpper and kTop
// (sorting layers 9 to 12, orders 350, 250, 150, 50, kind 2: tile layers drawn on the map); a name
// beginning with kPlaneMarker is a picture plane behind the map (order -10, kind 3), one beginning with
// kEffectMarker an effect layer above it (order 460, kind 1); the number after either marker is the layer's
// number. Any other name: sorting layer 0, order 0, kind 0.
struct MapLayerNames {
    static constexpr const char* kGround = "ground";
    static constexpr const char* kMiddle = "middle";
    static constexpr const char* kUpper = "upper";
    static constexpr const char* kTop = "top";
    static constexpr const char* kPlaneMarker = "plane_";
    static constexpr const char* kEffectMarker = "effect_";
    // The group layers a map may put its tile layers in: the first group's children are meshed, then the
    // second's; a map without the first meshes its top-level tile layers.
    static constexpr const char* kTileGroup = "tiles";
    static constexpr const char* kSecondTileGroup = "tiles_b";
    // The draw style names a tile layer takes when its properties name none: the first is kFirstStyle, or
    // kFirstStyleUnderSecond for a layer of a map with the second group whose name (without
    // kStyleNameMarker, and holding no SortingLayerUtil::kPlainMarker) some layer of the second group's name
    // holds; the second is kSecondStyle.
    static constexpr const char* kFirstStyle = "tile_base";
    static constexpr const char* kFirstStyleUnderSecond = "tile_base_under";
    static constexpr const char* kSecondStyle = "tile_detail";
    static constexpr const char* kStyleNameMarker = "_a";

    static std::int32_t SortingLayerOf(std::string_view name);
    static std::int32_t OrderOf(std::string_view name);
    static std::int32_t KindOf(std::string_view name);
    // The integer after the first marker the name holds (the plane marker first); 0 when there is none or
    // it does not read.
    static std::int32_t NumberOf(std::string_view name);
    // The drawing layer's name of a sorting layer 9 to 12; empty otherwise.
    static std::string NameOf(std::int32_t sortingLayer);
};

}  // namespace game
