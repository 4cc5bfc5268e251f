/*
 * Drives a FieldMapController through its public calls and checks what it does to cameras, map
 * views, actors and shared game state. The fixture builds cameras, a map builder and a player
 * around one controller. A typical test then makes a map, activates it in the builder, hands over
 * a load request and calls EnterMap, and only after that reads results or switches views. Time
 * passes through the host's frames, while UpdateView, StepScroll or the camera's Tick are called
 * by hand, so each step can be checked by itself. Script variables, user data, the task queue and
 * the shared context are singletons, so tests set or clear what they depend on.
 */
#include "game/field/view/FieldMapController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ScreenEffect.h"
#include "game/core/mapfile/MapObjectDef.h"
#include "game/core/mapfile/TileMapDocument.h"
#include "game/data/hooks/AreaRules.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldActorMarker.h"
#include "game/field/actors/FieldCharacter.h"
#include "game/field/actors/FieldFilter.h"
#include "game/field/actors/FieldFilterPrefabs.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/actors/PerspectiveBillboard.h"
#include "game/field/actors/PerspectiveFieldCamera.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/map/MapLayerRoots.h"
#include "game/field/movement/FieldMoveBehaviour.h"
#include "game/field/movement/FieldMoveManager.h"
#include "game/field/movement/TalkTargetActor.h"
#include "game/field/movement/TalkTargetTracker.h"
#include "game/field/render/FieldRegisteredObjects.h"
#include "game/field/render/FieldSwitchAreas.h"
#include "game/field/render/MapGraphics.h"
#include "game/field/render/MapLayerMaterials.h"
#include "game/field/render/MapLayerSettings.h"
#include "game/field/render/MaterialPropertyAnimator.h"
#include "game/field/render/TransportManager.h"
#include "game/field/render/WalkerData.h"
#include "game/field/view/CameraScript.h"
#include "game/field/view/FieldFilterManager.h"
#include "game/field/view/MapCameraRig.h"
#include "game/field/view/MapViewLayer.h"
#include "game/field/view/ViewMotionTasks.h"
#include "game/field/view/ViewObjectDisplay.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/input/ObjectGroupRegistry.h"
#include "game/system/tasks/ActionTask.h"
#include "game/system/tasks/TaskQueue.h"

namespace {

using game::FieldMapController;

// An actor whose busy answer is a plain flag. Because IsBusy ignores movement, a test can tell the
// controller asking the player from the controller looking at a running step.
class FieldMapControllerPlainActor : public game::FieldActor {
public:
    bool IsBusy() const override { return busy; }
    bool busy = false;
};

// The field cameras of a 16:9 screen: camera 12 draws into a 320 x 180 point-filtered target, camera 11
// into a 640 x 360 bilinear one of another format and depth; each paired camera starts with a target of its
// own. A map builder holds maps made on demand (their master rows from the sample: locations 1 and 2 are
// groups 1 and 2, locations 3 and 4 both group 3; location 5, added here, loops horizontally).
class FieldMapControllerTest : public CopiedDataTest {
protected:
    // The order matters. The tables load before any map looks up its row, the display is set
    // before the reference size is worked out from it, and cameras 11 and 12 get their sizes and
    // targets before Initialize, which copies them to other cameras. The map views and the player
    // come last because they need an initialised controller.
    FieldMapControllerTest() {
        std::ifstream in(testing_support::SampleDataRoot() / "master" / "location.csv");
        std::string locations(std::istreambuf_iterator<char>(in), {});
        // The extra row is joined to the sample text as it stands, so the sample has to end with a
        // line break; without one, row 5 would run into the last sample row. It is written before
        // LoadAll, which reads the table.
        WriteTable("location", locations + "5,location.loop,loop,,0,0,0,0,0,0,0,0,0,0,1,1,0,0,0,0\n");
        EXPECT_TRUE(LoadAll());
        eng::Screen::SetDisplay(1920, 1080, {});
        game::ScreenManager::Instance().UpdateReferenceSize();
        auto* manager = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        // The tests and the pairing reach up to index 26, so the list has to be filled with 27
        // cameras before any index is used.
        for (int i = 0; i < 27; ++i)
            manager->cameras.emplace_back(
                eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());
        cameras = manager;
        Camera(12).orthographicSize = 90.0f;
        Camera(12).rect = eng::Rect{0.0f, 0.1f, 1.0f, 0.8f};
        eng::RenderTexture* second = eng::RenderTexture::Create({320, 180, 8, 16});
        second->filterMode = eng::FilterMode::Point;
        Camera(12).set_targetTexture(second);
        eng::RenderTexture* tilted = eng::RenderTexture::Create({640, 360, 20, 24});
        tilted->filterMode = eng::FilterMode::Bilinear;
        Camera(11).set_targetTexture(tilted);
        for (int i = 23; i < 27; ++i) {
            // The engine reference does not keep the target alive: once the target is destroyed it
            // reads as false, which is how the first test sees that Initialize disposed of the old
            // ones.
            oldTargets.emplace_back(eng::RenderTexture::Create(8, 8));
            Camera(i).set_targetTexture(oldTargets.back().get());
        }
        builder = std::make_shared<game::FieldMapBuilder>();
        controller.Initialize(eng::GameObject::Create("Field"), nullptr, builder);
        controller.CreateMapViews(eng::GameObject::Create("Views")->transform());
        player = eng::GameObject::Create("Player")->AddComponent<FieldMapControllerPlainActor>();
        controller.SetPlayer(player);
    }
    // The task queue is a singleton and outlives the fixture. Actions left in it may hold
    // references to a test's local variables, so they are dropped before the next test runs.
    ~FieldMapControllerTest() override { game::TaskQueue::Instance().Clear(); }

    // Unchecked access: the index has to lie within 0 to 26, the cameras made by the constructor.
    eng::Camera& Camera(int index) { return *cameras->cameras[static_cast<std::size_t>(index)]; }
    eng::Camera& Paired(int index, bool variant) { return *cameras->GetPairedCamera(index, variant); }

    // A map of the location id with a tile map of the size (its area the whole map) and the named layers.
    game::FieldEntity* MakeMap(int id, int width, int height, std::vector<std::string> layers = {},
                               const std::string& name = "") {
        // The name is the key by which Activate and GetHeldMap find the map again. Map 3 becomes
        // "map3" by default, so a test that makes several maps of one id has to pass names of its
        // own.
        auto view = std::make_shared<game::FieldMapView>(name.empty() ? "map" + std::to_string(id) : name);
        auto tileMap = std::make_shared<game::TileMapDocument>();
        tileMap->width = width;
        tileMap->height = height;
        tileMap->tilewidth = 16;
        tileMap->tileheight = 16;
        for (const std::string& layer : layers) {
            tileMap->layers.emplace_back();
            tileMap->layers.back().name = layer;
        }
        view->tileMap.TileMap = tileMap;
        // Counted in tiles, like the tile map's width and height, not in pixels: a 20 x 15 map of
        // 16 pixel tiles is 320 x 240 pixels.
        view->area = game::MapRect(0, 0, width, height);
        auto map = std::make_shared<game::FieldEntity>(id, view);
        // Starts the map with an empty object list, since AddEntrance and several tests append to
        // GetChildren() directly and need a list to be there.
        map->AddChildren(game::FieldEntity::kDefaultKey,
                         std::make_shared<game::FieldEntity::ComponentList>());
        // The builder keeps shared ownership, so the raw pointer handed back stays usable for as
        // long as the builder holds the map. Callers must not delete it.
        builder->HoldMap(map);
        return map.get();
    }
    // Makes the map current in the builder, which the controller shares. It does not enter the
    // map: views, cameras and player stay as they were until EnterMap.
    void Activate(game::FieldEntity* map) { builder->ActivateMap(*map->GetMapName()); }
    // An entrance object of the number at the pixel position, with its caption key and kind.
    void AddEntrance(game::FieldEntity* map, int number, eng::Vector2 pixel, const std::string& caption,
                     int kind) {
        // The data is split over two objects: the record carries position, caption, kind and
        // direction, while the object data carries the entrance number that a request asks for and
        // the layer the player will stand on.
        auto record = std::make_shared<game::MapObjectDef>(0);
        record->tilePosition = pixel;
        record->mapTextA = caption;
        record->valueA = kind;
        // With this value a player placed at the entrance faces right, (1, 0, 0), as the placement
        // test expects; the default place faces down instead.
        record->directionFlags = 2;
        auto entrance = std::make_shared<game::FieldObjectData>();
        entrance->kind = 0;
        entrance->extraValue = number;
        // Layer 10 is the floor at depth 249, so a player arriving here gets z 249 and game object
        // layer 10.
        entrance->layer = 10;
        auto* object = eng::GameObject::Create("Entrance")->AddComponent<game::MapObjectComponent>();
        object->Setup(entrance);
        object->record = record;
        map->GetChildren()->emplace_back(object);
    }
    void Request(int mapId, int entrance) {
        // The request is only stored here. It takes effect when the test calls EnterMap, and it
        // stays with the controller for later entries until another one replaces it.
        auto request = std::make_shared<game::MapLoadRequest>();
        request->SetDestination(mapId, entrance, 0);
        controller.SetLoadRequest(request);
    }

