#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/core/mapfile/PropertyApplier.h"

namespace eng {
class Material;
}  // namespace eng

namespace game {

namespace render {
struct MapLayerSettings;
}  // namespace render

// Where the tiles of a tile sheet stand: the keys row by row, `columns` to a row.
struct TileLayoutRecord {
    std::int32_t columns = 1;
    std::vector<std::string> keys;
};

// A tile layout made for a map: each key of the record at its cell of 16 pixels (mirrored across the map's
// width or height by the two flags), with the record's column and row counts.
class TileLayout {
public:
    TileLayout(float width, float height, const TileLayoutRecord& record, bool mirrorX, bool mirrorY);
    // The pixel position of the key's cell; none for a key the record does not hold.
    std::optional<eng::Vector2> PositionOf(const std::string& key) const;
    std::int32_t GetColumnCount() const { return columns_; }
    std::int32_t GetRowCount() const { return rows_; }
    bool IsMirroredX() const { return mirrorX_; }
    bool IsMirroredY() const { return mirrorY_; }

private:
    float width_;
    float height_;
    TileLayoutRecord record_;
    std::int32_t columns_ = 1;
    std::int32_t rows_ = 0;
    bool mirrorX_ = false;
    bool mirrorY_ = false;
};

// A tile set's own material parameters (map files set them by name).
struct TileSetParameters {
    float scrollX = 0.0f;
    float scrollY = 0.0f;
    float glow = 0.0f;

    static const PropertyTable<TileSetParameters>& Properties();
};

// What a tile set gives its material: a comma-separated list of sprite (or texture) names and the folder
// (asset group) they load from, its parameters, whether it has animation data and its flag word (bit 0
// mirrors across, bit 1 up).
struct TileSetMaterialSource {
    std::string textureNames;
    std::string folder;
    TileSetParameters parameters;
    bool animated = false;
    std::int32_t flags = 0;
};

// What a tile map draws with once its material is applied: its material set and, for a tile set without
// animation data, the animation callback that keeps it still.
struct TileMapMaterialTarget {
    std::vector<eng::Ref<eng::Material>> materials;
    std::function<void(float)> animation;
};

// The material of the tile renderer: the map's size, the tile set's textures and parameters, and the tile
// layout the tile positions are read from. Main thread only.
class MapTileMaterials {
public:
    MapTileMaterials() = delete;

    static constexpr const char* kTileXProperty = "_TileX";
    static constexpr const char* kTileYProperty = "_TileY";
    static constexpr const char* kColumnCountProperty = "_TileColumns";
    static constexpr const char* kRowCountProperty = "_TileRows";

    // The layout every map's tile layout is made from, and the bindings of the tile set's parameters.
    static const TileLayoutRecord& LayoutRecord();
    static const std::vector<struct MaterialBinding>& TileBindings();

    // The key's place in the current layout: x, y - 6 and the layout's column and row counts.
    // InvalidOperationException without a current layout, KeyNotFoundException for a key it does not hold,
    // NullReferenceException for no material.
    static void ApplySize(eng::Material* material, const std::string& key);

    // The map's size in pixels, the tile set's textures under the tile texture names (empty names
    // skipped), its parameters, the tile map's material set (a copy of the material with the map's size,
    // shared texture and fallback source) and, without animation data, a still animation; then a new
    // layout from the map's size and the tile set's flags becomes the current one. A name is a sprite's
    // texture or a loaded texture itself; one that is not loaded, or a sprite without a texture, is a
    // FileNotFoundException naming it, a sixth name an
    // IndexOutOfRangeException; NullReferenceException for no settings or no material.
    static void Apply(const render::MapLayerSettings* settings, TileMapMaterialTarget& tileMap,
                      eng::Material* material, const TileSetMaterialSource& tileSet);

    static const TileLayout* CurrentLayout();
    static void SetCurrentLayout(std::shared_ptr<const TileLayout> layout);
};

}  // namespace game
