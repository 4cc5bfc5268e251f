#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/master/TableRecords.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldCharacter.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/actors/IFieldObject.h"
#include "game/field/render/TransportManager.h"
#include "game/state/field/FieldObjectState.h"
#include "game/state/party/PartyTestSupport.h"

namespace {

using game::FieldObjectState;
using game::TransportEntry;
using game::TransportManager;
using game::TransportTable;
using party_test::Line;

// A transport's actor that is also its field object and keeps the direction mask it is given.
class TestTransport : public game::FieldActor, public game::IFieldObject {
public:
    bool IsTransport() const override { return true; }
    game::FieldActor* GetActor() override { return this; }
    game::FieldActorMarker* GetMarker() override { return nullptr; }
    bool IsMarkerHighlightRequested() const override { return false; }
    void SetDirectionMask(int value) override { mask = value; }
    int mask = -1;
};

// One map unit is one tile; the terrain attribute of a tile is looked up in a small table (1 elsewhere).
class GridView : public game::TransportMapView {
public:
    eng::Vector2 ToMapPosition(const eng::Vector3& world) const override { return {world.x, world.y}; }
    eng::Vector3 ToWorldPosition(const eng::Vector3& map) const override { return {map.x, map.y, 0.0f}; }
    std::int32_t GetTerrainAttribute(const eng::Vector2& map) const override {
        const auto found = attributes.find({static_cast<int>(map.x), static_cast<int>(map.y)});
        return found != attributes.end() ? found->second : 1;
    }
    std::map<std::pair<int, int>, std::int32_t> attributes;
};

// A rule row (use or pass) of three terrain attributes.
template <class Record>
std::string RuleRow(std::int32_t id, std::array<std::int32_t, 3> values) {
    return Line<Record>({{0, id}, {1, values[0]}, {2, values[1]}, {3, values[2]}});
}

// Transport rows: id, type (use rule), pass rule, kind, flag id (the availability), music and sound.
std::string TransportRow(std::int32_t id, std::int32_t type, std::int32_t passRule, std::int32_t kind,
                         std::int32_t flagId) {
    return Line<game::Table50Record>(
        {{0, id}, {1, type}, {2, passRule}, {3, id * 10}, {4, flagId}, {5, id + 100}, {7, kind}},
        {{0, "transport." + std::to_string(id)}});
}

// Three terrain attributes (1 grass, 2 water, 3 rock). Transports: 1 on foot (grass and rock), 2 a boat
// (kind 2: used on water, passes water), 3 a walking form (kind 5: used on rock), 4 a second on-foot row, 5
// a cart (kind 2, no pass rule), 6 a kind-11 form on water; availability flags 300 to 305.
class TransportManagerTest : public PartyDataTest {
protected:
    TransportManagerTest() {
        WriteTable("table83", "id,int01\n1,0\n2,0\n3,0\n");
        WriteTable("table51", "header\n" + RuleRow<game::Table51Record>(1, {1, 0, 1}) + "\n" +
                                  RuleRow<game::Table51Record>(2, {0, 1, 0}) + "\n" +
                                  RuleRow<game::Table51Record>(3, {0, 0, 1}) + "\n");
        WriteTable("table56", "header\n" + RuleRow<game::Table56Record>(2, {0, 1, 0}) + "\n");
        WriteTable("table50",
                   "header\n" + TransportRow(1, 1, 0, 1, 300) + "\n" + TransportRow(2, 2, 2, 2, 301) + "\n" +
                       TransportRow(3, 3, 0, 5, 302) + "\n" + TransportRow(4, 1, 0, 1, 303) + "\n" +
                       TransportRow(5, 1, 0, 2, 304) + "\n" + TransportRow(6, 2, 0, 11, 305) + "\n");
        Load();
        manager.Initialize();
    }

    std::shared_ptr<FieldObjectState> Record(std::int32_t id, bool available, std::int32_t mapId) {
        auto record = std::make_shared<FieldObjectState>(id);
        record->SetAvailable(available);
        record->SetMapValue(mapId);
        return record;
    }
    void MakeAvailable(std::initializer_list<std::int32_t> ids, std::int32_t mapId = 1) {
        TransportManager::SavedRecords records;
        for (std::int32_t id : ids)
            records.push_back(Record(id, true, mapId));
        manager.RestoreStates(&view, records, true, false);
    }
    TestTransport* MakeActor(std::int32_t id) {
        auto* actor =
            eng::GameObject::Create("Transport" + std::to_string(id))->AddComponent<TestTransport>();
        manager.CreateActorView(id, actor);
        return actor;
    }

