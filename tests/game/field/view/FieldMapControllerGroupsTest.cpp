// The field map controller's further object groups, the objects' last set-up step and the cell flag grids
// (combined at map entry, replaced on the player's floor by the current area's).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/core/mapfile/MapObjectDef.h"
#include "game/core/mapfile/TileMapDocument.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/ContactTracker.h"
#include "game/field/actors/FieldActorMarker.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/actors/IFieldObject.h"
#include "game/field/actors/PerspectiveFieldCamera.h"
#include "game/field/actors/SpriteSetting.h"
#include "game/field/events/MapFlagUtil.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/FieldProxyActor.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/movement/TalkTargetTracker.h"
#include "game/field/render/FieldMapMarker.h"
#include "game/field/render/FieldRegisteredObjects.h"
#include "game/field/render/FieldStepListener.h"
#include "game/field/render/MapObjectActor.h"
#include "game/field/render/MovingActorData.h"
#include "game/field/render/TransportEntry.h"
#include "game/field/render/TransportManager.h"
#include "game/field/view/EncounterChecker.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldMapControllerTestSupport.h"
#include "game/field/view/FieldStepController.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/field/FieldObjectState.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/input/GroupMember.h"
#include "game/system/input/ObjectGroupRegistry.h"
#include "game/system/tasks/ActionTask.h"
#include "game/system/tasks/TaskRunner.h"

