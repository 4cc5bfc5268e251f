// The field map controller around a step: heights and who holds a tile, the object ahead, area objects, the
// step triggers and diagonal contacts, the step lock, settling on a tile, the extra actors and the object
// queries of the areas.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/mapfile/TileMapDocument.h"
#include "game/data/hooks/AreaRulesProvider.h"
#include "game/data/hooks/HubSlot.h"
#include "game/data/hooks/PlayModeProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/SteeringProvider.h"
#include "game/data/hooks/SteeringRule.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldCharacter.h"
#include "game/field/actors/FieldGraphic.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/map/EncounterMap.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/render/FieldMapMarker.h"
#include "game/field/render/FieldNpcActor.h"
#include "game/field/render/FieldRegisteredObjects.h"
#include "game/field/render/MapGraphics.h"
#include "game/field/render/TransportEntry.h"
#include "game/field/render/TransportManager.h"
#include "game/field/util/FieldConstants.h"
#include "game/field/view/ContactTriggerChecker.h"
#include "game/field/view/FieldControlHandler.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldInputRelay.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldMapControllerTestSupport.h"
#include "game/field/view/FieldTouchInteractController.h"
#include "game/field/view/FieldTrigger.h"
#include "game/field/view/SteeringHandlers.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/input/ObjectGroupRegistry.h"
#include "game/system/tasks/ActionTask.h"
#include "game/system/tasks/ITask.h"
#include "game/ui/managers/HudWindow.h"

namespace {

using game::FieldMapController;

// An actor whose step the test sets, and which may let others through.
class StepActor : public game::FieldActor {
public:
    void StartStep(const eng::Vector3& from, const eng::Vector3& to) {
        transform()->set_position(from);
        stepFrom_ = from;
        stepTo_ = to;
        stepDuration_ = 1.0f;
        NoteStepChanged();
    }
    void Face(const eng::Vector2& facing) { facing_ = facing; }
    void SetRecentDirection(const eng::Vector3& direction) { recentDirection_ = direction; }
    bool LetsPass(const game::FieldActor& /*mover*/, const eng::Vector2& /*direction*/) const override {
        return letsPass;
    }
    void ContactPlayer(game::FieldActor& player) override { contacts.push_back(&player); }
    bool letsPass = false;
    std::vector<const game::FieldActor*> contacts;
};

// The area rules as a variant's provider gives them: what they are told, and the zones they shade.
class ToldAreaRules final : public game::AreaRulesProvider {
public:
    std::int32_t VariantId() const override { return 6; }
    void OnStepTest(std::int32_t areaId) override { stepTests.push_back(areaId); }
    void OnDestination(std::int32_t areaId, std::int32_t zone) override {
        destinations.emplace_back(areaId, zone);
    }
    void OnStepLocked(std::int32_t areaId, std::int32_t zone) override { locks.emplace_back(areaId, zone); }
    std::vector<std::int32_t> GetShadedZones(std::int32_t list) const override {
        return list == 0 ? shadedA : shadedB;
    }
    std::vector<std::int32_t> stepTests;
    std::vector<std::pair<int, int>> destinations;
    std::vector<std::pair<int, int>> locks;
    std::vector<std::int32_t> shadedA;
    std::vector<std::int32_t> shadedB;
};

// A 20 x 15 map (location 1 of the sample: its perspective flag is set; map 99 has no row and no flag) with
// an encounter grid whose cell (x, y) holds 100 y + x; the controller with a field event host and the player
// at tile (10, 7), the centre of the map (world (8, 8)).
class FieldMapControllerStepTest : public CopiedDataTest {
protected:
    FieldMapControllerStepTest() {
        // Areas 1 to 3: on foot (on terrains 1 to 3), a ship (kind 2, passing terrain 2) and a tilted area
        // (kind 3).
        std::string areas =
            "id,int01,table56Id,int03,int04,musicId,int06,objectKind,int08,text0,int09,int10,count,int12,"
            "int13,int14,int15\n";
        const int kinds[] = {1, 2, 3};
        for (int id = 1; id <= 3; ++id)
            areas += std::to_string(id) + ",1," + (id == 2 ? "1" : "0") + ",0," + std::to_string(id) +
                     ",0,0," + std::to_string(kinds[id - 1]) + ",0,,0,0,0,0,0,0,0\n";
        WriteTable("table50", areas);
        std::string pass = "id";
        std::string ship = "1";
        for (int i = 1; i <= 32; ++i) {
            pass += ",int" + std::string(i < 10 ? "0" : "") + std::to_string(i);
            ship += i == 2 ? ",1" : ",0";
        }
        WriteTable("table56", pass + "\n" + ship + "\n");
        // Location 5 loops horizontally.
        std::ifstream in(testing_support::SampleDataRoot() / "master" / "location.csv");
        const std::string locations(std::istreambuf_iterator<char>(in), {});
        WriteTable("location", locations + "5,location.loop,loop,,0,0,0,0,0,0,0,0,0,0,1,1,0,0,0,0\n");
        EXPECT_TRUE(LoadAll());
        game::ObjectGroupRegistry::Instance().Clear();
        game::ServiceHub::Instance().InstallProvider(areaRules);
        builder = field_map_test::MakeProxyActorBuilder(engine(), "test/step_actor");
        controller.Initialize(eng::GameObject::Create("Field"), &host, builder);
        controller.CreateActors();
        host.routines.eventRoutine = [this](game::FieldEventTrigger&, const game::FieldObjectData& record) {
            started.push_back(record.scriptName);
            return game::ActionTask::Create([] { return true; });
        };
        EnterMap(1);
        player = MakeActor("Player", Tile(10, 7));
        controller.SetPlayer(player);
    }
    ~FieldMapControllerStepTest() override { controller.Release(); }

    void EnterMap(int id, int width = 20) {
        auto view = std::make_shared<game::FieldMapView>("map" + std::to_string(id));
        auto tileMap = std::make_shared<game::TileMapDocument>();
        tileMap->width = width;
        tileMap->height = 15;
        tileMap->tilewidth = 16;
        tileMap->tileheight = 16;
        view->tileMap.TileMap = tileMap;
        view->area = game::MapRect(0, 0, width, 15);
        auto map = std::make_shared<game::FieldEntity>(id, view);
        map->AddChildren(game::FieldEntity::kDefaultKey,
                         std::make_shared<game::FieldEntity::ComponentList>());
        auto encounters = std::make_shared<game::EncounterMap>(eng::Vector2Int{0, 0});
        auto grid = std::make_shared<game::EncounterGrid>();
        grid->width = 20;
        grid->height = 15;
        grid->cellValues = std::make_shared<std::vector<std::int32_t>>();
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 20; ++x)
                grid->cellValues->push_back(100 * y + x);
        encounters->SetGrid(grid);
        map->tileGrid = encounters;
        builder->HoldMap(map);
        builder->ActivateMap("map" + std::to_string(id));
    }

    eng::Vector3 Tile(float x, float y, float z = 349.0f) const {
        eng::Vector3 world = controller.TileToWorld({x, y, 0.0f});
        world.z = z;
        return world;
    }

