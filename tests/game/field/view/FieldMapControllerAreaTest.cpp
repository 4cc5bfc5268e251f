// The field map controller's areas: the start area a map entry ends in, the layer entries, the stop request's
// snap, the interaction offer without an area and the reset before a load.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "game/data/hooks/AreaRules.h"
#include "game/data/hooks/AreaRulesProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldActorMarker.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/actors/IFieldObject.h"
#include "game/field/actors/PerspectiveFieldCamera.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/movement/TalkTargetTracker.h"
#include "game/field/render/FieldMapMarker.h"
#include "game/field/render/MapGraphics.h"
#include "game/field/render/MapTrackedEntry.h"
#include "game/field/render/TransportEntry.h"
#include "game/field/render/TransportManager.h"
#include "game/field/view/CameraScript.h"
#include "game/field/view/FieldControlHandler.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldMapControllerTestSupport.h"
#include "game/field/view/FieldStepController.h"
#include "game/field/view/MapViewLayer.h"
#include "game/field/view/RecordingMoveSequencer.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/field/FieldObjectState.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/debug/SharedContext.h"

namespace {

using game::FieldMapController;

// Areas (transports of type 1, available through flags 1-5): 1 on foot (kind 1), 2 a full-HUD area (kind
// 11), 3 a snapping area (kind 7), 4 a tilted area (kind 3), 5 an area whose flag stays clear. A 20 x 15
// map (map 1) is entered with a request naming the start area.
class FieldMapControllerAreaTest : public CopiedDataTest {
protected:
    // Order matters here: the table is written before it is loaded, the singletons are emptied
    // before the eight area states go in, and the move sequencer factory is set before the host
    // reaches the controller.
    FieldMapControllerAreaTest() {
        std::string areas =
            "id,int01,table56Id,int03,int04,musicId,int06,objectKind,int08,text0,int09,int10,count,int12,"
            "int13,int14,int15\n";
        // Indexed by id - 1, so besides the five described areas there are 6 and 7, both kind 7,
        // and 8 of kind 6.
        const int kinds[] = {1, 11, 7, 3, 2, 7, 7, 6};
        // Fill the columns int13 and int14, which a test below treats as two event ids: area 7
        // alone has them, 5 and 6.
        const char* values[] = {"0,0", "0,0", "0,0", "0,0", "0,0", "0,0", "5,6", "0,0"};
        // Each row has 17 fields to match the header; for id 7 it is
        // "7,1,0,0,7,0,0,7,0,,0,0,0,0,5,6,0", with text0 empty.
        for (int id = 1; id <= 8; ++id)
            areas += std::to_string(id) + ",1,0,0," + std::to_string(id) + ",0,0," +
                     std::to_string(kinds[id - 1]) + ",0,,0,0,0,0," + values[id - 1] + ",0\n";
        WriteTable("table50", areas);
        EXPECT_TRUE(LoadAll());
        builder = field_map_test::MakeProxyActorBuilder(engine(), "test/area_actor");
        game::UserDataManager::Instance().Clear();
        game::FieldLocationState::Instance().Reset();
        std::vector<std::shared_ptr<game::FieldObjectState>> states;
        for (int id = 1; id <= 8; ++id) {
            states.push_back(std::make_shared<game::FieldObjectState>(id));
            // Area 5 has a state like the others but is not available, so entering it is refused
            // by its flag and not for want of a record.
            states.back()->SetAvailable(id != 5);
        }
        game::UserDataManager::Instance().AddFieldObjectStates(states);
        // Movers the host makes through this factory write to the shared list walks, where the
        // tests read which moves were asked for and in which order.
        eventHost.routines.createMoveSequencer = [this](game::FieldSceneOwner*, game::FieldMapQueries*,
                                                        game::FieldMapContext*, std::function<void()>) {
            return std::make_unique<field_step_test::RecordingMoveSequencer>(walks);
        };
        controller.Initialize(eng::GameObject::Create("Field"), &eventHost, builder);
        controller.CreateActors();
    }
    // Runs before the members are destroyed, so the event host and the builder the controller was
    // given still exist while it lets go of them.
    ~FieldMapControllerAreaTest() override { controller.Release(); }

