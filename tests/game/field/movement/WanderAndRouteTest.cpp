/*
 * Tests two ways of walking without a player: wandering at random inside an area, and following a
 * list of route points. Most tests call PickWalk or BuildNextStretch directly and look at the
 * points chosen, which needs no frames to pass. The others call Update once a frame, so that
 * intervals, holding and pausing take part. The fixture keeps one actor, one wanderer, one walker
 * and the point list that the walker is given by pointer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Random.h"
#include "game/field/movement/AreaWanderBehaviour.h"
#include "game/field/movement/FieldMoveTestSupport.h"
#include "game/field/movement/RouteWalkBehaviour.h"

namespace {

using field_test::MoveActor;
using game::AreaWanderBehaviour;
using game::RouteWalkBehaviour;

class WanderAndRouteTest : public field_test::FieldMoveTest {
protected:
    // A wanderer on (5, 5) whose area spans the tiles (minX, minY) to (maxX, maxY).
    AreaWanderBehaviour& MakeWanderer(int minX, int minY, int maxX, int maxY, int steps = 1) {
        // World y falls as the tile row grows, so the height is the top y minus the bottom y and
        // comes out positive. The corners are the positions of the corner tiles themselves, and
        // those tiles belong to the area.
        actor = MakeActor("Wanderer", 5, 5, 2);
        RecordOf(*actor).stepsPerMove = steps;
        RecordOf(*actor).interval = 1.0f;
        const eng::Vector3 topLeft = At(minX, minY);
        const eng::Vector3 bottomRight = At(maxX, maxY);
        wanderer.Init(actor, &map, &objects,
                      eng::Rect{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, topLeft.y - bottomRight.y});
        return wanderer;
    }
    // A route walker standing on the point `at` (or on no point for -1) of a route through the tiles.
    RouteWalkBehaviour& MakeWalker(const std::vector<std::pair<int, int>>& tiles, bool loops, int at,
                                   int steps = 1) {
        // The points are appended and the walker receives the address of this list, so a test that
        // builds a second walker has to clear the list first.
        for (const auto& [x, y] : tiles)
            points.push_back(At(x, y));
        // For -1 the actor stands on (1, 1). The routes in these tests run along row 2, so that
        // tile is on none of them.
        actor = at >= 0 ? MakeActor("Walker", tiles[static_cast<std::size_t>(at)].first,
                                    tiles[static_cast<std::size_t>(at)].second, 3)
                        : MakeActor("Walker", 1, 1, 3);
        RecordOf(*actor).stepsPerMove = steps;
        walker.Init(actor, &map, &objects, loops, &points);
        return walker;
    }
    // The tiles of the next `count` stretches, the actor put on the end of each.
    std::vector<eng::Vector3> Stretches(int count) {
        std::vector<eng::Vector3> tiles;
        std::vector<eng::Vector3> stretch;
        for (int i = 0; i < count; ++i) {
            // The same vector goes in each time; BuildNextStretch replaces what it holds and does
            // not add to it.
            walker.BuildNextStretch(stretch);
            for (const eng::Vector3& p : stretch)
                tiles.push_back(map.WorldToTile(p));
            // The next stretch is worked out from where the actor stands, so without this move the
            // route would not advance.
            if (!stretch.empty())
                actor->transform()->set_position(stretch.back());
        }
        return tiles;
    }

    MoveActor* actor = nullptr;
    AreaWanderBehaviour wanderer;
    RouteWalkBehaviour walker;
    std::vector<eng::Vector3> points;
};

TEST_F(WanderAndRouteTest, AtTheAreasRightEdgeTheWandererNeverPicksRight) {
    // The area ends at column 5, the column the wanderer stands on, so a step to the right would
    // leave it.
    MakeWanderer(3, 3, 5, 7);
    for (int seed = 0; seed < 20; ++seed) {
        eng::Random::InitState(seed);
        // PickWalk removes the directions it rejects from the list it is given, so each seed needs
        // a fresh list.
        std::vector<eng::Vector3> dirs = {{0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}};
        wanderer.path.clear();
        wanderer.PickWalk(dirs, 1);
        ASSERT_EQ(wanderer.path.size(), 1u);
        EXPECT_LE(map.WorldToTile(wanderer.path[0]).x, 5.0f);
    }
    // With right as the only choice, the direction is struck out, the list runs empty and no path
    // is made.
    std::vector<eng::Vector3> right = {{1, 0, 0}};
    wanderer.path.clear();
    wanderer.PickWalk(right, 1);
    EXPECT_TRUE(wanderer.path.empty());
    EXPECT_TRUE(right.empty());
}

TEST_F(WanderAndRouteTest, AWalkOfThreeTowardAnEdgeTwoTilesAwayStopsAfterTwo) {
    MakeWanderer(3, 3, 7, 7);
    std::vector<eng::Vector3> right = {{1, 0, 0}};
    // From column 5 the edge at column 7 allows two of the three steps. The walk is cut short
    // there, not dropped.
    wanderer.PickWalk(right, 3);
    ASSERT_EQ(wanderer.path.size(), 2u);
    EXPECT_EQ(map.WorldToTile(wanderer.path[0]), (eng::Vector3{6, 5, 0}));
    EXPECT_EQ(map.WorldToTile(wanderer.path[1]), (eng::Vector3{7, 5, 0}));
}

TEST_F(WanderAndRouteTest, AWalkStartsOnlyTowardAFirstTileThatIsFreeOfWallsAndActors) {
    MakeWanderer(0, 0, 19, 14);
    // Walls close three neighbouring tiles and the actor on (4, 5) closes the fourth. The area
    // reaches well beyond them, so it is not what stops the walk.
    map.blockedTiles = {{5, 4, 0}, {6, 5, 0}, {5, 6, 0}};
    MakeActor("Neighbour", 4, 5);
    for (int seed = 0; seed < 5; ++seed) {
        eng::Random::InitState(seed);
        std::vector<eng::Vector3> dirs = {{0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}};
        wanderer.path.clear();
        wanderer.PickWalk(dirs, 1);
        EXPECT_TRUE(wanderer.path.empty());
    }
}

TEST_F(WanderAndRouteTest, TheWandererWaitsItsIntervalThenWalksAndStaysInsideItsArea) {
    MakeWanderer(3, 3, 7, 7, 3);
    wanderer.SetActive(true);
    int walks = 0;
    // 1200 frames are 20 seconds. A walk is counted when Update turns a standing actor into a
    // moving one, so a walk of several tiles counts once.
    for (int frame = 0; frame < 1200; ++frame) {
        const bool was = actor->IsMoving();
        wanderer.Update(nullptr);
        if (!was && actor->IsMoving())
            ++walks;
        Frames(1);
        const eng::Vector3 tile = TileOf(*actor);
        ASSERT_TRUE(tile.x >= 3 && tile.x <= 7 && tile.y >= 3 && tile.y <= 7) << "frame " << frame;
    }
    EXPECT_GE(walks, 10);
    // The interval of 1 second is drawn anew within a fifth either way, from 0.8 to 1.2 seconds.
    EXPECT_GE(wanderer.nextInterval, 0.8f);
    EXPECT_LE(wanderer.nextInterval, 1.2f);
}

TEST_F(WanderAndRouteTest, AHeldWandererDropsItsQueuedPointsAndStartsNoWalk) {
    MakeWanderer(0, 0, 19, 14);
    // The actor steps toward the first point at once and the second stays queued. Holding it takes
    // away the queue but lets the step in progress finish.
    actor->MoveAlongPath(std::make_shared<game::FieldActor::Path>(game::FieldActor::Path{At(6, 5), At(7, 5)}),
                         0, "", false);
    actor->SetHeld(true);
    // Five seconds is past the longest possible interval of 1.2, so a walk is due and only the
    // hold prevents it.
    wanderer.elapsed = 5.0f;
    wanderer.Update(nullptr);
    EXPECT_FALSE(actor->HasQueuedPath());
    EXPECT_TRUE(actor->IsStepping());
    Settle(*actor);
    wanderer.Update(nullptr);
    EXPECT_FALSE(actor->IsMoving());
}

TEST_F(WanderAndRouteTest, ABackAndForthRouteTurnsAtEitherEnd) {
    // One point per stretch: from column 2 to 3 and 4, then back to 3 and 2, and out again to 3.
    // An end point is not repeated at the turn.
    MakeWalker({{2, 2}, {3, 2}, {4, 2}}, false, 0);
    EXPECT_EQ(Stretches(5),
              (std::vector<eng::Vector3>{{3, 2, 0}, {4, 2, 0}, {3, 2, 0}, {2, 2, 0}, {3, 2, 0}}));
}

TEST_F(WanderAndRouteTest, ALoopingRouteStartsAgainAtItsFirstPoint) {
    // After column 4 the route goes straight back to column 2 and does not pass through 3.
    MakeWalker({{2, 2}, {3, 2}, {4, 2}}, true, 0);
    EXPECT_EQ(Stretches(4), (std::vector<eng::Vector3>{{3, 2, 0}, {4, 2, 0}, {2, 2, 0}, {3, 2, 0}}));
}

TEST_F(WanderAndRouteTest, ThreePointsPerWalkTurnWithinOneStretch) {
    // Index 2 is column 4. The three points are 5, then the turn, then 4 and 3, all in one
    // stretch.
    MakeWalker({{2, 2}, {3, 2}, {4, 2}, {5, 2}}, false, 2, 3);
    EXPECT_EQ(Stretches(1), (std::vector<eng::Vector3>{{5, 2, 0}, {4, 2, 0}, {3, 2, 0}}));
}

TEST_F(WanderAndRouteTest, ATurnBackBeginsWithTheWalkersOwnPointThenThePointBefore) {
    MakeWalker({{2, 2}, {3, 2}, {4, 2}, {5, 2}}, false, 1, 2);
    // The walker stands on index 1, column 3, and the stretch begins with that same tile before
    // column 2. Building the stretch uses up the request, so later stretches do not turn again
    // because of it.
    walker.RequestReverse();
    EXPECT_EQ(Stretches(1), (std::vector<eng::Vector3>{{3, 2, 0}, {2, 2, 0}}));
    EXPECT_FALSE(walker.reverseRequested);
}

TEST_F(WanderAndRouteTest, TheStretchNeverLeavesThePointList) {
    struct Case {
        bool loops;
        int at;
        bool reverse;
    };
    // The cases join a turn request with a walker on no point or on the last one, where a wrong
    // index would most easily run off either end. Three stretches of two points must give six
    // tiles, all on the route.
    for (const Case& c :
         {Case{true, -1, true}, Case{false, -1, true}, Case{true, 2, true}, Case{true, -1, false}}) {
        points.clear();
        MakeWalker({{2, 2}, {3, 2}, {4, 2}}, c.loops, c.at, 2);
        if (c.reverse)
            walker.RequestReverse();
        const std::vector<eng::Vector3> tiles = Stretches(3);
        EXPECT_EQ(tiles.size(), 6u);
        for (const eng::Vector3& tile : tiles)
            EXPECT_TRUE(tile.y == 2 && tile.x >= 2 && tile.x <= 4);
        // The old actor is released and switched off, and the walker is replaced, so that nothing
        // of one case carries over to the next.
        walker.Dispose();
        actor->gameObject()->SetActive(false);
        walker = RouteWalkBehaviour();
    }
    points.clear();
    MakeWalker({{2, 2}}, false, 0);
    // The walker keeps the count apart from the list, so both are emptied. The point already in
    // the vector must go too, or the caller would walk to an old place.
    points.clear();
    walker.pointCount = 0;
    std::vector<eng::Vector3> stretch{At(1, 1)};
    walker.BuildNextStretch(stretch);
    EXPECT_TRUE(stretch.empty());
}

TEST_F(WanderAndRouteTest, AWalkerOnNoRoutePointWalksToTheFirstPointFirst) {
    MakeWalker({{2, 2}, {3, 2}, {4, 2}}, false, -1);
    EXPECT_EQ(Stretches(1), (std::vector<eng::Vector3>{{2, 2, 0}}));
}

TEST_F(WanderAndRouteTest, AWalkerWhoseNextPointIsHeldSwapsAfterTheWaitTime) {
    MakeWalker({{2, 2}, {3, 2}, {4, 2}}, false, 0);
    RecordOf(*actor).givesWay = true;
    // The record is changed after MakeWalker has already run Init, so the walker is set up once
    // more with the record as it now stands.
    walker.Dispose();
    walker = RouteWalkBehaviour();
    walker.Init(actor, &map, &objects, false, &points);
    MoveActor* other = MakeActor("Other", 3, 2);
    // One more frame makes 0.367 seconds, which is still too short; the second call makes 0.383
    // and brings the swap.
    walker.blockedTime = 0.35f;
    walker.OnBlocked(*other, actor->transform()->position());
    EXPECT_FALSE(actor->IsStepping());
    walker.OnBlocked(*other, actor->transform()->position());
    EXPECT_EQ(map.WorldToTile(actor->GetStepTo()), (eng::Vector3{3, 2, 0}));
    EXPECT_EQ(map.WorldToTile(other->GetStepTo()), (eng::Vector3{2, 2, 0}));
}

TEST_F(WanderAndRouteTest, TheWalkerWalksItsStretchesAndRedrawsItsInterval) {
    MakeWalker({{2, 2}, {3, 2}, {4, 2}}, true, 0);
    // Init has already run at this point, so the interval is set on the walker as well as in the
    // record.
    RecordOf(*actor).interval = 0.5f;
    walker.interval = 0.5f;
    walker.SetActive(true);
    std::vector<eng::Vector3> visited;
    for (int frame = 0; frame < 600; ++frame) {
        walker.Update(nullptr);
        Frames(1);
        // A tile is noted only while the actor stands and only if it differs from the last one, so
        // waiting on a point does not fill the list.
        if (!actor->IsMoving() && (visited.empty() || !(visited.back() == TileOf(*actor))))
            visited.push_back(TileOf(*actor));
        ASSERT_EQ(TileOf(*actor).y, 2.0f);
        EXPECT_TRUE(walker.nextInterval >= 0.4f && walker.nextInterval <= 0.6f);
    }
    ASSERT_GE(visited.size(), 5u);
    for (std::size_t i = 1; i < visited.size(); ++i) {
        // The route loops, so column 4 is followed by 2 and any other column by the next one up.
        const float expected = visited[i - 1].x == 4 ? 2 : visited[i - 1].x + 1;
        EXPECT_EQ(visited[i].x, expected);
    }
}

TEST_F(WanderAndRouteTest, APausedWalkerStartsNoStretch) {
    MakeWalker({{2, 2}, {3, 2}, {4, 2}}, true, 0);
    walker.SetPaused(true);
    // Ten seconds have built up, so it is the pause and not the interval that holds the walker
    // back.
    walker.elapsed = 10.0f;
    walker.Update(nullptr);
    EXPECT_FALSE(actor->IsMoving());
}

}  // namespace