    StepActor* MakeActor(const std::string& name, const eng::Vector3& at) {
        auto* actor = eng::GameObject::Create(name)->AddComponent<StepActor>();
        actor->transform()->set_position(at);
        actor->Face({0.0f, -1.0f});
        return actor;
    }
    // A registered actor (the player is registered too when a test registers it).
    StepActor* AddRegisteredActor(const std::string& name, const eng::Vector3& at) {
        StepActor* actor = MakeActor(name, at);
        Register(*actor);
        return actor;
    }
    static void Register(game::FieldActor& actor) {
        game::ObjectGroupRegistry::Instance().Register(game::FieldObjectMember::Ensure(actor));
    }
    game::FieldNpcActor* AddMapActor(const eng::Vector3& at) {
        auto* actor = eng::GameObject::Create("Townsperson")->AddComponent<game::FieldNpcActor>();
        actor->transform()->set_position(at);
        Register(*actor);
        return actor;
    }
    game::HeightObject* AddHeight(const eng::Vector3& at, int level) {
        auto* height = eng::GameObject::Create("Height")->AddComponent<game::HeightObject>();
        height->transform()->set_position(at);
        height->level = level;
        game::ObjectGroupRegistry::Instance().Register(height);
        return height;
    }
    // An event object of a box of the size, its event name and trigger directions.
    game::FieldEventObject* AddEventObject(const eng::Vector3& at, eng::Vector2 box, const std::string& name,
                                           int directions) {
        eng::GameObject* object = eng::GameObject::Create("Event");
        object->AddComponent<eng::BoxCollider2D>()->size = box;
        auto* event = object->AddComponent<game::FieldEventObject>();
        auto record = std::make_shared<game::FieldObjectData>();
        record->direction = directions;
        record->triggerKind = game::FieldConstants::kTriggerEvent;
        record->scriptName = name;
        event->SetEntityData(record);
        event->transform()->set_position(at);
        Register(*event);
        return event;
    }
    // The area's placed object stands at the position on map 1.
    game::TransportEntry& AddArea(int id, const eng::Vector3& at) {
        game::TransportEntry* area = controller.GetAreaState()->Find(id);
        EXPECT_NE(area, nullptr);
        area->available = true;
        area->mapId = 1;
        area->actor = MakeActor("Area" + std::to_string(id), at);
        return *area;
    }
    // The script names of the object events started since the last call.
    std::vector<std::string> TakeStarted() { return std::exchange(started, {}); }
    // Extra actor 0 carries map object 40 and is shown on this map with the extra-actor option on.
    game::FieldActor* ShowExtraActorWithObject40() {
        game::FieldActor* extra = controller.GetExtraActor(0);
        auto record = std::make_shared<game::FieldObjectData>();
        record->id = 40;
        extra->gameObject()->AddComponent<game::MapObjectComponent>()->Setup(record);
        memory->party = true;
        game::ScriptVariables& variables = game::ScriptVariables::Instance();
        variables.Set(game::ScriptVariableKind::VInt, 5, 1);
        variables.Set(game::ScriptVariableKind::VInt, 4, -1);
        variables.Set(game::ScriptVariableKind::VInt, 11, 1);
        controller.RefreshExtraActors();
        return extra;
    }

    // The cell value (zone) of the current map's tile.
    void SetZone(int x, int y, std::int32_t zone) {
        auto* encounters = dynamic_cast<game::EncounterMap*>(controller.GetCurrentMap()->tileGrid.get());
        ASSERT_NE(encounters, nullptr);
        (*encounters->grid->cellValues)[static_cast<std::size_t>(y * 20 + x)] = zone;
    }

    std::shared_ptr<ToldAreaRules> areaRules = std::make_shared<ToldAreaRules>();
    std::shared_ptr<field_map_test::FieldMemoryRules> memory =
        field_map_test::InstallFieldMemory(false, false);
    game::FieldEventHost host;
    std::shared_ptr<game::FieldMapBuilder> builder;
    FieldMapController controller;
    StepActor* player = nullptr;
    std::vector<std::string> started;
};

TEST_F(FieldMapControllerStepTest, AdjustHeightTakesTheFirstLiveHeightObjectOnTheExactPosition) {
    struct Case {
        int level;
        float z;
    };
    for (const Case& c : {Case{0, 349.0f}, Case{1, 249.0f}, Case{2, 149.0f}, Case{3, 0.0f}, Case{-1, 0.0f}}) {
        game::ObjectGroupRegistry::Instance().Clear();
        AddHeight(Tile(4, 4), c.level);
        AddHeight(Tile(4, 4), 2);
        EXPECT_EQ(controller.AdjustHeight(Tile(4, 4, 7.0f)).z, c.z) << "level " << c.level;
    }
    // Half a unit off is another position; a destroyed height object no longer counts.
    EXPECT_EQ(controller.AdjustHeight(Tile(4, 4, 7.0f) + eng::Vector3{0.5f, 0.0f, 0.0f}).z, 7.0f);
    game::ObjectGroupRegistry::Instance().Clear();
    eng::Object::DestroyImmediate(AddHeight(Tile(4, 4), 1)->gameObject());
    AddHeight(Tile(4, 4), 2);
    EXPECT_EQ(controller.AdjustHeight(Tile(4, 4)).z, 149.0f);
}

TEST_F(FieldMapControllerStepTest, ATileBeingLeftIsFreeOneBeingEnteredOrStoodOnIsNot) {
    StepActor* leaving = AddRegisteredActor("Leaving", Tile(11, 7));
    leaving->StartStep(Tile(11, 7), Tile(12, 7));
    eng::Vector3 target = Tile(11, 7);
    EXPECT_TRUE(controller.IsFreeFor(*player, target));

    StepActor* entering = AddRegisteredActor("Entering", Tile(13, 7));
    entering->StartStep(Tile(13, 7), Tile(12, 7));
    target = Tile(12, 7);
    EXPECT_FALSE(controller.IsFreeFor(*player, target));

    AddRegisteredActor("Standing", Tile(10, 8));
    target = Tile(10, 8);
    EXPECT_FALSE(controller.IsFreeFor(*player, target));
    // The actor asking never blocks itself, a hidden one blocks nobody.
    Register(*player);
    target = Tile(10, 7);
    EXPECT_TRUE(controller.IsFreeFor(*player, target));
    StepActor* hidden = AddRegisteredActor("Hidden", Tile(9, 7));
    hidden->gameObject()->SetActive(false);
    target = Tile(9, 7);
    EXPECT_TRUE(controller.IsFreeFor(*player, target));
}

TEST_F(FieldMapControllerStepTest, APassThroughActorNeverBlocksAndTheTargetTakesTheHeightThere) {
    StepActor* ghost = AddRegisteredActor("Ghost", Tile(10, 6));
    ghost->letsPass = true;
    StepActor* stepping = AddRegisteredActor("SteppingGhost", Tile(11, 6));
    stepping->letsPass = true;
    stepping->StartStep(Tile(11, 6), Tile(10, 6));
    eng::Vector3 target = Tile(10, 6);
    EXPECT_TRUE(controller.IsFreeFor(*player, target));

    // The target's z is written back: a level-1 height object makes it 249, and the actor standing there at
    // 349 no longer holds it.
    AddRegisteredActor("Below", Tile(9, 7));
    AddHeight(Tile(9, 7), 1);
    target = Tile(9, 7);
    EXPECT_TRUE(controller.IsFreeFor(*player, target));
    EXPECT_EQ(target.z, 249.0f);
}