    // Builds a new map 1 with the objects known so far and enters it, so a person or extra must be
    // created before the call to stand on the map. It may be called again; each call makes a fresh
    // map and request.
    void EnterMap(std::int32_t requestedArea) {
        auto view = field_map_test::MakeMapView("areas", 20, 15);
        auto map = std::make_shared<game::FieldEntity>(1, view);
        auto children = std::make_shared<game::FieldEntity::ComponentList>();
        // The person goes first and the extras follow in their order; the talk target test relies
        // on this order.
        if (person != nullptr)
            children->emplace_back(person->gameObject()->GetComponent<game::MapObjectComponent>());
        for (game::MapObjectComponent* extra : extras)
            children->emplace_back(extra);
        map->AddChildren(game::FieldEntity::kDefaultKey, children);
        builder->HoldMap(map);
        builder->ActivateMap("areas");
        auto request = std::make_shared<game::MapLoadRequest>();
        request->SetDestinationAt(1, {2.0f, 3.0f, 249.0f}, requestedArea, 4, 0);
        request->SetDestination(1, 0, 0);
        request->SetDestinationAt(1, {2.0f, 3.0f, 249.0f}, requestedArea, 4, 0);
        // The controller takes the destination and the area from this request, so it is set before
        // the entry.
        controller.SetLoadRequest(request);
        controller.EnterMap();
    }
    std::int32_t CurrentArea() const { return controller.GetAreaState()->GetCurrentId(); }

    class Person : public game::FieldActor, public game::IFieldObject {
    public:
        game::FieldActor* GetActor() override { return this; }
        game::FieldActorMarker* GetMarker() override { return marker; }
        bool IsMarkerHighlightRequested() const override { return false; }
        // Stays null unless a test gives one; the talk tracker does not take an actor without a
        // marker.
        game::FieldActorMarker* marker = nullptr;
    };
    // An area's object: an interactive actor with its marker, standing far from the player.
    void AddPerson() {
        eng::GameObject* object = eng::GameObject::Create("Ferry");
        person = object->AddComponent<Person>();
        person->marker = eng::GameObject::Create("Marker")->AddComponent<game::FieldActorMarker>();
        auto record = std::make_shared<game::FieldObjectData>();
        record->id = 50;
        object->AddComponent<game::MapObjectComponent>()->Setup(record);
        object->transform()->set_position({150.0f, 100.0f, 249.0f});
    }

    // Declared before the event host and so destroyed after it: the sequencers made by the factory
    // write here.
    std::vector<std::string> walks;
    game::FieldEventHost eventHost;
    std::shared_ptr<game::FieldMapBuilder> builder;
    FieldMapController controller;
    Person* person = nullptr;
    std::vector<game::MapObjectComponent*> extras;
};

TEST_F(FieldMapControllerAreaTest, MapMarkersBlockTheirTileFollowTheAreaAndAreSwitchedOnByTheRefresh) {
    // Marker A occupies tile (3, 4) in every area; B shows only in area 2 and has a condition and a kind.
    auto marker = [this](const char* name, eng::Vector3 at) {
        // Makes an object with an empty record and queues it in extras; it reaches the map with
        // the next EnterMap.
        eng::GameObject* object = eng::GameObject::Create(name);
        object->transform()->set_position(at);
        auto* mapObject = object->AddComponent<game::MapObjectComponent>();
        mapObject->Setup(std::make_shared<game::FieldObjectData>());
        extras.push_back(mapObject);
        return object->AddComponent<game::FieldMapMarker>();
    };
    // Entered once so that TileToWorld can place the markers on this map; only the second entry,
    // after they are set up, puts them on it.
    EnterMap(1);
    game::FieldMapMarker* a = marker("A", controller.TileToWorld({3.0f, 4.0f, 0.0f}));
    a->blocking = true;
    game::FieldMapMarker* b = marker("B", controller.TileToWorld({6.0f, 4.0f, 0.0f}));
    // The area list limits B to area 2; the condition and the kind, which A lacks, are what the
    // refresh looks for.
    b->showByArea = true;
    b->areaIds = std::vector<std::int32_t>{2};
    b->conditionValue = 1;
    b->kindValue = 7;
    EnterMap(1);
    ASSERT_EQ(controller.GetMapMarkers().size(), 2u);
    // A has no area list, so its tile (3, 4) is blocked whichever area is asked about.
    for (std::int32_t area : {1, 2, 3})
        EXPECT_TRUE(controller.IsMarkerAtTile(area, {3.0f, 4.0f})) << area;
    EXPECT_FALSE(controller.IsMarkerAtTile(2, {4.0f, 4.0f}));
    EXPECT_TRUE(controller.IsMarkerAtTile(2, {6.0f, 4.0f}));
    EXPECT_FALSE(controller.IsMarkerAtTile(1, {6.0f, 4.0f})) << "B occupies its tile only in area 2";

    controller.ApplyAreaVisibility(1);
    controller.ApplyAreaVisibility(1);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_TRUE(a->gameObject()->activeSelf()) << "A is not shown by area";
    // The refresh does not go by the area: B comes on although area 1 is not in its list.
    controller.RefreshMarkers();
    EXPECT_TRUE(b->gameObject()->activeSelf()) << "a marker with a condition and a kind is switched on";
    // Hidden by hand, so that a refresh that switched A on would show.
    a->gameObject()->SetActive(false);
    controller.RefreshMarkers();
    EXPECT_FALSE(a->gameObject()->activeSelf()) << "A has neither: the refresh leaves it";
}

// Area rules that keep the area panel off in area 3 and refuse every zone of area 4.
class PanelRules final : public game::AreaRulesProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    bool SuppressesAreaPanel(std::int32_t areaId) const override { return areaId == 3; }
    bool AcceptsZone(std::int32_t areaId, std::int32_t) const override { return areaId != 4; }
};

