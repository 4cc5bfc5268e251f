/*
 * Runs MapObjectActionRunner against a fake owner and a fake map, and checks the moves it queues,
 * the states it sets on the owner and the callbacks it makes. An accepted request puts a task in
 * the owner's queue and sets the busy state; a refused one leaves the queue as it was. Nothing
 * advances by itself: a test has to call owner.Run for the queue and Frames for the actors, by
 * turns, until the runner is idle. The fixture holds one owner, map and runner, and tests that
 * need a routed map or another lifetime build a second runner over the same owner.
 */
#include "game/field/view/MapObjectActionRunner.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/hooks/GameRuleProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/field/actors/FieldActorMarker.h"
#include "game/field/movement/FieldTestMap.h"
#include "game/field/render/MapObjectActor.h"
#include "game/field/render/MapObjectInteraction.h"
#include "game/field/render/MoveRecordData.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldStepTestSupport.h"
#include "support/EngineTest.h"

namespace {

using game::MapObjectActionRunner;

class MapObjectActionRunnerTest : public EngineTest {
protected:
    // The one fake map serves as both map arguments. The player starts at (8, 8), and a tile is 16
    // units wide, so a target such as (24, 8) is one tile to its right.
    MapObjectActionRunnerTest() : runner(&owner, &map, &map, [] {}) {
        map.player = field_step_test::MakeActor({8.0f, 8.0f, 0.0f});
        runner.SetValue([this] { ++valueCalls; });
    }

    // Steps the owner's queue and the actors together until the move is over (at most the frame limit).
    void RunUntilIdle() {
        // The first pass runs whether or not the runner is busy, so a refused request still gets
        // one frame. The limit of 200 keeps a move that never ends from hanging the test; the
        // checks after the call then report it.
        for (int frame = 0; frame < 200 && (frame == 0 || runner.IsBusy()); ++frame) {
            owner.Run(1);
            Frames(1);
        }
    }

    // The owner and the map are declared before the runner, which is given their addresses.
    // Members are destroyed in reverse order, so the runner goes first and both pointers hold for
    // its whole life.
    field_step_test::FakeOwner owner;
    field_step_test::FakeMap map;
    MapObjectActionRunner runner;
    // Counts the calls of the callback stored with SetValue, which is separate from the callback
    // handed to a single walk.
    int valueCalls = 0;
};

TEST_F(MapObjectActionRunnerTest, AWalkToAPointHoldsTheFieldInState4UntilTheActorArrives) {
    bool called = false;
    runner.MoveToPoint(false, 0, {24.0f, 8.0f, 0.0f}, 0, map.player, nullptr, [&] { called = true; });
    EXPECT_EQ(owner.state, MapObjectActionRunner::kBusyState);
    EXPECT_TRUE(runner.IsBusy());
    ASSERT_EQ(owner.tasks.size(), 1u);

    // The refused walk aims at x = 40. That the player ends at x = 24 further down shows that the
    // second request did not replace the first one's target either.
    runner.MoveToPoint(true, 0, {40.0f, 8.0f, 0.0f}, 0, map.player, nullptr, [] {});
    EXPECT_EQ(owner.tasks.size(), 1u) << "a second walk is refused while the first runs";

    RunUntilIdle();
    EXPECT_FALSE(runner.IsBusy());
    EXPECT_TRUE(called);
    // One finished walk gives one call of the stored callback; the refused request adds none.
    EXPECT_EQ(valueCalls, 1);
    EXPECT_FLOAT_EQ(map.player->transform()->position().x, 24.0f);
}

// A field view that also offers route grids: an 8 x 8 map of two floors, open except where a test walls it.
class RoutedMap : public field_step_test::FakeMap, public field_test::TestMap {
public:
    RoutedMap() : TestMap(8, 8, 2) {}
};

TEST_F(MapObjectActionRunnerTest, AnActorBroughtToAPlaceWalksTheRouteAroundAWall) {
    RoutedMap routed;
    // The routed map borrows the fixture's player, so the starting position is the one set up by
    // the fixture.
    routed.player = map.player;
    MapObjectActionRunner walker(&owner, &routed, &routed, [] {});
    // The player stands on tile (4, 3) of floor 1 (layer 10); the place is two tiles right, with (5, 3)
    // walled between.
    const eng::Vector3 start = map.player->transform()->position();
    const eng::Vector3 place = routed.TileToWorld({6.0f, 3.0f, 1.0f});
    ASSERT_EQ(routed.WorldToTile(start), eng::Vector3(4.0f, 3.0f, 0.0f));
    // The wall and the place both name floor 1 themselves, because the tile read back from the
    // player's position has z = 0.
    routed.Wall(5, 3, 1);
    walker.MoveActor(1, map.player, place);
    bool leftTheRow = false;
    // RunUntilIdle watches the fixture's own runner, so a test with a second runner needs a loop
    // that asks that one instead.
    for (int frame = 0; frame < 200 && (frame == 0 || walker.IsBusy()); ++frame) {
        owner.Run(1);
        Frames(1);
        // Sampled in each frame because the walk starts and ends in the same row: the final
        // position alone could not tell a detour from a walk straight through the wall.
        leftTheRow = leftTheRow || map.player->transform()->position().y != start.y;
    }
    EXPECT_FALSE(walker.IsBusy());
    EXPECT_TRUE(leftTheRow) << "the walk went round the wall, not through it";
    EXPECT_FLOAT_EQ(map.player->transform()->position().x, place.x);
    EXPECT_FLOAT_EQ(map.player->transform()->position().y, place.y);
    EXPECT_EQ(owner.state, MapObjectActionRunner::kDoneState);
    // The route is walked as a path move: it keeps the busy state without entering it again.
    EXPECT_EQ(owner.states,
              (std::vector<int>{MapObjectActionRunner::kBusyState, MapObjectActionRunner::kDoneState}));
}

// The game rule that lets map actions play only on maps whose special flag is not 1.
class SpecialMapRules final : public game::GameRuleProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    bool AllowsMapAction(std::int32_t specialFlag) const override { return specialFlag != 1; }
};

