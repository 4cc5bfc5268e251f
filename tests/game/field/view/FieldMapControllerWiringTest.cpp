// The field map controller's wiring of map objects: switches by their map flags and placed actors by the
// run's placement table.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/mapfile/MapObjectDef.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/actors/FieldActorView.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/events/MapFlagUtil.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/FieldProxyActor.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/map/MapRenderEffect.h"
#include "game/field/movement/FieldMoveManager.h"
#include "game/field/render/FieldCallbackObject.h"
#include "game/field/render/FieldStepListener.h"
#include "game/field/render/WalkerData.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldMapControllerTestSupport.h"
#include "game/field/view/FieldStepController.h"
#include "game/field/view/MapViewLayer.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/input/ObjectGroupRegistry.h"

namespace {

using game::FieldMapController;

// A 20 x 15 map (map 1) holding a switch (type 7, map flag 30, linked to object 12), the linked object 12
// and a bystander 13; two placed actors (rows 40 and 41) the scripts' placement table may show.
class FieldMapControllerWiringTest : public CopiedDataTest {
protected:
    // The user data manager is a singleton, so what an earlier test left in it is wiped before the
    // controller starts. CreateActors supplies the player that the step listener test moves about.
    FieldMapControllerWiringTest() {
        EXPECT_TRUE(LoadAll());
        builder = field_map_test::MakeProxyActorBuilder(engine(), "test/wiring_actor");
        game::UserDataManager::Instance().Clear();
        controller.Initialize(eng::GameObject::Create("Field"), &eventHost, builder);
        controller.CreateActors();
        context = std::make_shared<game::RunContext>();
        // The run context holds the placement table. Tests change actorPlacements through their
        // own pointer, and the controller sees it because this context is the current one.
        game::SharedContext::Instance().SetCurrent(context);
        for (int row : {40, 41})
            placed.push_back(Make(row, 0, nullptr));
        // Registered once for the whole test: placed[0] is row 40 and placed[1] is row 41. Unlike
        // the map's children they are not remade by EnterMap.
        for (game::FieldProxyActor* actor : placed)
            controller.PlacedObjects().emplace_back(actor);
    }
    ~FieldMapControllerWiringTest() override {
        controller.Release();
        // The context is set on a singleton and would otherwise stay current after the test.
        game::SharedContext::Instance().SetCurrent(nullptr);
    }

    // An actor with its map object: data id and type, and the map record when given.
    static game::FieldProxyActor* Make(int id, int type, std::shared_ptr<game::MapObjectDef> record) {
        // The actor and its map object share one game object, which is how tests get from one to
        // the other. The record is assigned before Setup, so both are in place when Setup runs. A
        // null record is allowed and is used for all but the switch.
        auto* actor =
            eng::GameObject::Create("Object" + std::to_string(id))->AddComponent<game::FieldProxyActor>();
        auto data = std::make_shared<game::FieldObjectData>();
        data->id = id;
        data->kind = type;
        auto* mapObject = actor->gameObject()->AddComponent<game::MapObjectComponent>();
        mapObject->record = std::move(record);
        mapObject->Setup(data);
        return actor;
    }

    // May be called repeatedly. Each call makes a new map 1 with new children, so switchObject,
    // linked and bystander point to the latest ones, and pointers taken before the call refer to
    // the earlier map's objects.
    void EnterMap() {
        auto view = field_map_test::MakeMapView("wiring", 20, 15);
        auto map = std::make_shared<game::FieldEntity>(1, view);
        auto children = std::make_shared<game::FieldEntity::ComponentList>();
        auto switchRecord = std::make_shared<game::MapObjectDef>(11);
        switchRecord->type = FieldMapController::kSwitchObjectType;
        // This is the number of the map flag that decides whether the switch starts out activated.
        switchRecord->initialNumber = 30;
        switchRecord->linkId = 12;
        switchObject = Make(11, 7, switchRecord);
        linked = Make(12, 0, nullptr);
        bystander = Make(13, 0, nullptr);
        // The order matters: switch, linked, bystander is the map's object order, on which the
        // layer effect test relies.
        for (game::FieldProxyActor* actor : {switchObject, linked, bystander})
            children->emplace_back(actor->gameObject()->GetComponent<game::MapObjectComponent>());
        map->AddChildren(game::FieldEntity::kDefaultKey, children);
        builder->HoldMap(map);
        builder->ActivateMap("wiring");
        // The destination names map 1, the number given to the entity above, and has to be set
        // before the controller enters the map.
        auto request = std::make_shared<game::MapLoadRequest>();
        request->SetDestination(1, 0, 0);
        controller.SetLoadRequest(request);
        controller.EnterMap();
    }

