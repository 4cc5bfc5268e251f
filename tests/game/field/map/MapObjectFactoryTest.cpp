#include "game/field/map/MapObjectFactory.h"

#include <gtest/gtest.h>

#include "engine/assets/TextAsset.h"
#include "engine/core/Errors.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "game/core/mapfile/MapTileGrid.h"
#include "game/field/render/TileLayerMesh.h"
#include "support/EngineTest.h"

namespace {

using game::MapObjectFactory;

class MapObjectFactoryTest : public EngineTest {
protected:
    MapObjectFactoryTest() {
        for (std::size_t slot = 0; slot < 3; ++slot)
            registry.SetMaterial(slot, eng::Material::Create("Field/MapLayer"));
        registry.SetDefaultTexture(fallback);
    }

    eng::Texture* LayerTexture() const {
        return registry.GetMaterial(2)->GetTexture(MapObjectFactory::kTextureProperty);
    }

    static game::MapTileEntry Entry(const std::string& name, std::int32_t kind) {
        game::MapTileEntry entry;
        entry.name = name;
        entry.kind = kind;
        return entry;
    }

    MapObjectFactory registry;
    eng::Texture2D* fallback = eng::Texture2D::Create(4, 4, "fallback");
    eng::Texture2D* water = eng::Texture2D::Create(4, 4, "water");
    eng::Texture2D* lava = eng::Texture2D::Create(4, 4, "lava");
};

TEST_F(MapObjectFactoryTest, ANamePresentKeepsItsFirstAssetInEveryTableButTheMapsOwn) {
    auto* first = eng::TextAsset::Create("a", "first");
    auto* second = eng::TextAsset::Create("b", "second");
    registry.AddSharedTexture("tiles", water);
    registry.AddSharedTexture("tiles", lava);
    registry.AddTileTexture("tile_texture_1", water);
    registry.AddTileTexture("tile_texture_1", lava);
    registry.AddImage("pics/sea.png", first);
    registry.AddImage("pics/sea.png", second);
    registry.AddPairedAsset("pair", first);
    registry.AddPairedAsset("pair", second);
    EXPECT_EQ(registry.GetSharedTexture("tiles"), water);
    EXPECT_EQ(registry.GetTileTexture("tile_texture_1"), water);
    EXPECT_EQ(registry.GetImage("pics/sea.png"), first);
    EXPECT_EQ(registry.GetPairedAsset("pair"), first);
    EXPECT_EQ(registry.GetImage("pics/none.png"), nullptr);

    // A map's own texture of a name is replaced.
    registry.SelectMap(2);
    registry.SetMapTexture("sea", water);
    registry.SetMapTexture("sea", lava);
    EXPECT_EQ(registry.GetMapTexture(2, "sea"), lava);
}

TEST_F(MapObjectFactoryTest, AnImageLayerShowsItsMapsTextureOrTheDefaultAndOtherEntriesChangeNothing) {
    registry.SelectMap(2);
    registry.SetMapTexture("sea", water);
    registry.ApplyLayerTexture(Entry("sea", 1));
    EXPECT_EQ(LayerTexture(), water);
    registry.ApplyLayerTexture(Entry("sky", 1));
    EXPECT_EQ(LayerTexture(), fallback) << "the map has no texture of that name";
    registry.SetMapTexture("sea", lava);
    registry.ApplyLayerTexture(Entry("sea", 2));
    EXPECT_EQ(LayerTexture(), fallback) << "a point entry is no image layer";

    // Another map has a table of its own; selecting a map again keeps its table.
    registry.SelectMap(3);
    EXPECT_EQ(registry.GetCurrentMapId(), 3);
    registry.ApplyLayerTexture(Entry("sea", 1));
    EXPECT_EQ(LayerTexture(), fallback);
    registry.SelectMap(2);
    registry.ApplyLayerTexture(Entry("sea", 1));
    EXPECT_EQ(LayerTexture(), lava);
}

TEST_F(MapObjectFactoryTest, ResetForgetAndReleaseEachDropTheirOwnPart) {
    registry.SelectMap(2);
    registry.SetMapTexture("sea", water);
    registry.ApplyLayerTexture(Entry("sea", 1));
    registry.AddImage("pics/sea.png", water);
    registry.AddPairedAsset("pair", water);
    registry.AddSharedTexture("tiles", water);
    registry.GetKeptObjects().emplace_back(water);

    registry.ResetForMap();
    EXPECT_EQ(LayerTexture(), fallback);
    EXPECT_EQ(registry.ImageCount(), 0u);
    EXPECT_EQ(registry.PairedAssetCount(), 0u);
    EXPECT_TRUE(registry.GetKeptObjects().empty());
    EXPECT_EQ(registry.GetSharedTexture("tiles"), water) << "the shared textures stay";
    EXPECT_EQ(registry.GetMapTexture(2, "sea"), water) << "the maps' own tables stay";

    registry.ForgetMap(2);
    EXPECT_FALSE(registry.HasMapTable(2));
    EXPECT_EQ(registry.GetCurrentMapId(), 2);

    eng::Ref<eng::Material> material = registry.GetMaterial(0);
    registry.Release();
    Frames(1);
    EXPECT_FALSE(material) << "the registry's materials are destroyed";
    EXPECT_EQ(registry.GetMaterial(2), nullptr);
    EXPECT_EQ(registry.GetDefaultTexture(), nullptr);
    EXPECT_EQ(registry.GetSharedTexture("tiles"), nullptr);
    EXPECT_FALSE(registry.GetCurrentMapId().has_value());
    EXPECT_TRUE(eng::Alive(water)) << "the textures are not the registry's to destroy";
}

TEST_F(MapObjectFactoryTest, AMapTextureNeedsACurrentMap) {
    EXPECT_THROW(registry.SetMapTexture("sea", water), eng::InvalidOperationException);
    EXPECT_FALSE(registry.HasMapTable(0));
}

}  // namespace

