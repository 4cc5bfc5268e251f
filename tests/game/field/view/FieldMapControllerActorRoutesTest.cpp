// The field map controller's perspective camera marker, the map's actor parameter and a map object sent
// along one of the map view's routes.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/data/hooks/ActorParameterRule.h"
#include "game/data/hooks/AreaRules.h"
#include "game/data/hooks/PerspectiveListener.h"
#include "game/data/hooks/PlayModeHook.h"
#include "game/data/hooks/PlayModeProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldGraphic.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/actors/PerspectiveFieldCamera.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/FieldProxyActor.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/map/MapPartRecord.h"
#include "game/field/movement/FieldMoveManager.h"
#include "game/field/movement/RouteWalkBehaviour.h"
#include "game/field/render/TransportEntry.h"
#include "game/field/render/TransportManager.h"
#include "game/field/render/WalkerData.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldMapControllerTestSupport.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/input/GroupMember.h"

namespace {

using game::FieldMapController;

// A registry member of no category (what makes a map object known to the object registry).
class TestMember final : public game::GroupMember {
public:
    std::int32_t GetCategoryMask() const override { return 0; }
};

// Graphic 2 and area 4 have alternatives (1 and 3) in the zoomed view.
class AlternativeGraphics final : public game::PlayModeProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    std::optional<std::int32_t> GetAlternativeGraphicId(std::int32_t id) const override {
        if (id == 2)
            return 1;
        if (id == 4)
            return 3;
        return std::nullopt;
    }
};

// Hears each entry of the tilted view; the area rules give area n the perspective value n / 2.
class HeardEntries final : public game::PerspectiveListenerProvider, public game::AreaRulesProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    float GetPerspectiveValue(std::int32_t areaId) const override {
        return static_cast<float>(areaId) / 2.0f;
    }
    void OnPerspectiveEntered(FieldMapController& controller, float value) override {
        heard.emplace_back(&controller, value);
    }
    std::vector<std::pair<FieldMapController*, float>> heard;
};

// A controller whose view mode the test sets.
class ModeController final : public FieldMapController {
public:
    void SetMode(std::int32_t mode) { viewMode_ = mode; }
};

// Halves the map's value.
class HalfParameter final : public game::ActorParameterRuleProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    float GetActorParameter(std::int32_t mapValue) const override {
        return static_cast<float>(mapValue) / 2.0f;
    }
};

// Areas in table order: 1 on foot (kind 1), 2 a ship (kind 2), 3 a tilted area (kind 8) showing character 2,
// 4 a second tilted one (kind 3) showing character 1. A camera manager holds the perspective camera before
// the controller is set up. The 20 x 15 map (map 1) holds the walker 21 (standing), the registered
// bystander 22 and the registered sign 23 (no actor); its view has route 5 and the record value 6.
class FieldMapControllerActorRoutesTest : public CopiedDataTest {
protected:
    FieldMapControllerActorRoutesTest() {
        std::string areas =
            "id,int01,table56Id,int03,int04,musicId,int06,objectKind,int08,text0,int09,int10,count,int12,"
            "int13,int14,int15\n";
        const int kinds[] = {1, 2, 8, 3};
        const int graphics[] = {0, 0, 2, 1};
        for (int id = 1; id <= 4; ++id)
            areas += std::to_string(id) + ",1,0," + std::to_string(graphics[id - 1]) + "," +
                     std::to_string(id) + ",0,0," + std::to_string(kinds[id - 1]) + ",0,,0,0,0,0,0,0,0\n";
        WriteTable("table50", areas);
        EXPECT_TRUE(LoadAll());
        builder = field_map_test::MakeProxyActorBuilder(engine(), "test/actor_routes_actor");
        game::UserDataManager::Instance().Clear();
        game::FieldLocationState::Instance().Reset();
        cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        for (int i = 0; i < 27; ++i)
            cameras->cameras.emplace_back(
                eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());
        controller.Initialize(eng::GameObject::Create("Field"), &eventHost, builder);
        controller.CreateActors();
    }
    ~FieldMapControllerActorRoutesTest() override {
        controller.Release();
        eng::Object::DestroyImmediate(cameras->gameObject());
        game::ServiceHub::Instance().GetSideHook<game::ActorParameterRule>().SetProvider(nullptr);
        game::ServiceHub::Instance().Hook<game::PlayModeHook>()->SetProvider(nullptr);
        game::SharedContext::Instance().SetCurrent(nullptr);
    }