TEST_F(FieldMapControllerAreaTest, TheAreaPanelFollowsTheAreaKindAndTheAreaRules) {
    // Made before the entry, because the entry is what hands over the map id and size.
    auto* graphics = eng::GameObject::Create("MapGraphics")->AddComponent<game::MapGraphics>();
    EnterMap(1);
    EXPECT_EQ(graphics->GetMapId(), 1) << "the map entry tells the map window its map";
    EXPECT_EQ(graphics->GetMapWidth(), 20);
    EXPECT_EQ(graphics->GetMapHeight(), 15);
    controller.EnterArea(2, true, true, 0);
    EXPECT_FALSE(graphics->IsAreaPanelActive()) << "a full-HUD area hides the panel";
    EXPECT_EQ(graphics->GetAreaInfoId(), 0);

    game::ServiceHub::Instance().InstallProvider(std::make_shared<PanelRules>());
    // Area 4 is the one whose zones the rules turn down, so its id, 4, replaces the 0 left by the
    // full-HUD area.
    controller.EnterArea(4, true, true, 0);
    EXPECT_EQ(graphics->GetAreaInfoId(), 4) << "the rules refuse the zone: the area's information shows";
    // A bare camera manager for the perspective camera only; gone again before the controller's release.
    ASSERT_FALSE(game::CameraManager::HasInstance());
    auto* cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
    game::PerspectiveFieldCamera* camera = cameras->GetPerspectiveCamera();
    ASSERT_NE(camera, nullptr);
    // Set first, so the false below can only come from the refresh.
    camera->SetHighlight(true);
    controller.RefreshAreaActions();
    EXPECT_FALSE(camera->IsHighlighted()) << "a tilted area highlights whether the player may stop: no";
    EXPECT_FALSE(graphics->IsAreaPanelActive()) << "no zone grid here: stopping is not allowed";
    eng::Object::DestroyImmediate(cameras->gameObject());
}

// Area rules that record every area change they are told.
class ChangeRecordingRules final : public game::AreaRulesProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    void OnAreaChanged(std::int32_t previousId, std::int32_t id, bool immediate, std::int32_t zone) override {
        // Gives "1>3 later 0" for a change from area 1 to 3 that is not immediate, in zone 0.
        changes.push_back(fmt::format("{}>{} {} {}", previousId, id, immediate ? "now" : "later", zone));
    }
    std::vector<std::string> changes;
};