// The place questions follow every change between two of them, with no frame run: a move (of the actor or
// of its parent), a step stopped, an actor destroyed or unregistered, and places a hair apart across a tile's
// edge still count as one.
TEST_F(FieldMapControllerStepTest, ThePlaceQuestionsFollowEveryMoveStopAndRemovalBetweenThem) {
    const auto isFree = [this](eng::Vector3 target) { return controller.IsFreeFor(*player, target); };
    StepActor* walker = AddRegisteredActor("Walker", Tile(11, 7));
    EXPECT_FALSE(isFree(Tile(11, 7)));
    walker->transform()->set_position(Tile(14, 9));
    EXPECT_TRUE(isFree(Tile(11, 7)));
    EXPECT_FALSE(isFree(Tile(14, 9)));

    eng::GameObject* group = eng::GameObject::Create("Group");
    walker->transform()->SetParent(group->transform(), true);
    group->transform()->set_position(group->transform()->position() + eng::Vector3{16.0f, 0.0f, 0.0f});
    EXPECT_TRUE(isFree(Tile(14, 9)));
    EXPECT_FALSE(isFree(Tile(15, 9)));

    // Stopping the step changes no transform: the tile it went to is free again, the one it stands on not.
    walker->StartStep(Tile(15, 9), Tile(16, 9));
    EXPECT_FALSE(isFree(Tile(16, 9)));
    EXPECT_TRUE(isFree(Tile(15, 9)));
    walker->ClearPath(true);
    EXPECT_TRUE(isFree(Tile(16, 9)));
    EXPECT_FALSE(isFree(Tile(15, 9)));

    game::FieldNpcActor* townsperson = AddMapActor(Tile(11, 7));
    player->Face({1.0f, 0.0f});
    EXPECT_EQ(controller.FindObjectInFront(*player), townsperson);
    eng::Object::DestroyImmediate(townsperson->gameObject());
    EXPECT_EQ(controller.FindObjectInFront(*player), nullptr);
    EXPECT_TRUE(isFree(Tile(11, 7)));
    game::ObjectGroupRegistry::Instance().Unregister(walker->GetComponent<game::FieldObjectMember>());
    EXPECT_TRUE(isFree(Tile(15, 9)));

    // Places that `==` takes as one, on either side of a tile's edge (and a raised tile found there).
    for (const float edge : {0.0f, 32.0f, -48.0f}) {
        StepActor* onEdge = AddRegisteredActor("OnEdge", {edge, 64.0f, 349.0f});
        EXPECT_FALSE(isFree({edge - 1.0e-6f, 64.0f, 349.0f})) << edge;
        EXPECT_TRUE(isFree({edge - 0.01f, 64.0f, 349.0f})) << edge;
        AddHeight({edge, 80.0f, 0.0f}, 1);
        EXPECT_EQ(controller.AdjustHeight({edge, 80.0f, 7.0f}).z, 249.0f) << edge;
        eng::Object::DestroyImmediate(onEdge->gameObject());
    }
}

TEST_F(FieldMapControllerStepTest, TheObjectInFrontIsAMapActorExactlyATileAheadOnTheSameHeight) {
    player->Face({1.0f, 0.0f});
    AddRegisteredActor("Plain", Tile(11, 7));
    EXPECT_EQ(controller.FindObjectInFront(*player), nullptr);
    game::FieldNpcActor* townsperson = AddMapActor(Tile(11, 7));
    EXPECT_EQ(controller.FindObjectInFront(*player), townsperson);
    // On a raised tile ahead the actor must stand at that height.
    AddHeight(Tile(11, 7), 1);
    EXPECT_EQ(controller.FindObjectInFront(*player), nullptr);
    townsperson->transform()->set_position(Tile(11, 7, 249.0f));
    EXPECT_EQ(controller.FindObjectInFront(*player), townsperson);
}

TEST_F(FieldMapControllerStepTest, IsObjectAtReadsTheDestinationWhileStepping) {
    StepActor* actor = MakeActor("Walker", Tile(3, 3));
    EXPECT_TRUE(FieldMapController::IsObjectAt(*actor, Tile(3, 3)));
    actor->StartStep(Tile(3, 3), Tile(4, 3));
    EXPECT_FALSE(FieldMapController::IsObjectAt(*actor, Tile(3, 3)));
    EXPECT_TRUE(FieldMapController::IsObjectAt(*actor, Tile(4, 3)));
}

TEST_F(FieldMapControllerStepTest,
       TheStepTriggerBoxIncludesItsEdgesAndIgnoresOtherHeightsAndDisabledObjects) {
    // Facing right, the probe is half a tile right of the player: world (16, 8).
    player->Face({1.0f, 0.0f});
    struct Case {
        const char* name;
        eng::Vector3 at;
        int directions;
        bool disabled;
        bool fires;
    };
    const eng::Vector3 p = player->transform()->position();
    const Case cases[] = {
        // A 16 x 16 box whose left edge is exactly the probe.
        {"edge", {p.x + 16.0f, p.y, p.z}, 8 | 2, false, true},
        {"beyond", {p.x + 16.5f, p.y, p.z}, 2, false, false},
        {"higher", {p.x + 8.0f, p.y, 249.0f}, 2, false, false},
        {"disabled", {p.x + 8.0f, p.y, p.z}, 2, true, false},
        {"wrongSide", {p.x + 8.0f, p.y, p.z}, 1 | 4 | 8, false, false},
    };
    for (const Case& c : cases) {
        game::ObjectGroupRegistry::Instance().Clear();
        AddEventObject(c.at, {16.0f, 16.0f}, c.name, c.directions)->disabled = c.disabled;
        controller.CheckStepTriggers(*player);
        EXPECT_EQ(TakeStarted(), c.fires ? std::vector<std::string>{c.name} : std::vector<std::string>{})
            << c.name;
    }
    // Every object whose box holds the probe fires, in registration order.
    game::ObjectGroupRegistry::Instance().Clear();
    AddEventObject({p.x + 8.0f, p.y, p.z}, {16.0f, 16.0f}, "first", 2);
    AddEventObject({p.x + 12.0f, p.y + 4.0f, p.z}, {8.0f, 8.0f}, "second", 2);
    controller.CheckStepTriggers(*player);
    EXPECT_EQ(TakeStarted(), (std::vector<std::string>{"first", "second"}));
}

// The area event a step reaches is the transport ahead: the party boards it and steps onto its place, and
// no object event of that step fires. On foot the party finds its own form on a terrain it walks (the on-foot
// transport comes first), and a ship is boarded only onto a terrain it passes.
TEST_F(FieldMapControllerStepTest, ATransportTheStepReachesIsBoardedBeforeAnyObjectEvent) {
    struct Case {
        std::int32_t zoneHere;
        std::int32_t zoneAhead;
        bool boards;
    };
    AddEventObject(Tile(10, 7) + eng::Vector3{0.0f, -8.0f, 0.0f}, {16.0f, 16.0f}, "sign", 4);
    for (const Case& c : {Case{0, 2, true}, Case{0, 3, false}, Case{1, 2, false}}) {
        player->StartStep(Tile(10, 7), Tile(10, 7));
        player->ClearPath(true);
        player->Face({0.0f, -1.0f});
        player->SetRecentDirection({0.0f, -1.0f, 0.0f});
        game::TransportManager& areas = *controller.GetAreaState();
        areas.Find(1)->available = true;
        ASSERT_EQ(controller.SwitchArea(1), 1) << "the party walks";
        game::TransportEntry& ship = AddArea(2, Tile(10, 8));
        SetZone(10, 7, c.zoneHere);
        SetZone(10, 8, c.zoneAhead);
        areaRules->stepTests.clear();
        controller.CheckStepTriggers(*player);
        const std::string name = std::to_string(c.zoneHere) + "/" + std::to_string(c.zoneAhead);
        if (c.boards) {
            EXPECT_EQ(areas.GetCurrentId(), 2) << name;
            ASSERT_TRUE(player->IsStepping()) << name << ": the party steps onto the ship's place";
            EXPECT_EQ(player->GetStepTo().x, ship.actor->transform()->position().x);
            EXPECT_EQ(player->GetStepTo().y, ship.actor->transform()->position().y);
            EXPECT_TRUE(player->GetCollisionEnabled()) << "its collisions back on";
            EXPECT_TRUE(TakeStarted().empty()) << name;
            EXPECT_TRUE(areaRules->stepTests.empty()) << name;
        } else {
            EXPECT_EQ(areas.GetCurrentId(), 1) << name;
            EXPECT_FALSE(player->IsStepping()) << name;
            EXPECT_EQ(TakeStarted(), std::vector<std::string>{"sign"}) << name;
            EXPECT_EQ(areaRules->stepTests, std::vector<std::int32_t>{1})
                << name << ": the area rules hear of it";
        }
        ship.actor->gameObject()->SetActive(false);
        ship.actor = nullptr;
    }
}