namespace {

using game::FieldMapController;
using game::RouteGrid;

// An interactive actor (a field object with its marker) that counts its motion resets.
class ResetCountingActor final : public game::FieldActor, public game::IFieldObject {
public:
    std::string TypeName() const override { return "ResetCountingActor"; }
    // Counts the call and does nothing else, so a test can see whether the controller reached this
    // object through another object's link. Nothing here sets the count back, so it adds up over
    // all map entries of one test.
    void ResetMotion() override { ++resets; }
    game::FieldActor* GetActor() override { return this; }
    game::FieldActorMarker* GetMarker() override { return marker; }
    bool IsMarkerHighlightRequested() const override { return false; }
    int resets = 0;
    // Null until the fixture assigns a marker component that lives on a game object of its own.
    // This class only hands the pointer out and does not own it.
    game::FieldActorMarker* marker = nullptr;
};

// Two areas: 1 on foot (kind 1) and 2 a boarded ground transport (kind 2), both available. A 20 x 15 map
// (map 1) with one default object (13) and the group "cellar": a switch (11, type 7, flag 30, linked to 12),
// the linked object 12 with a contact tracker and a step listener, and a marker (14). The grid-record table
// is the fixture's argument (the sample's is empty).
class FieldMapControllerGroupsTest : public CopiedDataTest {
protected:
    // The order of the steps matters: the tables are written before LoadAll reads them, the shared
    // state is cleared before the two areas are added, and the cameras exist before the controller
    // is initialized. The objects come last and belong to no map until EnterMap puts them into a
    // group.
    explicit FieldMapControllerGroupsTest(const std::string& gridRecords = {}, bool withCameras = false) {
        WriteTable(
            "table50",
            "id,int01,table56Id,int03,int04,musicId,int06,objectKind,int08,text0,int09,int10,count,int12,"
            "int13,int14,int15\n1,1,0,0,1,0,0,1,0,,0,0,0,0,0,0,0\n2,1,0,0,2,0,0,2,0,,0,0,0,0,0,0,0\n");
        // With an empty argument the copied sample's own table stays in place. Otherwise the
        // header is written here, so a derived fixture passes bare rows, each ended by a line
        // break.
        if (!gridRecords.empty())
            WriteTable("table59",
                       "id,int01,int02,int03,int04,int05,int06,selected,int08,int09,int10,int11,int12,int13,"
                       "int14,int15,int16,int17,int18,int19,int20,int21,int22,int23,int24,int25,int26\n" +
                           gridRecords);
        EXPECT_TRUE(LoadAll());
        builder = field_map_test::MakeProxyActorBuilder(engine(), "test/groups_actor");
        // Both are process-wide instances, so what an earlier test left in them would otherwise
        // decide which areas this one finds available.
        game::UserDataManager::Instance().Clear();
        game::FieldLocationState::Instance().Reset();
        std::vector<std::shared_ptr<game::FieldObjectState>> states;
        for (int id = 1; id <= 2; ++id) {
            states.push_back(std::make_shared<game::FieldObjectState>(id));
            states.back()->SetAvailable(true);
        }
        game::UserDataManager::Instance().AddFieldObjectStates(states);
        // A camera manager with its 27 plain cameras, when asked for; gone again before the controller's
        // release.
        if (withCameras) {
            cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
            for (int i = 0; i < 27; ++i)
                cameras->cameras.emplace_back(
                    eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());
        }
        controller.Initialize(eng::GameObject::Create("Field"), &eventHost, builder);
        controller.CreateActors();

        // The switch ties three numbers together: its type makes it a switch, 30 is the flag it is
        // compared with, and 12 is the id of the object it drives. Setting flag 30 before a map
        // entry is therefore enough to expect both 11 and 12 to be activated once the group is
        // shown.
        auto switchRecord = std::make_shared<game::MapObjectDef>(11);
        switchRecord->type = FieldMapController::kSwitchObjectType;
        switchRecord->initialNumber = 30;
        switchRecord->linkId = 12;
        switchObject = Make<game::FieldProxyActor>(11, switchRecord);
        linked = Make<ResetCountingActor>(12, std::make_shared<game::MapObjectDef>(12));
        // Of the cellar's three objects, this is the one the fixture gives collision. The talk
        // tracker's count is expected to grow by exactly one because of it.
        linked->SetCollisionEnabled(true);
        linked->marker = eng::GameObject::Create("Marker")->AddComponent<game::FieldActorMarker>();
        tracker = linked->gameObject()->AddComponent<game::ContactTracker>();
        tracker->actor = linked;
        listener = linked->gameObject()->AddComponent<game::FieldStepListener>();
        marked = Make<game::FieldProxyActor>(14, std::make_shared<game::MapObjectDef>(14));
        marker = marked->gameObject()->AddComponent<game::FieldMapMarker>();
        bystander = Make<game::FieldProxyActor>(13, std::make_shared<game::MapObjectDef>(13));
    }
    // The camera manager is destroyed at once rather than at the end of a frame, so that it is
    // really gone when Release runs. The pointer is null unless a derived fixture asked for
    // cameras.
    ~FieldMapControllerGroupsTest() override {
        if (cameras != nullptr)
            eng::Object::DestroyImmediate(cameras->gameObject());
        controller.Release();
    }

    // Builds one object in the order the parts depend on: the actor, its group member, then the
    // map object component, whose record is stored before Setup is called with the data. The id
    // goes into the data, while the record brings its own, so callers pass the same number twice.
    // Data is a parameter because the door needs MovingActorData instead of the plain field object
    // data.
    template <class Actor, class Data = game::FieldObjectData>
    static Actor* Make(int id, std::shared_ptr<game::MapObjectDef> record) {
        eng::GameObject* object = eng::GameObject::Create("Object" + std::to_string(id));
        auto* actor = object->AddComponent<Actor>();
        game::FieldObjectMember::Ensure(*actor);
        auto data = std::make_shared<Data>();
        data->id = id;
        auto* mapObject = object->AddComponent<game::MapObjectComponent>();
        mapObject->record = std::move(record);
        mapObject->Setup(data);
        return actor;
    }
    static game::MapObjectComponent* MapObjectOf(game::FieldActor* actor) {
        return actor->gameObject()->GetComponent<game::MapObjectComponent>();
    }

