#include "game/field/view/TapMoveHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/actors/IFieldObject.h"
#include "game/field/movement/FieldTestMap.h"
#include "game/field/view/CellFlagUtil.h"
#include "game/field/view/FieldControlGate.h"
#include "game/field/view/FieldStepTestSupport.h"
#include "support/EngineTest.h"

namespace {

using field_step_test::FakeMap;
using field_step_test::FakeRunner;
using game::FieldActor;
using game::RouteGrid;
using game::TapMoveHandler;

// Cells that may be left up, left, right and down (no diagonals, no floor changes).
constexpr std::int32_t kStraight = 1 | 2 | 4 | 8;

class TapOpenGate : public game::FieldControlGate {
public:
    bool IsControlAllowed() const override { return true; }
    void AddChangeListener(std::function<void()>) override {}
};

// A map whose x axis may loop: its route grids then hold the map three times across.
class GridMap : public field_test::TestMap {
public:
    GridMap(int width, int height, int floors, bool loops) : TestMap(width, height, floors), loops_(loops) {
        for (RouteGrid& grid : grids)
            grid = RouteGrid(width, height, kStraight);
    }
    eng::Rect GetLoopRect() const override {
        const eng::Vector2Int size = GetMapSize();
        return loops_ ? eng::Rect{-8.0f * static_cast<float>(size.x), 0.0f,
                                  16.0f * static_cast<float>(size.x), 0.0f}
                      : eng::Rect{};
    }
    std::vector<RouteGrid> GetRouteGrids(const eng::Vector3&, const eng::Vector3&) const override {
        return loops_ ? game::CellFlagUtil::RepeatGrids(grids, 3, 1) : grids;
    }

private:
    bool loops_;
};

// The handler on the test's map: its screen points are world points.
class MapTapHandler : public TapMoveHandler {
public:
    const game::FieldMapServices* map = nullptr;
    std::vector<RouteGrid> floors;

protected:
    const game::FieldMapServices* MapServices() const override { return map; }
    std::vector<RouteGrid> FloorGrids(const eng::Vector3&) const override { return floors; }
    eng::Rect LoopRect() const override { return map->GetLoopRect(); }
};

// An interactive object's approach rules: the sides it refuses (the world directions it is told) and whether
// it is approached exactly.
class ApproachRules : public eng::MonoBehaviour, public game::IFieldObject {
public:
    FieldActor* GetActor() override { return gameObject()->GetComponent<FieldActor>(); }
    game::FieldActorMarker* GetMarker() override { return nullptr; }
    bool IsMarkerHighlightRequested() const override { return false; }
    bool AcceptsApproachFrom(const eng::Vector2& direction) const override {
        asked.push_back(direction);
        return std::find(refused.begin(), refused.end(), direction) == refused.end();
    }
    bool IsExactApproach() const override { return exact; }

    std::vector<eng::Vector2> refused;
    bool exact = false;
    mutable std::vector<eng::Vector2> asked;
};

// Variant rules answering the rule mode of their id.
class ModeRules final : public game::VariantRules {
public:
    explicit ModeRules(std::int32_t mode) : mode_(mode) {}
    std::int32_t VariantId() const override { return mode_; }

private:
    std::int32_t mode_;
};

class TapMoveHandlerTest : public EngineTest {
protected:
    void SetUpMap(int width, int height, int floors = 2, bool loops = false) {
        map = std::make_unique<GridMap>(width, height, floors, loops);
        handler = eng::GameObject::Create("Tap")->AddComponent<MapTapHandler>();
        handler->map = map.get();
        handler->floors = map->grids;
        handler->Setup(game::TapMoveParts::Build(nullptr));
        handler->SetServices(nullptr, &runner, &context, &gate);
        player = field_step_test::MakeActor();
        Put(*player, 2, 2);
        player->routeFlag = true;
        handler->SetActor(player);
        handler->SetActive(true);
    }
    void Put(FieldActor& actor, int x, int y) const {
        actor.gameObject()->set_layer(9);
        actor.transform()->set_position(map->TileToWorld({static_cast<float>(x), static_cast<float>(y), 0}));
    }
    // An interactive object of the kind on the tile, with a 16 x 16 collider.
    FieldActor* Object(int x, int y, int kind) {
        FieldActor* actor = field_step_test::MakeActor();
        Put(*actor, x, y);
        auto data = std::make_shared<game::FieldObjectData>();
        data->kind = kind;
        actor->SetEntityData(data);
        actor->gameObject()->AddComponent<eng::BoxCollider2D>()->size = {16, 16};
        return actor;
    }
    // The screen point over the tile (screen points are world points here).
    eng::Vector2 At(int x, int y) const {
        const eng::Vector3 w = map->TileToWorld({static_cast<float>(x), static_cast<float>(y), 0});
        return {w.x, w.y};
    }
    eng::Vector3 Tile(const eng::Vector3& world) const { return map->WorldToTile(world); }
    eng::Vector3 PlayerTile() const { return Tile(player->transform()->position()); }
    void Frames(int count, double seconds = 0.05) {
        for (int i = 0; i < count; ++i)
            engine().RunFrame(seconds);
    }

