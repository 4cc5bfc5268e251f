/*
 * Renders small generated maps through a snapshot component and reads the outcome from the layer
 * cameras, whose index matches the tile layer they draw. The fixture sets up the camera manager
 * with its cameras, then the snapshot, and the tests pass RenderAll a map, a flag and the chunk
 * factory. With the flag set, the cameras end up holding textures and the snapshot holds chunks;
 * without it, neither appears. In both cases the snapshot's own object is inactive afterwards.
 */
#include "game/field/render/MapLayerSnapshot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/core/mapfile/MapLayer.h"
#include "game/core/mapfile/MapLayerRecord.h"
#include "game/core/mapfile/MapTileGrid.h"
#include "game/core/mapfile/TileAnimation.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/render/ChunkFactoryTestSupport.h"
#include "support/EngineTest.h"

namespace {

using game::MapLayerSnapshot;

class MapLayerSnapshotTest : public EngineTest {
protected:
    MapLayerSnapshotTest() {
        manager = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        for (int i = 0; i < 27; ++i)
            manager->cameras.emplace_back(
                eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());
        snapshot = eng::GameObject::Create("Snapshot")->AddComponent<MapLayerSnapshot>();
        // This size is smaller than the 480 x 320 texture expected for the 30 x 20 map below, so a
        // texture sized from it instead of from the map would fail there.
        snapshot->Initialize({320.0f, 180.0f});
    }

    // A width x height map of the four tile layers.
    static game::MapLayerRenderer::MapSource Map(int width, int height, int loopKind) {
        auto grid = std::make_shared<game::MapTileGrid>();
        auto frames = std::make_shared<std::vector<game::TileFrame>>();
        for (const char* name : {"ground", "middle", "upper", "top"}) {
            game::MapLayerRecord record;
            record.name = name;
            std::vector<std::shared_ptr<game::TileAnimation>> tiles;
            // One tile per cell, so a 30 x 20 map holds 600 per layer. They all share a single
            // empty frame list, as the tests check sizes and visibility, not pixels.
            for (int i = 0; i < width * height; ++i)
                tiles.push_back(std::make_shared<game::TileAnimation>(1, frames));
            grid->layers.emplace_back(record, std::move(tiles), nullptr, "", "").kind = 2;
        }
        testing_support::AddTileCoordinates(*grid, 1);
        return {grid, width, height, loopKind, "snap"};
    }

    eng::Camera* LayerCamera(int i) const { return manager->GetLayerCamera(i).get(); }

    testing_support::ChunkFactoryFixture chunks;
    game::CameraManager* manager = nullptr;
    MapLayerSnapshot* snapshot = nullptr;
};

TEST_F(MapLayerSnapshotTest, EachTileLayerIsRenderedOnceOverTheWholeMap) {
    snapshot->RenderAll(Map(30, 20, 0), true, chunks.Chunks());
    EXPECT_FALSE(snapshot->gameObject()->activeSelf()) << "hidden again after the renders";
    ASSERT_EQ(snapshot->GetChunks().size(), 4u) << "one chunk per tile layer";
    for (int i = 0; i < 4; ++i) {
        eng::Camera* camera = LayerCamera(i);
        ASSERT_NE(camera->targetTexture(), nullptr) << "layer " << i;
        // A tile takes 16 pixels: 30 * 16 = 480 wide and 20 * 16 = 320 high. The orthographic size
        // of 160 below is half that height, since an orthographic camera measures from its centre
        // to its edge.
        EXPECT_EQ(camera->targetTexture()->width(), 480);
        EXPECT_EQ(camera->targetTexture()->height(), 320);
        EXPECT_EQ(camera->targetTexture()->filterMode, eng::FilterMode::Point);
        EXPECT_EQ(camera->targetTexture()->wrapMode(), eng::TextureWrapMode::Clamp);
        EXPECT_EQ(camera->orthographicSize, 160.0f);
        EXPECT_EQ(camera->GetRenderCount(), 1);
        EXPECT_FALSE(camera->gameObject()->activeSelf());
        const auto& chunk = snapshot->GetChunks()[static_cast<std::size_t>(i)];
        EXPECT_EQ(chunk->gameObject()->layer(), MapLayerSnapshot::kChunkObjectLayer);
        // Each pass leaves its own layer visible and the others hidden, so after four passes index
        // 3 is the one still showing.
        EXPECT_EQ(snapshot->IsLayerVisible(i, false), i == 3) << "the last render shows only its layer";
    }
}

TEST_F(MapLayerSnapshotTest, ALoopingMapRepeatsAndASecondRenderDestroysTheFirstTextures) {
    for (int loopKind : {1, 2, 3}) {
        snapshot->RenderAll(Map(16, 16, loopKind), true, chunks.Chunks());
        EXPECT_EQ(LayerCamera(0)->targetTexture()->wrapMode(), eng::TextureWrapMode::Repeat) << loopKind;
    }
    // Taken after the loop, so this is the texture of the last looping map. The Ref tests false
    // once its object is destroyed, which is how the check below sees the release.
    eng::Ref<eng::RenderTexture> first = LayerCamera(2)->targetTexture();
    snapshot->RenderAll(Map(10, 10, 0), true, chunks.Chunks());
    EXPECT_FALSE(first) << "the earlier texture is gone";
    EXPECT_EQ(LayerCamera(2)->targetTexture()->width(), 160);
    EXPECT_EQ(snapshot->GetChunks().size(), 4u) << "the chunks are set up again, not added";
}

TEST_F(MapLayerSnapshotTest, WithoutTheSnapshotFlagNothingRendersAndTheRendererStaysHidden) {
    snapshot->RenderAll(Map(30, 20, 0), false, chunks.Chunks());
    EXPECT_FALSE(snapshot->gameObject()->activeSelf());
    EXPECT_TRUE(snapshot->GetChunks().empty());
    for (int i = 0; i < 4; ++i) {
        // No target texture and a render count of 0 together show that the cameras were left
        // alone, not rendered and then cleared.
        EXPECT_EQ(LayerCamera(i)->targetTexture(), nullptr);
        EXPECT_EQ(LayerCamera(i)->GetRenderCount(), 0);
    }
}

}  // namespace