    // The map entered at entrance 0, the player given a companion renderer; null without a player.
    game::SpriteSwitcher* EnterMapWithCompanion() {
        // The companion is attached after the entry because the player has to exist first. It is
        // therefore in the state a new component has, and what happens to it later comes from
        // stopping and resuming the field.
        EnterMap();
        game::FieldActor* player = controller.GetPlayer();
        if (player == nullptr)
            return nullptr;
        auto* companion = eng::GameObject::Create("Companion")->AddComponent<game::SpriteSwitcher>();
        player->effectCompanion = companion;
        return companion;
    }

    // The map entered at entrance 0, or at a saved place when given.
    void EnterMap(std::optional<eng::Vector3> savedPlace = std::nullopt) {
        // Each call builds a new view, document and map around the same fixture objects. Grids
        // changed on the earlier map are thus gone after a second entry, while the objects keep
        // their positions and counters.
        auto view = std::make_shared<game::FieldMapView>("groups");
        document = std::make_shared<game::TileMapDocument>();
        document->width = 20;
        document->height = 15;
        game::MapLayerRecord layer;
        layer.id = 5;
        layer.name = "grid";
        layer.width = 20;
        layer.height = 15;
        // The layer holds 20 * 15 = 300 cells, all zero. Its id 5 is the number the grid records
        // of the derived fixtures refer to, so changing it here would leave those records without
        // a layer.
        layer.data.assign(20 * 15, 0);
        document->layers.push_back(layer);
        view->tileMap.TileMap = document;
        view->area = game::MapRect(0, 0, 20, 15);
        map = std::make_shared<game::FieldEntity>(1, view);
        auto defaults = std::make_shared<game::FieldEntity::ComponentList>();
        defaults->emplace_back(MapObjectOf(bystander));
        map->AddChildren(game::FieldEntity::kDefaultKey, defaults);
        auto cellar = std::make_shared<game::FieldEntity::ComponentList>();
        for (game::FieldActor* actor :
             {static_cast<game::FieldActor*>(switchObject), static_cast<game::FieldActor*>(linked),
              static_cast<game::FieldActor*>(marked)}) {
            cellar->emplace_back(MapObjectOf(actor));
            // Visibility is set again at every entry, before the controller sees the map. A group
            // shown during an earlier entry is hidden again unless cellarHidden was turned off.
            actor->gameObject()->SetActive(!cellarHidden);
        }
        map->AddChildren("cellar", cellar);
        // A group that is known but has no children, which is a different case from a name the map
        // has never heard of: the latter is expected to log a warning.
        map->AddChildren("empty", std::make_shared<game::FieldEntity::ComponentList>());
        // The hook runs before the builder gets the map, so whatever a test changes on it is
        // already there when the controller enters.
        if (onMapMade)
            onMapMade(*map);
        builder->HoldMap(map);
        // The name has to match the one the view was created with, since the builder picks the
        // held map by it.
        builder->ActivateMap("groups");
        auto request = std::make_shared<game::MapLoadRequest>();
        request->SetDestination(1, 0, 0);
        // The saved place is set on top of the entrance destination, so one request serves both
        // kinds of entry. The request must be handed to the controller before EnterMap, which
        // takes no argument of its own.
        if (savedPlace.has_value())
            request->SetDestinationAt(1, *savedPlace, 1, 4, 0);
        controller.SetLoadRequest(request);
        controller.EnterMap();
    }

    // Compares game objects rather than components, because the list holds general components and
    // the caller has an actor on the same object. Empty references in the list are skipped.
    bool HoldsObject(const game::FieldActor* actor) const {
        const auto& objects = controller.GetMapObjects();
        return std::any_of(objects.begin(), objects.end(), [actor](const eng::Ref<eng::Component>& object) {
            return object && object->gameObject() == actor->gameObject();
        });
    }

    // Switches the area state directly instead of going through the controller, so a test can
    // choose the moment at which ApplyAreaCellFlags picks up the new area.
    void EnterArea(std::int32_t id) {
        controller.GetAreaState()->Switch(controller.GetTransportView(), id, 0, controller.GetPlayer());
    }

