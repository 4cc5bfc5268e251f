/*
 * Applies tile set materials to a tile map and then checks the numbers ApplySize writes for named
 * tiles. Apply fills the given material, adds a separate one to the tile map and leaves a current
 * layout behind, which ApplySize reads, so Apply has to come first. The second test covers texture
 * names that do not load and null arguments.
 */
#include "game/field/render/MapTileMaterials.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "game/field/render/MapLayerMaterials.h"
#include "game/field/render/MapLayerSettings.h"
#include "game/system/assets/FileNotFoundException.h"
#include "support/EngineTest.h"

namespace {

using game::MapTileMaterials;

class MapTileMaterialsTest : public EngineTest {
protected:
    MapTileMaterialsTest() {
        // One tile counts as 16 units in the material, so a width of 20 is expected back as 320.
        settings.mapWidth = 20.0f;
        settings.mapHeight = 15.0f;
        settings.sharedTexture = eng::Texture2D::Create(2, 2, "Shared");
    }
    game::render::MapLayerSettings settings;
};

TEST_F(MapTileMaterialsTest, TheSizeOfAKeyIsItsPlaceInTheCurrentLayoutAndTheLayoutsCounts) {
    eng::Material* material = eng::Material::Create("Field/Tiles");
    // This has to be checked before the first Apply below, which makes a layout current.
    EXPECT_THROW(MapTileMaterials::ApplySize(material, "water"), eng::InvalidOperationException)
        << "no layout before a tile material was applied";

    game::TileMapMaterialTarget tileMap;
    game::TileSetMaterialSource tileSet;
    tileSet.parameters.glow = 0.5f;
    MapTileMaterials::Apply(&settings, tileMap, material, tileSet);
    EXPECT_FLOAT_EQ(material->GetFloat(game::MapLayerMaterials::kMapWidthProperty), 320.0f);
    EXPECT_FLOAT_EQ(material->GetFloat("_TileGlow"), 0.5f) << "the tile set's own parameters";
    ASSERT_EQ(tileMap.materials.size(), 1u);
    EXPECT_NE(tileMap.materials[0].get(), material);
    EXPECT_EQ(tileMap.materials[0]->GetTexture(game::MapLayerMaterials::kSharedTextureProperty),
              settings.sharedTexture.get());
    EXPECT_TRUE(static_cast<bool>(tileMap.animation)) << "no animation data: a still animation";

    // "water" is the third key of the four-column record: cell (2, 0); "shadow" the fifth, cell (0, 1).
    MapTileMaterials::ApplySize(material, "water");
    // Column 2 gives 2 * 16 = 32, and row 0 gives 0 * 16 - 6 = -6.
    EXPECT_FLOAT_EQ(material->GetFloat(MapTileMaterials::kTileXProperty), 32.0f);
    EXPECT_FLOAT_EQ(material->GetFloat(MapTileMaterials::kTileYProperty), -6.0f);
    EXPECT_EQ(material->GetInt(MapTileMaterials::kColumnCountProperty), 4);
    // Five keys in four columns need a second row.
    EXPECT_EQ(material->GetInt(MapTileMaterials::kRowCountProperty), 2);
    MapTileMaterials::ApplySize(material, "shadow");
    // Index 4 wraps to column 0 of row 1, so y is 16 - 6 = 10.
    EXPECT_FLOAT_EQ(material->GetFloat(MapTileMaterials::kTileYProperty), 10.0f);
    // With a layout present, an unknown key is a different error from the missing layout above.
    EXPECT_THROW(MapTileMaterials::ApplySize(material, "lava"), eng::KeyNotFoundException);

    // The flags mirror the layout across the map (bit 0) and up it (bit 1).
    tileSet.flags = 3;
    // The flags take effect through Apply, so it must run again before ApplySize can see the
    // mirrored layout.
    MapTileMaterials::Apply(&settings, tileMap, material, tileSet);
    MapTileMaterials::ApplySize(material, "floor");
    // "floor" is cell (0, 0); mirrored on the 20 x 15 map it becomes column 19 and row 14, so x is
    // 19 * 16 = 304 and y is 14 * 16 - 6 = 218.
    EXPECT_FLOAT_EQ(material->GetFloat(MapTileMaterials::kTileXProperty), 304.0f);
    EXPECT_FLOAT_EQ(material->GetFloat(MapTileMaterials::kTileYProperty), 218.0f);
}

TEST_F(MapTileMaterialsTest, TileTexturesThatDoNotLoadOrDoNotFitAreErrorsNamingThem) {
    eng::Material* material = eng::Material::Create("Field/Tiles");
    game::TileMapMaterialTarget tileMap;
    game::TileSetMaterialSource tileSet;
    tileSet.textureNames = ",,";
    EXPECT_NO_THROW(MapTileMaterials::Apply(&settings, tileMap, material, tileSet)) << "empty names skipped";
    tileSet.textureNames = "a,b,c,d,e,f";
    tileSet.folder = "tiles";
    try {
        MapTileMaterials::Apply(&settings, tileMap, material, tileSet);
        FAIL() << "a sprite that is not loaded";
    } catch (const game::FileNotFoundException& error) {
        EXPECT_NE(std::string(error.what()).find("'a' of 'tiles'"), std::string::npos) << error.what();
    }
    // The texture names still do not load at this point, so this error type shows that null
    // settings are met before the textures.
    EXPECT_THROW(MapTileMaterials::Apply(nullptr, tileMap, material, tileSet), eng::NullReferenceException);
    EXPECT_THROW(MapTileMaterials::ApplySize(nullptr, "floor"), eng::NullReferenceException);
}

}  // namespace
