#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "game/core/mapfile/MapLayer.h"
#include "game/core/mapfile/MapTileGrid.h"
#include "game/field/map/MapObjectFactory.h"
#include "game/field/render/MapLayerRenderer.h"
#include "game/field/render/TileLayerMesh.h"

namespace testing_support {

// The map object factory as the map builder fills it for tile layers (its two tile materials), and the layer
// renderers' chunk factory over it, as the field's map views pass it.
class ChunkFactoryFixture {
public:
    static constexpr const char* kShaderA = "Field/MapLayer";
    static constexpr const char* kShaderB = "Field/MapLayerOverlay";

    ChunkFactoryFixture() : factory_(std::make_shared<game::MapObjectFactory>()) {
        factory_->SetMaterial(game::MapObjectFactory::kTileMaterialA,
                              eng::Material::Create(kShaderA, "tiles_a"));
        factory_->SetMaterial(game::MapObjectFactory::kTileMaterialB,
                              eng::Material::Create(kShaderB, "tiles_b"));
    }

    game::MapLayerRenderer::ChunkFactory Chunks() const {
        std::shared_ptr<game::MapObjectFactory> factory = factory_;
        return [factory](const game::MapLayer& layer, const eng::Vector2& size, const std::string& suffix,
                         const game::TileLayerMesh* first) {
            return factory->CreateChunk(layer, size, suffix, first);
        };
    }
    game::MapObjectFactory& Factory() const { return *factory_; }

private:
    std::shared_ptr<game::MapObjectFactory> factory_;
};

// Gives the grid four texture coordinates per tile id 0 to last: tile id t's first coordinate is (t, 0), so a
// quad's first coordinate names the tile it shows.
inline void AddTileCoordinates(game::MapTileGrid& grid, std::int32_t last) {
    grid.uvs.clear();
    for (std::int32_t id = 0; id <= last; ++id) {
        const auto t = static_cast<float>(id);
        grid.uvs.insert(grid.uvs.end(), {{t, 0.0f}, {t, 1.0f}, {t, 2.0f}, {t, 3.0f}});
    }
}

}  // namespace testing_support