TEST_F(FieldMapControllerAreaTest,
       AnAreaEntryTellsTheRulesTheChangeAndRunsTheCameraScriptOnlyWhenTheAreaChanged) {
    auto* graphics = eng::GameObject::Create("MapGraphics")->AddComponent<game::MapGraphics>();
    auto context = std::make_shared<game::RunContext>();
    // Only area 3 has a setting, so it moves the player with 1.5 and area 8 with none.
    context->areaSettings = {{3, 1.5f}};
    game::SharedContext::Instance().SetCurrent(context);
    // Area 3's own object (an area object with its id) stands on the map.
    eng::GameObject* boat = eng::GameObject::Create("Boat");
    auto* boatActor = boat->AddComponent<Person>();
    auto boatRecord = std::make_shared<game::FieldObjectData>();
    boatRecord->id = 3;
    boat->AddComponent<game::MapObjectComponent>()->Setup(boatRecord);
    EnterMap(1);
    // Listed as an area object after the map entry and before area 3 is entered; entering the area
    // then hides it.
    controller.AreaObjects().push_back(eng::Ref<eng::Component>(boatActor));
    auto rules = std::make_shared<ChangeRecordingRules>();
    game::ServiceHub::Instance().InstallProvider(rules);
    int scripts = 0;
    // Set after the map entry, so the count starts at 0 with the change from area 1 to 3.
    controller.GetCameraScript()->Set(FieldMapController::kAreaChangeCameraScript, [&scripts] { ++scripts; });
    std::vector<std::int32_t> heard;
    // The sign carries the second argument: 3 means area 3 with no encounter map, -3 would mean
    // there was one.
    controller.areaListener = [&heard](std::int32_t id, const game::EncounterMap* encounters) {
        heard.push_back(encounters == nullptr ? id : -id);
    };

    // The third argument reaches the rules as the immediate flag: false is recorded as "later",
    // true as "now".
    controller.EnterArea(3, true, false, 0);
    EXPECT_EQ(rules->changes, std::vector<std::string>{"1>3 later 0"}) << "no zone grid: zone 0";
    EXPECT_EQ(scripts, 1);
    EXPECT_EQ(heard, std::vector<std::int32_t>{3}) << "told the area and that there is no encounter map";
    EXPECT_FALSE(boat->activeSelf()) << "the entered area's object is hidden";
    game::FieldActor* player = controller.GetPlayer();
    EXPECT_EQ(player->GetAreaKind(), 7);
    EXPECT_TRUE(player->IsAwayFromFoot());
    EXPECT_EQ(player->GetMovementKind(), 7);
    EXPECT_EQ(player->GetMovementValue(), std::optional<float>(1.5f)) << "the run's setting for area 3";
    EXPECT_EQ(controller.GetAreaState()->GetAttachedPlayer(), player);
    EXPECT_EQ(controller.GetTalkTracker()->GetAreaId(), 3);

    // The same area again (also by a negative id, away from foot): the rules hear it, the script does not
    // run again.
    controller.EnterArea(3, true, true, 0);
    // Away from foot, -1 stands for the current area, so the rules hear 3>3 and not 3>-1.
    controller.EnterArea(-1, true, true, 0);
    EXPECT_EQ(rules->changes, (std::vector<std::string>{"1>3 later 0", "3>3 now 0", "3>3 now 0"}));
    EXPECT_EQ(scripts, 1);

    // Kind 6 on a map the rules do not call tilted: its information shows and the player moves as kind 6,
    // with no setting for the area.
    controller.EnterArea(8, true, true, 0);
    EXPECT_EQ(graphics->GetAreaInfoId(), 8);
    EXPECT_EQ(player->GetMovementKind(), 6);
    EXPECT_EQ(player->GetMovementValue(), std::nullopt);
    EXPECT_EQ(scripts, 2);

    // On foot a negative id only tells the talk targets the area again.
    controller.EnterArea(1, true, true, 0);
    EXPECT_FALSE(player->IsAwayFromFoot());
    const std::size_t told = rules->changes.size();
    // A wrong id planted on purpose: the 1 read back shows that the negative entry wrote the area
    // again.
    controller.GetTalkTracker()->SetArea(99);
    controller.EnterArea(-1, true, true, 0);
    EXPECT_EQ(controller.GetTalkTracker()->GetAreaId(), 1);
    EXPECT_EQ(rules->changes.size(), told) << "nothing else happens";
    // The five are 3, 3, 3 for the negative id, 8 and 1; the last negative entry, made on foot,
    // adds none.
    EXPECT_EQ(heard.size(), 5u);
    // The current context is global state, so it is taken back for the tests that follow.
    game::SharedContext::Instance().SetCurrent(nullptr);
}

TEST_F(FieldMapControllerAreaTest, TheCurrentAreasSavedEntryIsRefreshedUnlessTheAreaIsOnFoot) {
    // Looks a saved state up by its record id and returns null when there is none, so the checks
    // below ask only for ids the fixture created.
    auto stateOf = [](std::int32_t id) -> std::shared_ptr<game::FieldObjectState> {
        for (const auto& state : game::UserDataManager::Instance().GetFieldObjectStates())
            if (state->GetRecordId() == id)
                return state;
        return nullptr;
    };
    EnterMap(2);
    ASSERT_EQ(CurrentArea(), 2);
    // Acts on the current area, 2: its state is flagged, takes 7 as its map value and gets a
    // stamp.
    controller.RefreshCurrentAreaEntry(7);
    EXPECT_TRUE(stateOf(2)->GetStateFlag());
    EXPECT_EQ(stateOf(2)->GetMapValue(), 7);
    EXPECT_GT(stateOf(2)->GetStamp(), 0) << "an applied entry is stamped";

    // Not applied, the entry still writes the map value, position and facing; just the flag and
    // the stamp stay clear.
    controller.UpdateAreaEntry(3, false, 4, eng::Vector2{32.0f, 48.0f}, 10, 2);
    const auto three = stateOf(3);
    EXPECT_FALSE(three->GetStateFlag());
    EXPECT_EQ(three->GetMapValue(), 4);
    EXPECT_FLOAT_EQ(three->GetPosition().x, 32.0f);
    // The layer is not stored as given: 10 becomes a base order, which is kept as the z of the
    // position.
    EXPECT_FLOAT_EQ(three->GetPosition().z, static_cast<float>(game::SortingLayerUtil::LayerToBaseOrder(10)));
    EXPECT_EQ(three->GetFacing(), 2);
    EXPECT_EQ(three->GetStamp(), 0) << "not applied: no stamp";
    controller.UpdateAreaEntry(99, true, 1);

    controller.EnterArea(1, true, true, 0);
    ASSERT_EQ(CurrentArea(), 1);
    controller.RefreshCurrentAreaEntry(9);
    // The 9 is not taken over: the state of area 1 still holds -1.
    EXPECT_EQ(stateOf(1)->GetMapValue(), -1) << "on foot: nothing";
}

