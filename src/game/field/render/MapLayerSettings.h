#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

// A slot's blend, as its set-up found it: per blended parameter the material property, the parameter set
// member it reads, the value in the map's default set and the value in the slot's own set (none when the
// slot has no set of its own or the member does not read).
struct LayerBlend {
    struct Entry {
        std::string property;
        std::string member;
        std::optional<PropertyValue> defaultValue;
        std::optional<PropertyValue> slotValue;
    };
    std::vector<Entry> entries;
};

// One property a slot animates for ever, back and forth between two values over a number of seconds; the
// key is a float property name or "property:channel" for one channel (r, g, b, a) of a colour property.
struct LayerAnimation {
    std::string key;
    float from = 0.0f;
    float to = 0.0f;
    float seconds = 1.0f;
};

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
    // Made by the slot's set-up (MapLayerMaterials::SetupSlot).
    std::shared_ptr<LayerBlend> blend;
    // The properties the slot's animator runs once the slot is set up.
    std::vector<LayerAnimation> animations;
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
