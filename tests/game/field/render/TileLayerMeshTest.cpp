#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "game/field/render/MapMeshUtil.h"
#include "game/field/render/TileLayerMesh.h"
#include "support/EngineTest.h"

namespace {

using game::MapMeshUtil;
using game::TileLayerMesh;
using V2 = eng::Vector2;
using V3 = eng::Vector3;

TEST(MapMeshUtilTest, VerticesAreCentredCellsAndUvsAreInsetTiles) {
    EXPECT_EQ(MapMeshUtil::BuildVertexGrid(2, 1, 16, 16), (std::vector<V3>{{-16, 8, 0},
                                                                           {0, 8, 0},
                                                                           {-16, -8, 0},
                                                                           {0, -8, 0},
                                                                           {0, 8, 0},
                                                                           {16, 8, 0},
                                                                           {0, -8, 0},
                                                                           {16, -8, 0}}));

    game::MapTileset tiles;
    tiles.name = "shrine";
    tiles.image = "shrine.png";
    tiles.imagewidth = 256;
    tiles.imageheight = 256;
    tiles.tilewidth = 16;
    tiles.tileheight = 16;
    game::MapTileset pictureless = tiles;
    pictureless.image.clear();
    const std::vector<V2> uvs = MapMeshUtil::BuildTileUvs({pictureless, tiles}, "lantern_shrine_1f");
    ASSERT_EQ(uvs.size(), 4u + 16u * 16u * 4u)
        << "id 0, then 16 x 16 tiles; a tileset without a picture adds none";
    EXPECT_EQ(uvs[0], (V2{0, 0}));
    // Insets 0.00008 across and 0.00004 up.
    EXPECT_FLOAT_EQ(uvs[4].x, 0.00008f);
    EXPECT_FLOAT_EQ(uvs[4].y, 0.00004f);
    EXPECT_FLOAT_EQ(uvs[5].x, 1.0f / 16.0f - 0.00008f);
    EXPECT_FLOAT_EQ(uvs[6].y, 1.0f / 16.0f - 0.00004f);
    // The second tile of the first row.
    EXPECT_FLOAT_EQ(uvs[8].x, 1.0f / 16.0f + 0.00008f);

    tiles.tileheight = 0;
    try {
        MapMeshUtil::BuildTileUvs({tiles}, "lantern_shrine_1f");
        ADD_FAILURE() << "a tile size of 0 is refused";
    } catch (const eng::FormatException& error) {
        EXPECT_NE(std::string(error.what()).find("'shrine'"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("'lantern_shrine_1f'"), std::string::npos);
    }
}

class TileLayerMeshTest : public EngineTest {
protected:
    TileLayerMeshTest() {
        material = eng::Material::Create("Field/Tile");
        tileSet = std::make_shared<TileLayerMesh::TileSet>();
        tileSet->texture = eng::Texture2D::Create(32, 16);
        // Ids 0 to 2: four coordinates each, u = id.
        for (int id = 0; id < 3; ++id)
            for (int k = 0; k < 4; ++k)
                tileSet->uvs.emplace_back(static_cast<float>(id), static_cast<float>(k));
        layer = std::make_shared<TileLayerMesh::LayerData>();
        layer->layer = 10;
        layer->name = "floor1";
        layer->depth = 249.0f;
        layer->shaderA = "Field/TilePlain";
        layer->shaderB = "Field/TileLayer";
        // Entry 0 shows tile 1 always; entry 1 alternates tiles 1 and 2 every 100 ms.
        layer->tiles.push_back(std::make_shared<game::TileAnimation>(1, nullptr));
        layer->tiles.push_back(
            std::make_shared<game::TileAnimation>(1, std::make_shared<std::vector<game::TileFrame>>(
                                                         std::vector<game::TileFrame>{{100, 1}, {100, 2}})));
    }

    TileLayerMesh* MakeMesh(const std::string& name, const TileLayerMesh* source = nullptr) {
        auto* mesh = eng::GameObject::Create(name)->AddComponent<TileLayerMesh>();
        mesh->Setup(*material, source);
        return mesh;
    }

    static std::vector<V3> TwoQuads() { return MapMeshUtil::BuildVertexGrid(2, 1, 16, 16); }

    eng::Material* material = nullptr;
    std::shared_ptr<TileLayerMesh::TileSet> tileSet;
    std::shared_ptr<TileLayerMesh::LayerData> layer;
};

TEST_F(TileLayerMeshTest, InitTakesTheShaderAndLayerByTheMarkersPlace) {
    TileLayerMesh* plain = MakeMesh("floor1_tile_a");
    plain->Init(tileSet, layer, TwoQuads(), {0, 1, 2, 2, 1, 3});
    eng::Material* own = plain->gameObject()->GetComponent<eng::MeshRenderer>()->sharedMaterial();
    EXPECT_NE(own, material) << "a copy";
    EXPECT_EQ(own->shader(), "Field/TilePlain");
    EXPECT_EQ(own->GetTexture(TileLayerMesh::kTextureProperty), tileSet->texture.get());
    EXPECT_EQ(plain->gameObject()->layer(), 8);
    EXPECT_EQ(plain->transform()->localPosition().z, 249.0f);
    EXPECT_EQ(plain->GetMesh()->vertices().size(), 8u);
    EXPECT_TRUE(plain->Matches(1, false));
    EXPECT_FALSE(plain->Matches(1, true));

    // At position 0 the marker does not count for Init, but does for Matches.
    TileLayerMesh* leading = MakeMesh("tile_floor1");
    layer->name = "floor2";
    leading->Init(tileSet, layer, TwoQuads(), {});
    EXPECT_EQ(leading->gameObject()->GetComponent<eng::MeshRenderer>()->sharedMaterial()->shader(),
              "Field/TileLayer");
    EXPECT_EQ(leading->gameObject()->layer(), 24);
    EXPECT_TRUE(leading->Matches(1, false));
    EXPECT_FALSE(leading->Matches(2, false));
}

TEST_F(TileLayerMeshTest, AnimatedQuadsFollowTheirEntriesOnlyWhileTheLayerAnimates) {
    TileLayerMesh* mesh = MakeMesh("floor1");
    mesh->Init(tileSet, layer, TwoQuads(), {});
    mesh->ApplyAnimatedTiles({0, 1});
    EXPECT_EQ(mesh->GetMesh()->uv()[0], (V2{1, 0}));
    EXPECT_EQ(mesh->GetMesh()->uv()[4], (V2{1, 0}));

    Frames(10);  // animate flag off: the time stays and so do the coordinates
    EXPECT_EQ(mesh->GetTime(), 0.0f);
    EXPECT_EQ(mesh->GetMesh()->uv()[4], (V2{1, 0}));

    layer->animate = true;
    Frames(9);  // 150 ms at 60 frames a second
    EXPECT_GT(mesh->GetTime(), 0.1f);
    EXPECT_EQ(mesh->GetMesh()->uv()[4], (V2{2, 0})) << "the animated entry moved on";
    EXPECT_EQ(mesh->GetMesh()->uv()[0], (V2{1, 0})) << "the still one kept its tile";

    EXPECT_THROW(mesh->SetAnimatedTiles({5}), eng::IndexOutOfRangeException);
    mesh->ResetAnimation();
    EXPECT_EQ(mesh->GetTime(), 0.0f);
}

TEST_F(TileLayerMeshTest, ASharedMeshOutlivesTheLayerThatBorrowedIt) {
    TileLayerMesh* owner = MakeMesh("floor1");
    owner->Init(tileSet, layer, TwoQuads(), {});
    TileLayerMesh* borrower = MakeMesh("floor1_tile_b", owner);
    EXPECT_TRUE(borrower->SharesMesh());
    EXPECT_EQ(borrower->GetMesh(), owner->GetMesh());
    eng::Ref<eng::Mesh> shared = owner->GetMesh();
    eng::Ref<eng::Material> borrowed =
        borrower->gameObject()->GetComponent<eng::MeshRenderer>()->sharedMaterial();

    borrower->SetVisible(false);
    EXPECT_FALSE(borrower->IsVisible());
    EXPECT_TRUE(borrower->WithMaterial([&](eng::Material* m) { return m == borrowed.get(); }));
    borrower->Release();
    Frames(1);
    EXPECT_TRUE(shared) << "not the borrower's to destroy";
    EXPECT_FALSE(borrowed);
    owner->Release();
    Frames(1);
    EXPECT_FALSE(shared);
}

}  // namespace