TEST_F(FieldMapControllerStepTest, AMapWithoutThePerspectiveFlagBoardsNothing) {
    EnterMap(99);
    ASSERT_FALSE(controller.IsMapFlagSet());
    controller.GetAreaState()->Find(1)->available = true;
    ASSERT_EQ(controller.SwitchArea(1), 1);
    player->SetRecentDirection({0.0f, -1.0f, 0.0f});
    AddArea(2, Tile(10, 8)).mapId = 99;
    SetZone(10, 7, 0);
    SetZone(10, 8, 2);
    controller.CheckStepTriggers(*player);
    EXPECT_EQ(controller.GetAreaState()->GetCurrentId(), 1);
}

TEST_F(FieldMapControllerStepTest, ADiagonalContactPrefersThePlayerOnEitherStraightNeighbour) {
    StepActor* mover = AddRegisteredActor("Mover", Tile(4, 4));
    std::vector<const game::FieldActor*>& touched = mover->contacts;
    // Moving up-right: the horizontal neighbour is tile (5, 4), the vertical one (4, 3), the diagonal (5, 3).
    AddMapActor(Tile(5, 3));
    player->transform()->set_position(Tile(5, 4));
    controller.CheckDiagonalContact(*mover, {0.7f, 0.7f});
    EXPECT_EQ(touched, (std::vector<const game::FieldActor*>{player})) << "the mover touches the player";

    // A stepping player counts where its step began.
    touched.clear();
    player->StartStep(Tile(4, 3), Tile(3, 3));
    controller.CheckDiagonalContact(*mover, {0.7f, 0.7f});
    EXPECT_EQ(touched.size(), 1u);
    touched.clear();
    player->StartStep(Tile(3, 3), Tile(4, 3));
    controller.CheckDiagonalContact(*mover, {0.7f, 0.7f});
    EXPECT_TRUE(touched.empty());
}

TEST_F(FieldMapControllerStepTest, EndStepLockRunsTheAfterStepActionOnlyWhenNoSceneAnswerTakesIt) {
    struct Case {
        bool flag;
        bool withResultCallback;
        int sceneAnswer;  // -1 no scene callback, else its answer
        bool actionRuns;
        std::vector<bool> sceneCalls;
    };
    const Case cases[] = {
        {true, false, -1, true, {}},      {true, false, 0, true, {false}}, {true, false, 1, false, {false}},
        {false, false, 0, false, {true}}, {false, false, -1, false, {}},   {true, true, 0, false, {true}},
    };
    for (const Case& c : cases) {
        std::vector<bool> sceneCalls;
        std::vector<bool> results;
        bool actionRan = false;
        controller.onStepEnded = nullptr;
        if (c.sceneAnswer >= 0)
            controller.onStepEnded = [&sceneCalls, &c](bool flag) {
                sceneCalls.push_back(flag);
                return c.sceneAnswer == 1;
            };
        controller.afterStepAction = [&actionRan] { actionRan = true; };
        if (c.withResultCallback)
            controller.stepResultCallback = [&results](bool flag) { results.push_back(flag); };
        controller.EndStepLock(c.flag);
        EXPECT_EQ(actionRan, c.actionRuns) << c.flag << c.withResultCallback << c.sceneAnswer;
        EXPECT_EQ(sceneCalls, c.sceneCalls) << c.flag << c.withResultCallback << c.sceneAnswer;
        EXPECT_EQ(results, c.withResultCallback ? std::vector<bool>{c.flag} : std::vector<bool>{});
        // Both are gone afterwards, and the lock is off.
        EXPECT_FALSE(controller.afterStepAction);
        EXPECT_FALSE(controller.stepResultCallback);
        EXPECT_FALSE(controller.IsStepLocked());
    }
}

// The end of each of the player's steps tells the scene, so that a request it parked while the player was
// mid-step (a key pressed while walking) runs then; before, only a step lock told it, and nothing takes one,
// so a parked request waited for good.
TEST_F(FieldMapControllerStepTest, EveryEndOfThePlayersStepTellsTheSceneWhetherItSetSomethingOff) {
    controller.ReleaseSteps();
    controller.SetUpSteps();
    std::vector<bool> told;
    controller.onStepEnded = [&told](bool abort) {
        told.push_back(abort);
        return false;
    };
    const auto stepRight = [this] {
        const eng::Vector3 from = player->transform()->position();
        eng::Vector3 to{from.x + 16.0f, from.y, from.z};
        player->MoveTo(to, std::nullopt, "", false, std::nullopt, 0.0f);
        for (int frame = 0; frame < 120 && player->IsMoving(); ++frame)
            Frames(1);
        return !player->IsMoving();
    };
    ASSERT_TRUE(stepRight());
    EXPECT_EQ(told, std::vector<bool>{false}) << "a plain step runs the parked request";
    ASSERT_TRUE(stepRight());
    EXPECT_EQ(told, (std::vector<bool>{false, false})) << "once per step";
}

// The scene host's step event ends at once with its flag; the area rules hear of the lock first, and the
// HUD follows the area the step ended in (its fourth window asks its rule again).
TEST_F(FieldMapControllerStepTest, AStepLockTellsTheAreaRulesAndEndsWithTheStepEventsFlag) {
    auto* hud = eng::GameObject::Create("Hud")->AddComponent<game::MapGraphics>();
    hud->fourthWindow = eng::GameObject::CreateUI("Fourth")->AddComponent<game::HudWindow>();
    hud->fourthWindow->gameObject()->SetActive(false);
    hud->fourthWindowRule = [] { return true; };
    bool actionRan = false;
    controller.afterStepAction = [&actionRan] { actionRan = true; };
    controller.BeginStepLock(true);
    EXPECT_EQ(hud->GetAreaId(), 1);
    EXPECT_TRUE(hud->fourthWindow->IsShown());
    // No current area counts as area 1; the zone is the player's tile's.
    EXPECT_EQ(areaRules->locks, (std::vector<std::pair<int, int>>{{1, 710}}));
    EXPECT_FALSE(controller.IsStepLocked());
    EXPECT_TRUE(controller.IsStepFree());
    EXPECT_TRUE(actionRan);
}

TEST_F(FieldMapControllerStepTest, SettleActorPutsAMovingActorOnItsTileCentreWithTheHeightThere) {
    const eng::Vector3 offTile = Tile(3, 3) + eng::Vector3{3.0f, 0.0f, 0.0f};
    StepActor* still = MakeActor("Still", offTile);
    controller.SettleActor(*still);
    EXPECT_EQ(still->transform()->position(), offTile);

    StepActor* moving = MakeActor("Moving", Tile(3, 3));
    moving->gameObject()->set_layer(9);
    moving->StartStep(Tile(3, 3) + eng::Vector3{5.0f, 0.0f, 0.0f}, Tile(4, 3));
    controller.SettleActor(*moving);
    EXPECT_FALSE(moving->IsStepping());
    EXPECT_EQ(moving->transform()->position(), Tile(3, 3));
    EXPECT_EQ(moving->gameObject()->layer(), 9);

    // On a raised tile it takes the height and its layer, whose index it is given.
    AddHeight(Tile(3, 3), 2);
    moving->StartStep(Tile(3, 3) + eng::Vector3{5.0f, 0.0f, 0.0f}, Tile(4, 3));
    controller.SettleActor(*moving);
    EXPECT_EQ(moving->transform()->position(), Tile(3, 3, 149.0f));
    EXPECT_EQ(moving->gameObject()->layer(), 11);
    EXPECT_EQ(moving->GetLayerIndex(), 2);
}