    game::CameraManager* cameras = nullptr;
    std::vector<eng::Ref<eng::RenderTexture>> oldTargets;
    // Shared with the controller, so a map activated here is the one the controller works on at
    // once.
    std::shared_ptr<game::FieldMapBuilder> builder;
    // Declared after the builder, so it is destroyed first and the builder is still there while
    // the controller goes away.
    FieldMapController controller;
    FieldMapControllerPlainActor* player = nullptr;
};

// Cameras 23 to 26 are the paired ones, two per variant. The plain pairs take camera 12 as their
// model and the variant pairs camera 11, and each gets a target of its own with the same size,
// format, depth and filter.
TEST_F(FieldMapControllerTest, InitializeGivesThePairedCamerasTargetsLikeTheSecondAndTiltedViews) {
    EXPECT_FLOAT_EQ(Camera(0).orthographicSize, 90.0f);
    EXPECT_EQ(Camera(0).rect, Camera(12).rect);
    // Camera 0 has taken over the 90 of camera 12, and 90 x 1.5 = 135.
    EXPECT_FLOAT_EQ(Camera(15).orthographicSize, 135.0f) << "1.5 times camera 00's";
    EXPECT_FLOAT_EQ(Camera(11).orthographicSize, game::ScreenManager::Instance().GetLayerSize(1).y);
    for (const bool variant : {false, true}) {
        const eng::RenderTexture& model = *Camera(variant ? 11 : 12).targetTexture();
        for (int index = 0; index < 2; ++index) {
            SCOPED_TRACE(::testing::Message() << "pair " << index << " variant " << variant);
            const eng::RenderTexture* target = Paired(index, variant).targetTexture();
            ASSERT_NE(target, nullptr);
            // Sharing the model's target would satisfy all the comparisons below, so it has to be
            // ruled out separately.
            EXPECT_NE(target, &model);
            EXPECT_EQ(target->width(), model.width());
            EXPECT_EQ(target->height(), model.height());
            EXPECT_EQ(target->graphicsFormat, model.graphicsFormat);
            EXPECT_EQ(target->depthBits, model.depthBits);
            EXPECT_EQ(target->filterMode, model.filterMode);
            EXPECT_FLOAT_EQ(Paired(index, variant).orthographicSize,
                            Camera(variant ? 11 : 12).orthographicSize);
        }
    }
    // Destroying an engine object takes effect at the end of a frame, so one has to pass before
    // the old references read as empty.
    host.RunFrames(1);
    for (const auto& old : oldTargets)
        EXPECT_FALSE(old) << "the previous targets are destroyed";
    EXPECT_EQ(controller.GetCameraFollow(), Camera(0).GetComponent<game::MapCameraRig>());

    // The targets belong to the controller, so Release has to take them off the cameras as well;
    // otherwise the cameras would go on pointing at targets that are gone.
    controller.Release();
    for (const bool variant : {false, true})
        for (int index = 0; index < 2; ++index)
            EXPECT_EQ(Paired(index, variant).targetTexture(), nullptr);
}

// The flat view fills the layout's 16:9 area, the tilted view is a square of twice that area's
// diagonal, and the other two have fixed sizes. If h were 180, w would be 320, the diagonal about
// 367.2 and the square's side about 734.3.
TEST_F(FieldMapControllerTest, MapViewsAreSizedFromTheLayerHeightAndTheLayoutAspect) {
    const float h = game::ScreenManager::Instance().GetLayerSize(1).y;
    const float w = h * 16.0f / 9.0f;
    EXPECT_NEAR(controller.GetFlatMapView()->GetSize().x, w, 1e-3f);
    EXPECT_FLOAT_EQ(controller.GetFlatMapView()->GetSize().y, h);
    const float side = 2.0f * std::sqrt(w * w + h * h);
    EXPECT_NEAR(controller.GetTiltMapView()->GetSize().x, side, 1e-2f);
    EXPECT_NEAR(controller.GetTiltMapView()->GetSize().y, side, 1e-2f);
    EXPECT_EQ(controller.GetPointMapView()->GetSize(), (eng::Vector2{0.0f, 0.0f}));
    EXPECT_EQ(controller.GetFixedMapView()->GetSize(), (eng::Vector2{544.0f, 544.0f}));
    EXPECT_EQ(controller.GetFlatMapView()->gameObject()->name(), "FlatMapView");
}

TEST_F(FieldMapControllerTest, InTheFlatViewOnlyThePlayerMakesTheControllerBusy) {
    EXPECT_FALSE(controller.IsBusy());
    eng::Vector3 target{16.0f, 0.0f, 0.0f};
    // The step is under way but the test actor's IsBusy still answers false, so a busy controller
    // here could only come from it looking at the movement itself.
    player->MoveTo(target, std::nullopt, "", false, std::nullopt, 0.5f);
    EXPECT_FALSE(controller.IsBusy()) << "a step is no business: requests made during it are parked";
    player->busy = true;
    EXPECT_TRUE(controller.IsBusy());
}

// The map is 320 x 240 pixels with its centre at the origin, so its left edge is x -160 and its
// top edge y 120. World y runs up while tile rows run down.
TEST_F(FieldMapControllerTest, TilesAndWorldPositionsOfAMapCentredOnTheOrigin) {
    Activate(MakeMap(1, 20, 15));
    // The centre of tile (0, 0) is -160 + 8 = -152 across and 120 - 8 = 112 up. Floor 0 lies at
    // depth 349.
    EXPECT_EQ(controller.TileToWorld({0.0f, 0.0f, 0.0f}), (eng::Vector3{-152.0f, 112.0f, 349.0f}));
    // Across, (0 + 160) / 16 = 10. Down, (120 - 0) / 16 = 7.5, which is cut to row 7.
    EXPECT_EQ(controller.WorldToTile({0.0f, 0.0f, 0.0f}), (eng::Vector3{10.0f, 7.0f, 0.0f}));
    EXPECT_EQ(controller.TileToWorld({19.0f, 14.0f, 3.0f}).z, 0.0f) << "no fourth floor depth";
    EXPECT_TRUE(controller.IsTileInMap({-3.0f, -1.0f})) << "no lower bound is tested";
    // Columns run from 0 to 19, so 20 is the first one outside.
    EXPECT_FALSE(controller.IsTileInMap({20.0f, 0.0f}));
    EXPECT_EQ(controller.GetLoopRect(), (eng::Rect{0.0f, 0.0f, 0.0f, 0.0f})) << "the sample maps do not loop";
    EXPECT_TRUE(controller.IsMapFlagSet()) << "the sample's map groups are of kind 0";

    auto* graphics = eng::GameObject::Create("MapGraphics")->AddComponent<game::MapGraphics>();
    EXPECT_TRUE(controller.ShowMapHud());
    EXPECT_TRUE(graphics->IsVisible()) << "the map graphics follow the perspective flag";
    // Id 99 has no row in the location table, so the map belongs to no group and the flag reads
    // false. The tests use this id wherever they need a map without a group.
    Activate(MakeMap(99, 20, 15));
    controller.ShowMapHud();
    EXPECT_FALSE(graphics->IsVisible());

    // A controller that was not initialised still answers the flag question with false, but a
    // question that needs the current map throws.
    FieldMapController without;
    EXPECT_FALSE(without.IsMapFlagSet());
    EXPECT_THROW(without.GetMapWidth(), eng::NullReferenceException);
}

// A request begins and gets its first update in the frame it is taken; one request starts per frame.
TEST_F(FieldMapControllerTest, FieldRequestsStartOnePerFrameAndEndInTheFrameTheyFinish) {
    Activate(MakeMap(1, 20, 15));
    std::vector<std::string> calls;
    auto& queue = game::TaskQueue::Instance();
    // An action's return value says whether it is finished. This one ends on its first call, the
    // second one asks to be called twice.
    queue.AddAction([&] {
        calls.push_back("first");
        return true;
    });
    int secondUpdates = 0;
    queue.AddAction([&] {
        calls.push_back("second");
        return ++secondUpdates == 2;
    });
    // Although the first action finishes during this update, the second one stays queued: a free
    // place is not filled again within the same frame.
    controller.UpdateView();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(controller.GetActiveRequests().empty()) << "finished in its first frame";
    EXPECT_TRUE(queue.running().empty());
    // The second action starts here and returns false (1 of 2 calls); the next update calls it
    // again, it returns true and leaves the list.
    controller.UpdateView();
    controller.UpdateView();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "second"}));
    EXPECT_TRUE(controller.GetActiveRequests().empty());
}

// Map 5 is 20 tiles of 16 pixels, so its loop rectangle starts at -160 and is 320 wide. The height
// of 0 marks the direction that does not wrap.
TEST_F(FieldMapControllerTest, AMapLoopingOnlyAcrossWrapsItsScrollAcrossOnly) {
    Activate(MakeMap(5, 20, 15));
    EXPECT_EQ(controller.GetLoopRect(), (eng::Rect{-160.0f, 0.0f, 320.0f, 0.0f}));
    // The curve's x is the progress of the scroll; 1 ends it on the first step. The target 200
    // lies past the right edge at 160, so one width is taken off: 200 - 320 = -120. The 500 stays
    // as it is.
    controller.ScrollTo({200.0f, 500.0f}, 0.5f, [](float) { return eng::Vector2{1.0f, 0.0f}; });
    host.RunFrames(1);
    controller.UpdateView();
    EXPECT_EQ(controller.GetScrollPosition(), (eng::Vector2{-120.0f, 500.0f}));
}

TEST_F(FieldMapControllerTest, AScrollWhoseCurveIsDoneAtOnceEndsAtItsTarget) {
    Activate(MakeMap(1, 20, 15));
    // A progress of 1.5 would overshoot to (48, -24) if it were applied as it is. Any value of 1
    // or more ends the scroll exactly on the target.
    controller.ScrollTo({32.0f, -16.0f}, 1.0f, [](float) { return eng::Vector2{1.5f, 0.0f}; });
    host.RunFrames(1);
    controller.UpdateView();
    EXPECT_EQ(controller.GetScrollPosition(), (eng::Vector2{32.0f, -16.0f}));
    // This scroll goes back from (32, -16) to the origin over a whole second, so after a single
    // frame x is still above 0.
    controller.ScrollTo({0.0f, 0.0f}, 1.0f, [](float t) { return eng::Vector2{t, 0.0f}; });
    host.RunFrames(1);
    controller.UpdateView();
    EXPECT_GT(controller.GetScrollPosition().x, 0.0f) << "a linear scroll is under way after one frame";
}

