#include "game/field/actors/SortingLayerUtil.h"

namespace game {

std::int32_t SortingLayerUtil::LayerToBaseOrder(std::int32_t layer) {
    switch (layer) {
        case 9:
            return 349;
        case 10:
            return 249;
        case 11:
            return 149;
        case 12:
            return 49;
        default:
            return 0;
    }
}

std::int32_t SortingLayerUtil::BaseOrderToLayer(std::int32_t order) {
    switch (order) {
        case 349:
            return 9;
        case 249:
            return 10;
        case 149:
            return 11;
        case 49:
            return 12;
        default:
            return 0;
    }
}

std::int32_t SortingLayerUtil::ToLayerKind(std::int32_t layer) {
    return layer >= 9 && layer <= 12 ? layer : 0;
}

}  // namespace game
