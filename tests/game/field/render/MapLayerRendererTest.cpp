/*
 * Checks the renderer that draws a large tile map through a small window of quads around the
 * camera. Setting the camera finds the tile under it, then either shifts the chunk root or, when a
 * tile border has been crossed, rewrites which tiles the window shows. The tests compare vertices,
 * tile indices, material offsets and chunks after such moves on looping, narrow, even and odd
 * maps. Initialize comes before Build, since the view size decides the window size. Layers with
 * their own offset and chunks reused by a second build are covered too.
 */
#include "game/field/render/MapLayerRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "game/core/mapfile/MapLayer.h"
#include "game/core/mapfile/MapLayerRecord.h"
#include "game/core/mapfile/MapTileGrid.h"
#include "game/core/mapfile/TileAnimation.h"
#include "game/field/render/ChunkFactoryTestSupport.h"
#include "support/EngineTest.h"

namespace {

using game::MapLayerRenderer;

// A map of the size whose tile layers (named as the drawing layers) show tile id = map tile index + 1.
std::shared_ptr<game::MapTileGrid> MapLayerRendererMakeMap(int width, int height,
                                                           std::vector<std::string> names = {"ground",
                                                                                             "middle"}) {
    auto grid = std::make_shared<game::MapTileGrid>();
    auto frames = std::make_shared<std::vector<game::TileFrame>>();
    for (const std::string& name : names) {
        game::MapLayerRecord record;
        record.name = name;
        std::vector<std::shared_ptr<game::TileAnimation>> tiles;
        for (int i = 0; i < width * height; ++i)
            tiles.push_back(std::make_shared<game::TileAnimation>(i + 1, frames));
        // The last two names are the layer's draw styles, which come back as the shaders of its
        // first and second chunk.
        grid->layers.emplace_back(record, std::move(tiles), nullptr, "tile_base", "tile_detail");
    }
    testing_support::AddTileCoordinates(*grid, width * height);
    return grid;
}

class MapLayerRendererTest : public EngineTest {
protected:
    MapLayerRenderer& Make(int width, int height, int loopKind = 0, eng::Vector2 view = {320.0f, 180.0f}) {
        auto* renderer = eng::GameObject::Create("Layers")->AddComponent<MapLayerRenderer>();
        renderer->Initialize(view);
        renderer->Build({MapLayerRendererMakeMap(width, height), width, height, loopKind, "test"},
                        chunks.Chunks(), nullptr, false);
        return *renderer;
    }
    static float OffsetX(const MapLayerRenderer& renderer) {
        return renderer.GetChunks().front()->GetMaterial()->GetFloat(
            MapLayerRenderer::kWindowOffsetXProperty);
    }
    static float OffsetY(const MapLayerRenderer& renderer) {
        return renderer.GetChunks().front()->GetMaterial()->GetFloat(
            MapLayerRenderer::kWindowOffsetYProperty);
    }