    game::FieldEventHost eventHost;
    std::shared_ptr<game::FieldMapBuilder> builder;
    FieldMapController controller;
    std::shared_ptr<game::RunContext> context;
    std::vector<game::FieldProxyActor*> placed;
    game::FieldProxyActor* switchObject = nullptr;
    game::FieldProxyActor* linked = nullptr;
    game::FieldProxyActor* bystander = nullptr;
};

TEST_F(FieldMapControllerWiringTest, StepListenersAreWiredAtEntryAndWatchThePlayerEveryFrame) {
    // The bystander carries a step listener of kind 25 that is also a step zone, the linked object a plain
    // one.
    EnterMap();
    EXPECT_TRUE(controller.GetStepListeners().empty());
    // The listeners are added after entry, when the controller's list has already been built
    // empty, so WireStepListeners is called by hand below.
    auto* zone = bystander->gameObject()->AddComponent<game::FieldStepListener>();
    zone->kind = FieldMapController::kStepListenerKindA;
    zone->scriptName = "zone_talk";
    zone->stepZone = true;
    zone->size = {32.0f, 32.0f};
    auto* plain = linked->gameObject()->AddComponent<game::FieldStepListener>();
    controller.WireStepListeners();
    ASSERT_EQ(controller.GetStepListeners().size(), 2u);
    // The controller's list may contain empty references, so only live objects are counted for the
    // comparison.
    std::size_t live = 0;
    for (const auto& object : controller.GetMapObjects())
        live += object ? 1 : 0;
    EXPECT_EQ(zone->GetObjectCount(), live) << "each listener gets the map's objects";
    EXPECT_TRUE(zone->action != nullptr);
    EXPECT_TRUE(plain->action == nullptr) << "only kinds 25 and 26 get an action";
    // Only the listener marked as a step zone is passed on to the step controller; the plain one
    // is merely listed.
    ASSERT_EQ(controller.GetStepController()->GetStepZones().size(), 1u);
    EXPECT_EQ(controller.GetStepController()->GetStepZones()[0].get(), zone);
    ASSERT_EQ(controller.StepListeners().size(), 2u) << "one per-frame call per listener";

    std::vector<std::string> started;
    // Replaces the action that the wiring installed, so that starts are recorded by script name.
    // This must come after the check that an action was set.
    zone->action = [&](game::FieldStepListener& in) { started.push_back(in.scriptName); };
    game::FieldActor* player = controller.GetPlayer();
    ASSERT_NE(player, nullptr);
    const eng::Vector3 corner = zone->transform()->position();
    // Plays one frame. The list is copied first, so that a listener which changes it cannot
    // disturb the loop.
    auto frame = [&] {
        for (const auto& listener :
             std::vector<std::function<void(game::FieldActor*)>>(controller.StepListeners()))
            listener(player);
    };
    // The zone measures 32 x 32, so an offset of 100 lies outside it and one of 16 inside.
    player->transform()->set_position(corner + eng::Vector3{100.0f, 100.0f, 0.0f});
    frame();
    EXPECT_TRUE(started.empty());
    player->transform()->set_position(corner + eng::Vector3{16.0f, 16.0f, 0.0f});
    frame();
    // The player has not moved since the previous frame, so no second start may be recorded.
    frame();
    EXPECT_EQ(started, (std::vector<std::string>{"zone_talk"})) << "coming in acts once";
    EXPECT_TRUE(zone->IsPlayerInside());
    player->transform()->set_position(corner + eng::Vector3{100.0f, 100.0f, 0.0f});
    // Leaving is noticed in the next frame, not when the position is set.
    frame();
    EXPECT_FALSE(zone->IsPlayerInside());
}

TEST_F(FieldMapControllerWiringTest, KindFourObjectsGetTheTriggerCallbackAndViewObjectsAreRebuilt) {
    // The kind is taken from the object data that Make fills in. Having a FieldCallbackObject is
    // not enough, as the actor of kind 0 below shows.
    game::FieldProxyActor* trap = Make(20, FieldMapController::kTriggerCallbackKind, nullptr);
    auto* callback = trap->gameObject()->AddComponent<game::FieldCallbackObject>();
    callback->scriptName = "trap_springs";
    game::FieldProxyActor* plain = Make(21, 0, nullptr);
    auto* untouched = plain->gameObject()->AddComponent<game::FieldCallbackObject>();
    // Fire reports whether a callback was there to run, which lets the test tell a wired object
    // from an unwired one.
    EXPECT_FALSE(callback->Fire()) << "not wired: no callback";
    controller.WireObjectKinds({eng::Ref<eng::Component>(trap), eng::Ref<eng::Component>(plain)});
    EXPECT_TRUE(callback->Fire());
    EXPECT_FALSE(untouched->Fire()) << "only kind 4 is wired";

    auto* view = eng::GameObject::Create("View")->AddComponent<game::FieldActorView>();
    // Registered before the map is entered, because the controller gathers its view objects from
    // this registry on entry.
    game::ObjectGroupRegistry::Instance().Register(view);
    EnterMap();
    ASSERT_EQ(controller.GetViewObjects().size(), 1u);
    EXPECT_EQ(controller.GetViewObjects()[0].get(), view);
    // Once the object is destroyed, a rebuild must not list it again.
    eng::Object::DestroyImmediate(view->gameObject());
    controller.RebuildViewObjects();
    EXPECT_TRUE(controller.GetViewObjects().empty());
}

TEST_F(FieldMapControllerWiringTest, TheFirstLayerEffectObjectGoesToTheMapViews) {
    // The map views have to exist before the entry for the effect object to have somewhere to go.
    controller.CreateMapViews(eng::GameObject::Create("Views")->transform());
    EnterMap();
    ASSERT_NE(controller.GetFlatMapView(), nullptr);
    EXPECT_EQ(controller.GetFlatMapView()->GetEffectObject(), nullptr) << "no object has a layer effect";
    // Added to the bystander first and to the linked object second. The linked one still wins,
    // because the map's object order decides and not the order of adding.
    auto* effect = bystander->gameObject()->AddComponent<game::MapRenderEffect>();
    linked->gameObject()->AddComponent<game::MapRenderEffect>();
    controller.ApplyLayerEffect();
    EXPECT_EQ(controller.GetFlatMapView()->GetEffectObject(),
              linked->gameObject()->GetComponent<game::MapRenderEffect>())
        << "the first in the map's object order";
    // With object 12 gone the search moves on to the bystander, object 13.
    eng::Object::DestroyImmediate(linked->gameObject());
    controller.ApplyLayerEffect();
    EXPECT_EQ(controller.GetFlatMapView()->GetEffectObject(), effect);
}

TEST_F(FieldMapControllerWiringTest, ASwitchWhoseFlagIsOffIsInertAndOneWhoseFlagIsOnActivatesItsLink) {
    EnterMap();
    EXPECT_FALSE(switchObject->IsActivated());
    EXPECT_FALSE(linked->IsActivated()) << "the flag is off: the link is not touched";

    // Flag 30 is the switch's initialNumber. It is read on entry, so the map has to be entered
    // again for it to take effect.
    game::MapFlagUtil::SetFlag(0, 30, 1);
    EnterMap();
    EXPECT_TRUE(switchObject->IsActivated());
    // The switch reaches object 12 through its linkId; object 13 is linked to nothing and stays as
    // it was.
    EXPECT_TRUE(linked->IsActivated());
    EXPECT_FALSE(bystander->IsActivated());

    // An id no object carries does nothing.
    int calls = 0;
    controller.InvokeOnObject(99, [&calls](game::FieldActor&) { ++calls; });
    EXPECT_EQ(calls, 0);
    controller.InvokeOnObject(13, [&calls](game::FieldActor&) { ++calls; });
    EXPECT_EQ(calls, 1);
}

TEST_F(FieldMapControllerWiringTest, APlacementOfAnotherMapHidesItsActorAndOneOfThisMapShowsIt) {
    // Row 40 is placed on map 2, row 41 on this map; every placed object starts hidden on entry.
    context->actorPlacements = {{40, 2, 0, 0}, {41, 1, 0, 0}};
    // Shown by hand first, so that the check after entry proves that it was hidden and not merely
    // never shown.
    placed[0]->gameObject()->SetActive(true);
    EnterMap();
    EXPECT_FALSE(placed[0]->gameObject()->activeSelf()) << "placed on another map";
    // The second number of a placement is the map and the third the required flag, where 0 asks
    // for none. {41, 1, 0, 0} therefore shows row 41 on map 1.
    EXPECT_TRUE(placed[1]->gameObject()->activeSelf());

    // A required flag that is not set keeps it hidden.
    context->actorPlacements = {{41, 1, 5, 0}};
    // The actor was left visible by the first entry, so this entry has to hide it: flag 5 is not
    // set.
    EnterMap();
    EXPECT_FALSE(placed[1]->gameObject()->activeSelf());
}

TEST_F(FieldMapControllerWiringTest, AShownPlacedActorIsHandedToTheMovementOnceAndAHiddenOneLeavesIt) {
    // Row 41 stands still on this map (a walker record of movement kind 0).
    placed[1]->SetEntityData(std::make_shared<game::WalkerData>());
    context->actorPlacements = {{41, 1, 0, 0}};
    EnterMap();
    game::FieldMoveManager& movement = *controller.GetMoveManager();
    ASSERT_TRUE(movement.HasBehaviour(placed[1])) << "a shown placed actor moves with the map's actors";

    // Placed again while the movement holds it: it is neither shown again nor handed a second time.
    const std::size_t behaviours = movement.GetBehaviours().size();
    // Hidden by hand as a marker: if the placement ran in full again, the actor would be visible
    // afterwards.
    placed[1]->gameObject()->SetActive(false);
    controller.PlaceMapActors(1);
    EXPECT_FALSE(placed[1]->gameObject()->activeSelf());
    EXPECT_EQ(movement.GetBehaviours().size(), behaviours);

    // Placed for another map: it leaves the movement and is hidden.
    context->actorPlacements = {{41, 2, 0, 0}};
    // The argument is still the current map, 1, while the table now places row 41 on map 2.
    controller.PlaceMapActors(1);
    EXPECT_FALSE(movement.HasBehaviour(placed[1]));
    EXPECT_FALSE(placed[1]->gameObject()->activeSelf());
}

}  // namespace
