// What the drawn tile set of a map gives the flat map view's tile material.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/core/mapfile/MapLayerRecord.h"
#include "game/core/mapfile/MapTileGrid.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/MapTileInfo.h"
#include "game/field/render/MapTileMaterials.h"
#include "game/field/view/MapViewLayer.h"
#include "support/EngineTest.h"

namespace {

using game::MapProperty;
using game::MapTileset;

class FlatMapViewTileSetTest : public EngineTest {
protected:
    // A tile layer using tiles 3 and 20 over three tile sets: 1 (a picture), 17 (the one drawn) and 40
    // (no tile uses it).
    game::MapTileInfo TileMapWith(std::vector<MapProperty> properties, bool animated) {
        game::MapTileInfo info;
        info.TileMesh = std::make_shared<game::MapTileGrid>();
        std::vector<std::shared_ptr<game::TileAnimation>> tiles{
            std::make_shared<game::TileAnimation>(3, nullptr), nullptr,
            std::make_shared<game::TileAnimation>(20, nullptr)};
        info.TileMesh->layers.emplace_back(game::MapLayerRecord{}, tiles, nullptr, "", "");
        MapTileset first;
        first.firstgid = 1;
        first.image = "first.png";
        first.properties = {{"tile.textures", "string", "wrong"}};
        MapTileset drawn;
        drawn.firstgid = 17;
        drawn.image = "drawn.png";
        drawn.properties = std::move(properties);
        if (animated) {
            game::MapTilesetTile tile;
            tile.id = 2;
            tile.animation = {{100, 2}, {100, 3}};
            drawn.tiles.push_back(tile);
        }
        MapTileset unused;
        unused.firstgid = 40;
        unused.image = "unused.png";
        info.Tilesets =
            std::make_shared<std::vector<MapTileset>>(std::vector<MapTileset>{first, drawn, unused});
        return info;
    }
};

TEST_F(FlatMapViewTileSetTest, TheDrawnTileSetsPropertiesGiveTheSource) {
    const game::MapTileInfo info = TileMapWith({{"tile.textures", "string", "a,b"},
                                                {"tile.folder", "string", "tiles_b"},
                                                {"tile.flags", "int", "3"},
                                                {"tile.scrollX", "float", "0.5"},
                                                {"layer.glow", "float", "9"}},
                                               true);
    const std::optional<game::TileSetMaterialSource> source = game::FlatMapView::ReadTileSetSource(info);
    ASSERT_TRUE(source.has_value());
    EXPECT_EQ(source->textureNames, "a,b") << "the set the highest used first id names, not the first";
    EXPECT_EQ(source->folder, "tiles_b");
    EXPECT_EQ(source->flags, 3);
    EXPECT_FLOAT_EQ(source->parameters.scrollX, 0.5f);
    EXPECT_FLOAT_EQ(source->parameters.glow, 0.0f) << "only the tile set's own \"tile.\" properties";
    EXPECT_TRUE(source->animated);
}

TEST_F(FlatMapViewTileSetTest, WithoutPropertiesTheFieldsTileTexturesAndNoFlags) {
    EXPECT_FALSE(game::FlatMapView::ReadTileSetSource(game::MapTileInfo{}).has_value()) << "no tile mesh";

    const game::MapTileInfo plain = TileMapWith({}, false);
    const std::optional<game::TileSetMaterialSource> source = game::FlatMapView::ReadTileSetSource(plain);
    ASSERT_TRUE(source.has_value());
    EXPECT_EQ(source->textureNames, "");
    EXPECT_EQ(source->folder, game::FieldMapBuilder::kTileTextureGroup);
    EXPECT_EQ(source->flags, 0);
    EXPECT_FALSE(source->animated);

    // Flags that do not read are an error line; the rest of the set still counts.
    const game::MapTileInfo bad =
        TileMapWith({{"tile.flags", "int", "both"}, {"tile.textures", "string", "c"}}, false);
    const std::optional<game::TileSetMaterialSource> read = game::FlatMapView::ReadTileSetSource(bad);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->flags, 0);
    EXPECT_EQ(read->textureNames, "c");
}

}  // namespace
