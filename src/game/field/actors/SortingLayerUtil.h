#pragma once

#include <cstdint>
#include <string>

namespace game {

// The four floor layers of a field map (engine layers 9 to 12), their base drawing orders, which the field
// uses as z values, and the names map layers carry. Each layer accepts its primary name (FieldConstants's
// layer names), its floor name (floor0 to floor3; the alternate name of layers 9 to 11) and its level name
// (level0 to level3). Other layers are classed by a marker anywhere in the name: "effect_" above the map,
// "plane_" behind it, "tile_" a plain tile layer. Names compare exactly.
class SortingLayerUtil {
public:
    SortingLayerUtil() = delete;

    // 9 → 349, 10 → 249, 11 → 149, 12 → 49, any other layer → 0.
    static std::int32_t LayerToBaseOrder(std::int32_t layer);
    // The inverse: 349 → 9, 249 → 10, 149 → 11, 49 → 12, any other order → 0.
    static std::int32_t BaseOrderToLayer(std::int32_t order);
    // The value when it is one of the floor layers 9-12, else 0.
    static std::int32_t ToLayerOrNone(std::int32_t layer);

    // The primary name of layers 9 to 12; empty otherwise.
    static std::string LayerToName(std::int32_t layer);
    // The alternate name of layers 9, 10 and 11; empty otherwise (12 has none).
    static std::string LayerToAltName(std::int32_t layer);
    // The layer whose accepted names hold the name; 0 for none (and for null).
    static std::int32_t NameToLayer(const char* name);
    static std::int32_t NameToLayer(const std::string& name) { return NameToLayer(name.c_str()); }
    // 350, 250, 150, 50 for either sort-order name of layers 9 to 12; else 460 with the upper marker,
    // -10 with the lower marker, else 0.
    static std::int32_t NameToSortOrder(const std::string& name);
    // 2 for a primary name; else 2 with the plain marker, 1 with the upper, 3 with the lower, else 0.
    static std::int32_t NameToLayerKind(const std::string& name);

    static constexpr const char* kUpperMarker = "effect_";
    static constexpr const char* kLowerMarker = "plane_";
    static constexpr const char* kPlainMarker = "tile_";
};

}  // namespace game