// The map action works on the player: kind 1 stops it on the centre of its tile, any other kind turns it to
// face down. It is refused without the map's record and where the game rule refuses the map's special flag.
TEST_F(MapObjectActionRunnerTest, TheMapActionStopsOrTurnsThePlayerWhereTheRuleAllowsIt) {
    RoutedMap routed;
    routed.player = map.player;
    MapObjectActionRunner actor(&owner, &routed, &routed, [] {});
    // Can be called after each StartMove. As in RunUntilIdle, the first pass runs even when the
    // runner is not busy.
    const auto run = [&] {
        for (int frame = 0; frame < 50 && (frame == 0 || actor.IsBusy()); ++frame) {
            owner.Run(1);
            Frames(1);
        }
    };
    const eng::Vector3 start = map.player->transform()->position();
    // One tile to the right. Three frames leave this step unfinished, which the assert confirms;
    // with the step already over, the stop action would have nothing to end.
    eng::Vector3 next = start + eng::Vector3{16.0f, 0.0f, 0.0f};
    map.player->MoveTo(next, std::nullopt, "", false, std::nullopt, 1.0f);
    Frames(3);
    ASSERT_TRUE(map.player->IsStepping());
    actor.StartMove(MapObjectActionRunner::kStopActionKind);
    run();
    EXPECT_FALSE(map.player->IsMoving()) << "the step in progress ends";
    // Computed from the position before the step, so the player has to come back to the tile it
    // left and not go on to the one it was heading for.
    const eng::Vector3 centre = routed.TileToWorld(routed.WorldToTile(start));
    EXPECT_FLOAT_EQ(map.player->transform()->position().x, centre.x) << "on the centre of the tile it was on";
    EXPECT_FLOAT_EQ(map.player->transform()->position().y, centre.y);
    EXPECT_EQ(owner.states,
              (std::vector<int>{MapObjectActionRunner::kBusyState, MapObjectActionRunner::kDoneState}));

    // The player is turned up first, so that facing down afterwards can only come from the action.
    map.player->SetFacing({0.0f, 1.0f}, false);
    actor.StartMove(2);
    run();
    EXPECT_EQ(map.player->GetFacing(), eng::Vector3(0.0f, -1.0f, 0.0f));
    EXPECT_EQ(actor.GetLastActionKind(), 2);

    // Emptied so that one check after both refusals covers them together: either of them, if
    // accepted, would add a state.
    owner.states.clear();
    routed.hasRecord = false;
    actor.StartMove(2);
    // The record is put back before the rule is tried, so the second refusal rests on the flag
    // alone: a modeValue of 1 makes AllowsMapAction return false.
    routed.hasRecord = true;
    routed.record.modeValue = 1;
    game::ServiceHub::Instance().InstallProvider(std::make_shared<SpecialMapRules>());
    actor.StartMove(2);
    EXPECT_TRUE(owner.states.empty()) << "no map record, or a special map the rule refuses";
    // The same call with flag 0 is accepted under the same rule. No frame is run after it, so the
    // owner is still in the busy state.
    routed.record.modeValue = 0;
    actor.StartMove(2);
    EXPECT_EQ(owner.state, MapObjectActionRunner::kBusyState);
}

