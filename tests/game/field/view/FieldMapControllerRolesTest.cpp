// The field map controller's roles: the actors behind the scripts' object ids, its registration with the
// field event host and the event manager, the request parked until the player's step ends and the party
// effects of a step.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/core/mapfile/MapObjectDef.h"
#include "game/data/master/CharacterSaveBlock.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldActorMarker.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/actors/FieldPartsActor.h"
#include "game/field/actors/IFieldObject.h"
#include "game/field/actors/StartOverlapReceiver.h"
#include "game/field/events/IFieldEventManager.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/FieldProxyActor.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/map/MapObjectSetTable.h"
#include "game/field/map/MapPlacement.h"
#include "game/field/movement/TalkTargetTracker.h"
#include "game/field/render/MapHistoryStack.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldMapControllerTestSupport.h"
#include "game/field/view/MapCameraRig.h"
#include "game/field/view/MapViewLayer.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/debug/SharedContext.h"

namespace {

using game::FieldMapController;

// The event manager as the field sees it: it records which roles are held.
class RoleRecorder : public game::IFieldEventManager {
public:
    bool StartEvent(const std::optional<std::string>&, game::IEventListener*, bool) override { return false; }
    bool IsEventRunning() const override { return false; }
    void SetCurrentEventName(std::string) override {}
    void SetPendingEvent(std::string) override {}
    void ClearPendingEvent() override {}
    bool HasPendingEvent() const override { return false; }
    void SetMapReady(bool ready) override { mapReady = ready; }
    void SetScriptProvider(game::IEventScriptProvider* provider) override { scripts = provider; }
    // Clears by identity: the held pointer goes only when the caller is the current holder, so a
    // provider released late cannot take away the registration of one set after it. The object,
    // transfer and loader roles below follow the same rule.
    void ClearScriptProvider(const game::IEventScriptProvider* provider) override {
        if (scripts == provider)
            scripts = nullptr;
    }
    void SetObjectProvider(game::IEventObjectProvider* provider) override { objects = provider; }
    void ClearObjectProvider(const game::IEventObjectProvider* provider) override {
        if (objects == provider)
            objects = nullptr;
    }
    void SetMapTransferHandler(game::MapTransferHandler* handler) override { transfers = handler; }
    void ClearMapTransferHandler(const game::MapTransferHandler* handler) override {
        if (transfers == handler)
            transfers = nullptr;
    }
    // The field host is not recorded: the fixture passes its own eventHost straight to Initialize,
    // and the tests read the host side from there.
    void SetFieldHost(game::FieldEventHost*) override {}
    void SetLoaderHost(game::FieldLoaderHost* host) override { loader = host; }
    void ClearLoaderHost(const game::FieldLoaderHost* host) override {
        if (loader == host)
            loader = nullptr;
    }
    std::int32_t GetLeaderObjectId() const override { return leaderObjectId; }
    void OnMapUnloading() override { ++unloads; }

    // Starts as the leader's own script id, which the controller takes as the event giving the
    // leader no other look. A test writes another id here to play an event that swaps the leader's
    // look.
    std::int32_t leaderObjectId = -1010;
    int unloads = 0;
    game::IEventScriptProvider* scripts = nullptr;
    game::IEventObjectProvider* objects = nullptr;
    game::MapTransferHandler* transfers = nullptr;
    game::FieldLoaderHost* loader = nullptr;
    bool mapReady = false;
};

// A map object the player may talk to: an interactive object with its actor and marker.
class Townsperson : public game::FieldActor, public game::IFieldObject {
public:
    game::FieldActor* GetActor() override { return this; }
    game::FieldActorMarker* GetMarker() override { return marker; }
    bool IsMarkerHighlightRequested() const override { return false; }
    game::FieldActorMarker* marker = nullptr;
};

// A touch object that counts the map entries that start the player on it.
class Mat : public game::FieldActor, public game::StartOverlapReceiver {
public:
    // Only counts, so a test can tell an object that was told once from one told twice or not at
    // all.
    void OnStartOverlap() override { ++overlaps; }
    int overlaps = 0;
};

// A controller with its actors made by a map builder and a 20 x 15 map entered; the map holds a walker
// placed with id 5 and one placed with id -1020.
class FieldMapControllerRolesTest : public CopiedDataTest {
protected:
    // The order matters. The master data is loaded first, and the recorder is put in the seam
    // before Initialize, because Initialize registers the controller's roles with whatever manager
    // the seam holds. User data and the saved ride are process-wide singletons, so they are
    // emptied here to keep one test's party or ride out of the next.
    FieldMapControllerRolesTest() {
        EXPECT_TRUE(LoadAll());
        game::FieldEventSeams::Current().manager = &events;
        builder = field_map_test::MakeProxyActorBuilder(engine(), "test/roles_actor");
        controller.Initialize(eng::GameObject::Create("Field"), &eventHost, builder);
        controller.CreateActors();
        game::UserDataManager::Instance().Clear();
        game::FieldLocationState::Instance().ClearRide();
    }
    ~FieldMapControllerRolesTest() override {
        // Release runs while the recorder is still in the seam, so the clearing calls still reach
        // it; only then is the seam emptied. One test has already released the controller by this
        // point, so Release has to bear a second call. The shared context is dropped too, as
        // several tests set their own slot order or condition looks.
        controller.Release();
        game::FieldEventSeams::Current().manager = nullptr;
        game::SharedContext::Instance().SetCurrent(nullptr);
    }

