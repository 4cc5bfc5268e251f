/*
 * Converts between floor layers, drawing orders and names by fixed switches and the name tables of
 * FieldConstants, holding no state of its own. The tables are indexed from layer 9, with two names
 * per layer in the pair table, so layers, table rows and sort orders must stay aligned. The
 * integer lookups answer 0 when nothing matches.
 */
#include "game/field/actors/SortingLayerUtil.h"

#include <array>

#include "game/field/util/FieldConstants.h"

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
        // Matches exactly, so the orders NameToSortOrder gives for floor names, one higher, are
        // not accepted: 350 answers 0.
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

std::int32_t SortingLayerUtil::ToLayerOrNone(std::int32_t layer) {
    return layer >= 9 && layer <= 12 ? layer : 0;
}

std::string SortingLayerUtil::LayerToName(std::int32_t layer) {
    if (layer < 9 || layer > 12)
        return std::string();
    return FieldConstants::LayerNames()[static_cast<std::size_t>(layer - 9)];
}

std::string SortingLayerUtil::LayerToAltName(std::int32_t layer) {
    if (layer < 9 || layer > 11)
        return std::string();
    // The second name of the layer's pair: layer 10 reads index (10 - 9) * 2 + 1 = 3.
    return FieldConstants::LayerNamePairs()[static_cast<std::size_t>((layer - 9) * 2 + 1)];
}

std::int32_t SortingLayerUtil::NameToLayer(const char* name) {
    if (name == nullptr)
        return 0;
    const std::string text(name);
    for (std::size_t i = 0; i < 4; ++i) {
        if (text == FieldConstants::LayerNamePairs()[i * 2] ||
            text == FieldConstants::LayerNamePairs()[i * 2 + 1])
            return 9 + static_cast<std::int32_t>(i);
    }
    // A name outside the pairs gets a second lookup, whose value is an offset from layer 9.
    const auto& index = FieldConstants::LayerNameIndex();
    const auto it = index.find(text);
    return it != index.end() ? 9 + it->second : 0;
}

std::int32_t SortingLayerUtil::NameToSortOrder(const std::string& name) {
    static const std::array<std::int32_t, 4> orders{350, 250, 150, 50};
    // Both names of a pair share one order: entry 5 reads orders[2], which is 150.
    for (std::size_t i = 0; i < 8; ++i)
        if (name == FieldConstants::LayerNamePairs()[i])
            return orders[i / 2];
    // Tested before the lower marker, so a name holding both gets 460.
    if (name.find(kUpperMarker) != std::string::npos)
        return 460;
    if (name.find(kLowerMarker) != std::string::npos)
        return -10;
    return 0;
}

std::int32_t SortingLayerUtil::NameToLayerKind(const std::string& name) {
    for (const std::string& primary : FieldConstants::LayerNames())
        if (name == primary)
            return 2;
    // The plain marker is tested first and wins over the other two.
    if (name.find(kPlainMarker) != std::string::npos)
        return 2;
    if (name.find(kUpperMarker) != std::string::npos)
        return 1;
    if (name.find(kLowerMarker) != std::string::npos)
        return 3;
    return 0;
}

}  // namespace game