    // A map object of the data id: a field actor with a standing walker record unless `actor` is false, and
    // a registry member when `registered`.
    static eng::GameObject* MakeObject(int id, bool actor, bool registered) {
        eng::GameObject* object = eng::GameObject::Create("Object" + std::to_string(id));
        auto data = std::make_shared<game::WalkerData>();
        data->id = id;
        data->interval = 1.0f;
        if (actor)
            object->AddComponent<game::FieldProxyActor>()->SetEntityData(data);
        object->AddComponent<game::MapObjectComponent>()->Setup(data);
        if (registered)
            object->AddComponent<TestMember>();
        return object;
    }

    void EnterMap() {
        auto view = field_map_test::MakeMapView("actor_routes", 20, 15);
        view->record = std::make_shared<game::MapPartRecord>();
        view->record->actorParameter = 6;
        auto map = std::make_shared<game::FieldEntity>(1, view);
        walker = MakeObject(21, true, false);
        bystander = MakeObject(22, true, true);
        sign = MakeObject(23, false, true);
        auto children = std::make_shared<game::FieldEntity::ComponentList>();
        for (eng::GameObject* object : {walker, bystander, sign})
            children->emplace_back(object->GetComponent<game::MapObjectComponent>());
        map->AddChildren(game::FieldEntity::kDefaultKey, children);
        builder->HoldMap(map);
        builder->ActivateMap("actor_routes");
        auto request = std::make_shared<game::MapLoadRequest>();
        request->SetDestination(1, 0, 0);
        controller.SetLoadRequest(request);
        controller.EnterMap();
        view->AddRoute(5, game::MapRoute{{Tile(4, 4), Tile(5, 4), Tile(6, 4)}});
    }
    eng::Vector3 Tile(int x, int y) const { return controller.TileToWorld({float(x), float(y), 0.0f}); }
    static game::FieldActor* ActorOf(eng::GameObject* object) {
        return object->GetComponent<game::FieldActor>();
    }

    game::FieldEventHost eventHost;
    std::shared_ptr<game::FieldMapBuilder> builder;
    game::CameraManager* cameras = nullptr;
    ModeController controller;
    eng::GameObject* walker = nullptr;
    eng::GameObject* bystander = nullptr;
    eng::GameObject* sign = nullptr;
};

TEST_F(FieldMapControllerActorRoutesTest, TheCameraMarkerTakesTheFirstTiltedAreasLookAndIsHidden) {
    game::PerspectiveFieldCamera* camera = controller.GetPerspectiveCamera();
    ASSERT_NE(camera, nullptr);
    game::FieldActor* marker = camera->GetMarkerActor();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->transform()->parent(), camera->transform());
    EXPECT_FALSE(marker->gameObject()->activeSelf()) << "made hidden";

    EXPECT_EQ(controller.FindPerspectiveAreaId(), 3) << "kind 8 comes before the kind-3 row";
    marker->gameObject()->SetActive(true);
    controller.RefreshKeyedActors();
    game::TransportManager* areas = controller.GetAreaState();
    ASSERT_TRUE(areas->HasGraphicLookup());
    ASSERT_NE(marker->GetGraphic(), nullptr);
    EXPECT_EQ(marker->GetGraphic()->assetName, "chara.brann") << "character 2's field graphic";
    EXPECT_EQ(marker->GetGraphic(), areas->GetEntryGraphic(3));
    EXPECT_FALSE(marker->gameObject()->activeSelf());

    // A look the character table lacks clears the marker's; without a tilted area it keeps what it has.
    areas->Find(3)->graphicId = 99;
    controller.PrepareCameraMarker();
    EXPECT_EQ(marker->GetGraphic(), nullptr);
    areas->Find(4)->kind = 1;
    areas->Find(3)->kind = 1;
    marker->PlayGraphic(areas->GetEntryGraphic(1));
    EXPECT_EQ(controller.FindPerspectiveAreaId(), 0);
    const auto kept = controller.FindCharacterGraphic(1);
    marker->PlayGraphic(kept);
    controller.PrepareCameraMarker();
    EXPECT_EQ(marker->GetGraphic(), kept);

    // The camera's teardown hides the marker and drops its look.
    camera->Teardown();
    EXPECT_EQ(marker->GetGraphic(), nullptr);
    EXPECT_FALSE(marker->gameObject()->activeSelf());
}

