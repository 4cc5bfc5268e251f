#pragma once

#include <cstdint>

namespace game {

// The four floor layers of a field map (engine layers 9 to 12) and their base drawing orders, which the
// field uses as z values.
class SortingLayerUtil {
public:
    SortingLayerUtil() = delete;

    // 9 → 349, 10 → 249, 11 → 149, 12 → 49, any other layer → 0.
    static std::int32_t LayerToBaseOrder(std::int32_t layer);
    // The inverse: 349 → 9, 249 → 10, 149 → 11, 49 → 12, any other order → 0.
    static std::int32_t BaseOrderToLayer(std::int32_t order);
    // The field layer kind of an engine layer: the floor layers 9-12 are kinds of their own number, any
    // other layer is 0.
    static std::int32_t ToLayerKind(std::int32_t layer);
};

}  // namespace game