TEST_F(FieldMapControllerAreaTest,
       AnAppliedEntryBindsTheMinimapsTrackedEntriesOfItsIdAndAnUnappliedOneFreesThem) {
    auto* graphics = eng::GameObject::Create("MapGraphics")->AddComponent<game::MapGraphics>();
    // Two entries share id 3, so the checks show whether an update reaches both or stops at the
    // first.
    for (std::int32_t id : {3, 4, 3})
        graphics->AddTracked(id, 2, nullptr);
    // Turns each tracked entry into text, "4:free" or "3:bound to controller with" and the value,
    // so order, binding, controller and value are compared in one go.
    auto bindings = [graphics] {
        std::vector<std::string> out;
        for (const game::MapTrackedEntry& entry : graphics->GetTracked())
            out.push_back(fmt::format("{}:{}{}{}", entry.id, entry.bound ? "bound" : "free",
                                      entry.controller != nullptr ? " to controller" : "",
                                      entry.value.has_value() ? fmt::format(" with {}", *entry.value) : ""));
        return out;
    };
    EXPECT_EQ(bindings(), (std::vector<std::string>{"3:free", "4:free", "3:free"}));
    EnterMap(2);
    controller.UpdateAreaEntry(3, true, 1);
    // Built from the controller's own map key, since that is the value an applied entry leaves
    // with the tracked ones.
    const std::string bound = fmt::format("3:bound to controller with {}", controller.GetCurrentMapKey());
    EXPECT_EQ(bindings(), (std::vector<std::string>{bound, "4:free", bound})) << "every entry of the id";
    EXPECT_EQ(graphics->GetTracked()[0].controller, &controller);
    controller.UpdateAreaEntry(3, false, 1);
    EXPECT_EQ(bindings(), (std::vector<std::string>{"3:free", "4:free", "3:free"}))
        << "not applied: the binding and its value are dropped";
    controller.UpdateAreaEntry(99, true, 1);
    controller.UpdateAreaEntry(99, false, 1);
    EXPECT_EQ(bindings(), (std::vector<std::string>{"3:free", "4:free", "3:free"})) << "no entry of the id";
    graphics->ResetTrackers();
    EXPECT_TRUE(graphics->GetTracked().empty());
    eng::Object::DestroyImmediate(graphics->gameObject());
}

TEST_F(FieldMapControllerAreaTest, AnAppliedEntryHandsItsAreaObjectToTheTalkTrackerAheadOfTheGatedOnes) {
    // The ferry (record 50) needs a clear way and is listed first; the boat (record 51) is area 3's object.
    AddPerson();
    eng::GameObject* boatObject = eng::GameObject::Create("Boat");
    auto* boat = boatObject->AddComponent<Person>();
    boat->marker = eng::GameObject::Create("Marker")->AddComponent<game::FieldActorMarker>();
    auto record = std::make_shared<game::FieldObjectData>();
    record->id = 51;
    // As an extra it follows the person on the map, which gives the starting order 50, 51.
    extras.push_back(boatObject->AddComponent<game::MapObjectComponent>());
    extras.back()->Setup(record);
    boatObject->transform()->set_position({200.0f, 100.0f, 249.0f});
    EnterMap(1);
    game::TalkTargetTracker* tracker = controller.GetTalkTracker();
    game::TalkRecordRules rules = game::TalkRecordRules::Defaults();
    // Gates record 50 alone; the other rules keep their defaults.
    rules.isPathGated = [](const game::FieldObjectData& data) { return data.id == 50; };
    tracker->SetRecordRules(rules);
    auto order = [tracker] {
        std::vector<std::int32_t> ids;
        for (const game::TalkTargetActorPtr& actor : tracker->GetActors())
            ids.push_back(actor->GetRecord()->id);
        return ids;
    };
    ASSERT_EQ(order(), (std::vector<std::int32_t>{50, 51}));

    // An area object the tracker cannot take (no marker), and an entry not applied, change nothing.
    auto* plain = eng::GameObject::Create("Raft")->AddComponent<Person>();
    // Assigned straight to the area's entry, because UpdateAreaEntry takes the object to hand over
    // from there.
    controller.GetAreaState()->Find(4)->actor = plain;
    controller.UpdateAreaEntry(4, true, 1);
    controller.GetAreaState()->Find(3)->actor = boat;
    // Area 3 now has a boat the tracker accepts, but the false keeps the call from moving it.
    controller.UpdateAreaEntry(3, false, 1);
    EXPECT_EQ(order(), (std::vector<std::int32_t>{50, 51}));

    // The same call with true puts 51 ahead of the gated 50; the count of 2 below shows a move,
    // not an addition.
    controller.UpdateAreaEntry(3, true, 1);
    EXPECT_EQ(order(), (std::vector<std::int32_t>{51, 50})) << "its own entry moved, not a second one";
    EXPECT_EQ(tracker->GetActiveActors().size(), 2u);
}