// A scroll of no duration moves the offset at once and leaves a running scroll as it was; a reset during a
// scroll is overwritten by the scroll's next step; without a scroll the step answers 0.
TEST_F(FieldMapControllerTest, AnInstantScrollMovesAtOnceAndARunningScrollOverwritesAReset) {
    Activate(MakeMap(1, 20, 15));
    EXPECT_EQ(controller.StepScroll(), 0.0f);
    // With a duration of 0 the offset is simply added, without a scroll being started.
    controller.ScrollBy({16.0f, 8.0f}, 0.0f);
    EXPECT_EQ(controller.GetScrollPosition(), (eng::Vector2{16.0f, 8.0f}));
    controller.ScrollBy({16.0f, 0.0f}, 1.0f);  // linear, towards (32, 8)
    // The offset becomes (16, 16), but the running scroll keeps its own start (16, 8) and target
    // (32, 8), so this extra 8 is lost at its next step.
    controller.ScrollBy({0.0f, 8.0f}, 0.0f);
    EXPECT_EQ(controller.GetScrollPosition(), (eng::Vector2{16.0f, 16.0f})) << "moved at once";
    host.SetFrameDuration(0.25);
    host.RunFrames(1);
    // A quarter of the second has passed: 16 + (32 - 16) x 0.25 = 20, and y is back on the
    // scroll's own 8. The answer is the new x offset.
    EXPECT_FLOAT_EQ(controller.StepScroll(), 20.0f) << "the running scroll kept its start and target";
    EXPECT_EQ(controller.GetScrollPosition(), (eng::Vector2{20.0f, 8.0f}));
    controller.ResetScroll();
    EXPECT_EQ(controller.GetScrollPosition(), (eng::Vector2{}));
    // Each call to StepScroll adds the current frame time of 0.25 again, even without a new frame
    // in between. The calls therefore give 20, 24, 28 and 32, and the one after that finds no
    // scroll and answers 0.
    EXPECT_FLOAT_EQ(controller.StepScroll(), 24.0f) << "the scroll's next step overwrote the reset";
    controller.StepScroll();
    EXPECT_FLOAT_EQ(controller.StepScroll(), 32.0f);
    EXPECT_EQ(controller.StepScroll(), 0.0f) << "ended";
}