    TransportManager manager;
    GridView view;
};

TEST_F(TransportManagerTest, TheTableReadsEachRowWithItsTerrainRules) {
    const TransportEntry* foot = manager.Find(1);
    ASSERT_NE(foot, nullptr);
    EXPECT_EQ(foot->graphicId, 10);
    EXPECT_EQ(foot->column5Value, 101);
    EXPECT_EQ(foot->nameKey, "transport.1");
    // Attributes are 1-based: 0 and n + 1 are outside; a row without a pass rule passes nothing.
    struct Case {
        std::int32_t id;
        std::int32_t attribute;
        bool use;
        bool pass;
    };
    for (const Case& c : std::vector<Case>{{1, 0, false, false},
                                           {1, 1, true, false},
                                           {1, 2, false, false},
                                           {1, 3, true, false},
                                           {1, 4, false, false},
                                           {2, 2, true, true},
                                           {2, 1, false, false},
                                           {5, 2, false, false}}) {
        const TransportEntry* entry = manager.Find(c.id);
        EXPECT_EQ(entry->CanUseOn(c.attribute), c.use) << c.id << " " << c.attribute;
        EXPECT_EQ(entry->CanPass(c.attribute), c.pass) << c.id << " " << c.attribute;
    }
    // The default is the later kind-1 row; only kind 5 has a kind factor.
    EXPECT_EQ(manager.GetDefaultId(), 4);
    EXPECT_FLOAT_EQ(manager.Find(3)->kindFactor, 0.2f);
    EXPECT_FLOAT_EQ(manager.Find(2)->kindFactor, 0.0f);
    EXPECT_EQ(manager.Find(99), nullptr);
    EXPECT_EQ(manager.GetKind(99), 0);
}

TEST_F(TransportManagerTest, AvailabilityDecidesTheKindSetQueries) {
    TransportTable* table = manager.GetTable();
    // Nothing is available before the saved records are read.
    EXPECT_FALSE(table->IsGroundKind(1));
    EXPECT_TRUE(table->IsRideable(2, false));
    EXPECT_FALSE(table->IsRideable(2, true));
    EXPECT_FALSE(manager.CanUseOn(1, 1));
    MakeAvailable({1, 2});
    EXPECT_TRUE(table->IsGroundKind(1));
    EXPECT_TRUE(table->IsRideable(2, true));
    EXPECT_TRUE(manager.CanUseOn(1, 1));
    EXPECT_TRUE(manager.CanPass(2, 2));
    EXPECT_FALSE(manager.CanPass(99, 2));
}

TEST_F(TransportManagerTest, BadTerrainRulesStopTheLoadNamingTheRow) {
    WriteTable("table50", "header\n" + TransportRow(7, 9, 0, 1, 300) + "\n");
    Load();
    TransportManager missingRule;
    try {
        missingRule.Initialize();
        ADD_FAILURE() << "no exception";
    } catch (const eng::ArgumentException& error) {
        EXPECT_NE(std::string(error.what()).find("transport 7 names use-terrain rule 9"), std::string::npos)
            << error.what();
    }
    // A rule array shorter than the terrain attributes.
    game::TransportTerrainRules shortRules = game::TransportTerrainRules::Default();
    shortRules.useTerrain = [](std::int32_t) { return std::vector<std::int32_t>{1}; };
    TransportManager shortArrays(shortRules);
    EXPECT_THROW(shortArrays.Initialize(), eng::IndexOutOfRangeException);
    std::vector<std::int32_t> target;
    const std::vector<std::int32_t> shortSource{1};
    EXPECT_THROW(shortArrays.GetTable()->CopyAttributeArray(target, &shortSource), eng::ArgumentException);
}

TEST_F(TransportManagerTest, SwitchingToAnUnavailableTransportKeepsTheCurrentOne) {
    MakeAvailable({1});
    EXPECT_EQ(manager.Switch(&view, 1, 1, nullptr), 1);
    EXPECT_TRUE(manager.IsWalking());
    EXPECT_EQ(manager.Switch(&view, 2, 1, nullptr), 1);
    EXPECT_EQ(manager.GetCurrentId(), 1);
    EXPECT_EQ(manager.GetPreviousEntry(), manager.GetCurrentEntry());
    EXPECT_EQ(manager.Switch(&view, 99, 1, nullptr), 1);
}

TEST_F(TransportManagerTest, BoardingHidesTheParkedActorAndLeavingPlacesItWhereThePartyStands) {
    MakeAvailable({1, 2}, 1);
    TestTransport* boat = MakeActor(2);
    auto* party = eng::GameObject::Create("Party")->AddComponent<TestTransport>();
    party->Place(eng::Vector3(3.0f, 4.0f, 249.0f), 10, 2);
    view.attributes[{3, 3}] = 2;  // water above the party

    manager.Switch(&view, 1, 1, party);
    EXPECT_EQ(manager.Switch(&view, 2, 1, party), 2);
    EXPECT_EQ(manager.GetCurrentId(), 2);
    // Leaving on the same map: the boat takes the party's place and learns where it may go (up only).
    EXPECT_EQ(manager.Switch(&view, 1, 1, party), 1);
    EXPECT_EQ(boat->transform()->position(), party->transform()->position());
    EXPECT_TRUE(boat->gameObject()->activeSelf());
    EXPECT_EQ(boat->mask, 1);

    // Leaving on another map neither places nor shows it.
    manager.Switch(&view, 2, 1, party);
    boat->mask = -1;
    party->Place(eng::Vector3(9.0f, 9.0f, 249.0f), 10, 4);
    manager.Switch(&view, 1, 5, party);
    EXPECT_NE(boat->transform()->position(), party->transform()->position());
    EXPECT_EQ(boat->mask, -1);
}

TEST_F(TransportManagerTest, WalkingFormsReplaceOnFootOnlyWhereTheyApply) {
    MakeAvailable({1, 2, 3, 4, 6});
    // Rock (3) takes the kind-5 form; grass keeps on foot; a boat stays itself; kind 11 never substitutes.
    EXPECT_EQ(manager.ResolveWalkingForm(1, 3), 3);
    EXPECT_EQ(manager.ResolveWalkingForm(1, 1), 4);
    EXPECT_EQ(manager.ResolveWalkingForm(2, 3), 2);
    EXPECT_EQ(manager.ResolveWalkingForm(1, 2), 1);
}

TEST_F(TransportManagerTest, BoardingCheckFindsTheParkedTransportAhead) {
    MakeAvailable({1, 2}, 1);
    TestTransport* boat = MakeActor(2);
    boat->Place(eng::Vector3(5.0f, 5.0f, 249.0f), 10, 4);
    const eng::Vector3 ahead = boat->transform()->position();
    // Without a current transport nothing is found.
    EXPECT_EQ(manager.FindBoardable(nullptr, ahead, 2, 2, 1), 0);
    manager.Switch(&view, 1, 1, nullptr);
    // The boat ahead on this map: found only when it can pass what lies ahead.
    EXPECT_EQ(manager.FindBoardable(nullptr, ahead, 2, 2, 1), 2);
    EXPECT_EQ(manager.FindBoardable(nullptr, ahead, 2, 1, 1), 0);
    EXPECT_EQ(manager.FindBoardable(nullptr, ahead, 2, 2, 7), 0);
    // The on-foot row (no actor) is found on grass: it is the current one, so 0.
    EXPECT_EQ(manager.FindBoardable(nullptr, eng::Vector3(0.0f, 0.0f, 0.0f), 1, 1, 1), 0);
    // Riding the boat while standing on terrain it cannot pass: 0.
    manager.Switch(&view, 2, 1, nullptr);
    EXPECT_EQ(manager.FindBoardable(nullptr, ahead, 1, 2, 1), 0);
}

TEST_F(TransportManagerTest, SavedRecordsRoundTripThroughTheActors) {
    TestTransport* boat = MakeActor(2);
    TestTransport* cart = MakeActor(5);
    auto boatRecord = Record(2, true, 1);
    boatRecord->SetPosition(eng::Vector3(6.0f, 7.0f, 149.0f));
    boatRecord->SetFacing(8);
    auto cartRecord = Record(5, false, 1);
    cartRecord->SetPosition(eng::Vector3(1.0f, 1.0f, 49.0f));
    std::vector<std::int32_t> placed;
    manager.onTransportPlaced = [&](std::int32_t id, game::FieldActor*) { placed.push_back(id); };

    manager.RestoreStates(&view, {boatRecord, cartRecord, Record(99, true, 1)}, false, true);
    EXPECT_EQ(boat->transform()->position(), eng::Vector3(6.0f, 7.0f, 149.0f));
    EXPECT_EQ(boat->gameObject()->layer(), 11);
    EXPECT_EQ(boat->mask, 0);  // the boat passes only water and none lies around it
    EXPECT_EQ(placed, std::vector<std::int32_t>{2});
    EXPECT_FALSE(manager.Find(5)->available);
    EXPECT_FALSE(cart->gameObject()->activeSelf());

    boat->Place(eng::Vector3(2.0f, 3.0f, 249.0f), 10, 2);
    manager.Find(2)->mapId = 4;
    manager.SaveStates(&view, {boatRecord});
    EXPECT_EQ(boatRecord->GetMapValue(), 4);
    EXPECT_EQ(boatRecord->GetPosition(), eng::Vector3(2.0f, 3.0f, 249.0f));
    EXPECT_EQ(boatRecord->GetFacing(), 2);
}

TEST_F(TransportManagerTest, ParkedActorsFollowTheirMap) {
    MakeAvailable({2, 5}, 1);
    TestTransport* boat = MakeActor(2);
    TestTransport* cart = MakeActor(5);
    manager.Find(5)->mapId = 2;
    manager.SetCurrentMap(1);
    EXPECT_EQ(manager.GetCurrentMapId(), 1);
    EXPECT_TRUE(boat->gameObject()->activeSelf());
    EXPECT_FALSE(cart->gameObject()->activeSelf());
    manager.ShowParkedOnMap(2, true);
    EXPECT_TRUE(cart->gameObject()->activeSelf());
    manager.ShowParkedOnMap(1, false);
    EXPECT_FALSE(boat->gameObject()->activeSelf());
    // The parked-view kinds' field objects, in table order; then the ids by actor.
    const std::vector<game::IFieldObject*> parked = manager.GetParkedActors();
    ASSERT_EQ(parked.size(), 2u);
    EXPECT_EQ(parked[0]->GetActor(), boat);
    EXPECT_EQ(manager.FindIdByActor(cart), 5);
    EXPECT_EQ(manager.FindIdByActor(nullptr), 0);
    manager.ReleaseViews();
    EXPECT_EQ(manager.GetCurrentMapId(), 0);
}

TEST_F(TransportManagerTest, APendingRequestIsServedOnce) {
    manager.SetPendingRequest(5);
    manager.SetPendingRequest(7);
    std::int32_t id = 0;
    EXPECT_TRUE(manager.TryTakePendingRequest(id));
    EXPECT_EQ(id, 5);
    EXPECT_FALSE(manager.TryTakePendingRequest(id));
}

// A parked transport drawn as a character, to take its stacking offset.
class StackedTransport : public game::FieldCharacter, public game::IFieldObject {
public:
    game::FieldActor* GetActor() override { return this; }
    game::FieldActorMarker* GetMarker() override { return nullptr; }
    bool IsMarkerHighlightRequested() const override { return false; }
};

TEST_F(TransportManagerTest, ParkedActorsSortBySavedOrderAndStackTowardsTheLast) {
    std::vector<game::IFieldObject*> objects;
    std::map<std::int32_t, float> stacks;
    for (std::int32_t id : {2, 5, 6}) {
        auto* actor =
            eng::GameObject::Create("Parked" + std::to_string(id))->AddComponent<StackedTransport>();
        actor->renderer = actor->gameObject()->AddComponent<eng::SpriteRenderer>();
        manager.CreateActorView(id, actor);
        objects.push_back(actor);
    }
    // Saved order values: 5 the highest, 2 none (0), 6 in between.
    auto five = Record(5, true, 1);
    five->SetStamp(90);
    auto six = Record(6, true, 1);
    six->SetStamp(40);
    TransportManager::SortBySavedOrder(objects, {six, five}, manager);
    std::vector<std::int32_t> order;
    for (game::IFieldObject* object : objects)
        order.push_back(manager.FindIdByActor(object->GetActor()));
    EXPECT_EQ(order, (std::vector<std::int32_t>{5, 6, 2}));

    TransportManager::AssignStackOffsets(objects);
    std::vector<float> offsets;
    for (game::IFieldObject* object : objects)
        offsets.push_back(static_cast<StackedTransport*>(object)->renderer->material()->GetFloat("_Stack"));
    EXPECT_EQ(offsets, (std::vector<float>{-2.0f, -1.0f, 0.0f}));
    // The actors took the draw settings of their kind.
    EXPECT_EQ(objects[0]->GetActor()->GetEntityData()->kind, 2);
}

TEST(TransportDrawSettingsTest, TheModeValueFollowsTheKind) {
    const std::map<std::int32_t, std::int32_t> modes{{0, 0}, {1, 0}, {2, 7}, {3, 2}, {4, 7},  {5, 0},
                                                     {6, 7}, {7, 2}, {8, 2}, {9, 7}, {10, 2}, {11, 0}};
    for (const auto& [kind, mode] : modes)
        EXPECT_EQ(TransportManager::DrawModeOfKind(kind), mode) << kind;
}

}  // namespace