    // Builds one placed object: a game object named after its id (12 gives "Placed12"), the actor
    // of the wanted type, and a map object component whose record carries the id that script
    // lookups compare. The component goes into the map's child list, and the returned actor is a
    // plain pointer that the caller does not own.
    template <class Actor = game::FieldProxyActor>
    Actor* AddPlaced(game::FieldEntity& map, int id) {
        auto* actor = eng::GameObject::Create("Placed" + std::to_string(id))->AddComponent<Actor>();
        auto record = std::make_shared<game::FieldObjectData>();
        record->id = id;
        eng::GameObject* object = actor->gameObject();
        auto* mapObject = object->AddComponent<game::MapObjectComponent>();
        mapObject->Setup(record);
        map.GetChildren()->emplace_back(mapObject);
        return actor;
    }
    // Called before the map is held: extra objects for the map.
    std::function<void(game::FieldEntity&)> furnish;
    // Builds a fresh map, fills it, hands it to the builder and lets the controller enter it
    // through a load request. It may be called again in one test: walker and placedAtVehicleId
    // then point to the new map's actors, while townspeople grows by two more entries.
    void EnterMap(int entrance = 0, std::optional<game::MapPlacement> placement = std::nullopt) {
        auto view = field_map_test::MakeMapView("roles", 20, 15);
        auto map = std::make_shared<game::FieldEntity>(1, view);
        // The default child list has to be there before the first AddPlaced, which dereferences
        // what GetChildren returns.
        map->AddChildren(game::FieldEntity::kDefaultKey,
                         std::make_shared<game::FieldEntity::ComponentList>());
        walker = AddPlaced(*map, 5);
        placedAtVehicleId = AddPlaced(*map, -1020);
        // townspeople[0] has id 8 and collides; townspeople[1] has id 9 and does not. They differ
        // in nothing else that is set here, so a test that finds only the first has seen the
        // collision rule at work.
        for (const bool collides : {true, false}) {
            auto* person = AddPlaced<Townsperson>(*map, collides ? 8 : 9);
            person->marker = eng::GameObject::Create("Marker")->AddComponent<game::FieldActorMarker>();
            person->SetCollisionEnabled(collides);
            townspeople.push_back(person);
        }
        // Runs after the standard objects, so a test's own objects come later in the child list,
        // and before HoldMap, so that they are already part of the map when the controller enters
        // it.
        if (furnish)
            furnish(*map);
        builder->HoldMap(map);
        // The name is the one given to the map view above, and the destination's first value below
        // is the entity's number, 1.
        builder->ActivateMap("roles");
        auto request = std::make_shared<game::MapLoadRequest>();
        request->SetDestination(1, entrance, 0);
        // Without a placement the entrance number decides where the player stands; the
        // saved-coordinates test passes a placement together with entrance -1.
        if (placement)
            request->SetPlacement(*placement);
        controller.SetLoadRequest(request);
        controller.EnterMap();
    }
    // The user data's characters of the instance ids.
    static void AddCharacters(const std::vector<int>& ids) {
        // Appends to what is there already. Formation slots only hold ids, so a member counts as
        // present only if its character is also added here.
        for (int id : ids) {
            game::CharacterSaveBlock block;
            block.Id = id;
            game::UserDataManager::Instance().Characters().push_back(
                std::make_shared<game::OwnedCharacter>(std::move(block)));
        }
    }
    // Formation slots by the id each entry holds (0: empty).
    static void SetFormation(const std::vector<int>& ids) {
        // Replaces the whole formation. An id of 0 still makes an entry object, so an empty slot
        // is an entry holding 0 and not a null pointer, and later slots keep their index.
        auto& formation = game::UserDataManager::Instance().Formation();
        formation.clear();
        for (int id : ids)
            formation.push_back(std::make_shared<game::FormationEntry>(
                std::make_shared<game::FormationEntryData>(game::FormationEntryData{1, id})));
    }