// The history holds the groups left behind, newest first, and leaves out the current group.
// Variables of the map scope are reset on a change of map, those of the group scope only when the
// group changes too.
TEST_F(FieldMapControllerTest, EnteringMapsKeepsTheGroupHistoryAndResetsTheScriptScopes) {
    auto& vars = game::ScriptVariables::Instance();
    const auto set = [&] {
        vars.Set(game::ScriptVariableKind::VGroupInt, 0, 5);
        vars.Set(game::ScriptVariableKind::VMapInt, 0, 6);
    };
    // Reads both scopes in one go as (group, map), so that each entry below can be compared with a
    // single pair.
    const auto scopes = [&] {
        return std::pair{vars.Get(game::ScriptVariableKind::VGroupInt, 0),
                         vars.Get(game::ScriptVariableKind::VMapInt, 0)};
    };
    set();
    Activate(MakeMap(3, 10, 10));
    controller.PrepareMapEntry();
    EXPECT_EQ(controller.GetCurrentMapKey(), 3);
    EXPECT_EQ(controller.GetMapKeySet(), (std::vector<std::int32_t>{0})) << "the first map puts 0 in";
    EXPECT_EQ(scopes(), (std::pair{5, 6})) << "the very first map resets nothing";

    // Map 4 is in group 3 like map 3, so no group is left and nothing joins the history; the 6 of
    // the map scope goes and the 5 of the group scope stays.
    Activate(MakeMap(4, 10, 10));
    controller.PrepareMapEntry();
    EXPECT_EQ(controller.GetMapKeySet(), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(scopes(), (std::pair{5, 0})) << "the same group resets only the map scope";

    set();
    Activate(MakeMap(1, 10, 10));
    controller.PrepareMapEntry();
    EXPECT_EQ(controller.GetCurrentMapKey(), 1);
    // Group 3 is put in front of the 0 from the first entry.
    EXPECT_EQ(controller.GetMapKeySet(), (std::vector<std::int32_t>{3, 0}));
    EXPECT_EQ(scopes(), (std::pair{0, 0}));

    // Back to group 3: group 1 goes to the front and 3 is taken out, so {3, 0} becomes {1, 0} and
    // not {1, 3, 0}.
    Activate(builder->GetHeldMap("map3"));
    controller.PrepareMapEntry();
    EXPECT_EQ(controller.GetMapKeySet(), (std::vector<std::int32_t>{1, 0}))
        << "the new group leaves the history";
}

TEST_F(FieldMapControllerTest, MapEntrySetsTheViewsCamerasAndPlacedObjects) {
    auto* placed = eng::GameObject::Create("Placed")->AddComponent<FieldMapControllerPlainActor>();
    // Placed away from the origin and left active, so the checks after the entry can tell that the
    // entry itself moved, turned and hid it.
    placed->transform()->set_position({40.0f, 40.0f, 0.0f});
    controller.PlacedObjects().emplace_back(placed);
    // Two layers are enough to switch on the first pair of layer cameras; the second pair waits
    // for a top layer, which this map does not have.
    game::FieldEntity* map = MakeMap(1, 20, 15, {"ground", "upper"});
    Activate(map);
    Request(1, 0);
    EXPECT_TRUE(controller.EnterMap());

    EXPECT_TRUE(Paired(0, false).enabled());
    EXPECT_TRUE(Paired(0, true).enabled());
    EXPECT_FALSE(Paired(1, false).enabled()) << "no top layer";
    EXPECT_FALSE(Paired(1, true).enabled());
    EXPECT_FALSE(controller.GetFixedMapView()->gameObject()->activeSelf()) << "a group of kind 0 hides it";
    EXPECT_EQ(controller.GetFlatMapView()->GetMap(), map);
    EXPECT_TRUE(controller.GetFlatMapView()->IsReady());

    EXPECT_EQ(placed->transform()->localPosition(), (eng::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(placed->gameObject()->layer(), 11);
    EXPECT_EQ(placed->GetFacing(), (eng::Vector3{0.0f, -1.0f, 0.0f}));
    EXPECT_FALSE(placed->gameObject()->activeSelf());

    game::MapCameraRig& rig = *controller.GetCameraFollow();
    // The rig's limits are in pixels: 20 x 16 = 320 and 15 x 16 = 240.
    EXPECT_EQ(rig.mapWidth, 320);
    EXPECT_EQ(rig.mapHeight, 240);
    EXPECT_EQ(rig.onMoved.size(), 3u);
    EXPECT_EQ(rig.onDisplayPoint.size(), 2u);
    EXPECT_EQ(rig.target.get(), player);

    game::FieldEntity* other = MakeMap(99, 20, 15);
    Activate(other);
    // The stored request still names map 1, yet the entry works on the map that is active in the
    // builder, here 99. As 99 has no layers, the first camera pair is switched off again.
    controller.EnterMap();
    EXPECT_TRUE(controller.GetFixedMapView()->gameObject()->activeSelf()) << "a map without a group shows it";
    EXPECT_FALSE(Paired(0, false).enabled());
    EXPECT_EQ(rig.onDisplayPoint.size(), 2u) << "the display point listeners are set, not added";
    EXPECT_EQ(rig.onMoved.size(), 3u) << "the views' follow listeners are not added again";
}

// The map's set-up starts with the player: it is registered and heads the map's objects, once, on every
// map entered (a map change's reset lets go of both lists first).
TEST_F(FieldMapControllerTest, EveryMapEntryRegistersThePlayerAndListsItFirstAmongTheMapsObjects) {
    // Counts the entries that are the player instead of looking for one, because a second entry of
    // the same map could otherwise add a duplicate unnoticed.
    const auto listed = [&] {
        const auto& objects = controller.GetMapObjects();
        return std::count_if(objects.begin(), objects.end(),
                             [&](const eng::Ref<eng::Component>& o) { return o.get() == player; });
    };
    // The registry knows the actor by its FieldObjectMember component. The player may have none
    // before its first map, which counts as not registered.
    const auto registered = [&] {
        const auto* member = player->gameObject()->GetComponent<game::FieldObjectMember>();
        return member != nullptr && game::ObjectGroupRegistry::Instance().IsRegistered(member);
    };
    game::FieldEntity* map = MakeMap(1, 20, 15);
    AddEntrance(map, 0, {160.0f, 120.0f}, "", 0);
    Activate(map);
    Request(1, 0);
    ASSERT_TRUE(controller.EnterMap());
    EXPECT_TRUE(registered());
    ASSERT_FALSE(controller.GetMapObjects().empty());
    EXPECT_EQ(controller.GetMapObjects().front().get(), player);
    EXPECT_EQ(listed(), 1);

    // Entered again without a reset: still listed once.
    ASSERT_TRUE(controller.EnterMap());
    EXPECT_EQ(listed(), 1);

    // Lets go of the registration and the map's object list. Leaving this step out is the case
    // tested above, where the player must not be listed twice.
    ASSERT_TRUE(controller.ResetForMapChange());
    EXPECT_FALSE(registered());
    game::FieldEntity* other = MakeMap(2, 20, 15);
    Activate(other);
    Request(2, 0);
    ASSERT_TRUE(controller.EnterMap());
    EXPECT_TRUE(registered()) << "the next map registers the player again";
    EXPECT_EQ(listed(), 1);
}

TEST_F(FieldMapControllerTest, EachViewUpdateDrawsTheMapsActorsRelativeToTheMainCamera) {
    game::FieldEntity* map = MakeMap(1, 20, 15);
    Activate(map);
    Request(1, 0);
    ASSERT_TRUE(controller.EnterMap());
    // A known place and depth set after the entry, which has already put the player at its own
    // start position.
    player->transform()->set_position({40.0f, -40.0f, 249.0f});
    controller.UpdateView();
    auto* display = player->gameObject()->GetComponent<game::ViewObjectDisplay>();
    ASSERT_NE(display, nullptr) << "the player is one of the map's objects";
    // Read after UpdateView, so the expected values are worked out from the camera position the
    // update left behind.
    const eng::Vector3 camera = Camera(0).transform()->position();
    const float relativeY = -40.0f - camera.y;
    // The body is optional; an actor without one adds nothing to the height used for sorting.
    const float bodyY = player->body ? player->body->localPosition().y : 0.0f;
    const float lift = controller.GetCameraFollow()->verticalOverflow;
    EXPECT_FLOAT_EQ(display->displayPosition.x, 40.0f - camera.x);
    EXPECT_FLOAT_EQ(display->displayPosition.y, relativeY);
    // The depth comes from the row the actor stands on, not from its own z of 249. The height
    // passed on is the one relative to the camera, lowered by 16, raised by 2 and shifted by the
    // body and the rig's vertical overflow.
    EXPECT_FLOAT_EQ(display->displayPosition.z,
                    game::ViewObjectLayout::RowDepth(relativeY - 16.0f + bodyY + 2.0f + lift));
    EXPECT_EQ(display->cachedDisplayPosition, display->displayPosition);

    const eng::Vector3 cached = display->cachedDisplayPosition;
    // From here on the object is no longer placed by the map: moving the player changes nothing on
    // the display, whose position reads zero while the cached one keeps the value of the last
    // update before.
    display->detached = true;
    player->transform()->set_position({80.0f, -80.0f, 249.0f});
    controller.UpdateView();
    EXPECT_EQ(display->displayPosition, (eng::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(display->cachedDisplayPosition, cached) << "a detached object keeps its cached place";
}

TEST_F(FieldMapControllerTest, ThePlayerStandsAtTheEntranceOrAtTheDefaultPlace) {
    game::FieldEntity* map = MakeMap(1, 40, 30);
    // The same pixel as the default place, on purpose: the two halves of the test then differ in
    // depth, layer and facing alone, which shows which rule placed the player.
    AddEntrance(map, 2, {512.0f, 688.0f}, "", 0);
    Activate(map);
    Request(1, 2);
    controller.EnterMap();
    // The map is 640 x 480 pixels. Column 512 / 16 = 32 has its centre at 32 x 16 + 8 - 320 = 200.
    // The pixel's y is the lower edge of its tile, so the row is 688 / 16 - 1 = 42 with its centre
    // at 240 - 42 x 16 - 8 = -440. Row 42 is below the map's 30 rows and is not pulled back
    // inside.
    EXPECT_EQ(player->transform()->localPosition(), (eng::Vector3{200.0f, -440.0f, 249.0f}));
    EXPECT_EQ(player->gameObject()->layer(), 10);
    EXPECT_EQ(player->GetFacing(), (eng::Vector3{1.0f, 0.0f, 0.0f}));

    // A number that no entrance carries is no error: the player goes to the default place, on the
    // lowest floor and facing down.
    Request(1, 7);
    controller.EnterMap();
    EXPECT_EQ(player->transform()->localPosition(), (eng::Vector3{200.0f, -440.0f, 349.0f}))
        << "no entrance 7: pixel (512, 688) on layer 9";
    EXPECT_EQ(player->gameObject()->layer(), 9);
    EXPECT_EQ(player->GetFacing(), (eng::Vector3{0.0f, -1.0f, 0.0f}));
}

// The kind picks which of the two texts is shown: 0 and 5 keep the group's name and ignore the
// caption, 3 drops the name and shows the caption alone, 4 shows both. An empty caption with kind
// 3 leaves both empty.
TEST_F(FieldMapControllerTest, TheEntranceKindDecidesTheCaptions) {
    struct Case {
        int kind;
        std::string caption, first, second;
    };
    // The map's own captions are the group's name key (first) and none (second).
    for (const Case& c : {Case{0, "place.gate", "map.emberford", ""}, Case{3, "", "", ""},
                          Case{3, "place.gate", "", "place.gate"}, Case{5, "place.gate", "map.emberford", ""},
                          Case{4, "place.gate", "map.emberford", "place.gate"}}) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " caption '" << c.caption << "'");
        // All cases use id 1, so each map needs its own name; otherwise the builder could not tell
        // this case's map, and its entrance, from the one before.
        game::FieldEntity* map = MakeMap(1, 20, 15, {}, "captions" + std::to_string(c.kind) + c.caption);
        AddEntrance(map, 0, {64.0f, 64.0f}, c.caption, c.kind);
        Activate(map);
        Request(1, 0);
        controller.EnterMap();
        EXPECT_EQ(game::UserDataManager::Instance().GetLocationKeyA(), c.first);
        EXPECT_EQ(game::UserDataManager::Instance().GetLocationKeyB(), c.second);
        EXPECT_EQ(controller.GetEntranceKind(), c.kind);
    }
}

TEST_F(FieldMapControllerTest, SavedCoordinatesNeedASavedLocation) {
    Activate(MakeMap(2, 20, 15));
    // The request has neither a destination nor a saved place, so the entry cannot know where to
    // put the player and throws. The test catches the exception itself because it also checks that
    // the text names the map.
    auto request = std::make_shared<game::MapLoadRequest>();
    controller.SetLoadRequest(request);
    try {
        controller.EnterMap();
        FAIL() << "no error";
    } catch (const eng::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("map 2"), std::string::npos) << e.what();
    }

    game::MapPlacement saved;
    // Column and row are in tiles, but the third value is a depth: 149 is floor 2, which gives the
    // player layer 11.
    saved.positionA = {3.0f, 4.0f, 149.0f};
    saved.facingA = 8;
    // The controller shares this request object, so the saved place reaches it without a second
    // call to SetLoadRequest.
    request->SetPlacement(saved);
    // Set before the entry, to show that an entry from a saved place leaves the captions alone. An
    // ordinary entry would put the group's name in the first one.
    game::UserDataManager::Instance().SetLocationKeyA("area.before");
    game::UserDataManager::Instance().SetLocationKeyB("");
    controller.EnterMap();
    EXPECT_EQ(player->transform()->localPosition(), controller.TileToWorld({3.0f, 4.0f, 2.0f}));
    EXPECT_EQ(player->gameObject()->layer(), 11);
    EXPECT_EQ(game::UserDataManager::Instance().GetLocationKeyA(), "area.before")
        << "the remembered captions come back";
    EXPECT_EQ(game::UserDataManager::Instance().GetLocationKeyB(), "");
}

// A saved leader slot outside the formation is named once and falls back to the first occupied slot; the rest
// of the saved place still loads. A slot inside the formation is nothing to warn about.
TEST_F(FieldMapControllerTest, ASavedLeaderSlotOutsideTheFormationIsNamedOnceAndFallsBack) {
    Activate(MakeMap(2, 20, 15));
    auto& formation = game::UserDataManager::Instance().Formation();
    // The formation belongs to a singleton, so it is emptied first; the limits tested below depend
    // on exactly three slots, 0 to 2.
    formation.clear();
    for (int i = 0; i < 3; ++i)
        formation.push_back(std::make_shared<game::FormationEntry>(
            std::make_shared<game::FormationEntryData>(game::FormationEntryData{1, 0})));
    game::MapPlacement saved;
    saved.positionA = {3.0f, 4.0f, 149.0f};
    saved.facingA = 8;
    const struct {
        std::int32_t slot;
        std::size_t warnings;
    } cases[] = {{7, 1}, {3, 1}, {-5, 1}, {2, 0}, {-1, 0}};
    // 3 is the first slot past the end, 7 lies well past it and -5 is below the range. Slot 2 is
    // the last valid one. -1 is below the range too but gives no warning, as it is the value the
    // fallback itself writes when it finds no one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        auto request = std::make_shared<game::MapLoadRequest>();
        request->SetPlacement(saved);
        controller.SetLoadRequest(request);
        game::FieldLocationState::Instance().SetLeaderSlot(c.slot);
        // Clears the warnings of the case before, so that the counts belong to this slot alone.
        console().Clear();
        controller.EnterMap();
        // The broad count and the exact one below have to agree, which rules out a second warning
        // about the leader slot in other words.
        EXPECT_EQ(console().Count(eng::LogType::Warning, "leader slot"), c.warnings);
        EXPECT_EQ(console().Count(eng::LogType::Warning,
                                  "saved leader slot " + std::to_string(c.slot) + " lies outside"),
                  c.warnings);
        EXPECT_EQ(player->transform()->localPosition(), controller.TileToWorld({3.0f, 4.0f, 2.0f}))
            << "the saved place still loads";
        if (c.warnings > 0) {
            EXPECT_EQ(game::FieldLocationState::Instance().location.leaderSlot, -1)
                << "nobody stands in the formation: the fallback finds no one and is written back";
        }
    }
}

// Area rules that keep the controller's callback.
class KeepingAreaRules final : public game::AreaRulesProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    // Stores the callback and does not call it; the test only asks whether one was handed over
    // during the map entry.
    void SetController(ControllerCallback callback) override { controller = std::move(callback); }
    ControllerCallback controller;
};