// Entering the tilted view sets the player up for the current area with the first per-area setting of its id.
TEST_F(FieldMapControllerAreaTest, TheTiltedViewSetsThePlayerUpForTheCurrentArea) {
    auto context = std::make_shared<game::RunContext>();
    // The lookup goes by id and takes the first match: for area 2 that is 0.5, past the 9.0 of
    // area 3 and ahead of 0.75.
    context->areaSettings = {{3, 9.0f}, {2, 0.5f}, {2, 0.75f}};
    game::SharedContext::Instance().SetCurrent(context);
    EnterMap(2);
    ASSERT_EQ(CurrentArea(), 2);
    game::FieldActor* player = controller.GetPlayer();
    // Wipes the movement the map entry may have set, so the values checked below must come from
    // entering the view.
    player->SetUpAreaMovement(-1, std::nullopt);
    controller.EnterPerspective();
    EXPECT_EQ(player->GetMovementKind(), controller.GetAreaState()->GetKind(2));
    EXPECT_EQ(player->GetMovementValue(), std::optional<float>(0.5f));
    controller.LeavePerspective();
    game::SharedContext::Instance().SetCurrent(nullptr);
}

TEST_F(FieldMapControllerAreaTest, TheStartAreaIsTheRequestsWhenNoneIsCurrentAndAKindOneAreaIsKept) {
    ASSERT_NE(controller.GetAreaState(), nullptr);
    EXPECT_EQ(controller.GetAreaState()->GetCurrentEntry(), nullptr);
    // No area is current: the request's full-HUD area is entered although it belongs to another map.
    EnterMap(2);
    EXPECT_EQ(CurrentArea(), 2);
    EXPECT_EQ(controller.GetMapStateRecord()->kind, 11);

    // On foot, a later entry keeps the kind-1 area whatever the request names.
    controller.GetAreaState()->Switch(controller.GetTransportView(), 1, 0, controller.GetPlayer());
    // The request names area 3, but the kind-1 area 1 is current and wins.
    EnterMap(3);
    EXPECT_EQ(CurrentArea(), 1);
    EXPECT_EQ(controller.GetViewMode(), 0);
}

TEST_F(FieldMapControllerAreaTest, ATiltedAreaTurnsTheViewAndAnUnavailableAreaIsOneLineNamingIt) {
    // With no area current, an area that cannot be entered is one line naming it.
    controller.EnterArea(5, true, true, 0);
    // No map has been entered yet; the refusal writes one log line with the id and leaves no area
    // current.
    EXPECT_EQ(console().Count(eng::LogType::Log, "area 5"), 1u);
    EXPECT_EQ(controller.GetAreaState()->GetCurrentEntry(), nullptr);

    EnterMap(1);
    controller.EnterArea(4, true, true, 0);
    EXPECT_EQ(CurrentArea(), 4);
    EXPECT_EQ(controller.GetViewMode(), 1) << "a kind-3 area is seen tilted even on a flat map";

    controller.EnterArea(5, true, true, 0);
    EXPECT_EQ(CurrentArea(), 4) << "area 5 is not available: the current one stays";

    // A negative id re-enters the current area; on foot it changes nothing.
    controller.EnterArea(1, true, true, 0);
    controller.EnterArea(-1, true, true, 0);
    EXPECT_EQ(CurrentArea(), 1);
}

TEST_F(FieldMapControllerAreaTest, LayerEntriesAreSwitchedOnEveryPresentView) {
    // The views must exist before the entry, which is what switches their eight layer entries on.
    controller.CreateMapViews(eng::GameObject::Create("Views")->transform());
    EnterMap(1);
    for (game::MapViewLayer* view :
         {controller.GetFlatMapView(), controller.GetTiltMapView(), controller.GetFixedMapView()})
        for (int i = 0; i < 8; ++i)
            EXPECT_TRUE(view->IsLayerEntryOn(i)) << "the entry turns every layer entry on";
    controller.SetLayerEntries(false);
    for (game::MapViewLayer* view :
         {controller.GetFlatMapView(), controller.GetTiltMapView(), controller.GetFixedMapView()})
        for (int i = 0; i < 8; ++i)
            EXPECT_FALSE(view->IsLayerEntryOn(i));
    EXPECT_FALSE(controller.GetPointMapView()->IsLayerEntryOn(0)) << "the point view has none";
}

TEST_F(FieldMapControllerAreaTest, WithoutACurrentAreaTheInteractionOfferIsFalse) {
    // Asked before any map is entered: the missing area gives false, not an error.
    EXPECT_FALSE(controller.TryInteract());
    EnterMap(1);
    EXPECT_FALSE(controller.TryInteract()) << "on foot the direction mover holds no area object";
}

