// The field map view's layer renderers in the running game: entering the town builds the flat view's
// object-layer renderer and the tilted view's wide one for the town's tile layers (a first and a second chunk
// per tile layer, made by the map builder's object factory, on a window of quads just larger than each view),
// and walking the town keeps the flat view's window on the camera so that its centre quad draws the tile
// under the camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include "engine/core/Time.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/math/Mathf.h"
#include "game/app/BootTestSupport.h"
#include "game/core/mapfile/MapLayer.h"
#include "game/core/mapfile/MapTileGrid.h"
#include "game/core/mapfile/TileMapDocument.h"
#include "game/event/manager/EventManager.h"
#include "game/field/map/AreaAnimationMap.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/TileGroup.h"
#include "game/field/render/MapLayerRenderer.h"
#include "game/field/render/MapObjectLayerRenderer.h"
#include "game/field/render/MapObjectLayerView.h"
#include "game/field/render/TileLayerMesh.h"
#include "game/field/render/WideMapObjectLayerRenderer.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "game/field/view/MapViewLayer.h"
#include "support/EngineTest.h"

namespace {

class MapLayerRendererPlayTest : public EngineTest {
protected:
    // Boots the game with the input that starts a new game and walks ten tiles in the town.
    void BootIntoTown() {
        const std::filesystem::path path =
            testing_support::SourceRoot() / "apps/kestrel/input/walk_emberford.txt";
        std::ifstream in(path, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> warnings;
        eng::InputScript::Current().Merge(eng::InputScript::Parse(text, 1200, warnings));
        boot_test::Boot(host);
    }
    game::FieldMapController* WaitForField() {
        game::FieldMapController* map = nullptr;
        const bool reached = host.RunUntil(
            [&] {
                auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
                map = scene != nullptr ? scene->GetMapController() : nullptr;
                return map != nullptr && map->GetCurrentMap() != nullptr &&
                       game::EventManager::HasInstance() && !game::EventManager::Instance()->IsRunning();
            },
            1200);
        return reached ? map : nullptr;
    }
    // Boots the game with the walk from the town onto Mistwood Road; the road's controller once it stands
    // there, null when the walk never gets there.
    game::FieldMapController* WalkOntoTheRoad() {
        const std::filesystem::path path =
            testing_support::SourceRoot() / "apps/kestrel/input/walk_to_mistwood.txt";
        std::ifstream in(path, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> warnings;
        eng::InputScript::Current().Merge(eng::InputScript::Parse(text, 1250, warnings));
        boot_test::Boot(host);
        game::FieldMapController* road = nullptr;
        const bool reached = host.RunUntil(
            [&] {
                auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
                road = scene != nullptr ? scene->GetMapController() : nullptr;
                return road != nullptr && road->GetCurrentMap() != nullptr &&
                       road->GetCurrentMap()->GetId() == 2 && game::EventManager::HasInstance() &&
                       game::EventManager::Instance()->MapReady;
            },
            1400);
        return reached ? road : nullptr;
    }
    // The tile layers the renderers draw: those of the map's tile grid that are tile layers and not unseen.
    static std::size_t DrawnTileLayers(const game::MapTileGrid& grid) {
        std::size_t count = 0;
        for (const game::MapLayer& layer : grid.layers)
            if (layer.kind == 2 &&
                layer.name.find(game::MapLayerRenderer::kExcludedLayerMarker) == std::string::npos)
                ++count;
        return count;
    }
};

TEST_F(MapLayerRendererPlayTest,
       EnteringTheTownBuildsBothViewsRenderersOnTheFactorysChunksAndTheFlatWindowFollowsTheWalk) {
    BootIntoTown();
    game::FieldMapController* map = WaitForField();
    ASSERT_NE(map, nullptr) << "the new game never entered the field";
    const game::FieldMapView* view = map->GetCurrentMap()->GetMapView().get();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->tileMap.TileMesh, nullptr) << "the town's tile grid";
    const game::TileMapDocument& document = *view->GetMapData();
    const std::size_t tileLayers = DrawnTileLayers(*view->tileMap.TileMesh);
    ASSERT_GT(tileLayers, 0u) << "the town has tile layers";

    auto* flat = dynamic_cast<game::MapObjectLayerRenderer*>(map->GetFlatMapView()->GetLayerRenderer());
    ASSERT_NE(flat, nullptr) << "the flat view draws with an object-layer renderer";
    EXPECT_EQ(dynamic_cast<game::WideMapObjectLayerRenderer*>(flat), nullptr);
    auto* tilted = dynamic_cast<game::WideMapObjectLayerRenderer*>(map->GetTiltMapView()->GetLayerRenderer());
    ASSERT_NE(tilted, nullptr) << "the tilted view draws with the wide renderer";
    EXPECT_EQ(map->GetPointMapView()->GetLayerRenderer(), nullptr);
    EXPECT_TRUE(flat->GetObjectLayers().empty()) << "the town has no effect or plane layer";

    for (const game::MapLayerRenderer* renderer :
         {static_cast<game::MapLayerRenderer*>(flat), static_cast<game::MapLayerRenderer*>(tilted)}) {
        SCOPED_TRACE(renderer->TypeName());
        // The tile grid covers the town's area (its object map cuts the tile map's border), and so does the
        // window: its tiles are counted in the area's columns and rows.
        EXPECT_EQ(renderer->GetMapWidth(), view->area.width);
        EXPECT_EQ(renderer->GetMapHeight(), view->area.height);
        EXPECT_LE(view->area.width, document.width);
        EXPECT_EQ(renderer->GetChunks().size(), 2 * tileLayers)
            << "a first and a second chunk per tile layer";
        EXPECT_EQ(renderer->GetTileIndices().size() * 4, renderer->GetVertices().size());
        const auto& chunks = renderer->GetChunks();
        for (std::size_t i = 0; i < chunks.size(); ++i) {
            ASSERT_TRUE(chunks[i]);
            EXPECT_TRUE(chunks[i]->gameObject()->activeSelf());
            // The map object factory's tile-layer parts: a first chunk and a second sharing its mesh, both
            // drawing the town's tileset with the layer's draw style.
            const game::TileLayerMesh& chunk = *chunks[i];
            const bool first = i % 2 == 0;
            ASSERT_NE(chunk.GetLayer(), nullptr);
            EXPECT_EQ(chunk.gameObject()->name(),
                      game::TileLayerMesh::ObjectName(
                          chunk.GetLayer()->name,
                          first ? game::TileLayerMesh::kMarker : game::TileLayerMesh::kSecondMarker));
            EXPECT_EQ(chunk.SharesMesh(), !first);
            if (!first)
                EXPECT_EQ(chunk.GetMesh(), chunks[i - 1]->GetMesh());
            ASSERT_NE(chunk.GetMaterial(), nullptr);
            EXPECT_EQ(chunk.GetMaterial()->shader(), first ? chunk.GetLayer()->drawProperties.nameA
                                                           : chunk.GetLayer()->drawProperties.nameB);
            EXPECT_EQ(chunk.GetMaterial()->GetTexture(game::TileLayerMesh::kTextureProperty),
                      view->tileMap.TileMesh->texture.get());
        }
    }
    EXPECT_EQ(flat->GetViewSize(), map->GetFlatMapView()->GetSize());
    EXPECT_EQ(tilted->GetViewSize(), map->GetTiltMapView()->GetSize());
    EXPECT_GT(tilted->GetWindowWidth(), flat->GetWindowWidth()) << "the tilted view's window is wider";

    // The player walks right, down, up and left (the keys end by frame 1059). The town is larger than the
    // view, so the window follows the camera the rig follows, held inside the map.
    // The town's area is only a little larger than the view, so the walk, which keeps to its south-east,
    // holds the window in that corner while the point the rig follows moves.
    const eng::Vector3 before = map->GetFlatMapView()->GetFollowPoint();
    bool moved = false;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            moved = moved || !(map->GetFlatMapView()->GetFollowPoint() == before);
            return eng::Time::frameCount() > 1090;
        },
        1200));
    const eng::Vector3 camera = flat->GetCameraPosition();
    EXPECT_TRUE(moved) << "the rig followed the walk through the town";
    const eng::Vector3 follow = map->GetFlatMapView()->GetFollowPoint();
    const float halfX = (flat->GetMapWidth() * 16.0f - flat->GetViewSize().x) / 2.0f;
    const float halfY = (flat->GetMapHeight() * 16.0f - flat->GetViewSize().y) / 2.0f;
    EXPECT_FLOAT_EQ(camera.x, std::clamp(follow.x, -halfX, halfX));
    EXPECT_FLOAT_EQ(camera.y, std::clamp(follow.y, -halfY, halfY));
    // The centre column is the camera's tile, held so that the window stays inside the map, and the window's
    // centre quad shows the map tile at the centre column and row.
    const std::int32_t column = eng::Mathf::FloorToInt(flat->GetMapWidth() * 0.5f - 0.5f + camera.x / 16.0f);
    const std::int32_t low = flat->GetWindowWidth() / 2;
    const std::int32_t high = flat->GetMapWidth() - low - 1;
    EXPECT_EQ(flat->GetCenterColumn(),
              high < low ? (flat->GetMapWidth() - 1) / 2 : std::clamp(column, low, high));
    const std::int32_t row = flat->GetCenterRow();
    const std::size_t centre = static_cast<std::size_t>(flat->GetTileIndices().size() / 2);
    if (flat->GetMapWidth() >= flat->GetWindowWidth() && flat->GetMapHeight() >= flat->GetWindowHeight())
        EXPECT_EQ(flat->GetTileIndices()[centre], flat->GetCenterColumn() + flat->GetMapWidth() * row);
    // The first chunk of the ground draws that tile: its mesh's coordinates of the centre quad are those of
    // the tile id the town's ground shows there.
    const game::TileLayerMesh& ground = *flat->GetChunks().front();
    const game::MapTileGrid& grid = *view->tileMap.TileMesh;
    ASSERT_EQ(ground.GetAnimatedQuads(), flat->GetTileIndices()) << "the first chunk took the window's tiles";
    const std::int32_t tile = ground.GetShownTiles()[centre];
    ASSERT_LT(static_cast<std::size_t>(tile) * 4 + 3, grid.uvs.size());
    const std::vector<eng::Vector2>& uvs = ground.GetMesh()->uv();
    ASSERT_EQ(uvs.size(), flat->GetVertices().size());
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_EQ(uvs[4 * centre + k], grid.uvs[static_cast<std::size_t>(tile) * 4 + k]) << "corner " << k;
}