TEST_F(FieldMapControllerTest, MapEntrySetsUpThePerspectiveCameraMotionTasksLayerTargetsAndAreaRules) {
    auto rules = std::make_shared<KeepingAreaRules>();
    game::ServiceHub::Instance().InstallProvider(rules);
    auto context = std::make_shared<game::RunContext>();
    // The entry is for map 1 and turns the climb axis off and the turn axis on. The two differ so
    // that mixed-up axes would show in the checks below.
    context->mapViewSwitches.push_back({1, false, true});
    game::SharedContext::Instance().SetCurrent(context);
    auto* placed = eng::GameObject::Create("Placed")->AddComponent<FieldMapControllerPlainActor>();
    controller.PlacedObjects().emplace_back(placed);
    // The holder has to be set before the entry, which creates the filter objects from the
    // builder's prefabs.
    builder->SetHolder(eng::GameObject::Create("Holder")->transform());
    // The position in this list is the filter's role and the index into the builder's prefab
    // table, so the order must match that table.
    const std::vector<void (*)(eng::GameObject*)> filterBuilds{
        game::FieldFilterPrefabs::BuildColorFilter, game::FieldFilterPrefabs::BuildShaderQuad,
        game::FieldFilterPrefabs::BuildRenderFilter, game::FieldFilterPrefabs::BuildOverlay,
        game::FieldFilterPrefabs::BuildFilterMaterial};
    for (std::size_t role = 0; role < filterBuilds.size(); ++role) {
        // Each role gets an address of its own, so that loading it gives back the prefab built for
        // that role.
        const std::string address = "test/controller_filter_" + std::to_string(role);
        eng::PrefabCatalog::Register(address, filterBuilds[role]);
        builder->GetPrefabs().filters[role] = engine().assets().LoadPrefab(address);
    }

    game::FieldEntity* map = MakeMap(1, 20, 15, {"ground"});
    // An animated object of the map stands on a billboard.
    auto* animated = eng::GameObject::Create("Animated")->AddComponent<FieldMapControllerPlainActor>();
    auto billboard = std::make_shared<game::PerspectiveBillboard>(
        animated, nullptr, eng::GameObject::Create("Billboard")->transform(), true);
    // Set under the default key before the map is entered, because the entry is what passes the
    // map's billboards on to the perspective camera.
    map->SetAnimations(game::FieldEntity::kDefaultKey, std::make_shared<game::FieldEntity::AnimationList>(
                                                           game::FieldEntity::AnimationList{billboard}));
    Activate(map);
    Request(1, 0);
    controller.EnterMap();

    game::PerspectiveFieldCamera* camera = controller.GetPerspectiveCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera, cameras->GetPerspectiveCamera()) << "the camera manager's one camera";
    EXPECT_EQ(camera->GetTargetKey(), "map1" + std::string(FieldMapController::kPerspectiveTargetSuffix))
        << "location 1 is of a group of kind 0: a perspective map";
    EXPECT_EQ(camera->GetBoundsKey(), camera->GetTargetKey());
    EXPECT_EQ(camera->GetValue(FieldMapController::kPerspectiveValueKey), 0.0f);
    EXPECT_TRUE(camera->HasTarget(placed));
    EXPECT_EQ(camera->GetCollectedCount(), 0u) << "the flat view collects nothing";
    ASSERT_EQ(camera->GetBillboards().size(), 1u) << "the map's billboards are the camera's";
    EXPECT_EQ(camera->GetBillboards()[0], billboard);

    ASSERT_NE(controller.GetPerspectiveRig(), nullptr);
    EXPECT_FALSE(controller.GetPerspectiveRig()->GetClimbAxis()) << "the map's own switches";
    EXPECT_TRUE(controller.GetPerspectiveRig()->GetTurnAxis());
    ASSERT_NE(controller.GetLayerTargets(), nullptr);
    EXPECT_EQ(controller.GetLayerTargets()->GetFilters().size(), 6u);
    EXPECT_NE(
        controller.GetLayerTargets()->FindFilter(static_cast<std::int32_t>(game::FilterKind::ColorQuad), 2),
        nullptr);
    EXPECT_TRUE(static_cast<bool>(rules->controller)) << "the area rules hold the controller's callback";

    // Another map without an entry turns both switches on; the old targets are let go.
    game::FieldEntity* other = MakeMap(99, 20, 15);
    Activate(other);
    // The camera's targets are put together anew on each entry. With the list empty, the object
    // from the first map must no longer be one of them.
    controller.PlacedObjects().clear();
    controller.EnterMap();
    // The context has no switches for map 99, and a missing entry means both axes are allowed.
    EXPECT_TRUE(controller.GetPerspectiveRig()->GetClimbAxis());
    EXPECT_FALSE(camera->HasTarget(placed));
    EXPECT_TRUE(camera->GetBillboards().empty()) << "the old map's billboards went with it";
    // The shared context is a singleton, so it is emptied here to keep this test's switches out of
    // later tests.
    game::SharedContext::Instance().SetCurrent(nullptr);
}

TEST_F(FieldMapControllerTest, AResetForALoadPutsThePerspectiveCameraBackToFlat) {
    game::PerspectiveFieldCamera* camera = controller.GetPerspectiveCamera();
    ASSERT_NE(camera, nullptr);
    // Starts a transition of a whole second and sets the blend by hand, so both a running motion
    // and a value other than 0 are there for the reset to undo.
    camera->BeginTransition(false, 1.0f);
    camera->SetBlend(1.0f);
    controller.ResetForLoad();
    EXPECT_EQ(camera->GetBlend(), 0.0f);
    EXPECT_FALSE(camera->IsTransitionBusy());
}

// Area rules that call every map a perspective map.
class PerspectiveMapRules final : public game::AreaRulesProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    // Answers yes whatever the id, so the test can turn the same map into a perspective map just
    // by installing these rules.
    bool IsPerspectiveMap(std::int32_t) const override { return true; }
};

// Whether a mode is allowed is decided by the installed area rules. Map 1 sets the controller's
// own map flag, yet it counts as flat here until the rules say otherwise.
TEST_F(FieldMapControllerTest, AViewModeRequestIsChosenByThePerspectiveMapRule) {
    struct Case {
        bool perspectiveMap;
        std::int32_t from;  // 0, or 2 entered first
        std::int32_t mode;
        bool animate;
        std::int32_t expected;
    };
    // The cases run in order on one controller. The rules installed for the first perspective case
    // stay in place, so the cases on a flat map have to come before them.
    const Case cases[] = {
        {false, 0, 1, false, 0},  // refused on a flat map
        {false, 0, 2, false, 2},  // the zoomed view on any map
        {false, 2, 0, false, 0},  // left at once
        {false, 2, 0, true, 2},   // the camera's blend out ends it
        {true, 0, 0, false, 2},   // a perspective map is never flat
        {true, 0, 1, false, 1},
    };
    game::PerspectiveFieldCamera* camera = controller.GetPerspectiveCamera();
    ASSERT_NE(camera, nullptr);
    game::FieldEntity* map = MakeMap(1, 20, 15);
    Activate(map);
    Request(1, 0);
    controller.EnterMap();
    for (const Case& c : cases) {
        if (c.perspectiveMap)
            game::ServiceHub::Instance().InstallProvider(std::make_shared<PerspectiveMapRules>());
        // Puts the view into the case's starting mode whatever the case before left behind.
        if (c.from == 2)
            controller.EnterPerspectiveZoomed();
        else
            controller.LeavePerspective();
        controller.SetViewMode(c.mode, c.animate, 0, 0.5f);
        EXPECT_EQ(controller.GetViewMode(), c.expected) << c.perspectiveMap << " " << c.from << " " << c.mode;
        if (c.animate) {
            EXPECT_TRUE(camera->IsTransitionBusy()) << "the blend out runs";
            // The animated request only starts the blend out and the mode stays 2 meanwhile. A
            // zoom change of no duration finishes on the next Tick, and its end is what sets mode
            // 0 and shows the flat view again.
            camera->BeginZoomChange(true, 0.0f);
            camera->Tick();
            EXPECT_EQ(controller.GetViewMode(), 0) << "its end (on the next step) leaves the tilted view";
            EXPECT_TRUE(controller.GetFlatMapView()->gameObject()->activeSelf());
        }
    }
}

TEST_F(FieldMapControllerTest, TheTiltedViewsSwapTheMapViewsTheRigAndThePlayersCamera) {
    auto* placed = eng::GameObject::Create("Placed")->AddComponent<FieldMapControllerPlainActor>();
    controller.PlacedObjects().emplace_back(placed);
    game::FieldEntity* map = MakeMap(1, 20, 15);
    Activate(map);
    Request(1, 0);
    controller.EnterMap();
    game::PerspectiveFieldCamera* camera = controller.GetPerspectiveCamera();
    ASSERT_NE(camera, nullptr);
    game::MapCameraRig& rig = *controller.GetCameraFollow();
    const game::ScreenManager& screen = game::ScreenManager::Instance();
    // A standing walker of the map, whose mover hears each switch of the view.
    placed->SetEntityData(std::make_shared<game::WalkerData>());
    // A mover exists only for objects added to the move manager. It is kept here to see that the
    // view mode is passed on to the movement side as well as to the cameras.
    controller.GetMoveManager()->Add(placed, nullptr);
    const game::FieldMoveBehaviour* mover = controller.GetMoveManager()->FindBehaviour(placed);
    ASSERT_NE(mover, nullptr);

    controller.EnterPerspective();
    EXPECT_EQ(controller.GetViewMode(), 1);
    EXPECT_EQ(mover->GetViewMode(), 1);
    // The camera's size is half the height it shows: half of screen layer 4 while tilted, half of
    // layer 1 in the flat view.
    EXPECT_FLOAT_EQ(Camera(0).orthographicSize, screen.GetLayerSize(4).y * 0.5f);
    EXPECT_FALSE(controller.GetFlatMapView()->gameObject()->activeSelf());
    EXPECT_TRUE(controller.GetTiltMapView()->gameObject()->activeSelf());
    // The tilted view takes over where the camera rig stood at the switch. The rig is then
    // disabled, so it no longer follows the player while the perspective camera does that.
    EXPECT_EQ(controller.GetTiltMapView()->transform()->position(), rig.transform()->position());
    EXPECT_FALSE(rig.enabled());
    EXPECT_EQ(camera->GetPlayer(), player);
    EXPECT_EQ(camera->GetProjectionKind(), 1);

    controller.EnterPerspectiveZoomed();
    EXPECT_EQ(controller.GetViewMode(), 2);
    EXPECT_EQ(camera->GetProjectionKind(), 2);
    EXPECT_FLOAT_EQ(camera->GetTiltLow(), 0.0f);
    EXPECT_FLOAT_EQ(camera->GetTiltHigh(), 0.0f);

    // Turned off while tilted, so that the last check shows leaving the view turns the flag back
    // on and does not just leave it alone.
    controller.SetAllActorsViewFlag(false);
    EXPECT_FALSE(game::ViewObjectDisplay::Ensure(*placed).viewFlag);
    controller.LeavePerspective();
    EXPECT_EQ(controller.GetViewMode(), 0);
    EXPECT_EQ(mover->GetViewMode(), 0);
    EXPECT_FLOAT_EQ(Camera(0).orthographicSize, screen.GetLayerSize(1).y * 0.5f);
    EXPECT_TRUE(controller.GetFlatMapView()->gameObject()->activeSelf());
    EXPECT_FALSE(controller.GetTiltMapView()->gameObject()->activeSelf());
    EXPECT_TRUE(rig.enabled());
    EXPECT_EQ(camera->GetPlayer(), nullptr);
    EXPECT_TRUE(game::ViewObjectDisplay::Ensure(*placed).viewFlag) << "every actor's view flag back on";
}