    testing_support::ChunkFactoryFixture chunks;
};

TEST_F(MapLayerRendererTest, TheWindowIsOddAndWiderThanTheView) {
    // The sizes fit a view rounded up to whole tiles of 16, raised to an odd number and given two
    // more: 320 is 20 tiles and gives 21 + 2 = 23, 312 is 19.5 and gives the same, and 304 is 19
    // and gives 21. An odd count leaves a middle tile.
    EXPECT_EQ(MapLayerRenderer::WindowTilesFor(320.0f), 23);
    EXPECT_EQ(MapLayerRenderer::WindowTilesFor(312.0f), 23);
    EXPECT_EQ(MapLayerRenderer::WindowTilesFor(304.0f), 21);
    const MapLayerRenderer& renderer = Make(64, 64);
    EXPECT_EQ(renderer.GetWindowWidth(), 23);
    EXPECT_EQ(renderer.GetWindowHeight(), 15);
    EXPECT_EQ(renderer.GetVertices().size(), 23u * 15u * 4u);
    EXPECT_EQ(renderer.GetTriangles().size(), 23u * 15u * 6u);
    EXPECT_EQ(renderer.GetChunks().size(), 4u) << "a first and a second chunk per tile layer";
    // The first quad is the top left one, 11 columns left of the middle and 7 rows above it. The
    // further 8 is half a tile, from the quad's centre to its corner.
    EXPECT_EQ(renderer.GetVertices()[0], eng::Vector3(-11 * 16 - 8, 7 * 16 + 8, 12)) << "top rows lie deeper";
}

TEST_F(MapLayerRendererTest, AMapNarrowerThanTheWindowKeepsItsCentreAndItsTilesLineUp) {
    for (int width : {10, 11}) {
        MapLayerRenderer& renderer = Make(width, 40);
        for (float x : {-500.0f, 0.0f, 500.0f}) {
            renderer.SetCameraPosition({x, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, true);
            // The camera cannot scroll a map narrower than the window, so the middle column stays:
            // 9 / 2 = 4 for width 10 and 10 / 2 = 5 for width 11.
            EXPECT_EQ(renderer.GetCenterColumn(), (width - 1) / 2) << width << " at " << x;
        }
        const auto& vertices = renderer.GetVertices();
        const auto& tiles = renderer.GetTileIndices();
        ASSERT_EQ(vertices.size(), tiles.size() * 4);
        EXPECT_EQ(tiles.size(), static_cast<std::size_t>(width * 15)) << "no quads outside the map";
        // With width 10 the window starts at column 4 - 11 = -7, outside the map. The first quad
        // kept has its corner at x = -72, so its window column is (-72 + 8) / 16 + 11 = 7, and -7
        // + 7 = 0 is the map column its tile must have.
        const int firstColumn = renderer.GetCenterColumn() - 11;
        for (std::size_t k = 0; k < tiles.size(); ++k) {
            const int windowColumn = static_cast<int>((vertices[4 * k].x + 8.0f) / 16.0f) + 11;
            EXPECT_EQ(tiles[k] % width, firstColumn + windowColumn) << "quad " << k;
        }
        const game::TileLayerMesh& first = *renderer.GetChunks().front();
        const std::vector<std::int32_t> shown = first.GetShownTiles();
        ASSERT_EQ(shown.size(), tiles.size());
        EXPECT_EQ(shown[5], tiles[5] + 1) << "the first chunk shows the tiles it was given";
        ASSERT_EQ(first.GetUvs().size(), vertices.size());
        // The test coordinates carry the tile id in x, and a quad has four of them, so entry 4 * 5
        // tells which tile quad 5 draws.
        EXPECT_EQ(first.GetUvs()[4 * 5].x, static_cast<float>(tiles[5] + 1)) << "its quad draws that tile";
        EXPECT_EQ(first.GetMesh()->uv(), first.GetUvs()) << "the mesh takes the coordinates";
    }
}

TEST_F(MapLayerRendererTest, AMoveWithinATileOnlyShiftsTheChunkRoot) {
    MapLayerRenderer& renderer = Make(64, 64);
    renderer.SetCameraPosition({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, false);
    const std::vector<std::int32_t> tiles = renderer.GetTileIndices();
    const eng::Vector3 before = renderer.GetChunkRoot()->transform()->localPosition();
    const float offset = OffsetX(renderer);
    // On 64 tiles the column is floor(31.5 + x / 16). Here x = 5 gives 31.8 and stays in column
    // 31, so the window is left alone; x = 21 below gives 32.8 and moves it on to column 32.
    renderer.SetCameraPosition({5.0f, -3.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, false);
    EXPECT_EQ(renderer.GetChunkRoot()->transform()->localPosition(),
              before + eng::Vector3(5.0f, -3.0f, 0.0f));
    EXPECT_EQ(renderer.GetTileIndices(), tiles);
    EXPECT_EQ(OffsetX(renderer), offset);

    renderer.SetCameraPosition({21.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, false);
    EXPECT_EQ(renderer.GetCenterColumn(), 32);
    EXPECT_EQ(renderer.GetTileIndices()[0], tiles[0] + 1) << "a tile crossing rewrites the window";
}

TEST_F(MapLayerRendererTest, TheCameraIsClampedToTheMapUnlessItLoops) {
    MapLayerRenderer& plain = Make(40, 40);
    plain.SetCameraPosition({10000.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, false);
    // Half the map less half the view, (640 - 320) / 2 = 160, is as far as the camera can go
    // before the map's edge would come into sight.
    EXPECT_EQ(plain.GetCameraPosition().x, (40 * 16 - 320) / 2.0f);

    MapLayerRenderer& looping = Make(40, 40, 1);
    looping.SetCameraPosition({10000.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, false);
    EXPECT_EQ(looping.GetCameraPosition().x, 10000.0f);
    const int column = looping.GetCenterColumn();
    // 19.5 + 625 = 644.5, so the column is 644; it is not wrapped to the map's 40 columns.
    EXPECT_EQ(column, static_cast<int>(std::floor(19.5f + 10000.0f / 16.0f)));
    const auto& tiles = looping.GetTileIndices();
    EXPECT_EQ(tiles.size(), 23u * 15u) << "a looping axis has quads everywhere";
    // The first 23 indices are the top row of the window, and the remainder by 40 leaves their
    // column. Adding 40 before the second remainder would keep a negative column in range.
    for (std::size_t j = 0; j < 23; ++j)
        EXPECT_EQ(tiles[j] % 40, ((column - 11 + static_cast<int>(j)) % 40 + 40) % 40) << "column " << j;
}

TEST_F(MapLayerRendererTest, AnEvenMapSizeShiftsTheWindowOffsetByHalfATile) {
    MapLayerRenderer& even = Make(40, 40);
    even.SetCameraPosition({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, false);
    // In an even map the middle lies on the border between columns 19 and 20. At x = 0 the column
    // is 19, so the offset is (19 - 20) * 16 + 8 = -8. The vertical sign is turned because rows
    // count downwards.
    EXPECT_EQ(OffsetX(even), static_cast<float>((even.GetCenterColumn() - 20) * 16 + 8));
    EXPECT_EQ(OffsetY(even), static_cast<float>((20 - even.GetCenterRow()) * 16 - 8));

    MapLayerRenderer& odd = Make(41, 41);
    odd.SetCameraPosition({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, false);
    EXPECT_EQ(OffsetX(odd), static_cast<float>((odd.GetCenterColumn() - 20) * 16));
    EXPECT_EQ(OffsetY(odd), static_cast<float>((20 - odd.GetCenterRow()) * 16));
}

TEST_F(MapLayerRendererTest, AnOffsetLayerKeepsItsOwnWindowAndTiles) {
    MapLayerRenderer& renderer = Make(64, 64);
    renderer.SetCameraPosition({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, false);
    // An offset of 64 pixels is 4 tiles, which shows in the layer's centre column and in its first
    // tile. Chunks stand in pairs by layer, so chunks[2] is the first of layer 1.
    renderer.SetLayerOffset(1, 64.0f, 0.0f);
    const auto& chunks = renderer.GetChunks();
    EXPECT_EQ(renderer.GetLayerState(1).centerColumn, renderer.GetCenterColumn() + 4);
    EXPECT_EQ(chunks[2]->GetAnimatedQuads()[0], chunks[0]->GetAnimatedQuads()[0] + 4);

    // Moving 40 pixels rewrites the shared window. Layer 1 has a tile list of its own, and writing
    // the shared one over it would undo its offset.
    renderer.SetCameraPosition({40.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, false);
    EXPECT_EQ(chunks[2]->GetAnimatedQuads(), renderer.GetLayerState(1).layerTiles)
        << "the shared window skips the offset layer";
    EXPECT_NE(chunks[0]->GetAnimatedQuads(), chunks[2]->GetAnimatedQuads());
    EXPECT_THROW(renderer.SetLayerOffset(4, 0.0f, 0.0f), eng::IndexOutOfRangeException);
    EXPECT_THROW(renderer.SetLayerScroll(-1, 1, 0), eng::IndexOutOfRangeException);
}

TEST_F(MapLayerRendererTest, LayerVisibilityAndASmallerMapReusingChunks) {
    MapLayerRenderer& renderer = Make(30, 30);
    // A layer has two separate visible states, picked by the last argument, and hiding one leaves
    // the other on. The result tells whether the map has the layer at all.
    EXPECT_TRUE(renderer.SetLayerVisible(1, false, true));
    EXPECT_FALSE(renderer.IsLayerVisible(1, true));
    EXPECT_TRUE(renderer.IsLayerVisible(1, false));
    EXPECT_FALSE(renderer.SetLayerVisible(3, false, false)) << "the map has no top layer";
    EXPECT_EQ(renderer.IndexOfChunkName("middle_#2"), 3);
    EXPECT_EQ(renderer.IndexOfChunkName("other"), -1);

    // The new map needs 2 of the 4 chunks. The list is not shortened; the two from the old second
    // layer stay in it, switched off so that they do not draw.
    renderer.Build({MapLayerRendererMakeMap(20, 20, {"ground"}), 20, 20, 0, "small"}, chunks.Chunks(),
                   nullptr, false);
    ASSERT_EQ(renderer.GetChunks().size(), 4u);
    EXPECT_TRUE(renderer.GetChunks()[0]->gameObject()->activeSelf());
    EXPECT_FALSE(renderer.GetChunks()[2]->gameObject()->activeSelf()) << "chunks left over are switched off";
}

// The chunks are the map object factory's tile-layer parts: a first chunk on a copy of tile material A, named
// with the first chunk's marker, and a second on tile material B sharing the first's mesh; each takes its
// layer's draw style as its shader. Without the factory no chunk is made.
TEST_F(MapLayerRendererTest, TheChunksComeFromTheMapObjectFactory) {
    MapLayerRenderer& renderer = Make(30, 30);
    const auto& made = renderer.GetChunks();
    ASSERT_EQ(made.size(), 4u);
    const game::TileLayerMesh& first = *made[0];
    const game::TileLayerMesh& second = *made[1];
    EXPECT_EQ(first.gameObject()->name(), "ground_#1");
    EXPECT_EQ(second.gameObject()->name(), "ground_#2");
    EXPECT_TRUE(first.Matches(0, false));
    EXPECT_TRUE(second.Matches(0, true));
    EXPECT_EQ(first.gameObject()->transform()->parent(), renderer.GetChunkRoot()->transform());
    EXPECT_FALSE(first.SharesMesh());
    EXPECT_TRUE(second.SharesMesh());
    EXPECT_EQ(second.GetMesh(), first.GetMesh()) << "the second chunk draws the first's mesh";
    ASSERT_NE(first.GetMaterial(), nullptr);
    EXPECT_NE(first.GetMaterial(), chunks.Factory().GetMaterial(game::MapObjectFactory::kTileMaterialA))
        << "a copy of its own";
    EXPECT_EQ(first.GetMaterial()->shader(), "tile_base");
    EXPECT_EQ(second.GetMaterial()->shader(), "tile_detail");
    EXPECT_EQ(first.GetLayerNumber(), 9);

    auto* bare = eng::GameObject::Create("Bare")->AddComponent<MapLayerRenderer>();
    bare->Initialize({320.0f, 180.0f});
    EXPECT_THROW(bare->Build({MapLayerRendererMakeMap(20, 20), 20, 20, 0, "bare"}, nullptr, nullptr, false),
                 eng::InvalidOperationException);
}

}  // namespace