    // The recorder and the event host are declared ahead of the controller, so they are destroyed
    // after it; the controller is registered with both and must not outlive them.
    RoleRecorder events;
    game::FieldEventHost eventHost;
    std::shared_ptr<game::FieldMapBuilder> builder;
    FieldMapController controller;
    // Null until EnterMap has run.
    game::FieldProxyActor* walker = nullptr;
    game::FieldProxyActor* placedAtVehicleId = nullptr;
    std::vector<Townsperson*> townspeople;
};

TEST_F(FieldMapControllerRolesTest, InitializeHandsTheControllerToTheHostAndTheEventManagerUntilRelease) {
    // The fixture's constructor has already called Initialize, so the roles can be checked at
    // once. Release must then hand back every one of them: the recorder keeps a pointer unless it
    // is cleared by the same controller that set it.
    EXPECT_EQ(eventHost.GetMapQueries(), &controller);
    EXPECT_EQ(eventHost.GetMapContext(), &controller);
    EXPECT_EQ(events.scripts, &controller);
    EXPECT_EQ(events.objects, &controller);
    EXPECT_EQ(events.transfers, &controller);
    EXPECT_EQ(events.loader, &controller);

    controller.Release();
    EXPECT_EQ(eventHost.GetMapQueries(), nullptr);
    EXPECT_EQ(eventHost.GetMapContext(), nullptr);
    EXPECT_EQ(events.scripts, nullptr);
    EXPECT_EQ(events.objects, nullptr);
    EXPECT_EQ(events.transfers, nullptr);
    EXPECT_EQ(events.loader, nullptr);
}

TEST_F(FieldMapControllerRolesTest, TheDefaultObjectIsThePlayerAndAMapChangeDropsWhatTheEventsHeld) {
    game::IEventObjectProvider& objects = controller;
    ASSERT_NE(controller.GetPlayer(), nullptr);
    EXPECT_EQ(objects.GetDefaultObject(), controller.GetPlayer()->gameObject());
    game::MapObjectSetEntry set;
    // Puts the player into set 1 of the static set table, so that the reset has something to drop;
    // an empty table would pass the last check without any work being done.
    set.items.push_back({eng::Ref<eng::GameObject>(controller.GetPlayer()->gameObject()), 1, 2, {}});
    game::MapObjectSetTable::Set(1, set);
    controller.ResetForMapChange();
    EXPECT_EQ(events.unloads, 1) << "the event manager drops its timers and faded-out objects";
    EXPECT_TRUE(game::MapObjectSetTable::Entry(1).items.empty());
}

TEST_F(FieldMapControllerRolesTest, ScriptIdsNameTheLeaderPlayerVehiclesExtraPartyKeyedAndPlacedActors) {
    EnterMap();
    // Slots 0 and 2 hold characters 11 and 13; the shared order counts slot 2 first.
    SetFormation({11, 0, 13, 0});
    // Present members are counted along the order 2, 1, 0, 3. Slot 2 (character 13) is -1001, slot
    // 1 is empty and takes no number, slot 0 (character 11) is -1002, and slot 3 is empty, so
    // -1003 names nobody.
    AddCharacters({11, 13});
    auto context = std::make_shared<game::RunContext>();
    context->partySlotOrder = {2, 1, 0, 3};
    game::SharedContext::Instance().SetCurrent(context);
    auto* keyed = eng::GameObject::Create("Keyed")->AddComponent<game::FieldProxyActor>();
    // Keyed actors are stored under the positive number and asked for by its negative: key 40
    // answers script id -40.
    controller.KeyedActors()[40] = keyed;

    const auto& extras = controller.GetExtraActors();
    const auto& party = controller.GetPartyActors();
    struct Case {
        int id;
        game::FieldActor* actor;
    };
    // The table covers each id range. From -1030 downward an id counts into the extra actors, so
    // -1032 is index 2 and -1033 has no actor here. A small negative id names a character, -13
    // being the actor of the slot that holds 13. A positive id names a placed object, and -1020
    // falls to the object placed under that id while no ride is saved.
    for (const Case& c :
         {Case{0, controller.FindActor(0)}, Case{-1010, party[0].get()}, Case{-1030, extras[0].get()},
          Case{-1032, extras[2].get()}, Case{-1033, nullptr}, Case{-1001, party[2].get()},
          Case{-1002, party[0].get()}, Case{-1003, nullptr}, Case{-13, party[2].get()},
          Case{-11, party[0].get()}, Case{-40, keyed}, Case{-41, nullptr}, Case{5, walker}, Case{6, nullptr},
          Case{-1020, placedAtVehicleId}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(controller.FindActor(c.id), c.actor);
    }
    EXPECT_NE(controller.FindActor(0), nullptr) << "the leader object";
    // The way back from character to script id: the answer is the member's place in the shared
    // order, not its slot. Character 40 has a keyed actor but no slot, so it gets -1.
    EXPECT_EQ(controller.GetPartyObjectId(13), -1001);
    EXPECT_EQ(controller.GetPartyObjectId(11), -1002);
    EXPECT_EQ(controller.GetPartyObjectId(40), -1) << "not in the party";

    // A saved ride alone changes what -1020 means; the vehicle has not been boarded here. The
    // placed object with the same id is then passed over.
    game::FieldLocationState::Instance().SetRide(3, 0);
    EXPECT_EQ(controller.FindActor(-1020), controller.GetRidingVehicle()) << "while a ride is saved";
    // Both interfaces have a GetObject taking an id, one answering the game object and one the
    // actor, so the cast chooses which is called.
    EXPECT_EQ(static_cast<game::IEventObjectProvider&>(controller).GetObject(5), walker->gameObject());
    EXPECT_EQ(static_cast<const game::FieldMapContext&>(controller).GetObject(5), walker);
}

// No map is entered: the keyed actors already exist after CreateActors in the fixture's
// constructor.
TEST_F(FieldMapControllerRolesTest, EveryCharacterHasAKeyedActorAndALookMayShowThePlayer) {
    // The sample's characters each have a keyed actor.
    const auto& keyed = controller.GetKeyedActors();
    ASSERT_GE(keyed.size(), 2u);
    EXPECT_NE(keyed.find(1), keyed.end());
    EXPECT_NE(keyed.find(2), keyed.end());
    EXPECT_EQ(controller.ResolveScriptId(-1010), -1010) << "no look, and the event gives none";

    // Condition kind 5 shows through character 2's actor; the leader (slot 0, character 1) has it.
    auto context = std::make_shared<game::RunContext>();
    context->conditionLooks = {{5, 2}};
    game::SharedContext::Instance().SetCurrent(context);
    // Called after SetCurrent, because the looks to bind come from the context that is current at
    // that moment.
    controller.BindConditionLooks();
    game::CharacterSaveBlock block;
    block.Id = 1;
    block.Active = true;
    auto leader = std::make_shared<game::OwnedCharacter>(std::move(block));
    // The status is built from the character's own address, so the character must exist first and
    // gets its parameters in a second step.
    leader->SetParameters(game::PartyMemberStatus(leader.get(), {}));
    auto condition = master_test::MakeRecord<game::ConditionRecord>({{0, 50}, {1, 5}});
    leader->GetParameters()->Conditions().push_back(condition.get());
    game::UserDataManager::Instance().Characters().push_back(leader);
    SetFormation({1});
    // The look is found through a chain: leader slot 0 holds character 1, character 1 has a
    // condition of kind 5, kind 5 is bound to character 2, and so -1010 becomes -2. Breaking any
    // link gives -1010 back unchanged.
    game::FieldLocationState::Instance().SetLeaderSlot(0);

    EXPECT_EQ(controller.ResolveScriptId(-1010), -2);
    // -2 would name a party actor if character 2 held a slot; as it does not, the lookup goes on
    // to the keyed actor under 2. The extra actor's id checked next comes back as given, since the
    // look belongs to the leader alone.
    EXPECT_EQ(controller.FindActor(-1010), keyed.at(2).get()) << "character 2 is not in the party";
    EXPECT_EQ(controller.ResolveScriptId(-1030), -1030);
}

TEST_F(FieldMapControllerRolesTest, TheLeadersLookIsResolvedOnceAndAnAnswerOfItselfIsTheLeadersPartyActor) {
    EnterMap();
    SetFormation({0, 11, 13, 0});
    AddCharacters({11, 13});
    const auto& party = controller.GetPartyActors();
    // The running event gives the leader the second present member's id.
    events.leaderObjectId = -1002;
    EXPECT_EQ(controller.ResolveScriptId(-1010), -1002);
    EXPECT_EQ(controller.FindActor(-1010), party[2].get());
    // It answers the leader's look again: looked up once more, that is the leader slot's actor (slot 1, the
    // first one holding a member), not another round.
    events.leaderObjectId = -1010;
    EXPECT_EQ(controller.FindActor(-1010), party[1].get());
    EXPECT_EQ(controller.GetFirstPartyActor(), party[1].get()) << "slot 0 is empty";
}

TEST_F(FieldMapControllerRolesTest, PartyActorsByCharacterAndTheFormationInTheSharedOrder) {
    EnterMap();
    SetFormation({0, 11, 13, 0});
    AddCharacters({13});
    const auto& party = controller.GetPartyActors();
    // A party actor is found only if the character is both in a slot and in the user data.
    // Character 13 meets both, 11 has only a slot, and 12 has neither.
    EXPECT_EQ(controller.GetPartyActorOfCharacter(13), party[2].get());
    EXPECT_EQ(controller.GetPartyActorOfCharacter(11), nullptr) << "the user data holds no character 11";
    EXPECT_EQ(controller.GetPartyActorOfCharacter(12), nullptr);

    auto context = std::make_shared<game::RunContext>();
    // The result has one element for each order value, in that order. Value 2 gives the third
    // entry, 0 gives the first entry even though that slot is empty, and 7 lies past the four
    // entries, so it gives null and is not skipped.
    context->partySlotOrder = {2, 0, 7};
    game::SharedContext::Instance().SetCurrent(context);
    const auto ordered = controller.GetPartyInSlotOrder();
    const auto& formation = game::UserDataManager::Instance().Formation();
    ASSERT_EQ(ordered.size(), 3u);
    EXPECT_EQ(ordered[0], formation[2]);
    EXPECT_EQ(ordered[1], formation[0]);
    EXPECT_EQ(ordered[2], nullptr) << "an order value past the entries gives an empty element";
}

TEST_F(FieldMapControllerRolesTest, BoardingTwiceAndLeavingOnceLeavesNoVehicleAmongTheMapObjects) {
    EnterMap();
    SetFormation({11});
    AddCharacters({11});
    game::FieldActor* vehicle = controller.GetVehicle();
    game::FieldActor* riding = controller.GetRidingVehicle();
    ASSERT_NE(vehicle, nullptr);
    ASSERT_NE(riding, nullptr);
    // Fetches the list anew on each call, because boarding and leaving change it, and compares by
    // address so that only this very vehicle is counted.
    const auto count = [&] {
        const auto& objects = controller.GetMapObjects();
        return std::count_if(objects.begin(), objects.end(),
                             [vehicle](const auto& object) { return object.get() == vehicle; });
    };
    // The vehicle exists from the start but counts as parked only once it has been boarded.
    EXPECT_EQ(controller.GetParkedVehicle(), nullptr);
    EXPECT_FALSE(controller.PlayVehicleMotion(false)) << "no ride: nothing plays";

    const eng::Vector3 leaderAt{48.0f, -32.0f, 249.0f};
    // The leader is moved to a spot of its own first, so that the riding vehicle's position can
    // only match if boarding copied it from there.
    controller.GetPartyActors()[0]->transform()->set_position(leaderAt);
    controller.BoardVehicle(2, 7);
    // Boarding again must not add the vehicle to the map objects a second time; one RemoveVehicle
    // would then leave an entry behind.
    controller.BoardVehicle(2, 7);
    EXPECT_EQ(count(), 1);
    ASSERT_TRUE(game::FieldLocationState::Instance().ride.has_value());
    EXPECT_EQ(game::FieldLocationState::Instance().ride->rideVariant, 7);
    EXPECT_EQ(controller.GetParkedVehicle(), vehicle);
    // The two actors swap: the map's vehicle is hidden while the riding one is shown. Leaving
    // hides the riding one again.
    EXPECT_FALSE(vehicle->gameObject()->activeSelf());
    EXPECT_TRUE(riding->gameObject()->activeSelf());
    EXPECT_EQ(riding->transform()->position().x, leaderAt.x) << "placed on the leader's party actor";
    EXPECT_TRUE(controller.PlayVehicleMotion(false)) << "the raft's transport row names its motion";

    // Overwrites the saved ride directly, without boarding, with a vehicle number that has no
    // transport row.
    game::FieldLocationState::Instance().SetRide(999, 7);
    // Written as try and catch because the message matters too: it must name the missing key, 999.
    // The failure line is reached only if nothing was thrown.
    try {
        controller.PlayVehicleMotion(false);
        ADD_FAILURE() << "a vehicle without a transport row";
    } catch (const eng::KeyNotFoundException& error) {
        EXPECT_NE(std::string(error.what()).find("999"), std::string::npos) << error.what();
    }

    // Leaving works although the saved ride now holds the unknown number 999.
    controller.RemoveVehicle();
    EXPECT_EQ(count(), 0);
    EXPECT_FALSE(game::FieldLocationState::Instance().ride.has_value());
    EXPECT_FALSE(riding->gameObject()->activeSelf());
    EXPECT_EQ(controller.GetParkedVehicle(), nullptr);
    controller.RemoveVehicle();
    EXPECT_FALSE(game::FieldLocationState::Instance().ride.has_value()) << "a second leave changes nothing";
}

TEST_F(FieldMapControllerRolesTest,
       TheFollowOffsetsAreRoundedHalvesToEvenAndTheFixedViewTakesThreeTileValues) {
    auto* rig = eng::GameObject::Create("Rig")->AddComponent<game::MapCameraRig>();
    // Given a value other than zero beforehand, so that the check after the loop shows SetOffsets
    // clearing it.
    rig->offsetC = 4.0f;
    // A half goes to the even neighbour: 2.5 becomes 2 but 3.5 becomes 4, and -1.5 becomes -2.
    // Rounding halves away from zero would give 3 for the first. The second offset gets the
    // opposite sign to show that each is rounded by itself, and the results are whole numbers, so
    // exact comparison is fine.
    for (const auto& [in, out] : std::vector<std::pair<float, float>>{
             {2.5f, 2.0f}, {3.5f, 4.0f}, {-1.5f, -2.0f}, {0.4f, 0.0f}, {-0.6f, -1.0f}}) {
        rig->SetOffsets(in, -in);
        EXPECT_EQ(rig->offsetA, out) << in;
        EXPECT_EQ(rig->offsetB, -out) << in;
    }
    EXPECT_EQ(rig->offsetC, 0.0f) << "the third offset is cleared";
    // Called before the map views are made and before a map is entered. Nothing is checked
    // afterwards; the two calls only have to return.
    controller.SetFollowOffsets(1.0f, 1.0f);
    controller.SetFollowLock(true);

    controller.CreateMapViews(eng::GameObject::Create("Views")->transform());
    EnterMap();
    // The 5 arrives as the second tile value and the 6 as the third. The fixed view gets the 5 but
    // not the 6, so its third value stays 0.
    controller.SetMapViewTiles(3, true, 5, 6);
    EXPECT_EQ(controller.GetFlatMapView()->GetTileState().third, 6);
    EXPECT_EQ(controller.GetTiltMapView()->GetTileState().third, 6);
    EXPECT_EQ(controller.GetFixedMapView()->GetTileState().second, 5);
    EXPECT_EQ(controller.GetFixedMapView()->GetTileState().third, 0) << "the fixed view takes three";
    // Turns off entry 2 alone; entry 1 is checked as well, to show that its neighbour is left on.
    controller.SetMapViewFrame(2, false);
    EXPECT_FALSE(controller.GetFixedMapView()->IsLayerEntryOn(2));
    EXPECT_TRUE(controller.GetFixedMapView()->IsLayerEntryOn(1));
}

TEST_F(FieldMapControllerRolesTest, TheTalkTargetTrackerGetsTheInteractiveObjectsThatCollide) {
    EnterMap();
    // Kept as a reference to the tracker's own list, which is read again after the object has been
    // destroyed.
    const auto& actors = controller.GetTalkTracker()->GetActors();
    ASSERT_EQ(actors.size(), 1u) << "the walkers are not interactive; the second townsperson lets pass";
    EXPECT_EQ(actors[0]->GetWorldPosition(), townspeople[0]->transform()->position());
    EXPECT_EQ(actors[0]->GetRecord()->id, 8);
    EXPECT_EQ(actors[0]->GetMarker(), townspeople[0]->marker);
    // The adapter passes a flat direction on to the actor, whose facing is then the same vector
    // with z 0.
    EXPECT_TRUE(actors[0]->TurnToDirection({-1.0f, 0.0f}));
    EXPECT_EQ(townspeople[0]->GetFacing(), (eng::Vector3{-1.0f, 0.0f, 0.0f}));

    // Destruction takes effect with the frame, so one frame runs before the checks. The tracker
    // still lists the entry, which must then answer inactive and null instead of reaching into the
    // destroyed actor.
    eng::Object::Destroy(townspeople[0]->gameObject());
    Frames(1);
    EXPECT_FALSE(actors[0]->IsViewActive()) << "a destroyed object reads inactive";
    EXPECT_EQ(actors[0]->GetRecord(), nullptr);
}

TEST_F(FieldMapControllerRolesTest,
       MapEntryHidesTheEntrancesTargetResetsItsLinkedPartsAndTellsWhatThePlayerStartsOn) {
    // Entrance 3 at pixel (64, 48) of the 20 x 15 map is world (-88, 80) on layer 9 (z 349); its target is
    // the door placed with id 12. Two mats lie there, one of the skipped kind 21, and one lies elsewhere.
    std::vector<Mat*> mats;
    std::vector<game::FieldPartsActor*> lamps;
    game::FieldProxyActor* door = nullptr;
    // The function captures locals by reference; that holds because EnterMap calls it further down
    // in this same test body.
    furnish = [&](game::FieldEntity& map) {
        auto record = std::make_shared<game::MapObjectDef>(0);
        record->tilePosition = {64.0f, 48.0f};
        record->linkId = 12;
        auto entrance = std::make_shared<game::FieldObjectData>();
        // Links the pieces by number: EnterMap(3) looks for the entrance with extra value 3, its
        // record's link 12 leads to the door, and the door's record's link 14 leads to one lamp.
        entrance->extraValue = 3;
        auto* object = eng::GameObject::Create("Entrance")->AddComponent<game::MapObjectComponent>();
        object->Setup(entrance);
        object->record = record;
        map.GetChildren()->emplace_back(object);
        door = AddPlaced(map, 12);
        // The door's record links to the parts actor numbered 14 (a second one, numbered 15, is not reset).
        auto doorRecord = std::make_shared<game::MapObjectDef>(0);
        doorRecord->linkId = 14;
        door->gameObject()->GetComponent<game::MapObjectComponent>()->record = doorRecord;
        // The unlinked 15 is placed first, so lamps[0] is 15 and lamps[1] is 14. Code that simply
        // reset the first parts actor it met would fail the check on lamps[0].
        for (const int id : {15, 14}) {
            auto* lamp = AddPlaced<game::FieldPartsActor>(map, id);
            lamp->SetParts(std::make_shared<game::FieldPartsActor::Parts>());
            lamp->SetBusy(true);
            lamps.push_back(lamp);
        }
        for (const auto& [kind, at] : {std::pair{0, eng::Vector3{-88.0f, 80.0f, 349.0f}},
                                       std::pair{21, eng::Vector3{-88.0f, 80.0f, 349.0f}},
                                       std::pair{0, eng::Vector3{-72.0f, 80.0f, 349.0f}}}) {
            // The mats get ids 30, 31 and 32. The first two share the entrance's position and
            // differ in kind; the third lies 16 units, one tile, to the side.
            mats.push_back(AddPlaced<Mat>(map, 30 + static_cast<int>(mats.size())));
            mats.back()->gameObject()->GetComponent<game::MapObjectComponent>()->data->kind = kind;
            mats.back()->transform()->set_position(at);
        }
    };
    std::vector<std::string> visited;
    // Set before EnterMap, as the calls come during the entry. Their number must equal the count
    // of map objects, and the door is among them although the entry hides it.
    controller.mapObjectEntered = [&](eng::Component& object) {
        visited.push_back(object.gameObject()->name());
    };
    EnterMap(3);

    // Stops the test here if the player stands elsewhere, since the mats' counts mean nothing
    // without this position.
    ASSERT_EQ(controller.GetPlayer()->transform()->position(), (eng::Vector3{-88.0f, 80.0f, 349.0f}));
    EXPECT_FALSE(door->gameObject()->activeSelf());
    EXPECT_TRUE(lamps[0]->IsBusy()) << "only the linked parts actor is reset";
    EXPECT_FALSE(lamps[1]->IsBusy());
    EXPECT_EQ(mats[0]->overlaps, 1);
    EXPECT_EQ(mats[1]->overlaps, 0) << "kind 21 is not told";
    EXPECT_EQ(mats[2]->overlaps, 0) << "elsewhere";
    EXPECT_EQ(visited.size(), controller.GetMapObjects().size());
    EXPECT_NE(std::find(visited.begin(), visited.end(), "Placed12"), visited.end());
}

TEST_F(FieldMapControllerRolesTest, AReturnToSavedCoordinatesBringsTheMapHistoryBackAndADamagedOneIsNamed) {
    game::MapPlacement saved;
    saved.positionA = {3.0f, 4.0f, 349.0f};
    saved.viewText = "12-3/40-1";
    // Entrance -1 together with a placement makes the controller take the saved coordinates
    // instead of looking for an entrance.
    EnterMap(-1, saved);
    EXPECT_EQ(controller.GetMapListState()->ToText(), "12-3/40-1");

    // The second part's number is too large for a 32-bit integer, so reading stops there. The
    // first part, "12-3", is kept, and the result holds no rest of the earlier entry's history.
    saved.viewText = "12-3/99999999999-1";
    EnterMap(-1, saved);
    EXPECT_EQ(controller.GetMapListState()->ToText(), "12-3") << "what was read before the damage stays";
    EXPECT_EQ(console().Count(eng::LogType::Error, "saved map history"), 1u);
    EXPECT_EQ(controller.GetPlayer()->transform()->position(), controller.TileToWorld({3.0f, 4.0f, 0.0f}))
        << "the entry went on";
}

// A controller whose view mode a test sets.
class TiltableController : public FieldMapController {
public:
    // Writes the protected member directly, so the roll can be read in any mode without going
    // through a real change of view.
    void SetMode(std::int32_t mode) { viewMode_ = mode; }
};

TEST_F(FieldMapControllerRolesTest, ThePerspectiveRollIsTheTiltedCamerasZAngleOutsideTheFlatView) {
    auto* manager = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
    for (int i = 0; i < 27; ++i)
        manager->cameras.emplace_back(
            eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());
    // Neither initialized nor given the manager: the roll needs only the cameras and the view
    // mode, which starts out flat.
    TiltableController tilted;
    manager->cameras[11]->transform()->set_localRotation(eng::Quaternion::Euler(20.0f, 0.0f, 30.0f));
    EXPECT_EQ(tilted.GetPerspectiveRoll(), 0.0f) << "flat view";
    EXPECT_NEAR(tilted.GetCamera11Roll(), 30.0f, 1e-3f) << "camera 11's roll in every view mode";
    // Angles read back from a rotation lie from 0 up to 360, so -45 comes out as 315. The
    // tolerance allows for the trip through the quaternion, and the tilt of 20 about x must not
    // leak into the z angle.
    for (const auto& [mode, angle, roll] : {std::tuple{1, 30.0f, 30.0f}, std::tuple{2, -45.0f, 315.0f}}) {
        SCOPED_TRACE(mode);
        tilted.SetMode(mode);
        manager->cameras[11]->transform()->set_localRotation(eng::Quaternion::Euler(20.0f, 0.0f, angle));
        EXPECT_NEAR(tilted.GetPerspectiveRoll(), roll, 1e-3f);
    }
}

TEST_F(FieldMapControllerRolesTest, ARequestParkedDuringAStepRunsOnceWhenTheStepEnds) {
    EnterMap();
    game::FieldActor& player = *controller.GetPlayer();
    int first = 0;
    int second = 0;
    // False means the request was neither run nor kept, so the caller has to act on it itself.
    // That it was not kept shows later, when first is still 0 after a step has ended.
    EXPECT_FALSE(controller.DeferUntilStepEnd([&] { ++first; })) << "the player is not stepping";
    EXPECT_EQ(first, 0);

    // The steps are taken inside the map, whose edges refuse them.
    player.transform()->set_position(controller.TileToWorld({5.0f, 5.0f, 0.0f}));
    eng::Vector3 target = player.transform()->position() + eng::Vector3{16.0f, 0.0f, 0.0f};
    player.MoveTo(target, std::nullopt, std::string(), false, std::nullopt, 0.0f);
    // Checked first, because a refused move would leave the player standing and the parking calls
    // would then return false for the wrong reason.
    ASSERT_TRUE(player.IsStepping());
    EXPECT_TRUE(controller.DeferUntilStepEnd([&] { ++first; }));
    EXPECT_TRUE(controller.DeferUntilStepEnd([&] { ++second; })) << "the newer request replaces it";
    // The limit of 200 ends the wait if the step never finishes, and the test then fails instead
    // of hanging.
    ASSERT_TRUE(host.RunUntil([&] { return !player.IsStepping(); }, 200));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    // A second step with nothing newly parked: if the request were still held after running,
    // second would reach 2 here.
    target = player.transform()->position() + eng::Vector3{16.0f, 0.0f, 0.0f};
    player.MoveTo(target, std::nullopt, std::string(), false, std::nullopt, 0.0f);
    ASSERT_TRUE(host.RunUntil([&] { return !player.IsStepping(); }, 200));
    EXPECT_EQ(second, 1) << "run once";
}

TEST_F(FieldMapControllerRolesTest, TheEventOnThePlayersTileIsTheFirstShownObjectThereThatCarriesOne) {
    // On (4, 6): one without an event id, a hidden one with 7 and a shown one with 8; on (5, 6) one with 9.
    struct Placed {
        int id, x, y, eventId;
        bool shown;
    };
    const std::vector<Placed> placed{
        {20, 4, 6, 0, true}, {21, 4, 6, 7, false}, {22, 4, 6, 8, true}, {23, 5, 6, 9, true}};
    std::vector<game::FieldProxyActor*> actors;
    furnish = [&](game::FieldEntity& map) {
        for (const Placed& p : placed) {
            game::FieldProxyActor* actor = AddPlaced(map, p.id);
            auto* mapObject = actor->gameObject()->GetComponent<game::MapObjectComponent>();
            // An event id of 0 stands for no event, which is how object 20 comes to be passed
            // over.
            mapObject->data->eventIdA = p.eventId;
            actors.push_back(actor);
        }
    };
    EnterMap();
    // Positions and visibility are set only after the entry, when the map that TileToWorld
    // converts for is in place.
    for (std::size_t i = 0; i < placed.size(); ++i) {
        actors[i]->transform()->set_position(
            controller.TileToWorld({static_cast<float>(placed[i].x), static_cast<float>(placed[i].y), 0.0f}));
        actors[i]->gameObject()->SetActive(placed[i].shown);
    }
    game::FieldActor& player = *controller.GetPlayer();
    const auto eventAt = [&](float x, float y) -> std::optional<std::int32_t> {
        player.transform()->set_position(controller.TileToWorld({x, y, 0.0f}));
        // The id is meaningful only when the call returns true, so a false answer is turned into
        // an empty optional and the -1 is never compared.
        std::int32_t id = -1;
        if (!controller.TryGetEventIdAtPlayer(id))
            return std::nullopt;
        return id;
    };
    EXPECT_EQ(eventAt(4.0f, 6.0f), 8) << "past the one without an id and the hidden one";
    EXPECT_EQ(eventAt(5.0f, 6.0f), 9);
    EXPECT_EQ(eventAt(6.0f, 6.0f), std::nullopt) << "nothing stands there";
    // With object 22 hidden as well, tile (4, 6) still has the shown object 20, but that one
    // carries no event.
    actors[2]->gameObject()->SetActive(false);
    EXPECT_EQ(eventAt(4.0f, 6.0f), std::nullopt) << "every object with an id there hidden";
}

TEST_F(FieldMapControllerRolesTest, AStepsLossLeavesOneHpUnlessItMayKnockOut) {
    game::CharacterSaveBlock block;
    block.Id = 7;
    block.Active = true;
    auto character = std::make_shared<game::OwnedCharacter>(std::move(block));
    character->SetParameters(game::PartyMemberStatus(character.get(), {}));
    game::UserDataManager::Instance().Characters().push_back(character);
    // A reference into the character's own parameters, so each check below reads what the
    // controller has just written.
    game::PartyMemberStatus& status = *character->GetParameters();
    status.SetBaseValue(game::ParameterKind::MaxHp, 10);
    status.SetCurrentHp(10);
    // Read back instead of assuming 10, and the loss is built from it, so start + 50 exceeds the
    // member's HP whatever the maximum works out to.
    const int start = status.GetCurrentHp();
    ASSERT_GT(start, 2) << "the test needs a maximum above 2";

    controller.ApplyMemberLoss(7, start + 50, false);
    EXPECT_EQ(status.GetCurrentHp(), 1);
    controller.ApplyMemberValue(7, 1);
    EXPECT_EQ(status.GetCurrentHp(), 2);
    // From 2 HP a loss of 50 ends at 0, not at -48: the knock-out flag lowers the floor from 1 to
    // 0 but does not remove it.
    controller.ApplyMemberLoss(7, 50, true);
    EXPECT_EQ(status.GetCurrentHp(), 0);
    controller.ApplyMemberValue(7, 5);
    EXPECT_EQ(status.GetCurrentHp(), 0) << "a knocked-out member is not restored by a step";
    controller.ApplyMemberLoss(99, 5, true);  // no such member: nothing
}

}  // namespace