// Mistwood Road's tile layer "effect_1" is an effect layer above the map: the road's flat view makes an
// object layer for it, sized by the native view, which the town, entered first, did not have.
TEST_F(MapLayerRendererPlayTest, TheRoadsEffectLayerBecomesAnObjectLayerOfTheFlatView) {
    game::FieldMapController* road = WalkOntoTheRoad();
    ASSERT_NE(road, nullptr) << "the walk never reached Mistwood Road";
    auto* flat = dynamic_cast<game::MapObjectLayerRenderer*>(road->GetFlatMapView()->GetLayerRenderer());
    ASSERT_NE(flat, nullptr);
    ASSERT_EQ(flat->GetObjectLayers().size(), 1u) << "the one effect layer";
    const game::MapObjectLayerView* effect = flat->GetObjectLayers().front().get();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->gameObject()->name(), "effect_1");
    EXPECT_EQ(effect->kind, 1);
    const float scale = flat->GetObjectLayerScale();
    EXPECT_EQ(effect->GetViewSize(), (eng::Vector2{game::MapObjectLayerRenderer::kNativeWidth * scale,
                                                   game::MapObjectLayerRenderer::kNativeHeight * scale}))
        << "sized by the native view";
}

// The road's extra part marks its west end (columns 0 to 5, rows 3 to 8) as area 1, whose drawn tiles are
// tile group 1: the party arrives inside it, which makes it the current area.
TEST_F(MapLayerRendererPlayTest, ArrivingInTheRoadsWestEndStartsItsAreasTiles) {
    game::FieldMapController* road = WalkOntoTheRoad();
    ASSERT_NE(road, nullptr) << "the walk never reached Mistwood Road";
    ASSERT_NE(road->GetTileMarkers(), nullptr);
    EXPECT_EQ(road->GetTileMarkers()->GetCurrentArea(), 1) << "the entrance lies in the west end";
    const game::FieldEntity* map = road->GetCurrentMap();
    ASSERT_NE(map->tileGroups, nullptr);
    ASSERT_EQ(map->tileGroups->count(1), 1u) << "group 1 of the extra part";
    const auto* group = dynamic_cast<const game::TileGroup*>(map->tileGroups->at(1).get());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->groupNumber, 1);
    EXPECT_EQ(group->groupCells.size(), 36u)
        << "the west end's six by six ground tiles (its upper layer is empty there)";
}

}  // namespace