    game::CameraManager* cameras = nullptr;
    // Told of each map before it is entered.
    std::function<void(game::FieldEntity&)> onMapMade;
    // Whether a map entry hides the cellar group (as a map does with its named groups).
    bool cellarHidden = true;
    // The host and the builder are declared before the controller, which is given both. Members
    // are destroyed in reverse order, so they outlive it.
    game::FieldEventHost eventHost;
    std::shared_ptr<game::FieldMapBuilder> builder;
    FieldMapController controller;
    std::shared_ptr<game::TileMapDocument> document;
    std::shared_ptr<game::FieldEntity> map;
    game::FieldProxyActor* switchObject = nullptr;
    ResetCountingActor* linked = nullptr;
    game::FieldProxyActor* marked = nullptr;
    game::FieldProxyActor* bystander = nullptr;
    game::ContactTracker* tracker = nullptr;
    game::FieldStepListener* listener = nullptr;
    game::FieldMapMarker* marker = nullptr;
};

TEST_F(FieldMapControllerGroupsTest, AShownGroupIsWiredLikeTheMapsOwnObjects) {
    // The flag is set before the entry, although the switch that reads it is still hidden then.
    // What counts is its value when the group is shown.
    game::MapFlagUtil::SetFlag(0, 30, 1);
    EnterMap();
    EXPECT_FALSE(builder->GetHelperFlag()) << "a map entry hands the builder false";
    EXPECT_FALSE(HoldsObject(linked));
    EXPECT_TRUE(controller.GetStepListeners().empty());
    // The count is taken after the entry, so the later comparison measures what the group adds,
    // not what the map and the player brought along.
    const std::size_t talkTargets = controller.GetTalkTracker()->GetActors().size();
    // The tracker is armed while its object is shown for a moment, then the object is hidden
    // again. Without this, the check that it is disarmed after the group appears would hold even
    // if nobody had touched it.
    linked->gameObject()->SetActive(true);
    tracker->SetArmed(true);
    linked->gameObject()->SetActive(false);
    EXPECT_FALSE(marked->IsParameterApplied()) << "a hidden group takes no actor parameter at the entry";

    controller.ShowObjectGroup("cellar");
    EXPECT_TRUE(marked->IsParameterApplied()) << "the shown group's actors take the map's actor parameter";
    for (game::FieldActor* actor :
         {static_cast<game::FieldActor*>(switchObject), static_cast<game::FieldActor*>(linked),
          static_cast<game::FieldActor*>(marked)}) {
        EXPECT_TRUE(actor->gameObject()->activeSelf());
        EXPECT_TRUE(HoldsObject(actor));
        // The registry stores group members, not actors, so the search goes through the member
        // that Make ensured on the object. Nothing in this test registers it by hand, so showing
        // the group must have done it.
        const auto& all = game::ObjectGroupRegistry::Instance().GetAll();
        const auto* member = actor->gameObject()->GetComponent<game::GroupMember>();
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [member](const eng::Ref<game::GroupMember>& m) {
            return m.get() == member;
        }));
    }
    EXPECT_TRUE(switchObject->IsActivated()) << "its flag is on";
    EXPECT_TRUE(linked->IsActivated()) << "the switch's link is among the map objects now";
    ASSERT_EQ(controller.GetMapMarkers().size(), 1u);
    EXPECT_EQ(controller.GetMapMarkers()[0].get(), marker);
    ASSERT_EQ(controller.GetStepListeners().size(), 1u);
    EXPECT_EQ(controller.GetStepListeners()[0].get(), listener);
    EXPECT_FALSE(tracker->IsArmed()) << "a tracker added with the group starts disarmed";
    EXPECT_EQ(controller.GetTalkTracker()->GetActors().size(), talkTargets + 1)
        << "the colliding object only";
    EXPECT_TRUE(builder->GetHelperFlag());
}