namespace {

class MapObjectFactoryPartsTest : public MapObjectFactoryTest {
protected:
    MapObjectFactoryPartsTest() { registry.SetMaterial(2, eng::Material::Create("Field/MapShared")); }
    const std::string& SharedShader() const { return registry.GetMaterial(2)->shader(); }
};

TEST_F(MapObjectFactoryPartsTest, FirstTextureAndSpriteStayWhileAShaderOfANameIsReplaced) {
    registry.AddTexture("banner", water);
    registry.AddTexture("banner", lava);
    EXPECT_EQ(registry.GetTexture("banner"), water);
    eng::Sprite* flame = eng::Sprite::Create("flame");
    registry.AddSprite(7, flame);
    registry.AddSprite(7, eng::Sprite::Create("other"));
    EXPECT_EQ(registry.GetSprite(7), flame);

    registry.AddShader("lamp", "Field/Glow");  // key 0 has no table yet: nothing
    EXPECT_EQ(registry.GetShaderTable(0), nullptr);
    registry.SelectShaderTable(3);
    registry.AddShader("lamp", "Field/Glow");
    registry.AddShader("lamp", "Field/Flicker");
    ASSERT_NE(registry.GetShaderTable(3), nullptr);
    EXPECT_EQ(registry.GetShaderTable(3)->at("lamp"), "Field/Flicker");

    // Only single objects switch the shared shader; one without a shader of its name gets the default back.
    registry.ApplyShader({"lamp", 0.0f, 1, 0});
    EXPECT_EQ(SharedShader(), "Field/Flicker");
    for (std::int32_t kind : {2, 3}) {
        registry.ApplyShader({"other", 0.0f, kind, 0});
        EXPECT_EQ(SharedShader(), "Field/Flicker") << kind;
    }
    registry.ApplyShader({"other", 0.0f, 1, 0});
    EXPECT_EQ(SharedShader(), "Field/MapShared");
    registry.RemoveShaderTable(3);
    EXPECT_EQ(registry.GetShaderTable(3), nullptr);

    registry.SetSharedShader("Field/Glow");
    registry.AddExtra(water);
    registry.ResetForMap();
    EXPECT_EQ(SharedShader(), "Field/MapShared");
    EXPECT_EQ(registry.GetTexture("banner"), nullptr);
    EXPECT_EQ(registry.GetSprite(7), nullptr);
    EXPECT_TRUE(registry.GetExtras().empty());
}

TEST_F(MapObjectFactoryPartsTest, ATileLayerPartBecomesANamedLayerMesh) {
    registry.GetMaterial(0)->set_shader("Field/TileA");
    registry.GetMaterial(1)->set_shader("Field/TileB");
    eng::GameObject* plain = registry.CreateObject({"ground", 349.0f, 2, 0}, "", nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->name(), "ground_layer") << "the default suffix";
    auto* mesh = plain->GetComponent<game::TileLayerMesh>();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(plain->GetComponent<eng::MeshRenderer>()->sharedMaterial()->shader(), "Field/TileA");

    eng::GameObject* shared = registry.CreateObject({"ground", 349.0f, 2, 0}, "tile_b", mesh);
    EXPECT_EQ(shared->name(), "ground_tile_b");
    EXPECT_EQ(shared->GetComponent<eng::MeshRenderer>()->sharedMaterial()->shader(), "Field/TileB");
    EXPECT_EQ(shared->GetComponent<game::TileLayerMesh>()->GetMesh(), mesh->GetMesh());
    EXPECT_EQ(registry.CreateObject({"ground", 0.0f, 4, 0}, "", nullptr), nullptr);
}

}  // namespace