TEST_F(FieldMapControllerActorRoutesTest, InTheZoomedViewThePlayModeHooksAlternativeStandsInForAGraphicId) {
    EnterMap();
    auto context = std::make_shared<game::RunContext>();
    context->graphicOffsets = {{3, 32.0f, 8.0f}, {4, 16.0f, 4.0f}};
    game::SharedContext::Instance().SetCurrent(context);
    game::ServiceHub::Instance().Hook<game::PlayModeHook>()->SetProvider(
        std::make_shared<AlternativeGraphics>());
    for (const auto& [mode, asset, x] :
         {std::tuple{0, "chara.brann", 16.0f}, std::tuple{1, "chara.brann", 16.0f},
          std::tuple{2, "chara.ada", 32.0f}}) {
        SCOPED_TRACE(mode);
        controller.SetMode(mode);
        ASSERT_NE(controller.FindCharacterGraphic(2), nullptr);
        EXPECT_EQ(controller.FindCharacterGraphic(2)->assetName, asset);
        controller.SetScrollForGraphic(4);
        EXPECT_FLOAT_EQ(controller.GetScrollPosition().x, x);
    }
}

// Entering the tilted view scrolls by the current area's graphic (2 for area 3: offset 32); the zoomed view
// scrolls again once in mode 2, where graphic 2's stand-in 1 gives offset 10. The hub's listener hears each
// entry with the area's perspective value (area 1's before the map gives a current area); without one
// nothing is told.
TEST_F(FieldMapControllerActorRoutesTest,
       EnteringTheTiltedViewScrollsForTheAreaAndTellsThePerspectiveListener) {
    auto context = std::make_shared<game::RunContext>();
    context->graphicOffsets = {{1, 10.0f, 0.0f}, {2, 32.0f, 8.0f}};
    game::SharedContext::Instance().SetCurrent(context);
    game::ServiceHub::Instance().Hook<game::PlayModeHook>()->SetProvider(
        std::make_shared<AlternativeGraphics>());
    auto listener = std::make_shared<HeardEntries>();
    game::ServiceHub::Instance().InstallProvider(listener);
    game::TransportManager* areas = controller.GetAreaState();
    ASSERT_EQ(areas->GetCurrentEntry(), nullptr);
    const eng::Vector2 before = controller.GetScrollPosition();
    controller.EnterPerspective();
    EXPECT_EQ(controller.GetScrollPosition(), before) << "no current area keeps the scroll";
    ASSERT_EQ(listener->heard.size(), 1u);
    EXPECT_EQ(listener->heard[0].first, &controller);
    EXPECT_FLOAT_EQ(listener->heard[0].second, 0.5f) << "area 1 without a current area";
    controller.LeavePerspective();

    EnterMap();
    areas->Find(3)->available = true;
    controller.SwitchArea(3);
    ASSERT_EQ(areas->GetCurrentId(), 3);
    listener->heard.clear();
    controller.SetScrollForGraphic(0);
    controller.EnterPerspective();
    EXPECT_FLOAT_EQ(controller.GetScrollPosition().x, 32.0f);
    controller.SetScrollForGraphic(0);
    controller.EnterPerspectiveZoomed();
    EXPECT_FLOAT_EQ(controller.GetScrollPosition().x, 10.0f) << "the zoomed view's stand-in";
    ASSERT_EQ(listener->heard.size(), 2u);
    EXPECT_FLOAT_EQ(listener->heard[0].second, 1.5f);
    EXPECT_FLOAT_EQ(listener->heard[1].second, 1.5f);

    game::ServiceHub::Instance().GetSideHook<game::PerspectiveListener>().SetProvider(nullptr);
    game::ServiceHub::Instance().GetSideHook<game::AreaRules>().SetProvider(nullptr);
    controller.EnterPerspective();
    EXPECT_EQ(listener->heard.size(), 2u) << "no listener, no call";
}