TEST_F(FieldMapControllerGroupsTest, TheMapsNoEncounterZonesReachTheEncounterChecker) {
    onMapMade = [](game::FieldEntity& made) {
        // The zone covers 0 to 32 on both axes. The point (16, 16) lies inside it, while (48, 16)
        // misses it on x alone.
        made.noEncounterZones = {eng::Rect(0.0f, 0.0f, 32.0f, 32.0f)};
    };
    EnterMap();
    EXPECT_TRUE(controller.GetEncounterChecker()->IsInNoEncounterZone({16.0f, 16.0f}));
    EXPECT_FALSE(controller.GetEncounterChecker()->IsInNoEncounterZone({48.0f, 16.0f}));
}

TEST_F(FieldMapControllerGroupsTest, AGroupWithoutChildrenOrAnUnknownNameChangesNothing) {
    EnterMap();
    const std::size_t objects = controller.GetMapObjects().size();
    controller.ShowObjectGroup("empty");
    controller.ShowObjectGroup("attic");
    EXPECT_EQ(controller.GetMapObjects().size(), objects);
    EXPECT_FALSE(builder->GetHelperFlag());
    // This count has to come before the GetMarkersOf call below, which logs a warning of its own
    // containing the same name and would raise it to two.
    EXPECT_EQ(console().Count(eng::LogType::Warning, "attic"), 1u) << "the unknown group is named once";
    EXPECT_EQ(map->GetMarkersOf("attic"), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "marker group 'attic'"), 1u);
}

TEST_F(FieldMapControllerGroupsTest, TheCombinedGridsAreTheAndOfTheMapsListsAndRoutesUseThem) {
    EnterMap();
    ASSERT_NE(controller.GetCombinedCellFlags(), nullptr) << "combined at entry";
    EXPECT_EQ(map->cellFlagGrids.size(), 3u) << "the walls of the three floors";
    // With the walls as the map's sole list there is nothing to AND them with, so the combined
    // floor equals the controller's own flag grid.
    EXPECT_EQ(map->combinedCellFlagGrids[0].cells, controller.GetFlagGrids()[0].cells);

    // The third argument fills both cells of a 2 x 1 grid. Floor 0 gives 0b1111 & 0b0110 = 0b0110
    // and floor 1 gives 7 & 1 = 1. Both lists now have two floors instead of three, so the
    // combined list must shrink as well and not keep a floor from the entry.
    map->cellFlagGrids = {RouteGrid(2, 1, 0b1111), RouteGrid(2, 1, 7)};
    map->secondCellFlagGrids = std::vector<RouteGrid>{RouteGrid(2, 1, 0b0110), RouteGrid(2, 1, 1)};
    controller.CombineCellFlags();
    ASSERT_EQ(map->combinedCellFlagGrids.size(), 2u);
    EXPECT_EQ(map->combinedCellFlagGrids[0].cells, (std::vector<std::int32_t>{0b0110, 0b0110}));
    EXPECT_EQ(map->combinedCellFlagGrids[1].cells, (std::vector<std::int32_t>{1, 1}));
    eng::Vector3 goal{1.0f, 0.0f, 0.0f};
    EXPECT_EQ(controller.BuildBlockGrids(goal)[0].cells, map->combinedCellFlagGrids[0].cells)
        << "the route grids start from the combined grids";
}