TEST_F(FieldMapControllerStepTest, AnAreaObjectCoversItsPixelSizeFromItsTopLeftTile) {
    // A 48 x 32 object whose position is in tile (5, 7).
    eng::GameObject* object = eng::GameObject::Create("AreaObject");
    auto record = std::make_shared<game::FieldObjectData>();
    record->size = {48.0f, 32.0f};
    object->AddComponent<game::MapObjectComponent>()->Setup(record);
    object->transform()->set_position(Tile(5, 7));
    controller.AreaObjects().emplace_back(object->transform());
    const eng::Rect rect = controller.GetLoopRect();
    for (float y = 6; y <= 9; ++y)
        for (float x = 4; x <= 8; ++x) {
            const bool inside = x >= 5 && x <= 7 && y >= 7 && y <= 8;
            EXPECT_EQ(controller.IsOnAreaObject({x, y}, rect), inside) << x << "," << y;
        }
    record->size = {8.0f, 32.0f};
    EXPECT_FALSE(controller.IsOnAreaObject({5, 7}, rect));
}

TEST_F(FieldMapControllerStepTest, TheZoneOfATileWrapsIntoTheMap) {
    struct Case {
        eng::Vector2 tile;
        int zone;
    };
    for (const Case& c : {Case{{-1, -1}, 1419}, Case{{0, 0}, 0}, Case{{20, 15}, 0}, Case{{-21, 3}, 319},
                          Case{{3.9f, 2.2f}, 203}}) {
        EXPECT_EQ(controller.GetZoneValueAtTile(c.tile), c.zone) << c.tile.x << "," << c.tile.y;
    }
    // A map without width is never wrapped (adding its width would never make the tile non-negative): the
    // grid reads the tile as it is, cell 2 x 20 - 1.
    EnterMap(7, 0);
    EXPECT_EQ(controller.GetZoneValueAtTile({-1, 2}), 119);
}

TEST_F(FieldMapControllerStepTest, MarkedTilesAreKeptPerLayer) {
    controller.MarkTile(Tile(6, 2, 249.0f) + eng::Vector3{3.0f, -2.0f, 0.0f});
    EXPECT_TRUE(controller.HasTileMarker(Tile(6, 2, 249.0f)));
    EXPECT_FALSE(controller.HasTileMarker(Tile(6, 2, 349.0f)));
    EXPECT_FALSE(controller.HasTileMarker(Tile(7, 2, 249.0f)));
}

TEST_F(FieldMapControllerStepTest, ExtraActorsAreAddressedFromMinus1030) {
    EXPECT_EQ(controller.GetExtraActorById(-1030), controller.GetExtraActor(0));
    EXPECT_EQ(controller.GetExtraActorById(-1032), controller.GetExtraActor(2));
    EXPECT_EQ(controller.GetExtraActorById(-1033), nullptr);
    EXPECT_EQ(controller.GetExtraActorById(-1029), nullptr);

    // Placed with a graphic: shown at the position, its z the layer's order, registered, with settings.
    game::FieldActor* first = controller.GetExtraActor(0);
    first->PlayGraphic(std::make_shared<game::FieldGraphic>());
    eng::Vector3 at = Tile(2, 2, 249.0f);
    controller.PlaceExtraActor(-1030, at, 2, true);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->transform()->position(), Tile(2, 2, 249.0f));
    EXPECT_EQ(first->gameObject()->layer(), 10);
    ASSERT_NE(first->GetEntityData(), nullptr);
    EXPECT_EQ(first->GetEntityData()->id, -1030);
    EXPECT_EQ(first->GetEntityData()->kind, 6);
    EXPECT_EQ(game::ObjectGroupRegistry::Instance().GetAll().size(), 1u);
    // Without the given layer the height there decides; without a graphic it is hidden.
    AddHeight(Tile(3, 2), 2);
    at = Tile(3, 2, 0.0f);
    controller.PlaceExtraActor(-1031, at, 2, false);
    EXPECT_EQ(at.z, 149.0f);
    EXPECT_FALSE(controller.GetExtraActor(1)->gameObject()->activeSelf());
    // Outside the slots nothing moves.
    at = Tile(9, 9);
    controller.PlaceExtraActor(-1033, at, 2, true);
    EXPECT_EQ(at, Tile(9, 9));
}

TEST_F(FieldMapControllerStepTest, ExtraActorsShowOnlyInUseOnThisMapAndNotExcluded) {
    game::ScriptVariables& variables = game::ScriptVariables::Instance();
    const auto kInt = game::ScriptVariableKind::VInt;
    variables.Set(kInt, 5, 2);   // two in use
    variables.Set(kInt, 4, -1);  // none excluded
    variables.Set(kInt, 11, 1);
    variables.Set(kInt, 12, 1);
    variables.Set(kInt, 13, 1);
    const auto shown = [this] {
        std::vector<bool> result;
        for (int i = 0; i < 3; ++i)
            result.push_back(controller.GetExtraActor(i)->gameObject()->activeSelf());
        return result;
    };
    // The option is off while the field hook's provider does not give it.
    controller.RefreshExtraActors();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    memory->party = true;
    controller.RefreshExtraActors();
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false}));
    variables.Set(kInt, 4, 0);
    variables.Set(kInt, 12, 2);
    controller.RefreshExtraActors();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    // Each actor shown becomes a map object once (slots 0 and 1 above).
    variables.Set(kInt, 4, -1);
    controller.RefreshExtraActors();
    controller.RefreshExtraActors();
    EXPECT_EQ(controller.GetMapObjects().size(), 2u);
}

