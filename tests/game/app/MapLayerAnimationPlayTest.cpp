// The map layer slots in the running game: entering a map sets up the flat map view's four floor-layer
// slots, and the Lantern Shrine's second floor (layer 10) animates its brightness while the field runs;
// the map's tiles get their material and every actor of the map its layer's slot as the map is entered;
// the town's animated tile holds a frame by its animation value; the shrine's damage floors are its own step
// handler.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/app/BootTestSupport.h"
#include "game/event/manager/EventManager.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/render/MapGraphics.h"
#include "game/field/render/MapLayerMaterials.h"
#include "game/field/render/MapLayerSettings.h"
#include "game/field/render/MapTileMaterials.h"
#include "game/field/render/MaterialPropertyAnimator.h"
#include "game/field/view/ColorFlash.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "game/field/view/FieldStepController.h"
#include "game/field/view/MapViewLayer.h"
#include "support/EngineTest.h"

namespace {

class MapLayerAnimationPlayTest : public EngineTest {
protected:
    // Boots the game with the input that starts a new game and walks it into the town.
    void BootIntoTown() {
        const std::filesystem::path path =
            testing_support::SourceRoot() / "apps/kestrel/input/walk_emberford.txt";
        std::ifstream in(path, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> warnings;
        eng::InputScript::Current().Merge(eng::InputScript::Parse(text, 960, warnings));
        boot_test::Boot(host);
    }
    // The field's map controller once its current map is the one named (any map with -1).
    game::FieldMapController* WaitForMap(std::int32_t mapId) {
        game::FieldMapController* map = nullptr;
        const bool reached = host.RunUntil(
            [&] {
                auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
                map = scene != nullptr ? scene->GetMapController() : nullptr;
                return map != nullptr && map->GetCurrentMap() != nullptr &&
                       (mapId < 0 || map->GetCurrentMap()->GetId() == mapId) &&
                       game::EventManager::HasInstance() && !game::EventManager::Instance()->IsRunning();
            },
            1200);
        return reached ? map : nullptr;
    }
};

TEST_F(MapLayerAnimationPlayTest, TheShrinesSecondFloorSlotAnimatesItsBrightnessWhileTheFieldRuns) {
    BootIntoTown();
    game::FieldMapController* map = WaitForMap(-1);
    ASSERT_NE(map, nullptr) << "the new game never entered the field";
    auto* flat = dynamic_cast<game::FlatMapView*>(map->GetFlatMapView());
    ASSERT_NE(flat, nullptr);
    ASSERT_NE(flat->GetLayerSettings(), nullptr) << "the town's layer settings";
    EXPECT_EQ(flat->GetAnimators().size(), 4u) << "every floor layer's main slot is set up";
    for (const auto& animator : flat->GetAnimators())
        EXPECT_FALSE(animator->IsAnimating()) << "the town animates no layer property";
    EXPECT_EQ(flat->GetLayerSettings()->slots[2]->useCamera, 1);

    auto request = std::make_shared<game::MapLoadRequest>();
    request->SetDestination(3, 0, 0);
    ASSERT_NE(map->GetHost(), nullptr);
    map->GetHost()->RequestMapChangeDefault(request);
    map = WaitForMap(3);
    ASSERT_NE(map, nullptr) << "the party never reached the shrine";
    flat = dynamic_cast<game::FlatMapView*>(map->GetFlatMapView());
    ASSERT_NE(flat, nullptr);
    ASSERT_EQ(flat->GetAnimators().size(), 4u);
    const game::render::MapLayerSlot& floor2 = *flat->GetLayerSettings()->slots[2];
    ASSERT_EQ(floor2.animations.size(), 1u) << "the shrine map's layer10.animate property";
    EXPECT_NE(floor2.blend, nullptr);
    EXPECT_TRUE(flat->GetAnimators()[1]->IsAnimating());
    eng::Material* material = flat->GetSlotMaterial(2);
    ASSERT_NE(material, nullptr);

    // The brightness moves between 1 and 0.8 frame by frame, and the map's parameters follow it.
    Frames(5);
    const float first = material->GetFloat("_LayerBrightness");
    Frames(5);
    const float later = material->GetFloat("_LayerBrightness");
    EXPECT_LT(later, first) << "on its way from 1 down to 0.8";
    EXPECT_GE(later, 0.8f);
    ASSERT_NE(floor2.parameters, nullptr) << "an animated slot has its own parameters";
    EXPECT_FLOAT_EQ(floor2.parameters->brightness, later);
    EXPECT_FLOAT_EQ(flat->GetLayerSettings()->defaultParameters->brightness, 1.0f)
        << "the other layers keep theirs";
}

TEST_F(MapLayerAnimationPlayTest, TheTownsTilesAndActorsTakeTheirLayerMaterialsAsTheMapIsEntered) {
    BootIntoTown();
    game::FieldMapController* map = WaitForMap(-1);
    ASSERT_NE(map, nullptr) << "the new game never entered the field";
    auto* flat = dynamic_cast<game::FlatMapView*>(map->GetFlatMapView());
    ASSERT_NE(flat, nullptr);
    const game::render::MapLayerSettings* settings = flat->GetLayerSettings();
    ASSERT_NE(settings, nullptr);
    const float width = settings->mapWidth * 16.0f;

    // The town's tile set names two of the field's tile textures and a glow in its properties.
    eng::Material* tiles = flat->GetTileMaterial();
    ASSERT_NE(tiles, nullptr) << "the town's tile material";
    EXPECT_FLOAT_EQ(tiles->GetFloat(game::MapLayerMaterials::kMapWidthProperty), width);
    EXPECT_FLOAT_EQ(tiles->GetFloat(game::MapLayerMaterials::kMapHeightProperty),
                    settings->mapHeight * 16.0f);
    const std::vector<std::string>& names = game::MapLayerMaterials::TileTextureNames();
    ASSERT_NE(tiles->GetTexture(names[0]), nullptr);
    EXPECT_EQ(tiles->GetTexture(names[0])->name(), "tile_texture_1");
    ASSERT_NE(tiles->GetTexture(names[1]), nullptr);
    EXPECT_EQ(tiles->GetTexture(names[1])->name(), "tile_texture_2");
    EXPECT_EQ(tiles->GetTexture(names[2]), nullptr) << "two names, two textures";
    EXPECT_FLOAT_EQ(tiles->GetFloat("_TileGlow"), 0.25f);
    const game::TileMapMaterialTarget* target = flat->GetTileTarget();
    ASSERT_NE(target, nullptr);
    ASSERT_EQ(target->materials.size(), 1u);
    EXPECT_FLOAT_EQ(target->materials[0]->GetFloat(game::MapLayerMaterials::kMapWidthProperty), width);
    EXPECT_FALSE(static_cast<bool>(target->animation)) << "the tile set has animated tiles: no still one";
    ASSERT_NE(game::MapTileMaterials::CurrentLayout(), nullptr) << "the town's tile layout";
    tiles->SetFloat(game::MapTileMaterials::kTileXProperty, -1.0f);
    game::MapTileMaterials::ApplySize(tiles, "water");
    EXPECT_FLOAT_EQ(tiles->GetFloat(game::MapTileMaterials::kTileXProperty), 32.0f);

    // Every actor of the map drawn on a floor layer took its slot on entry, without changing layer.
    std::size_t written = 0;
    for (const eng::Ref<eng::Component>& object : map->GetMapObjects()) {
        auto* actor = object ? object->gameObject()->GetComponent<game::FieldActor>() : nullptr;
        if (actor == nullptr)
            continue;
        actor->ForEachMaterial([&](eng::Material* material, std::int32_t layer) {
            if (material == nullptr || layer < 9 || layer > 12)
                return;
            ++written;
            EXPECT_FLOAT_EQ(material->GetFloat(game::MapLayerMaterials::kMapWidthProperty), width)
                << actor->gameObject()->name() << " on layer " << layer;
            EXPECT_FLOAT_EQ(material->GetFloat(game::MapLayerMaterials::kIntensityProperty), 1.0f);
        });
    }
    EXPECT_GT(written, 0u) << "the town's villagers draw on the floor layers";

    // The next map's tiles: the shrine's tile set names no textures, so its material has none.
    auto request = std::make_shared<game::MapLoadRequest>();
    request->SetDestination(3, 0, 0);
    map->GetHost()->RequestMapChangeDefault(request);
    map = WaitForMap(3);
    ASSERT_NE(map, nullptr) << "the party never reached the shrine";
    flat = dynamic_cast<game::FlatMapView*>(map->GetFlatMapView());
    ASSERT_NE(flat, nullptr);
    ASSERT_NE(flat->GetTileMaterial(), nullptr);
    EXPECT_EQ(flat->GetTileMaterial()->GetTexture(names[0]), nullptr);
    EXPECT_FLOAT_EQ(flat->GetTileMaterial()->GetFloat(game::MapLayerMaterials::kMapWidthProperty),
                    flat->GetLayerSettings()->mapWidth * 16.0f);
}

// The town's animated tile (tile 5 of its tile set) runs 5, 6, 5, ... 200 ms a frame on the map's clock.
TEST_F(MapLayerAnimationPlayTest,
       ATileAnimationValueHoldsTheTownsAnimatedTileOnOneFrameUntilItIsClearedAgain) {
    BootIntoTown();
    game::FieldMapController* map = WaitForMap(-1);
    ASSERT_NE(map, nullptr) << "the new game never entered the field";
    // The frames the town's animated entries of tile 5 show over one second of the map's clock.
    const auto framesShown = [map] {
        std::vector<std::int32_t> seen;
        const game::FieldMapView* view = map->GetCurrentMap()->GetMapView().get();
        for (const game::MapLayer& layer : view->tileMap.TileMesh->layers) {
            if (layer.animatedTiles == nullptr)
                continue;
            for (const auto& tile : *layer.animatedTiles)
                for (float ms = 0.0f; ms < 1000.0f; ms += 50.0f)
                    if (tile != nullptr && tile->baseTileId == 5)
                        seen.push_back(tile->CurrentTileId(ms));
        }
        std::sort(seen.begin(), seen.end());
        seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
        return seen;
    };
    ASSERT_EQ(framesShown(), (std::vector<std::int32_t>{5, 6})) << "the town's tile 5 animates";

    // 250 ms in is the second frame: the entries stay on it whatever the clock; another tile id changes
    // nothing.
    EXPECT_GT(map->SetTileAnimationValue(5, 250), 0u);
    EXPECT_EQ(map->SetTileAnimationValue(4, 250), 0u) << "tile 4 does not animate";
    EXPECT_EQ(framesShown(), std::vector<std::int32_t>{6});
    Frames(10);
    EXPECT_EQ(framesShown(), std::vector<std::int32_t>{6}) << "the field's frames leave the value";
    EXPECT_EQ(game::MapGraphics::Instance()->mapWindow->iconSource,
              game::MapGraphics::Instance()->GetFieldMapInfo())
        << "the HUD's map window shows the field map again";
    // 0 gives the tiles back to the map's clock.
    EXPECT_GT(map->SetTileAnimationValue(5, 0), 0u);
    EXPECT_EQ(framesShown(), (std::vector<std::int32_t>{5, 6}));
}

// The shrine's first floor is the sample's map with damage floors (its floor part): they are the map's own
// step handler, which a map effect notice checks a cell with and applies.
TEST_F(MapLayerAnimationPlayTest, TheShrinesDamageFloorIsTheMapsStepHandlerThatAMapEffectNoticeApplies) {
    BootIntoTown();
    game::FieldMapController* map = WaitForMap(-1);
    ASSERT_NE(map, nullptr) << "the new game never entered the field";
    EXPECT_EQ(map->mapStepHandler, nullptr) << "the town has no damage floors";
    auto request = std::make_shared<game::MapLoadRequest>();
    request->SetDestination(3, 0, 0);
    map->GetHost()->RequestMapChangeDefault(request);
    map = WaitForMap(3);
    ASSERT_NE(map, nullptr) << "the party never reached the shrine";
    ASSERT_NE(map->mapStepHandler, nullptr);
    const auto& handlers = map->GetStepController()->GetHandlers();
    EXPECT_NE(std::find(handlers.begin(), handlers.end(), map->mapStepHandler), handlers.end())
        << "the one the step controller runs after each step";
    game::FieldActor* player = map->GetPlayer();
    ASSERT_NE(player, nullptr);

    // Cell by cell: nothing flashes until the first damage cell applies its effect.
    std::shared_ptr<game::ColorFlash> flash;
    eng::Vector2Int found{-1, -1};
    for (std::int32_t y = 0; y < 16 && flash == nullptr; ++y)
        for (std::int32_t x = 0; x < 16 && flash == nullptr; ++x) {
            flash = map->NotifyMapEffect(*player, x, y);
            found = {x, y};
        }
    ASSERT_NE(flash, nullptr) << "no cell of the shrine's floor applied an effect";
    EXPECT_EQ(found.y, 9) << "the floor part's row of damage cells, cut to the area";
    EXPECT_EQ(flash, map->GetStepController()->GetFlashPlayer().GetFlash());
}

}  // namespace
