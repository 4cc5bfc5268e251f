/*
 * Tests how tile layers become meshes. The first test checks the vertex and texture coordinate
 * tables by hand-worked numbers. The fixture then builds a small map with one layer, and its tests
 * follow a mesh through Setup, Init, the assignment of tile entries to quads, and animation by
 * frames. Coordinates are chosen so that a vertex's u tells which tile it shows. The last tests
 * cover two meshes that share one geometry: who writes its coordinates and who may destroy it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "game/core/mapfile/MapLayer.h"
#include "game/core/mapfile/MapLayerRecord.h"
#include "game/core/mapfile/MapTileGrid.h"
#include "game/core/mapfile/TileAnimation.h"
#include "game/field/render/MapMeshUtil.h"
#include "game/field/render/TileLayerMesh.h"
#include "support/EngineTest.h"

namespace {

using game::MapMeshUtil;
using game::TileLayerMesh;
using V2 = eng::Vector2;
using V3 = eng::Vector3;

TEST(MapMeshUtilTest, VerticesAreCentredCellsAndUvsAreInsetTiles) {
    // Two cells of 16 across and one down make a 32 x 16 area around the origin, so x runs from
    // -16 to 16 and y from 8 to -8. The cells repeat the corners on their common edge at x = 0,
    // since each needs its own texture coordinates there.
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
    // Copied while the picture is still set and then cleared, so the two tilesets differ in the
    // picture alone.
    game::MapTileset pictureless = tiles;
    pictureless.image.clear();
    // The tileset without a picture comes first. If it took up ids, the real tiles would start
    // later and the indices below would be off.
    const std::vector<V2> uvs = MapMeshUtil::BuildTileUvs({pictureless, tiles}, "lantern_shrine_1f");
    ASSERT_EQ(uvs.size(), 4u + 16u * 16u * 4u)
        << "id 0, then 16 x 16 tiles; a tileset without a picture adds none";
    // Id 0 stands for no tile and has zero coordinates, so real tiles start at id 1, which is
    // index 4.
    EXPECT_EQ(uvs[0], (V2{0, 0}));
    // Insets 0.00008 across and 0.00004 up.
    EXPECT_FLOAT_EQ(uvs[4].x, 0.00008f);
    EXPECT_FLOAT_EQ(uvs[4].y, 0.00004f);
    // A tile covers 16 / 256 = 0.0625 of the picture. The right edge of the first tile is pulled
    // in to 0.06242, which keeps it short of the neighbouring tile.
    EXPECT_FLOAT_EQ(uvs[5].x, 1.0f / 16.0f - 0.00008f);
    EXPECT_FLOAT_EQ(uvs[6].y, 1.0f / 16.0f - 0.00004f);
    // The second tile of the first row.
    EXPECT_FLOAT_EQ(uvs[8].x, 1.0f / 16.0f + 0.00008f);

    tiles.tileheight = 0;
    try {
        MapMeshUtil::BuildTileUvs({tiles}, "lantern_shrine_1f");
        ADD_FAILURE() << "a tile size of 0 is refused";
    } catch (const eng::FormatException& error) {
        // The message must name both the tileset and the map, in quotes, so that the bad data can
        // be found.
        EXPECT_NE(std::string(error.what()).find("'shrine'"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("'lantern_shrine_1f'"), std::string::npos);
    }
}

// One map, one layer and two quads serve all the tests here. The quads' vertices start at indices
// 0 and 4, so uv()[0] and uv()[4] tell what each quad shows.
class TileLayerMeshTest : public EngineTest {
protected:
    TileLayerMeshTest() {
        material = eng::Material::Create("Field/Tile");
        map = std::make_shared<game::MapTileGrid>();
        texture = eng::Texture2D::Create(32, 16);
        map->texture = texture;
        // Ids 0 to 2: four coordinates each, u = id.
        for (int id = 0; id < 3; ++id)
            for (int k = 0; k < 4; ++k)
                map->uvs.emplace_back(static_cast<float>(id), static_cast<float>(k));
        game::MapLayerRecord record;
        record.name = "floor1";
        // Entry 0 shows tile 1 always; entry 1 alternates tiles 1 and 2 every 100 ms; entry 2 is empty.
        std::vector<std::shared_ptr<game::TileAnimation>> tiles{
            std::make_shared<game::TileAnimation>(1, nullptr),
            std::make_shared<game::TileAnimation>(1, std::make_shared<std::vector<game::TileFrame>>(
                                                         std::vector<game::TileFrame>{{100, 1}, {100, 2}})),
            nullptr};
        // The pointer leads into the map's own layer list, so it is good only until the map is
        // released.
        layer = &map->layers.emplace_back(record, std::move(tiles), nullptr, "Field/TilePlain",
                                          "Field/TileLayer");
        layer->sortingLayer = 10;
        // With the flag off a mesh's clock stands still; tests that need animation turn it on
        // themselves.
        layer->hasAnimatedTiles = false;
    }

    // The object's name matters, because Init and Matches look for a # marker in it. With a source
    // given, Setup takes over that mesh's geometry instead of making its own.
    TileLayerMesh* MakeMesh(const std::string& name, const TileLayerMesh* source = nullptr) {
        auto* mesh = eng::GameObject::Create(name)->AddComponent<TileLayerMesh>();
        mesh->Setup(*material, source);
        return mesh;
    }

    static std::vector<V3> TwoQuads() { return MapMeshUtil::BuildVertexGrid(2, 1, 16, 16); }

    eng::Material* material = nullptr;
    eng::Texture2D* texture = nullptr;
    std::shared_ptr<game::MapTileGrid> map;
    game::MapLayer* layer = nullptr;
};

TEST_F(TileLayerMeshTest, InitTakesTheShaderAndLayerByTheMarkersPlace) {
    TileLayerMesh* plain = MakeMesh("floor1_#1");
    plain->Init(map, layer, TwoQuads(), {0, 1, 2, 2, 1, 3});
    eng::Material* own = plain->gameObject()->GetComponent<eng::MeshRenderer>()->sharedMaterial();
    EXPECT_NE(own, material) << "a copy";
    // The marker stands after the start of the name, which selects the first of the layer's two
    // shaders and object layer 8. Without such a marker it would be the second shader and layer
    // 24.
    EXPECT_EQ(own->shader(), "Field/TilePlain");
    EXPECT_EQ(own->GetTexture(TileLayerMesh::kTextureProperty), texture);
    EXPECT_EQ(plain->gameObject()->layer(), 8);
    EXPECT_EQ(plain->GetMesh()->vertices().size(), 8u);
    EXPECT_TRUE(plain->Matches(1, false));
    EXPECT_FALSE(plain->Matches(1, true));

    // At position 0 the marker does not count for Init, but does for Matches.
    TileLayerMesh* leading = MakeMesh("#1floor1");
    layer->name = "floor2";
    leading->Init(map, layer, TwoQuads(), {});
    EXPECT_EQ(leading->gameObject()->GetComponent<eng::MeshRenderer>()->sharedMaterial()->shader(),
              "Field/TileLayer");
    EXPECT_EQ(leading->gameObject()->layer(), 24);
    // The layer is called floor2 by now, yet the mesh answers to 1 and not to 2: with a marker in
    // the object's name, the layer's name does not decide the number.
    EXPECT_TRUE(leading->Matches(1, false));
    EXPECT_FALSE(leading->Matches(2, false));
}

TEST_F(TileLayerMeshTest, AnimatedQuadsFollowTheirEntriesOnlyWhileTheLayerAnimates) {
    TileLayerMesh* mesh = MakeMesh("floor1");
    mesh->Init(map, layer, TwoQuads(), {});
    // The position in the list is the quad and the value is the layer entry, so quad 0 takes entry
    // 0 and quad 1 takes entry 1. Both show tile 1 at time 0.
    mesh->ApplyAnimatedTiles({0, 1});
    EXPECT_EQ(mesh->GetMesh()->uv()[0], (V2{1, 0}));
    EXPECT_EQ(mesh->GetMesh()->uv()[4], (V2{1, 0}));

    Frames(10);  // animate flag off: the time stays and so do the coordinates
    EXPECT_EQ(mesh->GetTime(), 0.0f);
    EXPECT_EQ(mesh->GetMesh()->uv()[4], (V2{1, 0}));

    // The flag is read from the layer while frames run, so turning it on takes effect without
    // another Init.
    layer->hasAnimatedTiles = true;
    // Entry 1 has a cycle of 200 ms; at 150 ms it is in its second half, which shows tile 2.
    Frames(9);  // 150 ms at 60 frames a second
    EXPECT_GT(mesh->GetTime(), 0.1f);
    EXPECT_EQ(mesh->GetMesh()->uv()[4], (V2{2, 0})) << "the animated entry moved on";
    EXPECT_EQ(mesh->GetMesh()->uv()[0], (V2{1, 0})) << "the still one kept its tile";

    // One tile id for each quad, not for each entry.
    EXPECT_EQ(mesh->GetShownTiles(), (std::vector<std::int32_t>{1, 2}));

    mesh->ApplyAnimatedTiles({2, 0});
    EXPECT_EQ(mesh->GetMesh()->uv()[0], (V2{0, 0})) << "an empty entry shows no tile";
    EXPECT_EQ(mesh->GetShownTiles(), (std::vector<std::int32_t>{0, 1}));
    // The layer has three entries, so 5 names none of them.
    EXPECT_THROW(mesh->SetAnimatedTiles({5}), eng::IndexOutOfRangeException);
    EXPECT_THROW(mesh->SetAnimatedTiles({0, 0, 0}), eng::IndexOutOfRangeException)
        << "a third quad the mesh lacks";
    mesh->ResetAnimation();
    EXPECT_EQ(mesh->GetTime(), 0.0f);

    // A released map drops its layers: the mesh no longer reads them, animating or given tiles.
    mesh->ApplyAnimatedTiles({0, 1});
    map->Release();
    EXPECT_EQ(mesh->GetLayer(), nullptr);
    // These frames run while the animate flag was last seen on, so a mesh that still held the old
    // layer pointer would read a dropped layer here.
    Frames(3);
    EXPECT_NO_THROW(mesh->ApplyAnimatedTiles({0, 1}));
    EXPECT_TRUE(mesh->GetAnimatedQuads().empty());
    EXPECT_FALSE(mesh->Matches(1, false));
}

// Follows one running clock through a change of entries and a change of layer. Neither
// ApplyAnimatedTiles nor Init sets the time back, so the frame counts below add up.
TEST_F(TileLayerMeshTest, TheQuadsThatAnimateAreTheOnesTheCurrentLayerAndEntriesMakeAnimated) {
    TileLayerMesh* mesh = MakeMesh("floor1");
    mesh->Init(map, layer, TwoQuads(), {});
    layer->hasAnimatedTiles = true;
    mesh->ApplyAnimatedTiles({1, 0});
    Frames(9);  // 150 ms: the animated entry shows tile 2
    EXPECT_EQ(mesh->GetMesh()->uv()[0], (V2{2, 0}));
    EXPECT_EQ(mesh->GetMesh()->uv()[4], (V2{1, 0}));
    // New entries: now the second quad animates and the first holds still.
    mesh->ApplyAnimatedTiles({0, 1});
    // 15 frames in all make 250 ms, which is 50 ms into the second cycle and so within the first
    // 100 ms.
    Frames(6);  // 250 ms: the animated entry is back on tile 1
    EXPECT_EQ(mesh->GetMesh()->uv()[4], (V2{1, 0}));
    Frames(4);  // 317 ms: tile 2 again, on the second quad alone
    EXPECT_EQ(mesh->GetMesh()->uv()[4], (V2{2, 0}));
    EXPECT_EQ(mesh->GetMesh()->uv()[0], (V2{1, 0}));

    // Set up again on another map's layer whose first entry animates and second holds still: the same quads
    // follow that layer's tiles, not the ones that animated before (the geometry starts with no tile).
    auto other = std::make_shared<game::MapTileGrid>();
    other->texture = texture;
    // The same coordinate table is used, so u still equals the tile id on the second map.
    other->uvs = map->uvs;
    game::MapLayerRecord record;
    record.name = "floor1";
    std::vector<std::shared_ptr<game::TileAnimation>> tiles{
        std::make_shared<game::TileAnimation>(2, std::make_shared<std::vector<game::TileFrame>>(
                                                     std::vector<game::TileFrame>{{100, 2}, {100, 1}})),
        std::make_shared<game::TileAnimation>(2, nullptr)};
    game::MapLayer* next =
        &other->layers.emplace_back(record, std::move(tiles), nullptr, "Field/TilePlain", "Field/TileLayer");
    next->sortingLayer = 10;
    // No entries are applied after this, so the quads keep entries 0 and 1 from before and look
    // them up in the new layer.
    mesh->Init(other, next, TwoQuads(), {});
    // 333 ms is 133 ms into the cycle, past the first 100 ms. The still quad is not written by the
    // animation and keeps the zero coordinates of the fresh geometry.
    Frames(1);  // 333 ms: the new layer's animated entry shows its second frame, tile 1
    EXPECT_EQ(mesh->GetMesh()->uv()[0], (V2{1, 0})) << "the first quad's entry animates on this layer";
    EXPECT_EQ(mesh->GetMesh()->uv()[4], (V2{0, 0})) << "the second quad's entry holds still on this layer";
}

// Both meshes write into the same coordinates, so the last writer wins until the other one
// updates. The tiny offset shows that putting them back must not depend on the approximate vector
// comparison, which would take tiles 1 and 3 for equal.
TEST_F(TileLayerMeshTest, AChunkSharingAMeshPutsBackItsOwnCoordinatesWhenItAnimates) {
    // Tile 3 lies a hair beside tile 1, nearer than the vectors' == tells apart.
    for (int k = 0; k < 4; ++k)
        map->uvs.emplace_back(1.0f + 1e-6f, static_cast<float>(k));
    // Becomes entry 3, a still one showing tile 3.
    layer->tiles.push_back(std::make_shared<game::TileAnimation>(3, nullptr));
    TileLayerMesh* owner = MakeMesh("floor1");
    owner->Init(map, layer, TwoQuads(), {});
    TileLayerMesh* borrower = MakeMesh("floor1_#2", owner);
    borrower->Init(map, layer, TwoQuads(), {});
    owner->ApplyAnimatedTiles({0, 1});
    borrower->ApplyAnimatedTiles({3, 3});
    // Compares the plain floats, since == on the vectors would pass for either tile.
    EXPECT_EQ(owner->GetMesh()->uv()[0].x, 1.0f + 1e-6f) << "the borrower wrote last";
    // The layer's animate flag is off and no tile has changed, yet the update has to write the
    // owner's coordinates again.
    owner->UpdateAnimation();
    EXPECT_EQ(owner->GetMesh()->uv()[0].x, 1.0f) << "the owner's own tiles, though they did not move";
    EXPECT_EQ(owner->GetMesh()->uv()[4].x, 1.0f);
    borrower->UpdateAnimation();
    EXPECT_EQ(owner->GetMesh()->uv()[4].x, 1.0f + 1e-6f);
}

TEST_F(TileLayerMeshTest, ASharedMeshOutlivesTheLayerThatBorrowedIt) {
    TileLayerMesh* owner = MakeMesh("floor1");
    owner->Init(map, layer, TwoQuads(), {});
    TileLayerMesh* borrower = MakeMesh("floor1_#2", owner);
    // Setup with a source is enough to share the geometry; the borrower has had no Init here.
    EXPECT_TRUE(borrower->SharesMesh());
    EXPECT_EQ(borrower->GetMesh(), owner->GetMesh());
    eng::Ref<eng::Mesh> shared = owner->GetMesh();
    eng::Ref<eng::Material> borrowed =
        borrower->gameObject()->GetComponent<eng::MeshRenderer>()->sharedMaterial();

    borrower->SetVisible(false);
    EXPECT_FALSE(borrower->IsVisible());
    // WithMaterial hands the current material to the callback and returns the callback's result.
    EXPECT_TRUE(borrower->WithMaterial([&](eng::Material* m) { return m == borrowed.get(); }));
    // A replaced material is a copy of the source; the one before it is destroyed.
    eng::Material* replaced = borrower->ReplaceMaterial(*material);
    EXPECT_NE(replaced, material);
    EXPECT_EQ(borrower->GetMaterial(), replaced);
    Frames(1);
    EXPECT_FALSE(borrowed);
    // Follow the new copy from here on, as it is the one Release has to destroy.
    borrowed = replaced;
    // Each mesh destroys its own material, but the geometry belongs to the mesh that made it. The
    // borrower goes first, so the owner can be shown to still have it.
    borrower->Release();
    Frames(1);
    EXPECT_TRUE(shared) << "not the borrower's to destroy";
    EXPECT_FALSE(borrowed);
    owner->Release();
    Frames(1);
    EXPECT_FALSE(shared);
}

}  // namespace