// The approach turns the approaching actor to what it approaches: the player brought to a map object faces
// the object once it is there, though it walked another way.
TEST_F(MapObjectActionRunnerTest, ThePlayerBroughtToAMapObjectFacesItAtTheEnd) {
    eng::GameObject* shelf = eng::GameObject::Create("Shelf");
    shelf->transform()->set_position({0.0f, 16.0f, 0.0f});
    game::FieldActor* anchor = field_step_test::MakeActor({0.0f, 0.0f, 0.0f});
    anchor->transform()->SetParent(shelf->transform(), false);
    // Set after SetParent, so the offset counts from the shelf: (0, 16) plus (24, 8) puts the
    // anchor at (24, 24) in the world, while the player starts at (8, 8).
    anchor->transform()->set_localPosition({24.0f, 8.0f, 0.0f});
    game::MoveRecordData record;
    runner.MoveByObject(record, anchor);
    RunUntilIdle();
    EXPECT_FLOAT_EQ(map.player->transform()->position().x, 24.0f) << "it walked right";
    EXPECT_EQ(map.player->GetFacing(), eng::Vector3(0.0f, 1.0f, 0.0f)) << "and faces the object above it";
    EXPECT_EQ(owner.state, MapObjectActionRunner::kDoneState);
}

TEST_F(MapObjectActionRunnerTest, ActingOnAMapObjectHidesItsMarker) {
    auto* object = eng::GameObject::Create("Chest")->AddComponent<game::MapObjectActor>();
    eng::GameObject* markerObject = eng::GameObject::Create("Marker");
    markerObject->transform()->SetParent(object->transform(), false);
    object->marker = markerObject->AddComponent<game::FieldActorMarker>();
    runner.MoveWithObject(object, 1);
    // Checked before any frame has run: the marker is hidden within the call itself, not by the
    // queued task.
    EXPECT_FALSE(object->marker->IsActive());
    EXPECT_EQ(map.resets, std::vector<std::int32_t>{0}) << "the field's held interaction is dropped first";
    RunUntilIdle();
    EXPECT_EQ(owner.state, MapObjectActionRunner::kDoneState);
}

// The view an interactive map object asks: nothing blocks, and its trigger's starts are counted.
class CountingView final : public game::IMapObjectInteractionView {
public:
    bool IsInteractionBlocked(std::int32_t) const override { return false; }
    std::int32_t GetCurrentMapId() const override { return 1; }
    std::int32_t GetCurrentAreaId() const override { return 0; }
    // Counts first and compares after, so the answer is true from the first call on (1 > 0).
    bool StartObjectTrigger(game::FieldActor&) override { return ++triggers > 0; }
    void RefreshMusic() override {}
    int triggers = 0;
};

// Acting on an interactive map object plays the player's interaction with it: the move runs on while the
// object flashes and ends, in the walking state, once its trigger has started.
TEST_F(MapObjectActionRunnerTest, ActingOnAnInteractiveMapObjectWaitsForItsInteraction) {
    auto* object = eng::GameObject::Create("Board")->AddComponent<game::MapObjectActor>();
    eng::GameObject* body = eng::GameObject::Create("Body");
    body->transform()->SetParent(object->transform(), false);
    object->renderer = body->AddComponent<eng::SpriteRenderer>();
    object->renderer->set_material(eng::Material::Create("Field/MapObject", "Board"));
    CountingView view;
    auto* interaction = object->gameObject()->AddComponent<game::MapObjectInteraction>();
    interaction->object = object;
    // The interaction holds a bare pointer to a local, so it has to finish inside this test; the
    // check that it no longer runs, at the end, covers that.
    interaction->view = &view;

    runner.MoveWithObject(object, 1);
    // A single step catches the move halfway: the interaction has begun, but its trigger has not
    // started yet.
    owner.Run(1);
    Frames(1);
    EXPECT_TRUE(interaction->IsRunning());
    EXPECT_TRUE(runner.IsBusy()) << "the move waits for the interaction";
    EXPECT_EQ(view.triggers, 0) << "the object flashes first";
    RunUntilIdle();
    EXPECT_EQ(view.triggers, 1);
    EXPECT_FALSE(interaction->IsRunning());
    EXPECT_EQ(owner.state, MapObjectActionRunner::kDoneState);
}