TEST_F(FieldMapControllerStepTest, AnAreaIsInsideTheBoxOfWholeHalfTilesEdgesIncluded) {
    game::TransportEntry& area = AddArea(3, Tile(5, 5));
    const eng::Vector3 at = Tile(5, 5);
    struct Case {
        eng::Vector2 centre;
        int width;
        int height;
        bool inside;
    };
    const Case cases[] = {
        {{at.x + 16.0f, at.y}, 3, 1, true},  {{at.x + 16.5f, at.y}, 3, 1, false},
        {{at.x + 16.0f, at.y}, 2, 1, true},  {{at.x + 1.0f, at.y}, 1, 1, false},
        {{at.x, at.y}, 1, 1, true},          {{at.x, at.y - 32.0f}, 1, 5, true},
        {{at.x, at.y - 33.0f}, 1, 5, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(controller.IsObjectInArea(c.centre, 3, c.width, c.height), c.inside)
            << c.centre.x - at.x << "," << c.centre.y - at.y << " " << c.width << "x" << c.height;
    area.available = false;
    EXPECT_FALSE(controller.IsObjectInArea({at.x, at.y}, 3, 1, 1));
    EXPECT_FALSE(controller.IsObjectInArea({at.x, at.y}, 404, 1, 1));
}

TEST_F(FieldMapControllerStepTest, AnotherAreaAtThePlayerCountsOnlyOnThisMapAndExactly) {
    game::TransportEntry& first = AddArea(1, player->transform()->position());
    EXPECT_TRUE(controller.IsOtherObjectAtPlayer(2));
    EXPECT_FALSE(controller.IsOtherObjectAtPlayer(1));
    first.actor->transform()->set_position(player->transform()->position() +
                                           eng::Vector3{0.001f, 0.0f, 0.0f});
    EXPECT_FALSE(controller.IsOtherObjectAtPlayer(2));
    first.actor->transform()->set_position(player->transform()->position());
    first.mapId = 2;
    EXPECT_FALSE(controller.IsOtherObjectAtPlayer(2));
}

TEST_F(FieldMapControllerStepTest, NoAreaAllowsAStopWhereAnotherAreasObjectStandsOnThePlayer) {
    controller.GetAreaState()->Find(1)->available = true;
    ASSERT_EQ(controller.SwitchArea(1), 1);
    std::int32_t allowed = 0;
    for (std::int32_t zone = 1; zone < 16 && allowed == 0; ++zone) {
        SetZone(10, 7, zone);
        if (controller.IsCellAllowedForArea(1))
            allowed = zone;
    }
    ASSERT_NE(allowed, 0) << "the walking area allows some zone";
    game::TransportEntry& ship = AddArea(2, player->transform()->position());
    EXPECT_FALSE(controller.IsCellAllowedForArea(1)) << "area 2's object stands on the player";
    EXPECT_FALSE(controller.IsCellAllowedForCurrentArea());
    ship.actor->transform()->set_position(Tile(11, 7));
    EXPECT_TRUE(controller.IsCellAllowedForArea(1));
}

// Play-mode rules that tie area 1 to area 2: excluding 2 passes over 1 as well.
class RelatedAreaRules final : public game::PlayModeProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    std::vector<std::int32_t> GetRelatedIds(std::int32_t id) const override {
        return id == 2 ? std::vector<std::int32_t>{1} : std::vector<std::int32_t>{};
    }
};

TEST_F(FieldMapControllerStepTest, TheIdsThePlayModeRulesTieToTheExcludedOneArePassedOverToo) {
    AddArea(1, player->transform()->position());
    game::ServiceHub::Instance().SetProvider(game::HubSlot::CommonHookB,
                                             std::make_shared<RelatedAreaRules>());
    EXPECT_FALSE(controller.IsOtherObjectAtPlayer(2)) << "area 1 goes with the excluded 2";
    EXPECT_TRUE(controller.IsOtherObjectAtPlayer(3));
    game::ServiceHub::Instance().SetProvider(game::HubSlot::CommonHookB, nullptr);
    EXPECT_TRUE(controller.IsOtherObjectAtPlayer(2));
}

// A steering provider that takes the touch steering with tilt and notes the area it was asked for.
class RecordingSteering : public game::SteeringProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    void ChooseSteering(FieldMapController& controller, std::int32_t areaId) override {
        areas.push_back(areaId);
        controller.EnableAuxComponent(FieldMapController::kTouchSteerTiltSlot);
    }
    std::vector<int> areas;
};

TEST_F(FieldMapControllerStepTest, TheWalkingHandlerFollowsTheInputKindInTheFlatView) {
    std::vector<game::FieldControlHandler*> told;
    controller.onControlHandlerEnabled = [&told](game::FieldControlHandler* handler) {
        told.push_back(handler);
    };
    const auto active = [this] {
        std::vector<bool> result;
        for (int i = 0; i < FieldMapController::kControlHandlerCount; ++i)
            result.push_back(controller.GetControlHandler(i)->IsActive());
        return result;
    };
    controller.SwitchControlHandler(true);
    EXPECT_EQ(active(), (std::vector<bool>{false, true, false, false, false, false, false, false}));
    // The active pointer handler answers the run query (its toggle).
    EXPECT_TRUE(controller.QueryActiveHandlers());
    controller.SwitchControlHandler(false);
    EXPECT_EQ(active(), (std::vector<bool>{true, false, false, false, false, false, false, false}));
    EXPECT_FALSE(controller.QueryActiveHandlers());
    EXPECT_EQ(told, (std::vector<game::FieldControlHandler*>{controller.GetControlHandler(1),
                                                             controller.GetControlHandler(0)}));
    EXPECT_EQ(controller.StopFieldActivity(), FieldMapController::kControlHandlerCount);

    // The tilted view leaves the choice to the steering provider (area 1 without an area), and without one
    // the handlers stay; the zoomed view walks by pad whatever the input.
    controller.EnterPerspective();
    controller.SwitchControlHandler(true);
    EXPECT_EQ(active()[0], true);
    auto steering = std::make_shared<RecordingSteering>();
    game::ServiceHub::Instance().GetSideHook<game::SteeringRule>().SetProvider(steering);
    controller.SwitchControlHandler(true);
    EXPECT_EQ(steering->areas, std::vector<int>{1});
    EXPECT_EQ(active(), (std::vector<bool>{false, false, false, false, false, false, true, false}));
    game::ServiceHub::Instance().GetSideHook<game::SteeringRule>().SetProvider(nullptr);
    controller.EnterPerspectiveZoomed();
    controller.SwitchControlHandler(true);
    EXPECT_EQ(told.back(), controller.GetControlHandler(0));
}

// The touch steering with tilt reads the field display made after the handlers: a held button 8 tilts up, 9
// down, window 6 follows the actor standing, and window 12 switches direct mode with its state, also for the
// handlers made again at the next map.
TEST_F(FieldMapControllerStepTest, TheTouchSteeringReadsTheDisplaysTiltButtonsAndWindows) {
    const auto steerHandler = [this] {
        controller.ReleaseSteps();
        controller.SetUpSteps();
        auto* steer = dynamic_cast<game::TouchSteerTiltHandler*>(
            controller.GetControlHandler(FieldMapController::kTouchSteerTiltSlot));
        EXPECT_NE(steer, nullptr);
        if (steer != nullptr)
            EXPECT_NE(steer->GetHud(), nullptr);
        controller.SwitchControlHandler(FieldMapController::kTouchSteerTiltSlot);
        return steer;
    };
    game::TouchSteerTiltHandler* steer = steerHandler();
    ASSERT_NE(steer, nullptr);
    auto* hud = eng::GameObject::Create("Hud")->AddComponent<game::MapGraphics>();
    for (const std::size_t i : {6u, 11u})
        hud->windows[i] =
            eng::GameObject::CreateUI("Window" + std::to_string(i))->AddComponent<game::HudWindow>();
    auto* window12 = eng::GameObject::CreateUI("Window12")->AddComponent<game::CallbackWindow>();
    hud->windows[12] = window12;
    hud->windows[6]->set_enabled(false);

    steer->OnInputFrame();
    EXPECT_EQ(steer->GetSteerState().tiltRate, 0.0f) << "no button held";
    EXPECT_TRUE(hud->IsWindow6Enabled()) << "the standing actor enables window 6";
    hud->SetButtonFlag(8, true);
    steer->OnInputFrame();
    EXPECT_LT(steer->GetSteerState().tiltRate, 0.0f) << "button 8 tilts towards 0";
    hud->SetButtonFlag(8, false);
    hud->SetButtonFlag(9, true);
    for (int frame = 0; frame < 3; ++frame)
        steer->OnInputFrame();
    EXPECT_GT(steer->GetSteerState().tiltRate, 0.0f) << "button 9 tilts towards 1";
    window12->SetState(1);
    EXPECT_TRUE(steer->IsDirectMode());
    window12->SetState(0);
    EXPECT_FALSE(steer->IsDirectMode());

    game::TouchSteerTiltHandler* next = steerHandler();
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next, steer);
    window12->SetState(1);
    EXPECT_TRUE(next->IsDirectMode());
    EXPECT_EQ(window12->callbacks.size(), 1u) << "one forwarder however often the display is read";
}