TEST_F(FieldMapControllerAreaTest, TheSnapPutsThePlayerAndTheLeaderObjectOnTheTileCentre) {
    EnterMap(3);
    game::FieldActor* player = controller.GetPlayer();
    // Going to the tile and back drops the offset within the tile, which leaves the world position
    // of its centre.
    const eng::Vector3 centre =
        controller.TileToWorld(controller.WorldToTile(player->transform()->position()));
    // The shift has to stay inside the tile; a larger one would make the snap pick a neighbour.
    player->transform()->set_position(centre + eng::Vector3{5.0f, -3.0f, 0.0f});
    // Read after the shift, so it is the depth the snap has to keep while it changes x and y.
    const float z = player->transform()->position().z;
    walks.clear();
    controller.SnapPlayerToTile();
    EXPECT_EQ(player->transform()->position().x, centre.x);
    EXPECT_EQ(player->transform()->position().y, centre.y);
    EXPECT_EQ(controller.FindActor(0)->transform()->position().x, centre.x);
    // Last, the host's mover is handed the player for its move 1 to the same place.
    EXPECT_EQ(walks, (std::vector<std::string>{"actor 1"}));
    // The factory set in the fixture makes this type, so the cast finds it and gives access to the
    // recorded target.
    const auto* mover =
        dynamic_cast<const field_step_test::RecordingMoveSequencer*>(eventHost.GetMoveSequencer());
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->movedActor, player);
    EXPECT_EQ(mover->movedTo, (eng::Vector3{centre.x, centre.y, z}));
}

TEST_F(FieldMapControllerAreaTest, AStopInAWalkToPointAreaWalksThePlayerToItsTileThroughTheHost) {
    EnterMap(1);
    controller.EnterArea(8, true, true, 0);
    ASSERT_EQ(CurrentArea(), 8);
    // Read before the stop, as the expected line names the tile the player stands on at that
    // moment.
    const eng::Vector3 tile = controller.WorldToTile(controller.GetPlayer()->transform()->position());
    EXPECT_TRUE(controller.TryStopHere());
    EXPECT_EQ(walks,
              (std::vector<std::string>{"value", fmt::format("point 1 0 {},{} 8 driver", tile.x, tile.y)}))
        << "the controller's end-of-move callback is stored first; then the first walk, with the area's id "
           "and the field's altitude driver";
}

TEST_F(FieldMapControllerAreaTest, AStopInATiltedAreaWaitsForTheViewToStandAndThenChangesItsZoom) {
    EnterMap(1);
    controller.EnterArea(4, true, true, 0);
    ASSERT_EQ(CurrentArea(), 4);
    EXPECT_FALSE(controller.TryStopHere()) << "no tilted view to stand";
    ASSERT_FALSE(game::CameraManager::HasInstance());
    auto* cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
    game::PerspectiveFieldCamera* camera = cameras->GetPerspectiveCamera();
    // Starts the turn into the tilted view; until it has ended, a stop is refused.
    camera->BeginEnter(0, 1.0f);
    EXPECT_FALSE(controller.TryStopHere()) << "refused while the view still moves";
    // Puts the view in state 1, standing, by hand, so no frames need to run; the stop is then
    // accepted.
    camera->SetTransitionState(1);
    camera->SetFieldOfViewRaw(60.0f);
    EXPECT_TRUE(controller.TryStopHere());
    EXPECT_EQ(camera->GetTransitionState(), game::PerspectiveFieldCamera::kTransitionZoomBack)
        << "the player may not stop here (no zone grid): the view zooms and settles again";
    eng::Object::DestroyImmediate(cameras->gameObject());
}

TEST_F(FieldMapControllerAreaTest, EveryAreaChangeTellsTheStepControllerWhatThePlayerStandsOn) {
    EnterMap(1);
    int told = 0;
    // Set after the map entry, so the entry's own area change is not counted.
    controller.GetStepController()->onNoObjectTouched = [&told] { ++told; };
    controller.EnterArea(3, true, true, 0);
    EXPECT_EQ(told, 1) << "an area without an object of its own";
    controller.EnterArea(2, true, true, 0);
    EXPECT_EQ(told, 2) << "a full-HUD area";
}

TEST_F(FieldMapControllerAreaTest, AResetForALoadLeavesNoCurrentAreaNorMap) {
    EnterMap(2);
    ASSERT_NE(controller.GetMapStateRecord(), nullptr);
    // The checks below cover both sides, the controller's record and keys and the builder's
    // current map, as a reset that cleared one alone would leave the two at odds.
    controller.ResetForLoad();
    EXPECT_EQ(controller.GetMapStateRecord(), nullptr);
    EXPECT_EQ(controller.GetCurrentMapKey(), 0);
    EXPECT_TRUE(controller.GetMapKeySet().empty());
    EXPECT_EQ(builder->GetCurrentMap(), nullptr);
    EXPECT_TRUE(controller.SetBuilderMode(3));
    EXPECT_EQ(builder->GetMode(), 3);
}