TEST_F(FieldMapControllerGroupsTest, TheCurrentAreasGridReplacesThePlayersFloorOnly) {
    EnterMap();
    // Taken as a copy, since the combined grid is overwritten further down while its size is still
    // needed for the replacements.
    const RouteGrid own = map->combinedCellFlagGrids[0];
    const RouteGrid areaGrid(own.width, own.height, 5);
    const RouteGrid alternative(own.width, own.height, 9);
    // Area 2 gets an entry of its own and area 1 gets none, which is what sends area 1 to the
    // alternative grids.
    map->areaCellFlagGrids[2] = std::vector<RouteGrid>{areaGrid};
    map->alternativeCellFlagGrids = std::vector<RouteGrid>{alternative};
    game::FieldActor& player = *controller.GetPlayer();

    struct Case {
        std::int32_t area;
        std::int32_t layer;
        std::int32_t floor0;
        std::int32_t floor1;
    };
    // Read before any replacement, so it is the map's own value for floor 1, and the last part of
    // the test can check that this value comes back.
    const std::int32_t second = map->combinedCellFlagGrids[1].cells[0];
    // Area 2 uses its own grids, the on-foot area the alternative ones; layer 12 has no combined grid.
    const Case cases[] = {{2, 9, 5, second}, {1, 9, 9, second}, {2, 10, 9, 5}, {2, 12, 9, 5}};
    // The cases build on each other, and the layer picks the floor: 9 is floor 0 and 10 is floor
    // 1. Case one puts 5 on floor 0, case two puts 9 there, and case three puts 5 on floor 1 while
    // floor 0 keeps its 9. Layer 12 would be floor 3, past the three that exist, so both values
    // stay. Reordering the cases changes the expected numbers.
    for (const Case& c : cases) {
        EnterArea(c.area);
        player.gameObject()->set_layer(c.layer);
        controller.ApplyAreaCellFlags();
        EXPECT_EQ(map->combinedCellFlagGrids[0].cells[0], c.floor0)
            << "area " << c.area << ", layer " << c.layer;
        EXPECT_EQ(map->combinedCellFlagGrids[1].cells[0], c.floor1)
            << "area " << c.area << ", layer " << c.layer;
    }

    // An area without grids walks the map's own floor again, not the grid of the area before it.
    map->areaCellFlagGrids.erase(2);
    // Floor 1 still holds the 5 from the loop at this point. Getting the old value back therefore
    // shows that the map's own floor was restored, not merely left alone.
    EnterArea(2);
    player.gameObject()->set_layer(10);
    controller.ApplyAreaCellFlags();
    EXPECT_EQ(map->combinedCellFlagGrids[1].cells[0], second);
    EXPECT_EQ(map->combinedCellFlagGrids[0].cells[0], 9) << "another floor keeps what it had";
}

TEST_F(FieldMapControllerGroupsTest, FinishingTheSetUpHidesTheStillObjectOnThePlayerOnlyAtASavedPlace) {
    // A still object (a door, linked to the object 12) and the bystander, a walker, stand where the player is
    // put. The door and the object 12 are shown and registered (the pass reads the registry).
    auto doorRecord = std::make_shared<game::MapObjectDef>(15);
    doorRecord->linkId = 12;
    auto* door = Make<game::MapObjectActor, game::MovingActorData>(15, doorRecord);
    // Object 12 must be visible for this test, and EnterMap would otherwise hide it along with its
    // group.
    cellarHidden = false;
    game::ObjectGroupRegistry::Instance().Register(linked->gameObject()->GetComponent<game::GroupMember>());
    game::ObjectGroupRegistry::Instance().Register(door->gameObject()->GetComponent<game::GroupMember>());
    EnterMap();
    ASSERT_TRUE(controller.FinishObjectSetUp());
    EXPECT_TRUE(door->gameObject()->activeSelf()) << "entered at an entrance: no pass";

    // The player's position after the first entry serves as the saved place, so the door and the
    // walker end up exactly where the second entry puts the player.
    const eng::Vector3 saved = controller.GetPlayer()->transform()->position();
    door->transform()->set_position(saved);
    bystander->transform()->set_position(saved);
    // No separate FinishObjectSetUp call follows, so the door has to be hidden by the time
    // EnterMap returns. The reset count of 1 covers both entries, which means that the first one
    // must not have reset object 12.
    EnterMap(saved);
    EXPECT_FALSE(door->gameObject()->activeSelf()) << "it stands on the player";
    EXPECT_EQ(linked->resets, 1) << "the object its link names resets its motion";
    EXPECT_TRUE(bystander->gameObject()->activeSelf())
        << "a walker on the saved place stays (a save point the party saved on still answers)";
    EXPECT_TRUE(controller.GetPlayer()->gameObject()->activeSelf());
}

