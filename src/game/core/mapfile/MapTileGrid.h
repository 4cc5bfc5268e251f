#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/core/mapfile/MapLayer.h"
#include "game/core/mapfile/MapTileEntrySettings.h"

namespace game {

// One entry of a tile grid beside its tile layers: an image layer (kind 1, its picture's asset name in
// textureA, resolved by the map loader into `assets`) or a named point of an object layer of the tile map
// (kind 2, with its position in pixels). An image layer's entry carries the settings its layer's properties
// give (what the builder asks for and registers for it).
struct MapTileEntry {
    std::uint32_t id = 0;
    std::string name;
    std::int32_t kind = 0;
    std::int32_t layer = 0;
    std::optional<eng::Vector2> position;
    std::string textureA;
    std::string textureB;
    std::vector<eng::Ref<eng::Object>> assets;
    std::shared_ptr<MapTileEntrySettings> settings;
    // What an animated image layer shows: its actor view's rendering (the map builder sets it).
    eng::Ref<eng::Object> image;
};

// The tile geometry and layers the tile mesh decoder builds from a tile map: one quad per tile of the map
// area (four vertices, quad i using vertices 4i to 4i + 3: top-left, top-right, bottom-left, bottom-right,
// in pixels centred on the area's middle, y growing upwards), a layer per tile layer with one tile per quad
// and then one tile-less layer per object layer, the map's entries and its background colour.
struct MapTileGrid {
    std::vector<MapLayer> layers;
    std::vector<eng::Vector3> vertices;
    // Four texture coordinates per tile id of the tilesets with a picture (id 0 first).
    std::vector<eng::Vector2> uvs;
    std::vector<MapTileEntry> entries;
    std::optional<eng::Color> color;
    std::int32_t wrapMode = 0;
    // The assets of the map's extra asset group it draws with (the tile map's `extraAssets` property, a
    // comma-separated list).
    std::vector<std::string> extraAssets;
    // The texture of the tileset the tiles draw from (the map builder sets it).
    eng::Ref<eng::Object> texture;
    bool released = false;

    // The first layer of that name, or null.
    MapLayer* FindLayer(const std::string& name);
    // The first entry of that name, or null.
    const MapTileEntry* GetEntry(const std::string& name) const;
    MapTileEntry* GetEntry(const std::string& name) {
        return const_cast<MapTileEntry*>(static_cast<const MapTileGrid*>(this)->GetEntry(name));
    }
    // The animated tiles of the kind-2 layers (of any, or of the sorting layer given) on the quads whose
    // first vertex (vx, vy) has x <= vx < x + width and y - height < vy <= y; by quad, then by layer.
    std::vector<std::shared_ptr<TileAnimation>> AnimatedTilesInRect(float x, float y, float width,
                                                                    float height,
                                                                    std::int32_t layerFilter) const;
    std::size_t QuadCount() const { return vertices.size() / 4; }

    // Releases every layer and drops the geometry.
    void Release();
};

}  // namespace game