// A talk target the tracker may be forced onto: it has a marker and records the modes it is told.
class ForcedGuest final : public game::TalkTargetActor {
public:
    // The marker needs an animator of its own, so the tracker finds a complete marker when it is
    // forced onto this target.
    ForcedGuest() {
        auto* markerObject = eng::GameObject::Create("guest marker");
        marker_ = markerObject->AddComponent<game::FieldActorMarker>();
        marker_->animator = markerObject->AddComponent<eng::Animator>();
    }
    bool IsViewActive() const override { return true; }
    eng::Vector3 GetLocalPosition() const override { return {}; }
    eng::Vector3 GetWorldPosition() const override { return {}; }
    const game::FieldObjectData* GetRecord() const override { return nullptr; }
    game::FieldActorMarker* GetMarker() const override { return marker_; }
    bool IsReacting() const override { return false; }
    bool CanReact() const override { return false; }
    bool IgnoresHeight() const override { return false; }
    std::int32_t GetKind() const override { return 0; }
    bool TurnToDirection(const eng::Vector2& /*signs*/) override { return true; }
    void FaceTowards(const eng::Vector2& /*towardsPlayer*/) override {}
    void Release() override {}
    // Keeps the modes in the order they arrive, so a test can check both the one given at the
    // start and the one given on release.
    void SetMode(std::int32_t mode) override { modes.push_back(mode); }

    std::vector<std::int32_t> modes;

private:
    game::FieldActorMarker* marker_ = nullptr;
};

TEST_F(FieldMapControllerTest, AnAreaChangeOnAFlatMapLeavesTheTiltAndCentresThePlayerFacingUp) {
    game::FieldEntity* map = MakeMap(1, 20, 15);
    Activate(map);
    Request(1, 0);
    controller.EnterMap();
    controller.RefreshPerspectiveForArea(1);
    EXPECT_EQ(controller.GetViewMode(), 1) << "kind 1 tilts on any map";
    EXPECT_EQ(controller.GetPerspectiveCamera()->GetFocus(), player);

    // Off the centre of its tile: (37 + 160) / 16 is in column 12 and (120 + 21) / 16 in row 8,
    // whose centre is (40, -16). Leaving the tilt snaps the player there and keeps its depth of
    // 249.
    player->transform()->set_position({37.0f, -21.0f, 249.0f});
    controller.RefreshPerspectiveForArea(5);
    EXPECT_EQ(controller.GetViewMode(), 0);
    const eng::Vector3 centre = controller.TileToWorld(controller.WorldToTile({37.0f, -21.0f, 249.0f}));
    EXPECT_EQ(player->transform()->position(), (eng::Vector3{centre.x, centre.y, 249.0f}));
    EXPECT_EQ(player->GetFacing(), (eng::Vector3{0.0f, 1.0f, 0.0f}));

    // A forced talk target is let go (told mode 2) when the load restores the zoomed view.
    auto guest = std::make_shared<ForcedGuest>();
    // Forcing the target tells the guest mode 3 at once, so the recorded list starts with 3 and
    // the release by the load adds the 2.
    controller.GetTalkTracker()->SetForcedTarget(guest, 3, game::TalkTargetTracker::Callback(), 0);
    ASSERT_EQ(controller.GetTalkTracker()->GetForcedTarget(), guest);
    controller.RestoreViewAfterLoad(2);
    EXPECT_EQ(controller.GetViewMode(), 2) << "a load outside a stop-refusing tilted area zooms";
    EXPECT_EQ(controller.GetTalkTracker()->GetForcedTarget(), nullptr);
    EXPECT_EQ(guest->modes, (std::vector<std::int32_t>{3, 2}));
}

TEST_F(FieldMapControllerTest, ThePlacedObjectsCompanionsAreThePerspectiveCamerasTargets) {
    // The prefab catalogue is shared by the whole test run, so the address is registered only if
    // it is not there yet.
    if (!eng::PrefabCatalog::Contains("test/view_plain_actor"))
        eng::PrefabCatalog::Register("test/view_plain_actor", [](eng::GameObject* root) {
            root->AddComponent<FieldMapControllerPlainActor>();
        });
    builder->SetHolder(eng::GameObject::Create("Holder")->transform());
    builder->GetPrefabs().actor = engine().assets().LoadPrefab("test/view_plain_actor");
    // All four prefab roles get the same plain actor, since the test is about the created object
    // becoming a camera target and not about its type.
    builder->GetPrefabs().cursorActor = builder->GetPrefabs().actor;
    builder->GetPrefabs().factoryA = builder->GetPrefabs().actor;
    builder->GetPrefabs().factoryB = builder->GetPrefabs().actor;
    auto context = std::make_shared<game::RunContext>();
    context->actorPlacements = {{31, 1, 0, 0}};
    game::SharedContext::Instance().SetCurrent(context);
    // Has to run before the entry: this creates the companion from the context's one placement,
    // and entering the map then makes it a target of the camera.
    controller.CollectPlacedObjects();
    ASSERT_EQ(controller.GetPlacedObjectsExtra().size(), 1u);
    game::FieldEntity* map = MakeMap(1, 20, 15);
    Activate(map);
    Request(1, 0);
    controller.EnterMap();
    EXPECT_TRUE(controller.GetPerspectiveCamera()->HasTarget(controller.GetPlacedObjectsExtra()[0].get()));
    game::SharedContext::Instance().SetCurrent(nullptr);
}

// The camera's motion counts towards the controller's busy state only in a tilted view; the player
// counts in every view mode tested here.
TEST_F(FieldMapControllerTest, ATiltedViewIsBusyWhileThePerspectiveCameraMoves) {
    game::PerspectiveFieldCamera* camera = controller.GetPerspectiveCamera();
    ASSERT_NE(camera, nullptr);
    camera->BeginTransition(false, 1.0f);
    EXPECT_TRUE(controller.IsCameraMoving());
    EXPECT_FALSE(controller.IsBusy()) << "view mode 0 asks only the player";
    controller.EnterPerspective();
    EXPECT_TRUE(controller.IsBusy());
    // Unlike the one-second transition above, this one is done at the next Tick, which is needed
    // before the camera reports that it has stopped.
    camera->BeginTransition(true, 1.0f);
    camera->Tick();
    EXPECT_FALSE(controller.IsCameraMoving()) << "tilted at once: the next step reports it";
    EXPECT_FALSE(controller.IsBusy());
    player->busy = true;
    EXPECT_TRUE(controller.IsBusy());
}