TEST_F(FieldMapControllerStepTest, ThePointerSlotWalksThePlayerByADragOfTheDevicesTouch) {
    // On a touch device the field starts with its touch walking.
    eng::Application::set_platform(eng::RuntimePlatform::Android);
    controller.ReleaseSteps();
    controller.SetUpSteps();
    auto* touch = dynamic_cast<game::FieldTouchInteractController*>(controller.GetControlHandler(1));
    ASSERT_NE(touch, nullptr);
    ASSERT_TRUE(touch->dragIndicator);
    EXPECT_TRUE(touch->IsActive());
    EXPECT_FALSE(controller.GetControlHandler(0)->IsActive());
    auto* relay = eng::GameObject::Create("Input")->AddComponent<game::FieldInputRelay>();
    relay->AddListeners(controller.GetControlHandlers());
    relay->SetEnabled(true);

    // A finger pressed, then dragged 120 units right and held there.
    const std::int64_t first = eng::Time::frameCount() + 1;
    eng::InputScript::Current().TouchHold(0, {300, 300}, first, first + 2);
    eng::InputScript::Current().TouchHold(0, {420, 310}, first + 2, first + 40);
    const eng::Vector3 start = player->transform()->position();
    bool walked = false;
    for (int frame = 0; frame < 30 && !walked; ++frame) {
        Frames(1);
        relay->UpdateInput();
        walked = player->IsStepping();
    }
    ASSERT_TRUE(walked) << "the drag walks once it has been held for 0.2 s";
    EXPECT_TRUE(touch->dragIndicator->IsShown());
    EXPECT_EQ(player->GetStepTo().x, start.x + 16.0f);
    EXPECT_EQ(player->GetStepTo().y, start.y);
}

TEST_F(FieldMapControllerStepTest, TheDestinationIsAnnouncedWithItsZoneAndTheObjectGoesBack) {
    player->StartStep(Tile(10, 7), Tile(11, 7));
    StepActor* companion = MakeActor("Companion", Tile(10, 6));
    controller.AnnounceDestination(companion);
    EXPECT_EQ(areaRules->destinations, (std::vector<std::pair<int, int>>{{1, 711}}));
    EXPECT_EQ(companion->transform()->position(), Tile(10, 6));
}

// A map character on a zone the area rules shade is drawn in the reduced tone: the first list for every area
// kind, the second only for kind 9 (area 1 when none is current).
TEST_F(FieldMapControllerStepTest, TheToneFollowsTheShadedZonesOfTheAreaKindOnTheActorsTile) {
    game::FieldNpcActor* townsperson = AddMapActor(Tile(4, 9));
    townsperson->renderer = townsperson->gameObject()->AddComponent<eng::SpriteRenderer>();
    const auto tone = [&] {
        controller.ApplyTileShading(townsperson);
        return townsperson->renderer->material()->GetFloat("_Tone");
    };
    EXPECT_EQ(tone(), game::FieldCharacter::kFullTone) << "nothing shaded";
    areaRules->shadedB = {904};
    EXPECT_EQ(tone(), game::FieldCharacter::kFullTone) << "the second list is kind 9's";
    areaRules->shadedA = {904};
    EXPECT_EQ(tone(), game::FieldCharacter::kReducedTone);
    // A plain actor has no tone.
    controller.ApplyTileShading(MakeActor("Plain", Tile(4, 9)));
}

TEST_F(FieldMapControllerStepTest, DoneObjectsBecomeTheContactCheckersSourcesAndStayDoneAcrossMaps) {
    controller.SetUpPlayer(player);
    ASSERT_EQ(controller.GetMapObjects().size(), 1u);
    // The player is no map object: nothing is done by its id.
    controller.MarkObjectDone(0);
    EXPECT_TRUE(controller.GetDoneObjectIds().empty());

    // An extra actor shown on this map joins the map objects; here it carries the map object 40.
    game::FieldActor* extra = ShowExtraActorWithObject40();
    controller.MarkObjectDone(40);
    controller.MarkObjectDone(41);
    EXPECT_EQ(controller.GetDoneObjectIds(), std::vector<std::int32_t>{40});
    ASSERT_NE(controller.GetContactChecker(), nullptr);
    ASSERT_EQ(controller.GetContactChecker()->GetRegisteredObjects().size(), 1u);
    EXPECT_EQ(controller.GetContactChecker()->GetRegisteredObjects()[0].get(), extra);
    // Registered map objects are told of a map change.
    EXPECT_TRUE(controller.NotifyRegisteredObjects());
    EXPECT_EQ(extra->gameObject()->GetComponent<game::MapObjectComponent>()->refreshCount, 1);

    // A marker among the map objects is the old map's too.
    extra->gameObject()->AddComponent<game::FieldMapMarker>();
    controller.CollectMapMarkers();
    ASSERT_EQ(controller.GetMapMarkers().size(), 1u);

    EXPECT_TRUE(controller.ResetForMapChange());
    EXPECT_TRUE(controller.GetMapObjects().empty());
    EXPECT_TRUE(controller.GetMapMarkers().empty());
    EXPECT_EQ(controller.GetDoneObjectIds(), std::vector<std::int32_t>{40}) << "kept for the saved location";
    EXPECT_TRUE(game::ObjectGroupRegistry::Instance().GetAll().empty());
}

// The loading sequence of a map change runs the transition step beside the fade-out: the old map's objects
// and markers go there, before the new map is built (they would otherwise stay in the lists the new map's
// entry only appends to).
TEST_F(FieldMapControllerStepTest, AMapChangesTransitionStepLetsGoOfTheOldMap) {
    controller.SetUpPlayer(player);
    ShowExtraActorWithObject40()->gameObject()->AddComponent<game::FieldMapMarker>();
    controller.CollectMapMarkers();
    ASSERT_FALSE(controller.GetMapObjects().empty());
    ASSERT_FALSE(controller.GetMapMarkers().empty());

    const game::TaskPtr step = controller.TransitionStartStep();
    step->Start();
    step->Update();
    EXPECT_TRUE(step->IsDone());
    EXPECT_TRUE(controller.GetMapObjects().empty());
    EXPECT_TRUE(controller.GetMapMarkers().empty());
    EXPECT_TRUE(game::ObjectGroupRegistry::Instance().GetAll().empty());
}

// The loading sequence's step after the map is entered tells the entered map's registered objects of the
// map change.
TEST_F(FieldMapControllerStepTest, TheStepAfterTheMapIsEnteredNotifiesItsRegisteredObjects) {
    controller.SetUpPlayer(player);
    game::FieldActor* extra = ShowExtraActorWithObject40();
    const auto* object = extra->gameObject()->GetComponent<game::MapObjectComponent>();
    ASSERT_NE(object, nullptr);
    ASSERT_EQ(object->refreshCount, 0);
    const game::TaskPtr step = controller.ActorStartRoutine();
    step->Start();
    step->Update();
    EXPECT_TRUE(step->IsDone());
    EXPECT_EQ(object->refreshCount, 1);
}

TEST_F(FieldMapControllerStepTest, TheSecondViewAddsTheCameraOffsetAndASpanAcrossALoopingMapsSeam) {
    auto* manager = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
    for (int i = 0; i < 27; ++i)
        manager->cameras.emplace_back(
            eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());
    manager->GetCamera00()->orthographicSize = 20.0f;
    manager->GetCamera12()->transform()->set_position({100.0f, 50.0f, 0.0f});
    manager->GetCamera11()->transform()->set_position({-7.0f, 3.0f, 0.0f});
    // The player's x is at or above 0: a span is added to positions far left of the view (map 320 wide).
    struct Case {
        int map;
        int viewMode;
        eng::Vector3 position;
        eng::Vector3 seen;
    };
    const Case cases[] = {
        {1, 0, {-319.0f, 0.0f, 349.0f}, {-219.0f, 50.0f, 349.0f}},
        {5, 0, {-319.0f, 0.0f, 349.0f}, {101.0f, 50.0f, 349.0f}},
        {5, 0, {0.0f, 0.0f, 349.0f}, {100.0f, 50.0f, 349.0f}},
        {5, 1, {-319.0f, 0.0f, 349.0f}, {-6.0f, 3.0f, 349.0f}},
    };
    for (const Case& c : cases) {
        EnterMap(c.map);
        if (c.viewMode == 1)
            controller.EnterPerspective();
        else
            controller.LeavePerspective();
        // The switch sizes the main camera for its screen layer; the view measured here keeps its own.
        manager->GetCamera00()->orthographicSize = 20.0f;
        EXPECT_EQ(controller.ToSecondViewPosition(c.position), c.seen) << c.map << " " << c.position.x;
    }
}