TEST_F(FieldMapControllerAreaTest, APartyTheGraphicsCannotShowLeavesTheMapEnteredWithOneErrorLine) {
    // Slot 0 names character 9, whom the user data does not hold.
    auto& formation = game::UserDataManager::Instance().Formation();
    // Guards the write to slot 0, which would be out of range on an empty formation.
    ASSERT_FALSE(formation.empty());
    // The slot must be changed before the entry, since the entry is where the party's graphics are
    // set up.
    formation[0] = std::make_shared<game::FormationEntry>(
        std::make_shared<game::FormationEntryData>(game::FormationEntryData{1, 9}));
    EnterMap(1);
    EXPECT_EQ(CurrentArea(), 1) << "the start area is entered";
    EXPECT_EQ(console().Count(eng::LogType::Error, "slot 0"), 1u);
}

TEST_F(FieldMapControllerAreaTest, AnAreasSingleActionRunsAtOnceAndTwoWaitAsOneChoice) {
    AddPerson();
    EnterMap(1);
    // Areas 6 and 7 share the person as their object; without one there is nothing to interact
    // with.
    controller.GetAreaState()->Find(6)->actor = person;
    controller.GetAreaState()->Find(7)->actor = person;

    // Area 6 offers only the stop request (its values are 0): it runs at once.
    controller.EnterArea(6, true, true, 0);
    // Run after each area change, so the interaction is asked with the new area's triggers.
    controller.UpdateTriggers();
    EXPECT_TRUE(controller.TryInteract());
    EXPECT_FALSE(controller.IsAreaChoiceOpen());

    // Area 7 offers the events 5 and 6: a choice opens, and no second one while it stands.
    controller.EnterArea(7, true, true, 0);
    controller.UpdateTriggers();
    EXPECT_TRUE(controller.TryInteract());
    EXPECT_TRUE(controller.IsAreaChoiceOpen());
    EXPECT_FALSE(controller.TryInteract());
    // The paired handler alone takes the input now: down picks the second action, confirm runs it and
    // walking takes the input again.
    auto* paired = controller.GetControlHandler(FieldMapController::kPairedHandlerSlot);
    ASSERT_TRUE(paired->IsActive());
    EXPECT_FALSE(controller.GetControlHandler(0)->IsActive());
    // Button 5 moves the choice from event 5 to event 6 and button 0 confirms it; one step is
    // enough with two actions.
    paired->OnButtonDown(5);
    paired->OnButtonDown(0);
    EXPECT_FALSE(controller.IsAreaChoiceOpen());
    EXPECT_TRUE(controller.GetControlHandler(0)->IsActive());
    // The warning lines name the event that was run, so they serve as the trace of which action
    // the choice took.
    EXPECT_EQ(console().Count(eng::LogType::Warning, "event 6"), 1u) << "the second action ran event 6";
    EXPECT_EQ(console().Count(eng::LogType::Warning, "event 5"), 0u);

    // Cancel runs neither action and gives the input back.
    EXPECT_TRUE(controller.TryInteract());
    ASSERT_TRUE(controller.IsAreaChoiceOpen());
    paired->OnButtonDown(1);
    EXPECT_FALSE(controller.IsAreaChoiceOpen());
    EXPECT_EQ(console().Count(eng::LogType::Warning, "event 5"), 0u);
    // The console keeps its lines through the test, so the 1 is the warning from the first choice;
    // a second would mean that cancel ran the action.
    EXPECT_EQ(console().Count(eng::LogType::Warning, "event 6"), 1u);
}

TEST_F(FieldMapControllerAreaTest, EachPlacedObjectGetsOneHiddenCompanion) {
    auto context = std::make_shared<game::RunContext>();
    context->actorPlacements = {{31, 1, 0, 0}, {32, 1, 0, 0}};
    game::SharedContext::Instance().SetCurrent(context);
    // Collected twice: the second pass must find the objects and companions already made, or the
    // counts of 2 below would not hold.
    controller.CollectPlacedObjects();
    controller.CollectPlacedObjects();
    ASSERT_EQ(controller.PlacedObjects().size(), 2u);
    const auto& companions = controller.GetPlacedObjectsExtra();
    ASSERT_EQ(companions.size(), 2u) << "one per placed object, made once";
    for (const auto& extra : companions) {
        EXPECT_FALSE(extra->gameObject()->activeSelf());
        EXPECT_EQ(extra->gameObject()->name(), FieldMapController::kPlacedCompanionName);
    }
    game::SharedContext::Instance().SetCurrent(nullptr);
}

}  // namespace