TEST_F(MapObjectActionRunnerTest, MovesEndInTheWalkingStateAndCallTheStoredValue) {
    game::FieldActor* anchor = field_step_test::MakeActor({8.0f, 24.0f, 0.0f});
    game::MoveRecordData record;
    runner.MoveByObject(record, anchor);
    EXPECT_EQ(owner.state, MapObjectActionRunner::kBusyState);
    RunUntilIdle();
    EXPECT_EQ(owner.state, MapObjectActionRunner::kDoneState);
    EXPECT_FLOAT_EQ(map.player->transform()->position().y, 24.0f) << "the player is brought to the anchor";

    // Brings the player back from y = 24 to y = 8, so a step request that did nothing would fail
    // the check below.
    runner.MoveStep(0, 0, {8.0f, 8.0f, 0.0f});
    RunUntilIdle();
    EXPECT_FLOAT_EQ(map.player->transform()->position().y, 8.0f);

    // The anchor is a plain actor and not a MapObjectActor, so this covers acting on something
    // that has neither a marker nor an interaction.
    runner.MoveWithObject(anchor, 2);
    RunUntilIdle();
    runner.StartMove(3);
    RunUntilIdle();
    EXPECT_EQ(runner.GetLastActionKind(), 3);
    EXPECT_EQ(owner.state, MapObjectActionRunner::kDoneState);
    // One call for each finished move: MoveByObject, MoveStep, MoveWithObject and StartMove.
    EXPECT_EQ(valueCalls, 4);

    runner.SetEntry(5, 9);
    EXPECT_EQ(runner.GetEntry(5), 9);
    // A key that was never set reads as 0 and does not throw.
    EXPECT_EQ(runner.GetEntry(6), 0);
    EXPECT_EQ(runner.CreateSequenceTask("unknown", 0, {}), nullptr);
}

TEST_F(MapObjectActionRunnerTest, MissingActorsAreArgumentErrorsAndAMovingPlayerIsNotTakenAway) {
    game::MoveRecordData record;
    EXPECT_THROW(runner.MoveActor(1, nullptr, {}), eng::ArgumentException);
    EXPECT_THROW(runner.MoveByObject(record, nullptr), eng::ArgumentException);
    // Both calls throw before anything is queued, so a caller that catches the error finds the
    // owner's queue untouched.
    EXPECT_TRUE(owner.tasks.empty());

    eng::Vector3 next{24.0f, 8.0f, 0.0f};
    // No frame follows this call, so the player is still on its way when the runner is asked to
    // take it, and the request is dropped without an exception.
    map.player->MoveTo(next, std::nullopt, "", false, std::nullopt, 0.5f);
    runner.MoveByObject(record, field_step_test::MakeActor({8.0f, 24.0f, 0.0f}));
    EXPECT_TRUE(owner.tasks.empty());
    // No request in this test has been accepted, so the owner still has the state it started with.
    EXPECT_EQ(owner.state, 3);

    MapObjectActionRunner withoutMap(&owner, nullptr, nullptr, [] {});
    withoutMap.StartMove(1);
    EXPECT_TRUE(owner.tasks.empty()) << "no map action without the map";
}

TEST_F(MapObjectActionRunnerTest, ADisposedRunnerLeavesItsQueuedMoveHarmless) {
    // Held by pointer so that the test can end the runner's life while its task is still in the
    // owner's queue.
    auto disposed = std::make_unique<MapObjectActionRunner>(&owner, &map, &map, [] {});
    int calls = 0;
    disposed->SetValue([&] { ++calls; });
    disposed->StartMove(1);
    disposed->Dispose();
    disposed.reset();
    // The queued task runs after its runner has been destroyed. It must notice this and do
    // nothing, neither touching the runner nor calling the stored callback.
    owner.Run(2);
    EXPECT_EQ(calls, 0);
    // Disposing does not end the move on the owner: the state stays busy, so whoever disposes a
    // runner in mid-move has to set the next state.
    EXPECT_EQ(owner.state, MapObjectActionRunner::kBusyState);
}

TEST_F(MapObjectActionRunnerTest, TheEventHostMakesOneAsItsMoveSequencer) {
    game::FieldEventHost eventHost;
    eventHost.Init(&owner);
    eventHost.SetMapContext(&map);
    // The owner and the map are handed over first, so the sequencer is made when the host has
    // both.
    eventHost.CreateMoveSequencer();
    ASSERT_NE(dynamic_cast<MapObjectActionRunner*>(eventHost.GetMoveSequencer()), nullptr);
    eventHost.MoveToPoint(0, {24.0f, 8.0f, 0.0f}, 0, map.player, nullptr);
    EXPECT_TRUE(eventHost.IsMoveBusy());
    // No extra first pass is needed here, since the line above has already checked that the move
    // is running.
    for (int frame = 0; frame < 200 && eventHost.IsMoveBusy(); ++frame) {
        owner.Run(1);
        Frames(1);
    }
    EXPECT_FALSE(eventHost.IsMoveBusy());
    EXPECT_EQ(owner.state, game::FieldEventHost::kStateWalking) << "the host's callback walks again";
    eventHost.Dispose();
}

}  // namespace
