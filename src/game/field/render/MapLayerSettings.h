#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "game/core/mapfile/PropertyApplier.h"
#include "game/field/render/MapLayerMaterials.h"

namespace game {

// The named material parameters of a map layer, with their defaults; map files may set them by name.
struct LayerParameterSet {
    eng::Color tint{1.0f, 1.0f, 1.0f, 1.0f};
    float brightness = 1.0f;
    float contrast = 1.0f;
    float saturation = 1.0f;
    bool invert = false;

    static const PropertyTable<LayerParameterSet>& Properties();
};

namespace render {

// One of a map's eight layer slots (two per floor layer; the even one is the layer's main slot).
struct MapLayerSlot {
    // 1: the slot's source is the render target of its field camera; any other value: the fallback source.
    std::int32_t useCamera = 0;
    // The slot's intensity (its strength); none reads as 1.
    std::shared_ptr<MapLayerMaterials::LayerSettings> settings;
    // Overrides the map's default parameters; none takes them.
    std::shared_ptr<LayerParameterSet> parameters;
    // Textures by property name that replace the default lookup textures; none keeps every default.
    std::optional<std::map<std::string, eng::Ref<eng::Texture>>> textureOverrides;
};

// A map's layer settings: its size in tiles, its default parameters, the texture every material shares and
// its eight slots (an empty slot is skipped).
struct MapLayerSettings {
    float mapWidth = 0.0f;
    float mapHeight = 0.0f;
    std::shared_ptr<LayerParameterSet> defaultParameters;
    eng::Ref<eng::Texture> sharedTexture;
    std::array<std::shared_ptr<MapLayerSlot>, MapLayerMaterials::kSlotCount> slots{};
};

}  // namespace render
}  // namespace game