    std::unique_ptr<GridMap> map;
    FakeMap context;
    FakeRunner runner;
    TapOpenGate gate;
    MapTapHandler* handler = nullptr;
    FieldActor* player = nullptr;
};

TEST_F(TapMoveHandlerTest, ATappedTileIsPlannedOnThePressWalkedOnTheReleaseAndAMoveCancelsTheWalk) {
    SetUpMap(12, 8);
    handler->OnPointerDown(At(6, 2));
    ASSERT_EQ(handler->GetRoute().size(), 5u) << "from (2, 2) to (6, 2), the start tile first";
    EXPECT_EQ(Tile(handler->GetRoute().back()), (eng::Vector3{6, 2, 0}));
    EXPECT_FALSE(player->IsMoving()) << "nothing walks before the release";
    EXPECT_EQ(handler->GetDestination(), (eng::Vector3{6, 2, 0}));

    handler->OnPointerUp();
    EXPECT_TRUE(player->IsMoving());
    EXPECT_EQ(handler->GetDestination().x, TapMoveHandler::kNone);
    Frames(80);
    EXPECT_EQ(PlayerTile(), (eng::Vector3{6, 2, 0}));
    EXPECT_FALSE(player->IsMoving());
    EXPECT_FALSE(handler->HasArrivalAction()) << "the arrival ended the walk";
    EXPECT_TRUE(handler->GetRoute().empty());

    // A movement input while walking ends the walk where the running step takes the actor.
    handler->OnPointerDown(At(1, 2));
    handler->OnPointerUp();
    Frames(2);
    ASSERT_TRUE(player->HasQueuedPath());
    handler->OnMove({0, 1});
    EXPECT_FALSE(player->HasQueuedPath());
    EXPECT_FALSE(handler->HasArrivalAction());
}

TEST_F(TapMoveHandlerTest, TappingTheActorsOwnTileOrATileOffTheMapRejectsWithTheEffect) {
    SetUpMap(12, 8);
    handler->OnPointerDown(At(2, 2));
    EXPECT_TRUE(handler->GetRoute().empty()) << "start and goal are one tile: no route";
    EXPECT_TRUE(handler->IsEffectPlaying()) << "the reject effect";
    handler->OnPointerUp();
    EXPECT_FALSE(player->IsMoving());
    Frames(12);
    EXPECT_FALSE(handler->IsEffectPlaying()) << "the effect ends with its motion";

    // Off the map, and off a looping map after one wrap.
    struct Case {
        bool loops;
        int x;
        bool valid;
    };
    for (const Case c : {Case{false, 12, false}, Case{false, -1, false}, Case{true, 14, true},
                         Case{true, -3, true}, Case{true, 25, false}, Case{true, -13, false}}) {
        SetUpMap(12, 8, 2, c.loops);
        EXPECT_EQ(handler->IsValidTile(At(c.x, 3)), c.valid) << "loops " << c.loops << " x " << c.x;
        EXPECT_EQ(handler->GetDestination().x, static_cast<float>(c.x)) << "the destination stays unwrapped";
        handler->OnPointerDown(At(c.x, 3));
        EXPECT_EQ(handler->GetRoute().empty(), !c.valid) << "loops " << c.loops << " x " << c.x;
    }
}

TEST_F(TapMoveHandlerTest, AMultiFloorActorTestsOnlyTheFloorsThatExistHighestFirst) {
    SetUpMap(12, 8);
    struct Case {
        std::vector<int> openFloors;  // the floors whose cell (4, 3) is open
        int gridCount;
        bool valid;
        float floor;
    };
    const std::vector<Case> cases{
        {{0, 1}, 2, true, 1.0f},  // two grids: floor 1 is the highest there is
        {{0}, 2, true, 0.0f},       {{}, 2, false, 0.0f},
        {{0, 1, 2}, 3, true, 2.0f}, {{0}, 1, false, 0.0f},  // fewer than two grids: nothing is reachable
    };
    for (const Case& c : cases) {
        handler->floors.assign(static_cast<std::size_t>(c.gridCount), RouteGrid(12, 8, 0));
        for (int f : c.openFloors)
            handler->floors[static_cast<std::size_t>(f)].Set(4, 3, kStraight);
        EXPECT_EQ(handler->IsValidTile(At(4, 3)), c.valid) << c.gridCount << " grids";
        if (c.valid)
            EXPECT_EQ(handler->GetDestination().z, c.floor) << c.gridCount << " grids";
    }
    // An actor on one floor takes its own.
    player->routeFlag = false;
    player->gameObject()->set_layer(10);
    EXPECT_TRUE(handler->IsValidTile(At(4, 3)));
    EXPECT_EQ(handler->GetDestination().z, 1.0f);
}

TEST_F(TapMoveHandlerTest, AnObjectNextToTheActorStartsItsEventOnThePress) {
    // Kind 6 is walked up to from a side; kind 0 is walked onto.
    struct Case {
        int kind;
        int actorX;
        int actorY;
    };
    for (const Case c : {Case{6, 5, 6}, Case{6, 4, 5}, Case{0, 6, 5}}) {
        SetUpMap(12, 8);
        runner.started.clear();
        Put(*player, c.actorX, c.actorY);
        FieldActor* object = Object(5, 5, c.kind);
        handler->OnPointerDown(At(5, 5));
        EXPECT_EQ(runner.started, (std::vector<FieldActor*>{object})) << "kind " << c.kind;
        EXPECT_EQ(context.interactions.back(), object);
        EXPECT_FALSE(player->IsMoving());
        EXPECT_EQ(handler->GetTarget(), nullptr) << "the interaction ends the selection";
        eng::Object::Destroy(object->gameObject());
        engine().RunFrame(0.0);
    }
}

TEST_F(TapMoveHandlerTest, AnObjectIsWalkedUpToFromTheEarlierOfTwoEqualSidesAndItsEventStartsOnArrival) {
    SetUpMap(12, 12);
    Put(*player, 7, 7);
    FieldActor* object = Object(5, 5, 6);
    handler->OnPointerDown(At(5, 5));
    // Below (5, 6) and right (6, 5) are both three steps away; the first direction, (0, 1) as a tile
    // offset, is the tile below.
    const std::vector<eng::Vector3>& route = handler->GetRoute();
    ASSERT_EQ(route.size(), 5u) << "four route points and the object's own place";
    EXPECT_EQ(Tile(route[route.size() - 2]), (eng::Vector3{5, 6, 0}));
    EXPECT_EQ(route.back(), object->transform()->position());
    EXPECT_EQ(handler->GetFacingVector(), (eng::Vector2{0, 16})) << "from the approach tile to the object";
    EXPECT_EQ(handler->GetTarget(), object);
    EXPECT_TRUE(runner.started.empty());

    handler->OnPointerUp();
    Frames(80);
    EXPECT_EQ(PlayerTile(), (eng::Vector3{5, 6, 0}));
    EXPECT_EQ(runner.started, (std::vector<FieldActor*>{object})) << "its event on arrival";
    EXPECT_EQ(handler->GetTarget(), nullptr);
}

TEST_F(TapMoveHandlerTest, OnALoopingMapATapBeyondTheRightEdgeSelectsTheObjectsCopyOneWidthOver) {
    SetUpMap(12, 8, 2, true);
    Put(*player, 8, 3);
    FieldActor* object = Object(1, 3, 6);
    handler->OnPointerDown(At(13, 3));
    EXPECT_EQ(handler->GetTarget(), object);
    EXPECT_EQ(handler->GetDestination().x, 13.0f) << "the copy at 1 + 12";
    ASSERT_FALSE(handler->GetRoute().empty());
    EXPECT_EQ(handler->GetRoute().back().x, object->transform()->position().x + 12 * 16);
    EXPECT_EQ(handler->GetRoute().size(), 6u) << "(8, 3) to (12, 3), then the object: the short way round";
}

TEST_F(TapMoveHandlerTest, AHeldPointerReplansAtMostEveryTenthOfASecondAndOnlyOnAnotherTile) {
    SetUpMap(12, 8);
    handler->OnPointerDown(At(6, 2));
    EXPECT_EQ(handler->GetPlanCount(), 1);
    // Held still on the selected tile: never again.
    for (int i = 0; i < 10; ++i) {
        engine().RunFrame(0.05);
        handler->OnPointerHeld(At(6, 2));
    }
    EXPECT_EQ(handler->GetPlanCount(), 1);
    // Another tile, once the 0.1 s have run out: at once.
    handler->OnPointerHeld(At(7, 4));
    EXPECT_EQ(handler->GetPlanCount(), 2);
    EXPECT_EQ(handler->GetDestination(), (eng::Vector3{7, 4, 0}));
    // The next tile only after a further 0.1 s.
    engine().RunFrame(0.05);
    handler->OnPointerHeld(At(8, 4));
    EXPECT_EQ(handler->GetPlanCount(), 2);
    engine().RunFrame(0.05);
    handler->OnPointerHeld(At(8, 4));
    EXPECT_EQ(handler->GetPlanCount(), 3);
    EXPECT_EQ(Tile(handler->GetRoute().back()), (eng::Vector3{8, 4, 0}));

    // No selection, no re-plan.
    handler->Cancel();
    engine().RunFrame(0.2);
    handler->OnPointerHeld(At(3, 3));
    EXPECT_EQ(handler->GetPlanCount(), 3);
}

// Sides the object refuses are skipped in the search order; the first side it accepts wins a tie.
TEST_F(TapMoveHandlerTest, AnObjectIsNeverWalkedUpToFromASideItRefuses) {
    SetUpMap(12, 12);
    Put(*player, 7, 7);
    FieldActor* object = Object(5, 5, 6);
    auto* rules = object->gameObject()->AddComponent<ApproachRules>();
    rules->refused = {{0, -1}};  // the side below it
    handler->OnPointerDown(At(5, 5));
    const std::vector<eng::Vector3>& route = handler->GetRoute();
    ASSERT_EQ(route.size(), 5u);
    EXPECT_EQ(Tile(route[route.size() - 2]), (eng::Vector3{6, 5, 0})) << "from the right, equally near";
    EXPECT_EQ(rules->asked, (std::vector<eng::Vector2>{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}))
        << "asked as world directions, in the search order: below, right, above, left";

    rules->refused = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    handler->Cancel();
    handler->OnPointerDown(At(5, 5));
    EXPECT_TRUE(handler->GetRoute().empty());
    EXPECT_EQ(handler->GetTarget(), nullptr) << "no side: rejected";
}

// An exact-approach object on the floor above counts the walker as standing at it already, and a cell its
// floor closes is open when the floor below opens it; an ordinary object on another floor is reached neither
// way.
TEST_F(TapMoveHandlerTest, AnExactApproachObjectIsReachedAcrossFloors) {
    for (const bool exact : {false, true}) {
        for (const int startX : {5, 7}) {
            SetUpMap(12, 8);
            runner.started.clear();
            Put(*player, startX, startX == 5 ? 6 : 5);
            FieldActor* object = Object(5, 5, 6);
            object->gameObject()->set_layer(10);
            object->gameObject()->AddComponent<ApproachRules>()->exact = exact;
            for (int x = 0; x < 12; ++x)
                for (int y = 0; y < 8; ++y)
                    map->Wall(x, y, 1);  // the object's floor closes every cell; floor 0 is open
            handler->OnPointerDown(At(5, 5));
            const std::string label =
                std::string(exact ? "exact" : "ordinary") + " from x " + std::to_string(startX);
            if (startX == 5) {
                // Right under it on floor 0: the event at once, or nothing.
                EXPECT_EQ(runner.started,
                          exact ? std::vector<FieldActor*>{object} : std::vector<FieldActor*>{})
                    << label;
            } else {
                // Two tiles off: walked to over floor 0's cell, or rejected.
                EXPECT_EQ(handler->GetTarget(), exact ? object : nullptr) << label;
                EXPECT_EQ(handler->GetRoute().empty(), !exact) << label;
            }
            eng::Object::Destroy(object->gameObject());
            engine().RunFrame(0.0);
        }
    }
}

// Under rule mode 1 an object on the first floor tapped from the top floor is hidden while it is selected
// and its event starts once the walk arrives; under another mode it stays drawn.
TEST_F(TapMoveHandlerTest, UnderModeOneAnObjectBelowTappedFromTheTopFloorIsHiddenUntilItsEventStarts) {
    for (const std::int32_t mode : {6, 1}) {
        game::ServiceHub::Instance().SetVariantRules(std::make_shared<ModeRules>(mode));
        SetUpMap(12, 8, 3);
        for (RouteGrid& grid : map->grids)
            grid = RouteGrid(12, 8, field_test::TestMap::kOpen);  // a walker may change floors anywhere
        runner.started.clear();
        Put(*player, 8, 5);
        player->gameObject()->set_layer(11);
        FieldActor* object = Object(5, 5, 6);
        object->gameObject()->AddComponent<ApproachRules>()->exact = true;
        auto* drawn = object->gameObject()->AddComponent<eng::SpriteRenderer>();
        handler->OnPointerDown(At(5, 5));
        ASSERT_EQ(handler->GetTarget(), object) << "mode " << mode;
        EXPECT_EQ(drawn->enabled(), mode != 1) << "mode " << mode;
        handler->OnPointerUp();
        Frames(80);
        EXPECT_EQ(runner.started, (std::vector<FieldActor*>{object})) << "mode " << mode;
        EXPECT_TRUE(drawn->enabled()) << "shown again once let go";
        eng::Object::Destroy(object->gameObject());
        engine().RunFrame(0.0);
    }
    game::ServiceHub::Instance().SetVariantRules(nullptr);
}

}  // namespace