// The tilted view's settings reach the camera and its rig; the offset and the width give back what was there.
TEST_F(FieldMapControllerTest, TheTiltedViewsSettingsReachTheCameraAndItsRig) {
    game::PerspectiveFieldCamera* camera = controller.GetPerspectiveCamera();
    ASSERT_NE(camera, nullptr);
    controller.SetPerspectiveFov(50.0f);
    EXPECT_EQ(camera->GetFieldOfView(), 50.0f);
    const eng::Vector3 before = camera->GetRig()->camera->transform()->localPosition();
    // The setter answers with the offset it replaced, so setting the old value again has to give
    // back the (1, 2, 3). The width below works the same way, starting from a scale of 1.
    EXPECT_EQ(controller.SetPerspectiveCameraOffset({1.0f, 2.0f, 3.0f}), before);
    EXPECT_EQ(controller.SetPerspectiveCameraOffset(before), (eng::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(controller.SetPerspectiveScaleX(4.0f), (eng::Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(controller.SetPerspectiveScaleX(1.0f), (eng::Vector3{4.0f, 1.0f, 1.0f}));
    // The blend runs from 0 to 1, so 2 is cut down to 1.
    controller.SetPerspectiveBlend(2.0f);
    EXPECT_EQ(camera->GetBlend(), 1.0f) << "clamped";
    controller.ApplyPerspectiveParameter(0.25f);
    EXPECT_EQ(camera->GetParameter(), 0.25f);

    // The zoom change of a stop: a blend out where the player may stop, else the zoom back.
    Activate(MakeMap(1, 20, 15));
    Request(1, 0);
    controller.EnterMap();
    ASSERT_NE(controller.GetAreaState(), nullptr);
    camera->SetTransitionState(1);
    camera->SetFieldOfViewRaw(70.0f);  // wider than the controller's range (60 to 60)
    // Whether the player may stop depends on the current area, so the expected state is asked from
    // the controller by the same rule rather than written down.
    controller.ShowCellAllowedState();
    EXPECT_EQ(camera->GetTransitionState(),
              controller.IsCellAllowedForArea(controller.GetAreaState()->GetCurrentId())
                  ? game::PerspectiveFieldCamera::kTransitionBlendOut
                  : game::PerspectiveFieldCamera::kTransitionZoomBack);
    camera->Reset();
}

// The tilt in field-of-view terms, the camera's tracked targets and the rig's timed motions, reached
// through the controller's forwarders.
TEST_F(FieldMapControllerTest, TheTiltReadsTheFieldOfViewAndTheMotionsQueueOnTheRig) {
    game::PerspectiveFieldCamera* camera = controller.GetPerspectiveCamera();
    ASSERT_NE(camera, nullptr);
    // The tilt grows evenly from 0 at 35 degrees to 1 at 60. At 70 it is (70 - 35) / (60 - 35) =
    // 1.4, which the clamped form cuts to 1.
    for (const auto& [fieldOfView, clamped, unclamped] :
         {std::tuple{35.0f, 0.0f, 0.0f}, std::tuple{60.0f, 1.0f, 1.0f}, std::tuple{70.0f, 1.0f, 1.4f}}) {
        camera->SetFieldOfViewRaw(fieldOfView);
        EXPECT_NEAR(controller.GetTilt(true), clamped, 1e-5f) << fieldOfView;
        EXPECT_NEAR(controller.GetTilt(false), unclamped, 1e-5f) << fieldOfView;
    }
    class Tracked final : public game::FieldActor {};
    auto* actor = eng::GameObject::Create("Tracked")->AddComponent<Tracked>();
    controller.AddCameraTarget(actor);
    // Added twice and removed once: the single removal has to be enough, so adding a target again
    // must not register it a second time.
    controller.AddCameraTarget(actor);
    EXPECT_TRUE(camera->HasTarget(actor));
    controller.RemoveCameraTarget(actor);
    EXPECT_FALSE(camera->HasTarget(actor));
    EXPECT_THROW(controller.AddCameraTarget(nullptr), eng::ArgumentException);

    game::ViewMotionTasks* rig = controller.GetPerspectiveRig();
    ASSERT_NE(rig, nullptr);
    controller.QueueCameraTweenA(1.0f, 2.0f);
    controller.QueueCameraTweenD(1.0f, 0.0f, 90.0f);
    controller.QueueCameraWait(0.5f, {1.0f, 0.0f}, 0);
    // The three motions before this are only queued; starting them makes them all active together,
    // not one after another.
    controller.StartCameraTweens();
    EXPECT_EQ(rig->GetActiveCount(), 3u);
    camera->Reset();
}

// The event side's camera steps are the rig's motions by their shape: the turn from a value by a delta, the
// view value from one value to another and the timed step run on the rig, not in the script requests.
TEST_F(FieldMapControllerTest, TheEventSidesCameraStepsRunAsTheRigsMotions) {
    game::PerspectiveFieldCamera* camera = controller.GetPerspectiveCamera();
    game::ViewMotionTasks* rig = controller.GetPerspectiveRig();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(rig, nullptr);
    // The arguments are duration, start and change, so the roll ends at 10 + 80 = 90. The step
    // after it takes start and end instead and finishes at 0.5.
    controller.QueueStepBFrom(0.2f, 10.0f, 80.0f);
    controller.QueueStepCFrom(0.2f, 0.0f, 0.5f);
    controller.QueueShift(0.2f, {1.0f, 0.0f}, 0);
    controller.RunCameraSteps();
    EXPECT_EQ(rig->GetActiveCount(), 3u);
    // The motions last 0.2 seconds. The limit of 60 frames turns a motion that does not end into a
    // failed check below instead of a test that hangs.
    for (int frame = 0; frame < 60 && rig->GetActiveCount() > 0; ++frame) {
        Frames(1);
        rig->Update();
    }
    EXPECT_EQ(rig->GetActiveCount(), 0u);
    EXPECT_NEAR(camera->GetRoll(), 90.0f, 1e-3f) << "turned from 10 by 80";
    EXPECT_NEAR(camera->GetZoomBlend(), 0.5f, 1e-3f);
    // Both lists of the script requests stay empty, which shows that the steps went to the rig and
    // were not run a second time from there.
    EXPECT_TRUE(controller.GetScriptRequests().queuedCameraSteps.empty());
    EXPECT_TRUE(controller.GetScriptRequests().startedCameraSteps.empty());
    camera->Reset();
}

// Switching views hands over: the shown map view carries on with the other's tile state and layer entries,
// and the flat view shows the map's object layers again.
TEST_F(FieldMapControllerTest, SwitchingViewsHandsTheViewsStateAndTheLayersOver) {
    game::FieldEntity* map = MakeMap(1, 20, 15);
    auto roots = eng::GameObject::Create("Roots")->AddComponent<game::MapLayerRoots>();
    eng::GameObject* objects = eng::GameObject::Create("Layer10");
    // The root for layer 10 is set before the entry, so the controller finds it when the flat view
    // has to show the object layers.
    roots->SetLayerRoot(10, objects);
    map->layerRoots = roots;
    Activate(map);
    Request(1, 0);
    controller.EnterMap();

    // Values given to the view that is showing now. The tilted view has not been told any of them,
    // so finding them there proves the handover.
    controller.GetFlatMapView()->SetTileState(4, true, 5, 6);
    controller.GetFlatMapView()->SetAnimationFrame(3, true);
    controller.EnterPerspective();
    EXPECT_EQ(controller.GetTiltMapView()->GetTileState().second, 5);
    EXPECT_TRUE(controller.GetTiltMapView()->IsLayerEntryOn(3));

    // Different numbers from the first handover, so the flat view cannot pass with the state it
    // still had from before.
    controller.GetTiltMapView()->SetTileState(7, false, 8, 9);
    objects->SetActive(false);
    controller.LeavePerspective();
    EXPECT_EQ(controller.GetFlatMapView()->GetTileState().value, 7);
    EXPECT_TRUE(objects->activeSelf()) << "the flat view shows the object layers";
}

// The view scale: mode 0 sizes the flat view by screen layer 1 (16:9 here) and shows layer 1 scaled by
// height x scale / divisor, centred; a tilted mode sizes the tilted view by twice the diagonal. The widest
// screen the screen manager lays out (21:9) is within the 64:27 cap.
TEST_F(FieldMapControllerTest, TheViewScaleSizesTheShownViewAndTheScreensLayer) {
    struct Divisor final : FieldMapController::ViewScaleTarget {
        // The number the scaled height is divided by to get the share of the screen layer.
        std::int32_t GetDivisor() const override { return 360; }
    } divisor;
    Activate(MakeMap(1, 20, 15));
    Request(1, 0);
    controller.EnterMap();
    eng::Material* composite = eng::Material::Create("ScreenImage");
    game::ScreenEffect::SetMaterial(composite);
    // Both the screen effect and the screen manager have to use this material, since the checks
    // read the scale and offset back from it.
    game::ScreenManager::Instance().SetCompositeMaterial(composite);
    const float h = game::ScreenManager::Instance().GetLayerSize(1).y;
    controller.ApplyViewScale(divisor, 0.5f);
    EXPECT_EQ(controller.GetFlatMapView()->GetViewSize(), (eng::Vector2{h * 16.0f / 9.0f, h} * 0.5f));
    // With h = 180 this would be 180 x 0.5 / 360 = 0.25, and the offset that centres it (1 - 0.25)
    // / 2 = 0.375.
    const float p = h * 0.5f / 360.0f;
    const int main = game::ScreenEffect::Ids().mainTexture;
    EXPECT_NEAR(composite->GetTextureScale(main).x, p, 1e-6f);
    EXPECT_NEAR(composite->GetTextureOffset(main).y, (1.0f - p) * 0.5f, 1e-6f);

    controller.EnterPerspective();
    controller.ApplyViewScale(divisor, 0.73f);
    const float d = eng::Vector2{h * 16.0f / 9.0f, h}.magnitude();
    EXPECT_EQ(controller.GetTiltMapView()->GetViewSize(), (eng::Vector2{d, d} * (2.0f * 0.73f)));
    EXPECT_EQ(controller.GetPerspectiveCamera()->GetScale(), 0.73f);

    // 3440 x 1080 is about 3.19 to 1, wider than the screen manager lays out. It settles on 21:9,
    // about 2.33, which is below the cap of about 2.37, so the width follows 21:9 uncut.
    eng::Screen::SetDisplay(3440, 1080, {});
    game::ScreenManager::Instance().UpdateReferenceSize();
    controller.LeavePerspective();
    const float wide = game::ScreenManager::Instance().GetLayerSize(1).y;
    controller.ApplyViewScale(divisor, 1.0f);
    EXPECT_NEAR(controller.GetFlatMapView()->GetViewSize().x, wide * 21.0f / 9.0f, 1e-3f);
}

// The target settings stand beside the perspective camera's targets: an index without a target reads 0 and
// takes nothing.
TEST_F(FieldMapControllerTest, ATargetSettingBelongsToTheRegisteredTargetAtItsIndex) {
    game::PerspectiveFieldCamera* camera = controller.GetPerspectiveCamera();
    ASSERT_NE(camera, nullptr);
    auto* first = eng::GameObject::Create("First")->AddComponent<FieldMapControllerPlainActor>();
    auto* second = eng::GameObject::Create("Second")->AddComponent<FieldMapControllerPlainActor>();
    camera->AddTarget(first);
    camera->AddTarget(second);
    controller.SetTargetSetting(1, 2.5f);
    // Index 2 is one past the two targets: the value is dropped without an error, and reading it
    // back gives 0.
    controller.SetTargetSetting(2, 7.0f);
    EXPECT_EQ(controller.GetTargetSetting(1), 2.5f);
    EXPECT_EQ(controller.GetTargetSetting(0), 0.0f);
    EXPECT_EQ(controller.GetTargetSetting(2), 0.0f);
    EXPECT_EQ(controller.GetTargetSetting(-1), 0.0f);
    // The second target moves from index 1 to index 0 and its 2.5 moves with it. Settings kept by
    // bare index would now read 0 there.
    camera->RemoveTarget(first);
    EXPECT_EQ(controller.GetTargetSetting(0), 2.5f) << "the setting moves with its target";
}

TEST_F(FieldMapControllerTest, CameraScriptsKeyedActorLookupAndTheEighthSceneCallback) {
    int runs = 0;
    // Scripts are stored by number. Running one answers whether a script was there, so number 5,
    // which was not set, gives false and calls nothing.
    controller.GetCameraScript()->Set(4, [&runs] { ++runs; });
    EXPECT_TRUE(controller.RunCameraScript(4));
    EXPECT_FALSE(controller.RunCameraScript(5));
    EXPECT_EQ(runs, 1);

    auto* keyed = eng::GameObject::Create("Keyed")->AddComponent<FieldMapControllerPlainActor>();
    controller.KeyedActors()[7] = keyed;
    // Connects the area state to the controller's keyed actors; a key that is not in the map gives
    // a null pointer rather than an exception.
    controller.BindKeyedActorLookup();
    ASSERT_NE(controller.GetAreaState(), nullptr);
    EXPECT_EQ(controller.GetAreaState()->FindKeyedActor(7), keyed);
    EXPECT_EQ(controller.GetAreaState()->FindKeyedActor(8), nullptr);

    // With no callback set the question is answered with false.
    EXPECT_FALSE(controller.AskSceneH());
    controller.SetOnSceneH([] { return true; });
    EXPECT_TRUE(controller.AskSceneH());
    EXPECT_TRUE(static_cast<bool>(controller.GetOnSceneH()));

    // Release lets go of the perspective camera and the scripts too, and asking for a script
    // afterwards is still allowed and answers false.
    controller.Release();
    EXPECT_EQ(controller.GetPerspectiveCamera(), nullptr);
    EXPECT_FALSE(controller.RunCameraScript(4));
}

TEST_F(FieldMapControllerTest, TheRouteGridsCloseTheCellsOfTheMapsDoorsAndItsWalkersUseThem) {
    game::FieldEntity* map = MakeMap(2, 20, 15);
    // A door at tile (5, 3) on floor 9 and a walker of the map.
    auto door = std::make_shared<game::FieldObjectData>();
    door->kind = 3;
    door->id = 8;
    door->layer = 9;
    // The pixel y is the lower edge of the tile, so row 3 is written as (3 + 1) x 16 = 64, while
    // the column is 5 x 16 = 80.
    door->pixelPosition = eng::Vector2{5.0f * 16.0f, 4.0f * 16.0f};
    auto* doorObject = eng::GameObject::Create("Door")->AddComponent<game::MapObjectComponent>();
    doorObject->Setup(door);
    map->GetChildren()->emplace_back(doorObject);
    auto* walker = eng::GameObject::Create("Walker")->AddComponent<FieldMapControllerPlainActor>();
    auto* walkerObject = walker->gameObject()->AddComponent<game::MapObjectComponent>();
    walkerObject->Setup(std::make_shared<game::FieldObjectData>());
    map->GetChildren()->emplace_back(walkerObject);
    Activate(map);
    // Only possible after Activate, because tile positions are worked out from the size of the
    // active map.
    doorObject->transform()->set_position(controller.TileToWorld({5.0f, 3.0f, 0.0f}));
    Request(2, 0);
    controller.EnterMap();

    EXPECT_TRUE(walker->routeFlag) << "the map's walkers route over the grids";
    // In these grids 0 is a closed cell and any other value an open one. The map's own grid does
    // not know about the door; it is closed only in the grids built for a route.
    EXPECT_NE(controller.GetFlagGrids()[0].At(5, 3), 0) << "the map itself is open there";
    const auto grids = controller.BuildPathGrid({1.0f, 1.0f, 0.0f}, {9.0f, 9.0f, 0.0f});
    EXPECT_EQ(grids[0].At(5, 3), 0) << "the closed door";
    EXPECT_NE(grids[0].At(6, 3), 0);
    // The door's cell is opened when it is the goal, since a route could otherwise never end at a
    // door.
    const auto toTheDoor = controller.BuildPathGrid({1.0f, 1.0f, 0.0f}, {5.0f, 3.0f, 0.0f});
    EXPECT_NE(toTheDoor[0].At(5, 3), 0) << "a walk to the door itself finds it open";
}

// The flat map view reads the map's layer properties when the map is entered and sets up its slots; an
// actor moved onto a floor layer takes that layer's slot, and the slot's animation runs with the view.
TEST_F(FieldMapControllerTest, AnActorMovedOntoLayer11TakesSlot4AndItsAnimatedParameters) {
    eng::RenderTexture* thirdLayer = eng::RenderTexture::Create(64, 64);
    // Set before the entry, because the slots take their source texture when the map is entered.
    cameras->GetLayerCamera(2)->set_targetTexture(thirdLayer);
    game::FieldEntity* map = MakeMap(1, 20, 15);
    // A property named "layer." sets the default for all slots, while "layer11." applies to the
    // slot of that layer alone. The animation text needs three numbers, start, end and duration;
    // the one for layer 12 has two.
    map->GetMapView()->tileMap.TileMap->properties = {
        {"layer.saturation", "float", "0.5"},
        {"layer11.contrast", "float", "1.5"},
        {"layer11.intensity", "float", "0.25"},
        {"layer11.animate._LayerBrightness", "string", "1,0.5,2"},
        {"layer12.animate._LayerGlow", "string", "1,0.5"},
    };
    Activate(map);
    Request(1, 0);
    controller.EnterMap();
    EXPECT_EQ(console().Count(eng::LogType::Error, "layer12.animate._LayerGlow"), 1u)
        << "an animation text that does not read is named and left out";
    auto* flat = dynamic_cast<game::FlatMapView*>(controller.GetFlatMapView());
    ASSERT_NE(flat, nullptr);
    ASSERT_NE(flat->GetLayerSettings(), nullptr);
    EXPECT_EQ(flat->GetAnimators().size(), 4u) << "one per floor layer's main slot";
    EXPECT_NE(flat->GetSlotMaterial(4), nullptr);
    EXPECT_EQ(flat->GetSlotMaterial(5), nullptr);

    auto* walker = eng::GameObject::Create("Walker")->AddComponent<game::FieldCharacter>();
    walker->renderer = walker->gameObject()->AddComponent<eng::SpriteRenderer>();
    // The renderer's material is fetched once and kept, so all the checks below look at the same
    // object that ApplyActorLayer writes to.
    const eng::Material* material = walker->renderer->material();
    // Layer 13 is not a floor layer, so the call below has to leave the material without any of
    // the layer properties.
    walker->gameObject()->set_layer(13);
    controller.ApplyActorLayer(4, walker);
    EXPECT_FALSE(material->HasProperty(game::MapLayerMaterials::kMapWidthProperty)) << "no floor layer";

    walker->gameObject()->set_layer(11);
    controller.ApplyActorLayer(2, walker);
    EXPECT_FLOAT_EQ(material->GetFloat(game::MapLayerMaterials::kMapWidthProperty), 320.0f);
    EXPECT_FLOAT_EQ(material->GetFloat("_LayerContrast"), 1.5f) << "slot 4's own parameters";
    EXPECT_FLOAT_EQ(material->GetFloat("_LayerSaturation"), 0.5f) << "on the map's defaults";
    EXPECT_FLOAT_EQ(material->GetFloat(game::MapLayerMaterials::kIntensityProperty), 0.25f);
    EXPECT_EQ(material->GetTexture(game::MapLayerMaterials::kLayerSourceProperty), thirdLayer)
        << "the set-up slot takes field camera 2";

    host.SetFrameDuration(0.25);
    Frames(1);
    controller.UpdateView();
    // The text "1,0.5,2" goes from 1 to 0.5 over 2 seconds. After 0.25 seconds an eighth is done:
    // 1 - 0.5 x 0.125 = 0.9375.
    EXPECT_FLOAT_EQ(flat->GetSlotMaterial(4)->GetFloat("_LayerBrightness"), 0.9375f);
    // Applying the layer again copies the slot's present value to the walker's material, so an
    // actor that arrives late starts with the animated value and not with 1.
    controller.ApplyActorLayer(2, walker);
    EXPECT_FLOAT_EQ(material->GetFloat("_LayerBrightness"), 0.9375f)
        << "the animated value is the slot's now";
    EXPECT_FLOAT_EQ(flat->GetLayerSettings()->defaultParameters->brightness, 1.0f) << "only slot 4's";
}

// A map's switch kinds are actors of the map but no group members: entering the map gives their renderers
// their floor layer's slot as it gives every member's, while an actor off the floor layers takes none.
TEST_F(FieldMapControllerTest, EnteringTheMapGivesItsSwitchObjectsTheirFloorLayersSlot) {
    game::FieldEntity* map = MakeMap(1, 20, 15);
    map->GetMapView()->tileMap.TileMap->properties = {{"layer11.intensity", "float", "0.25"}};
    // Builds a switch object on the given layer and hands back its material. The layer and the
    // renderer have to be set before the map is entered, because the entry reads both.
    const auto switchOn = [map](const char* name, std::int32_t layer) {
        eng::GameObject* object = eng::GameObject::Create(name);
        object->set_layer(layer);
        auto* post = object->AddComponent<game::MapSwitchObject>();
        post->renderer = object->AddComponent<eng::SpriteRenderer>();
        auto* component = object->AddComponent<game::MapObjectComponent>();
        component->Setup(std::make_shared<game::FieldObjectData>());
        map->GetChildren()->emplace_back(component);
        return post->renderer->material();
    };
    const eng::Material* floor = switchOn("Post", 11);
    const eng::Material* above = switchOn("Sky", 13);
    Activate(map);
    Request(1, 0);
    controller.EnterMap();
    // The map's width in pixels, 20 x 16, which marks the material as having received a floor
    // slot.
    EXPECT_FLOAT_EQ(floor->GetFloat(game::MapLayerMaterials::kMapWidthProperty), 320.0f);
    EXPECT_FLOAT_EQ(floor->GetFloat(game::MapLayerMaterials::kIntensityProperty), 0.25f) << "slot 4's own";
    EXPECT_FALSE(above->HasProperty(game::MapLayerMaterials::kMapWidthProperty)) << "no floor layer";
}

}  // namespace
