/*
 * Drives a movement behaviour on a small tile map and checks how it reacts to being blocked,
 * bumped, paused, relocated and released. Init binds a behaviour to an actor, the map and the
 * object list; the tests then call OnBlocked, Update, Pause or Resume by hand, so the order of
 * these calls is part of each case. Results are read from the actor's current step and from the
 * behaviour's own fields, chiefly blockedTime and post, the position it walks back to after being
 * pushed off it. Tile rows count downwards while world y and facings count upwards, and a tile is
 * 16 units wide.
 */
#include "game/field/movement/FieldMoveBehaviour.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "game/field/movement/AreaWanderBehaviour.h"
#include "game/field/movement/FieldMoveTestSupport.h"
#include "game/field/movement/StandBehaviour.h"

namespace {

using field_test::MoveActor;
using game::AreaWanderBehaviour;
using game::FieldMoveBehaviour;

// A mover that may stay nowhere it is pushed to (as a routine-playing actor).
class Mover : public FieldMoveBehaviour {
public:
    bool IsMover() const override { return true; }
};

class FieldMoveBehaviourTest : public field_test::FieldMoveTest {
protected:
    // A mover on (5, 5) that gives way.
    Mover& MakeMover(int x = 5, int y = 5) {
        // The record is filled in before Init, so that everything Init reads from it is already in
        // place.
        actor = MakeActor("Mover", x, y);
        RecordOf(*actor).givesWay = true;
        mover.Init(actor, &map, &objects);
        return mover;
    }
    MoveActor* actor = nullptr;
    Mover mover;
};

TEST_F(FieldMoveBehaviourTest, AnActorStandingOnItsPostClearsThePostWithoutMoving) {
    MakeMover();
    // The post is the actor's own position, so a single Update has to clear it without starting a
    // step.
    mover.post = actor->transform()->position();
    mover.Update(nullptr);
    EXPECT_TRUE(mover.HasNoPost());
    EXPECT_FALSE(actor->IsMoving());
}

TEST_F(FieldMoveBehaviourTest, AnActorOffItsPostWalksBackAndClearsThePostThere) {
    MakeMover();
    mover.post = At(8, 5);
    // The loop ends as soon as the post is cleared. The cap of 200 frames, over three seconds at
    // 60 a second, turns a walk that never arrives into a failed expectation instead of a hang.
    for (int i = 0; i < 200 && !mover.HasNoPost(); ++i) {
        mover.Update(nullptr);
        Frames(1);
    }
    EXPECT_TRUE(mover.HasNoPost());
    EXPECT_EQ(TileOf(*actor), (eng::Vector3{8, 5, 0}));
}

TEST_F(FieldMoveBehaviourTest, BlockedTimeGrowsWhileReportedAndDropsOneUpdateAfterTheReportsStop) {
    MakeMover();
    MoveActor* other = MakeActor("Other", 6, 5);
    // Each report adds one frame time of 1/60 s, so three rounds give 3/60 = 0.05 s. Update must
    // come after the report in each round, because an Update with no report since the last one
    // drops the sum to 0.
    for (int i = 0; i < 3; ++i) {
        mover.OnBlocked(*other, actor->transform()->position());
        mover.Update(nullptr);
    }
    EXPECT_NEAR(mover.blockedTime, 3.0f / 60.0f, 1e-4f);
    mover.Update(nullptr);  // no report during this frame
    EXPECT_EQ(mover.blockedTime, 0.0f);
}

TEST_F(FieldMoveBehaviourTest, AWaitingActorNeitherReturnsToItsPostNorForgetsItsBlockedTime) {
    MakeMover();
    mover.post = At(8, 5);
    mover.blockedTime = 0.2f;
    // Equal values stand for a frame without a new report, which would normally drop blockedTime
    // to 0. During the wait it has to stay at 0.2, and only the timer runs, from 1 to about 0.983.
    mover.previousBlockedTime = 0.2f;
    mover.SetWaitTime(1.0f);
    mover.Update(nullptr);
    EXPECT_FALSE(actor->IsMoving());
    EXPECT_EQ(mover.blockedTime, 0.2f);
    EXPECT_NEAR(mover.waitTimer, 1.0f - 1.0f / 60.0f, 1e-5f);
}

TEST_F(FieldMoveBehaviourTest, BlockedForExactlyTheWaitTimeDoesNotYetGiveWay) {
    MakeMover();
    MoveActor* other = MakeActor("Other", 6, 5);
    // The limit is compared before the frame time is added, and it has to be exceeded. The first
    // report finds 0.35, does not step and leaves about 0.367; the second finds 0.367, steps aside
    // and sets the time back to 0.
    mover.blockedTime = 0.35f;
    mover.OnBlocked(*other, actor->transform()->position());
    EXPECT_FALSE(actor->IsStepping());
    EXPECT_GT(mover.blockedTime, 0.35f);
    mover.OnBlocked(*other, actor->transform()->position());
    EXPECT_TRUE(actor->IsStepping());
    EXPECT_EQ(mover.blockedTime, 0.0f);
}

TEST_F(FieldMoveBehaviourTest, GivingWayToAnActorFacingUpStepsSidewaysNeverOntoItsTileAndReturnsLater) {
    std::set<std::pair<float, float>> chosen;
    // The side is picked at random, so several seeds are tried and both free sides, (4, 5) and (6,
    // 5), must turn up. The tile above, (5, 4), is free as well but lies in the other actor's
    // direction, so it must not be chosen.
    for (int seed = 0; seed < 12; ++seed) {
        eng::Random::InitState(seed);
        Mover behaviour;
        MoveActor* self = MakeActor("Self", 5, 5);
        RecordOf(*self).givesWay = true;
        behaviour.Init(self, &map, &objects);
        MoveActor* other = MakeActor("Other", 5, 6);  // below, facing up
        other->SetFacing(eng::Vector2{0, 1}, true);
        // One second is well past the limit, so the next report makes the actor step at once.
        behaviour.blockedTime = 1.0f;
        behaviour.OnBlocked(*other, self->transform()->position());
        ASSERT_TRUE(self->IsStepping());
        const eng::Vector3 to = map.WorldToTile(self->GetStepTo());
        chosen.insert({to.x, to.y});
        // The mover may stay nowhere it was pushed to: it will walk back to where it stood.
        EXPECT_EQ(behaviour.post, At(5, 5));
        // Dispose clears the actor's blocked callback, so it no longer leads to this local object
        // when the round ends. The pair is switched off because the next seed puts new actors on
        // the same two tiles.
        behaviour.Dispose();
        self->gameObject()->SetActive(false);
        other->gameObject()->SetActive(false);
    }
    EXPECT_EQ(chosen, (std::set<std::pair<float, float>>{{4, 5}, {6, 5}}));
}

TEST_F(FieldMoveBehaviourTest, WithAllFourSidesBlockedTheTwoSwapWithCollisionsBackOn) {
    MakeMover();
    MoveActor* other = MakeActor("Other", 6, 5);
    map.blockedTiles = {{5, 4, 0}, {4, 5, 0}, {5, 6, 0}};  // the fourth side is the other actor
    mover.blockedTime = 1.0f;
    mover.OnBlocked(*other, actor->transform()->position());
    // With no free side left, each actor takes the tile the other still stands on. The collision
    // flags must read true right after the steps have started, not only when they end.
    EXPECT_EQ(map.WorldToTile(actor->GetStepTo()), (eng::Vector3{6, 5, 0}));
    EXPECT_EQ(map.WorldToTile(other->GetStepTo()), (eng::Vector3{5, 5, 0}));
    EXPECT_TRUE(actor->GetCollisionEnabled());
    EXPECT_TRUE(other->GetCollisionEnabled());
    EXPECT_EQ(mover.post, At(5, 5));
}

TEST_F(FieldMoveBehaviourTest, AWandererThatStepsAsideInsideItsAreaKeepsItsNewTile) {
    MoveActor* self = MakeActor("Wanderer", 5, 5, 2);
    RecordOf(*self).givesWay = true;
    AreaWanderBehaviour wanderer;
    const eng::Vector3 centre = At(5, 5);
    wanderer.Init(self, &map, &objects, eng::Rect{centre.x - 32, centre.y + 32, 64, 64});
    MoveActor* other = MakeActor("Other", 6, 5);
    wanderer.blockedTime = 1.0f;
    wanderer.OnBlocked(*other, self->transform()->position());
    EXPECT_TRUE(self->IsStepping());
    // Unlike the mover above, which gets a post when it is pushed aside, a wanderer may stay on
    // another tile of its area, so no post is set.
    EXPECT_TRUE(wanderer.HasNoPost());
    wanderer.Dispose();
}

TEST_F(FieldMoveBehaviourTest, RelocationTakesTheFirstNeighbourWithTheShortestRouteBackAndWalksHomeLater) {
    struct Case {
        std::vector<std::pair<int, int>> walls;
        eng::Vector3 expected;
    };
    const std::vector<Case> cases = {
        {{}, {6, 5, 0}},                                // east first on ties
        {{{6, 5}}, {4, 5, 0}},                          // then west
        {{{6, 5}, {4, 5}}, {5, 6, 0}},                  // then south
        {{{6, 5}, {4, 5}, {5, 6}, {5, 4}}, {4, 4, 0}},  // the diagonals: north-west first
    };
    for (const Case& c : cases) {
        // A fresh grid removes the walls of the previous case.
        map.grids[0] = game::RouteGrid(20, 15, field_test::TestMap::kOpen);
        for (const auto& [x, y] : c.walls)
            map.Wall(x, y);
        Mover behaviour;
        MoveActor* self = MakeActor("Self", 5, 5);
        self->routeFlag = true;  // routes on the map's walls
        behaviour.Init(self, &map, &objects);
        // The actor is placed at once rather than walked: no frame runs between this call and the
        // check of its tile. The old position becomes the post, which a later Update walks back
        // to.
        behaviour.RelocateFrom({5, 5, 0});
        EXPECT_EQ(TileOf(*self), c.expected);
        // The expected tiles have z 0, so the world depth needs its own check; it is the same for
        // rows 4, 5 and 6.
        EXPECT_EQ(self->transform()->position().z, 349.0f);
        EXPECT_EQ(behaviour.post, At(5, 5));
        behaviour.Dispose();
        self->gameObject()->SetActive(false);
    }
}

TEST_F(FieldMoveBehaviourTest, RelocationAtTheMapsCornerSkipsTheNeighboursOffTheMap) {
    Mover behaviour;
    MoveActor* self = MakeActor("Cornered", 0, 0);
    self->routeFlag = true;
    behaviour.Init(self, &map, &objects);
    // Five of the eight neighbours of (0, 0) have a negative coordinate. Of the remaining (1, 0),
    // (0, 1) and (1, 1), the first two are equally near, and east wins the tie.
    behaviour.RelocateFrom({0, 0, 0});
    EXPECT_EQ(TileOf(*self), (eng::Vector3{1, 0, 0}));
    EXPECT_EQ(behaviour.post, At(0, 0));
    behaviour.Dispose();
}

TEST_F(FieldMoveBehaviourTest, ResumeMidStepOntoATakenTileWalksBackForTheTimeAlreadyWalked) {
    MakeMover();
    actor->routeFlag = true;
    eng::Vector3 target = At(6, 5);
    actor->MoveTo(target, 0, "", false, std::nullopt, 0.0f);  // 0.24 s
    Frames(6);                                                // 0.1 s walked
    mover.Pause();
    // Both values are read before Resume, which starts a new step with its own duration. Progress
    // is about 0.1 / 0.24 = 0.417, so the way back should last 0.24 * 0.417 = 0.1 s.
    const float ratio = actor->GetStepProgress();
    const float duration = actor->GetStepDuration();
    // The collider appears only now, so the tile was free when the step began and is taken when
    // Resume looks at it.
    auto* wall = eng::GameObject::Create("Taken")->AddComponent<eng::BoxCollider2D>();
    wall->transform()->set_position(At(6, 5));
    wall->size = eng::Vector2{16, 16};
    mover.Resume();
    EXPECT_TRUE(mover.IsActive());
    EXPECT_EQ(map.WorldToTile(actor->GetStepTo()), (eng::Vector3{5, 5, 0}));
    EXPECT_NEAR(actor->GetStepDuration(), duration * ratio, 1e-5f);
    EXPECT_TRUE(actor->GetCollisionEnabled());
}

TEST_F(FieldMoveBehaviourTest, ResumeMidStepOntoAFreeTileGoesOn) {
    MakeMover();
    actor->routeFlag = true;
    eng::Vector3 target = At(6, 5);
    actor->MoveTo(target, 0, "", false, std::nullopt, 0.0f);
    Frames(6);
    mover.Pause();
    mover.Resume();
    EXPECT_EQ(map.WorldToTile(actor->GetStepTo()), (eng::Vector3{6, 5, 0}));
}

TEST_F(FieldMoveBehaviourTest, PauseLeavesAnAlwaysActiveBehaviourActiveButPauseFacingStops) {
    MakeMover();
    mover.alwaysActive = true;
    mover.SetActive(true);
    mover.Pause();
    EXPECT_TRUE(mover.IsActive());
    // PauseFacing stops even an always active behaviour and stores the facing for later instead of
    // turning the actor here.
    mover.PauseFacing(eng::Vector2{1, 0});
    EXPECT_FALSE(mover.IsActive());
    EXPECT_EQ(mover.pendingFacing, (eng::Vector2{1, 0}));
}

TEST_F(FieldMoveBehaviourTest, ThePendingFacingIsAppliedOnceAndAMarkingTimeActorStepsInPlace) {
    MoveActor* self = MakeActor("Self", 5, 5);
    RecordOf(*self).direction = 2;  // right
    RecordOf(*self).fixedFacing = true;
    game::StepInPlaceBehaviour behaviour;
    behaviour.Init(self, &map, &objects);
    ASSERT_TRUE(self->blockedCallback) << "the behaviour hears the actor's blocks";
    behaviour.Start();
    EXPECT_EQ(self->GetFacing(), (eng::Vector3{1, 0, 0}));
    EXPECT_TRUE(self->IsIdleStepping()) << "it marks time where it stands";
    // The actor is turned by hand after Start has used the pending facing. If that facing were
    // still stored, the next call would turn the actor right again.
    self->SetFacing(eng::Vector2{0, -1}, true);
    behaviour.ApplyPendingFacing();
    EXPECT_EQ(self->GetFacing(), (eng::Vector3{0, -1, 0})) << "the pending facing was used up";
    behaviour.Dispose();
    EXPECT_FALSE(self->IsIdleStepping()) << "released, it stops marking time";
    EXPECT_FALSE(self->blockedCallback) << "and reports to nobody";

    game::StandBehaviour standing;
    MoveActor* still = MakeActor("Still", 8, 5);
    RecordOf(*still).direction = 2;
    RecordOf(*still).steppingFlag = true;  // kind 0 ignores it
    standing.Init(still, &map, &objects);
    standing.Start();
    EXPECT_FALSE(still->IsIdleStepping());
    EXPECT_FALSE(standing.givesWay);
    standing.Dispose();
}

TEST_F(FieldMoveBehaviourTest, AnActorThatTakesNoTurnsKeepsItsFacingThroughAPause) {
    MakeMover();
    mover.pendingFacing = eng::Vector2{0, 0};
    // The flag is changed between two calls on the same behaviour, so it has to be read at each
    // pause and not just once in Init.
    actor->turnFlag = false;
    mover.PauseFacing(eng::Vector2{1, 0});
    EXPECT_EQ(mover.pendingFacing, (eng::Vector2{0, 0}));
    actor->turnFlag = true;
    mover.PauseFacing(eng::Vector2{1, 0});
    EXPECT_EQ(mover.pendingFacing, (eng::Vector2{1, 0}));
}

TEST_F(FieldMoveBehaviourTest, AStandingActorBlockedForAnyTimeStaysOnItsTile) {
    MoveActor* self = MakeActor("Guard", 5, 5);
    RecordOf(*self).givesWay = true;
    game::StandBehaviour standing;
    standing.Init(self, &map, &objects);
    MoveActor* other = MakeActor("Other", 6, 5);
    // 120 frames are two seconds, far beyond the 0.35 s after which a mover gives way. The
    // standing actor does not even count the time, although its record says that it gives way.
    for (int i = 0; i < 120; ++i) {
        standing.OnBlocked(*other, self->transform()->position());
        standing.Update(nullptr);
        Frames(1);
    }
    EXPECT_EQ(standing.blockedTime, 0.0f);
    EXPECT_FALSE(self->IsMoving());
    EXPECT_EQ(TileOf(*self), (eng::Vector3{5, 5, 0}));
}

TEST_F(FieldMoveBehaviourTest, TheOccupancyTestComparesWrappedPositionsOnALoopingMap) {
    class LoopMap : public field_test::MoveTestMap {
    public:
        using MoveTestMap::MoveTestMap;
        // The width of 320 units is 20 columns of 16.
        eng::Rect GetLoopRect() const override { return eng::Rect{-160, 120, 320, 0}; }
    };
    LoopMap loop(20, 15);
    MoveActor* self = MakeActor("Self", 0, 5);
    Mover behaviour;
    behaviour.Init(self, &loop, &objects);
    MakeActor("Across", 19, 5);
    // One tile west of column 0 is column -1, which wraps to column 19, where the other actor
    // stands. Sixteen units further up is row 4 of that column, which is empty.
    const eng::Vector3 west = self->transform()->position() + eng::Vector3{-16, 0, 0};
    EXPECT_TRUE(behaviour.IsOccupied(west));
    EXPECT_FALSE(behaviour.IsOccupied(west + eng::Vector3{0, 16, 0}));
    behaviour.Dispose();
}

TEST_F(FieldMoveBehaviourTest, BumpedByThePlayerAMoverSwapsAndTheStandingActorDeclines) {
    MakeMover();
    MoveActor* player = MakeActor("Player", 4, 5);
    auto path = std::make_shared<game::FieldActor::Path>(game::FieldActor::Path{At(5, 5), At(6, 5)});
    // The answer tells whether the actor makes room. The mover does so by stepping onto the
    // player's tile (4, 5), and its old position becomes its post.
    EXPECT_TRUE(mover.OnBumpedBy(*player, At(5, 5)));
    EXPECT_EQ(map.WorldToTile(actor->GetStepTo()), (eng::Vector3{4, 5, 0}));
    EXPECT_EQ(mover.post, At(5, 5));

    MoveActor* guard = MakeActor("Guard", 9, 9);
    game::StandBehaviour standing;
    standing.Init(guard, &map, &objects);
    EXPECT_FALSE(standing.OnBumpedBy(*player, At(9, 9)));
    standing.Dispose();
}

TEST_F(FieldMoveBehaviourTest, AnActorWithoutAWalkerRecordIsRefusedByName) {
    // The component is added directly instead of through MakeActor, so it has no walker record.
    // Init must throw, and the message must contain the object's name.
    auto* bare = eng::GameObject::Create("Bare")->AddComponent<MoveActor>();
    Mover behaviour;
    try {
        behaviour.Init(bare, &map, &objects);
        FAIL() << "expected an invalid cast";
    } catch (const eng::InvalidCastException& e) {
        EXPECT_NE(std::string(e.what()).find("Bare"), std::string::npos);
    }
}

}  // namespace