TEST_F(FieldMapControllerGroupsTest, ACompanionGoesJustInFrontOfItsActor) {
    auto* actor = eng::GameObject::Create("Actor")->AddComponent<game::FieldProxyActor>();
    actor->SyncCompanionDepth();  // no companion: nothing
    auto* companion = eng::GameObject::Create("Companion")->AddComponent<game::SpriteSwitcher>();
    companion->transform()->SetParent(actor->transform(), false);
    // The 9 is a value that must be overwritten, while 3 and 4 must survive.
    companion->transform()->set_localPosition({3.0f, 4.0f, 9.0f});
    actor->effectCompanion = companion;
    actor->transform()->set_localPosition({0.0f, 0.0f, 250.0f});
    actor->SyncCompanionDepth();
    // The local depth is the negated depth of the actor minus one: 250 gives -251. Under the
    // parent at 250 the companion therefore ends up at -1, whatever depth the actor has.
    EXPECT_EQ(companion->transform()->localPosition(), (eng::Vector3{3.0f, 4.0f, -251.0f}));
}

// The map's start gives the field its activity back (a stop left it without the player's companion) before
// the loading's remainder runs: the companion shows again by the time the fade-in runs.
TEST_F(FieldMapControllerGroupsTest, TheMapStartResumesTheFieldBeforeTheLoadingRemainder) {
    game::SpriteSwitcher* companion = EnterMapWithCompanion();
    ASSERT_NE(companion, nullptr);
    controller.StopFieldActivity();
    ASSERT_FALSE(companion->enabled());
    bool shownAtFade = false;
    // The runner stands in for the rest of the loading. Its single task notes whether the
    // companion is enabled at that moment, because looking after the routine has ended would not
    // reveal the order.
    auto runner = std::make_shared<game::TaskRunner>(game::TaskRunner::kSequential);
    runner->Add(game::ActionTask::Create([&shownAtFade, companion] {
        shownAtFade = companion->enabled();
        return true;
    }));
    game::TaskPtr start = controller.CreateMapStartRoutine(runner);
    start->Start();
    // Ten updates are the limit, so a routine that does not finish fails the check below instead
    // of hanging the test.
    for (int frame = 0; frame < 10 && !start->IsDone(); ++frame)
        start->Update();
    EXPECT_TRUE(start->IsDone());
    EXPECT_TRUE(shownAtFade);
}

// The base record 1 reads layer 5; record 2 (kind 5) ORs layer 5 with the base.
class FieldMapControllerGridRecordsTest : public FieldMapControllerGroupsTest {
protected:
    // The rows go through the base constructor because the tables are loaded there; writing them
    // in this body would be too late. In both rows the second column is the layer id 5, and the
    // eighth is the kind, 1 for the base and 5 for the other record.
    FieldMapControllerGridRecordsTest()
        : FieldMapControllerGroupsTest(
              "1,5,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
              "2,5,0,0,0,0,0,5,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n") {}
};

TEST_F(FieldMapControllerGridRecordsTest, TheAreasTakeTheRecordGridsOfTheirIdsAtMapEntry) {
    EnterMap();
    ASSERT_TRUE(map->alternativeCellFlagGrids.has_value()) << "the base record's grids";
    ASSERT_EQ(map->areaCellFlagGrids.count(2), 1u);
    // One grid means that just floor 0 can be replaced for this area.
    EXPECT_EQ(map->areaCellFlagGrids[2].size(), 1u);
    EXPECT_EQ(map->areaCellFlagGrids[1].front().cells, map->alternativeCellFlagGrids->front().cells);
    // Entered on foot: the player's floor is the alternative grid.
    EXPECT_EQ(map->combinedCellFlagGrids[0].cells, map->alternativeCellFlagGrids->front().cells);
}

