#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "engine/math/Color.h"
#include "game/core/mapfile/PropertyApplier.h"

namespace game {

// The per-layer settings a map file may override by custom property (the property names are the field
// names). Only the map builder and the layer renderers give the values meaning.
struct MapLayerSettings {
    static constexpr std::int32_t kNoLimit = std::numeric_limits<std::int32_t>::max();

    MapLayerSettings() = default;
    // number from the layer name (its marker removed), then the record's properties.
    MapLayerSettings(const std::string& layerName, std::int32_t index,
                     const std::vector<MapProperty>& properties);

    std::int32_t number = 0;
    float floatA = 0.0f;
    float floatB = 0.0f;
    bool flagA = false;
    bool flagB = false;
    std::int32_t intA = 0;
    std::int32_t intB = 0;
    std::int32_t intC = 0;
    std::int32_t limitA = kNoLimit;
    std::int32_t intD = 0;
    std::int32_t intE = 0;
    std::int32_t limitB = kNoLimit;
    std::int32_t intF = 0;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    std::string textA;
    std::string textB;
    std::int32_t valueA = 0;
    bool flagC = true;
    bool flagD = false;
    bool flagE = false;
    std::int32_t valueB = 0;
    bool flagF = false;
    bool flagG = true;
    std::int32_t valueC = 0;
    bool flagH = false;
    bool flagI = false;
    bool flagJ = false;
    bool flagK = false;
    eng::Color colorA{8.0f / 255.0f, 18.0f / 255.0f, 89.0f / 255.0f, 1.0f};
    eng::Color colorB{83.0f / 255.0f, 83.0f / 255.0f, 1.0f, 1.0f};
    float factorA = 0.72f;
    float factorB = 0.08f;
    float factorC = 0.994f;
    float factorD = 0.672f;
    float factorE = 1.86f;
    float factorF = 1.0f;
    std::int32_t valueD = 0;
    std::int32_t layerIndex = 0;

    static const PropertyTable<MapLayerSettings>& Properties();
};

// How a tile layer is drawn: two material names (empty ones take the builder's defaults) and three scales.
struct LayerDrawProperties {
    std::string nameA;
    std::string nameB;
    float scaleA = 1.0f;
    float scaleB = 1.0f;
    float scaleC = 1.0f;

    static const PropertyTable<LayerDrawProperties>& Properties();
};

}  // namespace game