TEST_F(FieldMapControllerStepTest, ALayerChangeTakesThePairedTexturesEvenFromADisabledCamera) {
    auto* manager = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
    for (int i = 0; i < 27; ++i)
        manager->cameras.emplace_back(
            eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());
    eng::RenderTexture* first = eng::RenderTexture::Create(8, 8);
    eng::RenderTexture* second = eng::RenderTexture::Create(8, 8);
    manager->GetPairedCamera(0, false)->set_targetTexture(first);
    manager->GetPairedCamera(1, false)->set_targetTexture(second);
    manager->GetPairedCamera(0, false)->set_enabled(false);
    game::FieldNpcActor* actor = AddMapActor(Tile(2, 2));
    actor->gameObject()->set_layer(9);
    actor->twinRenderer = eng::GameObject::Create("Twin")->AddComponent<eng::SpriteRenderer>();
    const auto masks = [actor] {
        const eng::Material* twin = actor->twinRenderer->material();
        return std::pair<eng::Texture*, eng::Texture*>{twin->GetTexture("_MaskTexA"),
                                                       twin->GetTexture("_MaskTexB")};
    };
    // The view's textures skip a disabled camera; a layer change takes both.
    controller.ApplyLayerTextures(actor);
    EXPECT_EQ(masks(), (std::pair<eng::Texture*, eng::Texture*>{nullptr, second}));
    controller.ApplyActorLayer(0, actor);
    EXPECT_EQ(masks(), (std::pair<eng::Texture*, eng::Texture*>{first, second}));
}

// The saved location's parts of the controller, on the same map.
using FieldMapControllerLocationTest = FieldMapControllerStepTest;

TEST_F(FieldMapControllerLocationTest,
       AStoreWritesTheExtraActorsPlacesAndTheCompletedIdsOnlyWhileTheirOptionsAreOn) {
    controller.SetUpPlayer(player);
    ShowExtraActorWithObject40();
    // A script places extra actor 0; the two others stand nowhere and keep no slot.
    eng::Vector3 at = Tile(3, 4);
    controller.PlaceExtraActor(FieldMapController::kFirstExtraActorId, at, 2, true);
    controller.MarkObjectDone(40);
    controller.MarkObjectDone(40);
    EXPECT_EQ(controller.GetDoneObjectIds(), std::vector<std::int32_t>{40}) << "a set of ids";
    game::FieldLocationState& state = game::FieldLocationState::Instance();

    // Both options on: the slots hold the extra actors' world places, the completed id is saved.
    memory->objects = true;
    controller.StoreLocationState();
    ASSERT_EQ(state.location.followers.size(), 3u);
    game::FieldFollowerEntry slot = state.location.followers[0];
    EXPECT_EQ(slot.mapId, 1);
    EXPECT_EQ(slot.entryPoint, -1);
    slot.ParsePosition();
    ASSERT_TRUE(slot.parsedPosition.has_value());
    EXPECT_EQ(slot.parsedPosition->Position, Tile(3, 4)) << "the world position, not the tile";
    EXPECT_EQ(slot.parsedPosition->Facing, 2);
    EXPECT_TRUE(state.location.followers[1].IsEmpty());
    EXPECT_TRUE(state.location.followers[2].IsEmpty());
    EXPECT_EQ(state.location.markedObjectIds, std::vector<std::int32_t>{40});

    // Both off: no slot is written, and the completed ids are forgotten before the store.
    memory->objects = false;
    memory->party = false;
    controller.StoreLocationState();
    for (const game::FieldFollowerEntry& entry : state.location.followers)
        EXPECT_TRUE(entry.IsEmpty());
    EXPECT_TRUE(state.location.markedObjectIds.empty());
    EXPECT_TRUE(controller.GetDoneObjectIds().empty());
}

TEST_F(FieldMapControllerLocationTest, AMapEnteredAtASavedPlaceMarksTheSavedCompletedObjectsDone) {
    controller.SetUpPlayer(player);
    ShowExtraActorWithObject40();
    game::FieldLocationState::Instance().location.markedObjectIds = {40, 41};
    const auto runStart = [&] {
        eng::Routine start = controller.MapStartRoutine(nullptr);
        for (int steps = 0; start.MoveNext(); ++steps)
            ASSERT_LT(steps, 100);
    };

    // Entered at an entrance: nothing is taken from the saved location.
    auto atEntrance = std::make_shared<game::MapLoadRequest>();
    atEntrance->SetDestination(1, 0, 0);
    controller.SetLoadRequest(atEntrance);
    runStart();
    EXPECT_TRUE(controller.GetDoneObjectIds().empty());

    auto atSavedPlace = std::make_shared<game::MapLoadRequest>();
    atSavedPlace->SetDestinationAt(1, {3.0f, 4.0f, 349.0f}, 1, 4, 0);
    controller.SetLoadRequest(atSavedPlace);
    runStart();
    EXPECT_EQ(controller.GetDoneObjectIds(), std::vector<std::int32_t>{40}) << "41 is no object of this map";
    ASSERT_NE(controller.GetContactChecker(), nullptr);
    ASSERT_EQ(controller.GetContactChecker()->GetRegisteredObjects().size(), 1u);
}

TEST_F(FieldMapControllerLocationTest, ParkingSendsEveryKeyedActorToTheParkingPlaceOnLayerZero) {
    ASSERT_FALSE(controller.GetKeyedActors().empty()) << "one per character row of the sample";
    game::FieldActor* first = controller.GetKeyedActors().begin()->second.get();
    first->Place(Tile(2, 2), 9, 4);
    controller.ParkKeyedActors();
    for (const auto& [key, actor] : controller.GetKeyedActors()) {
        EXPECT_EQ(actor->transform()->position(), game::FieldMapBuilder::kParkedPosition) << "key " << key;
        EXPECT_EQ(actor->gameObject()->layer(), 0) << "key " << key;
    }
}

TEST_F(FieldMapControllerLocationTest,
       ResettingAnActorsVisualShowsTheGraphicThatWaitedAndAnUnknownIdIsAnError) {
    game::FieldActor* extra = controller.GetExtraActor(1);
    auto waiting = std::make_shared<game::FieldGraphic>();
    extra->SetPendingGraphic(waiting);
    extra->SetMode(3);
    EXPECT_EQ(controller.ResetActorVisual(-1031), 3) << "the actor's mode";
    EXPECT_EQ(extra->GetGraphic(), waiting);
    EXPECT_EQ(extra->GetPendingGraphic(), nullptr);
    EXPECT_EQ(controller.ResetActorVisual(-1031), 3) << "nothing waits: nothing changes";
    EXPECT_EQ(extra->GetGraphic(), waiting);

    try {
        controller.ResetActorVisual(4321);
        ADD_FAILURE() << "no actor has id 4321";
    } catch (const eng::ArgumentException& error) {
        EXPECT_NE(std::string(error.what()).find("4321"), std::string::npos) << error.what();
    }
}

}  // namespace