class FieldMapControllerBadGridRecordsTest : public FieldMapControllerGroupsTest {
protected:
    // The same record 2 as above, but without the record 1 it builds on.
    FieldMapControllerBadGridRecordsTest()
        : FieldMapControllerGroupsTest("2,5,0,0,0,0,0,5,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n") {}
};

TEST_F(FieldMapControllerBadGridRecordsTest, ATableWithoutABaseRecordIsOneErrorAndNoAreaHasGrids) {
    EnterMap();
    EXPECT_EQ(console().Count(eng::LogType::Error, "map 1 no cell flag grids"), 1u);
    EXPECT_FALSE(map->alternativeCellFlagGrids.has_value());
    EXPECT_TRUE(map->areaCellFlagGrids.empty());
    EXPECT_EQ(map->combinedCellFlagGrids[0].cells, controller.GetFlagGrids()[0].cells) << "the walls stay";
}

class FieldMapControllerGroupsCameraTest : public FieldMapControllerGroupsTest {
protected:
    FieldMapControllerGroupsCameraTest() : FieldMapControllerGroupsTest({}, true) {}
};

TEST_F(FieldMapControllerGroupsCameraTest, AShownGroupsActorsBecomeTheTiltedViewsTargets) {
    game::PerspectiveFieldCamera* camera = cameras->GetPerspectiveCamera();
    ASSERT_NE(camera, nullptr);
    EnterMap();
    // The group is still hidden, so its actors are not targets yet. The collected count is taken
    // here as well, to show that adding targets later leaves it alone.
    EXPECT_FALSE(camera->HasTarget(linked));
    const std::size_t collected = camera->GetCollectedCount();
    controller.ShowObjectGroup("cellar");
    for (const game::FieldActor* actor :
         {static_cast<game::FieldActor*>(switchObject), static_cast<game::FieldActor*>(linked),
          static_cast<game::FieldActor*>(marked)})
        EXPECT_TRUE(camera->HasTarget(actor));
    EXPECT_EQ(camera->GetCollectedCount(), collected) << "the flat view collects nothing";
    EXPECT_EQ(camera->GetMarkerState(), 0);
}

// Resumed while the tilted view's camera is still changing, the field shows the player's companion only once
// the next area has been entered; resumed at rest, at once.
TEST_F(FieldMapControllerGroupsCameraTest, TheCompanionWaitsForTheNextAreaWhileTheCameraIsInATransition) {
    game::PerspectiveFieldCamera* camera = cameras->GetPerspectiveCamera();
    ASSERT_NE(camera, nullptr);
    game::SpriteSwitcher* companion = EnterMapWithCompanion();
    ASSERT_NE(companion, nullptr);
    controller.StopFieldActivity();
    // No frame runs in this test, so the zoom change stays unfinished until Reset is called below.
    camera->BeginZoomChange(false, 1.0f);
    ASSERT_TRUE(camera->IsTransitionBusy());
    controller.ResumeFieldActivity();
    EXPECT_FALSE(companion->enabled()) << "deferred";
    EXPECT_TRUE(controller.HasPendingHandle());
    // Called directly to stand for the entry into the next area. A second resume is not needed,
    // because the pending handle does the showing.
    controller.RefreshAreaActions();
    EXPECT_TRUE(companion->enabled()) << "the area change shows it";
    EXPECT_FALSE(controller.HasPendingHandle()) << "run once and dropped";

    camera->Reset();
    controller.StopFieldActivity();
    controller.ResumeFieldActivity();
    EXPECT_TRUE(companion->enabled());
    EXPECT_FALSE(controller.HasPendingHandle());
}

}  // namespace