TEST_F(FieldMapControllerActorRoutesTest, EnteringTheMapGivesEveryRegisteredFieldActorTheMapsParameter) {
    EnterMap();
    EXPECT_EQ(controller.GetMapActorParameterValue(), 6);
    EXPECT_FLOAT_EQ(ActorOf(bystander)->GetParameter(), 6.0f) << "no provider: the value itself";
    EXPECT_TRUE(ActorOf(bystander)->IsParameterApplied());
    EXPECT_FALSE(ActorOf(walker)->IsParameterApplied()) << "not registered";

    // A provider's float, to every field actor of a given list in order; other elements are skipped.
    game::ServiceHub::Instance().InstallProvider(std::make_shared<HalfParameter>());
    const std::vector<eng::Ref<eng::Component>> objects{
        eng::Ref<eng::Component>(sign->GetComponent<game::MapObjectComponent>()),
        eng::Ref<eng::Component>(walker->GetComponent<game::MapObjectComponent>()),
        eng::Ref<eng::Component>(ActorOf(bystander))};
    controller.ApplyActorParameter(&objects);
    EXPECT_FLOAT_EQ(ActorOf(walker)->GetParameter(), 3.0f);
    EXPECT_FLOAT_EQ(ActorOf(bystander)->GetParameter(), 3.0f);
    controller.ApplyActorParameter(nullptr);
    EXPECT_FLOAT_EQ(ActorOf(walker)->GetParameter(), 3.0f) << "no list changes nothing";
}

TEST_F(FieldMapControllerActorRoutesTest, AMapObjectWalksTheViewsRouteInPlaceOfItsOwnMovement) {
    EnterMap();
    game::FieldMoveManager* moves = controller.GetMoveManager();
    game::FieldActor* actor = ActorOf(walker);
    ASSERT_NE(moves->FindBehaviour(actor), nullptr);
    actor->Place(Tile(4, 4), 9, 0);

    controller.StartRouteFor(21, 5, true);
    auto* route = dynamic_cast<game::RouteWalkBehaviour*>(moves->FindBehaviour(actor));
    ASSERT_NE(route, nullptr);
    EXPECT_TRUE(route->loops);
    ASSERT_NE(route->points, nullptr);
    EXPECT_EQ(*route->points, (std::vector<eng::Vector3>{Tile(4, 4), Tile(5, 4), Tile(6, 4)}));
    std::size_t count = 0;
    for (const auto& behaviour : moves->GetBehaviours())
        count += behaviour->GetActor() == actor ? 1 : 0;
    EXPECT_EQ(count, 1u) << "the actor's own movement is released";

    // Walked through the real frame loop: on to the route's end, never off its tiles.
    route->waitTimer = 0.0f;
    moves->ResumeAll();
    bool reachedEnd = false;
    for (int frame = 0; frame < 900 && !reachedEnd; ++frame) {
        controller.StepMovement();
        controller.UpdateMovers();
        host.RunFrames(1);
        const eng::Vector3 tile = controller.WorldToTile(actor->transform()->position());
        ASSERT_EQ(tile.y, 4.0f) << "off the route at frame " << frame;
        reachedEnd = tile.x == 6.0f && !actor->IsMoving();
    }
    EXPECT_TRUE(reachedEnd);

    // A route the view lacks is the view's error, raised before anything changes; an id of no actor or of
    // no map object changes nothing.
    EXPECT_THROW(controller.StartRouteFor(21, 9, true), eng::KeyNotFoundException);
    EXPECT_EQ(moves->FindBehaviour(actor), route);
    const std::size_t before = moves->GetBehaviours().size();
    controller.StartRouteFor(23, 5, true);
    controller.StartRouteFor(77, 5, true);
    EXPECT_EQ(moves->GetBehaviours().size(), before);
}

}  // namespace
