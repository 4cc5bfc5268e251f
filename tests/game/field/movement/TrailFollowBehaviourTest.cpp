/*
 * Drives a companion that walks in the player's footsteps. Halfway through a player's step the
 * follower takes the tile being left and sends the companion there, so the companion stays one
 * tile behind. Each Tick runs the follower's Update and LateUpdate and then lets one frame pass,
 * which is how both actors advance. Other tests call the follower's blocking, state choice and
 * release directly, without waiting for the walk to bring them about.
 */
#include "game/field/movement/TrailFollowBehaviour.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/math/Random.h"
#include "game/field/movement/FieldMoveManager.h"
#include "game/field/movement/FieldMoveTestSupport.h"

namespace {

using field_test::MoveActor;
using game::TrailFollowBehaviour;

class TrailFollowBehaviourTest : public field_test::FieldMoveTest {
protected:
    // The companion starts one tile to the left of the player. Roles, the record and the player
    // reference are all in place before Init and SetActive, so the follower starts from a complete
    // setup.
    TrailFollowBehaviourTest() {
        player = MakeActor("Player", 5, 5);
        companion = MakeActor("Companion", 4, 5, 100);
        RecordOf(*companion).givesWay = true;
        objects.player = player;
        player->SetPartyRole(true);
        companion->SetPartyRole(true);
        follower.Init(companion, &map, &objects);
        follower.SetActive(true);
    }
    // This body runs before the members and the base fixture are destroyed, so the follower lets
    // go while the map and the actors still exist.
    ~TrailFollowBehaviourTest() override { follower.Dispose(); }

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            follower.Update(player);
            follower.LateUpdate(player);
            Frames(1);
        }
    }
    void StepPlayer(int x, int y) {
        eng::Vector3 target = At(x, y);
        player->MoveTo(target, 0, "", false, std::nullopt, 0.0f);
    }

    MoveActor* player = nullptr;
    MoveActor* companion = nullptr;
    TrailFollowBehaviour follower;
};

TEST_F(TrailFollowBehaviourTest, TheCompanionIsGivenThePlayersTileAtTheHalfStepAndWalksIntoIt) {
    StepPlayer(6, 5);  // 0.24 s: 14.4 frames
    // Half of 14.4 frames is 7.2, so after six frames the step has not reached its middle and
    // nothing may be on the trail yet.
    Tick(6);
    EXPECT_TRUE(follower.trail.empty());
    EXPECT_TRUE(follower.recording);
    int frames = 0;
    // The new point may be handed to the companion within the same tick and leave the trail empty
    // again, so a moving companion ends the wait as well. The limit of 30 frames keeps a failure
    // from looping forever.
    while (follower.trail.empty() && !companion->IsMoving() && frames < 30) {
        Tick();
        ++frames;
    }
    EXPECT_GE(player->GetStepProgress(), 0.5f);
    for (int i = 0; i < 120 && !(TileOf(*companion) == eng::Vector3{5, 5, 0}); ++i)
        Tick();
    EXPECT_EQ(TileOf(*companion), (eng::Vector3{5, 5, 0}));
    EXPECT_TRUE(companion->HasStepTimeSource()) << "its steps keep the player's pace";
}

TEST_F(TrailFollowBehaviourTest, ANewStepIsRecordedOnlyAfterThePlayerWasSeenStanding) {
    StepPlayer(6, 5);
    // Twenty frames outlast the 14.4 of a step, which leaves a few frames in which the follower
    // sees the player standing before the next step begins.
    Tick(20);
    ASSERT_FALSE(player->IsStepping());
    StepPlayer(7, 5);
    Tick(20);
    StepPlayer(8, 5);
    for (int i = 0; i < 200; ++i)
        Tick();
    // The player ends on column 8. The companion has been given columns 5, 6 and 7 in turn and
    // stops on the last tile the player left.
    EXPECT_EQ(TileOf(*companion), (eng::Vector3{7, 5, 0}));
}

TEST_F(TrailFollowBehaviourTest, ABlockedCompanionSwapsAfterItsShortWaitTime) {
    MoveActor* other = MakeActor("Other", 3, 5);
    // Each call adds one frame to the blocked time, with no Tick in between. The sixth call
    // reaches the wait time, and the two actors then step onto each other's tiles and the count
    // returns to zero.
    for (int i = 0; i < 5; ++i)  // 5 frames: 0.083 s
        follower.OnBlocked(*other, companion->transform()->position());
    EXPECT_FALSE(companion->IsStepping());
    follower.OnBlocked(*other, companion->transform()->position());  // 0.1 s
    EXPECT_EQ(map.WorldToTile(companion->GetStepTo()), (eng::Vector3{3, 5, 0}));
    EXPECT_EQ(map.WorldToTile(other->GetStepTo()), (eng::Vector3{4, 5, 0}));
    EXPECT_EQ(follower.blockedTime, 0.0f);
}

TEST_F(TrailFollowBehaviourTest, TheFollowChoicesComeInTheirShares) {
    // A fixed seed makes the draws repeatable. Over 4000 draws a share strays by less than 0.01 as
    // a rule, so a tolerance of 0.03 leaves ample room.
    eng::Random::InitState(7);
    std::array<int, 4> counts{};
    for (int i = 0; i < 4000; ++i) {
        follower.ChooseNextState();
        ++counts[static_cast<std::size_t>(follower.CurrentState())];
    }
    EXPECT_NEAR(counts[1] / 4000.0, 0.2, 0.03);
    EXPECT_NEAR(counts[3] / 4000.0, 0.3, 0.03);
    EXPECT_NEAR(counts[2] / 4000.0, 0.5, 0.03);

    // With a path under way state 1, the pause, must not be drawn, while state 3 keeps its share
    // of 0.3.
    companion->MoveAlongPath(
        std::make_shared<game::FieldActor::Path>(game::FieldActor::Path{At(3, 5), At(2, 5)}), 0, "", false);
    counts = {};
    for (int i = 0; i < 4000; ++i) {
        follower.ChooseNextState();
        ++counts[static_cast<std::size_t>(follower.CurrentState())];
    }
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(counts[3] / 4000.0, 0.3, 0.03);
}

TEST_F(TrailFollowBehaviourTest, ThePauseMarksTheCompanionWaitingFor50Milliseconds) {
    follower.states.ChangeState(1);
    EXPECT_TRUE(companion->IsWaiting());
    // At 60 frames a second 50 milliseconds are three frames, so the fourth tick is past the end
    // of the pause.
    Tick(4);
    EXPECT_FALSE(companion->IsWaiting());
    EXPECT_NE(follower.CurrentState(), 1);
}

TEST_F(TrailFollowBehaviourTest, AReleasedCompanionNeitherWaitsNorKeepsThePlayersPace) {
    follower.states.ChangeState(1);
    ASSERT_TRUE(companion->IsWaiting());
    // The fixture's destructor calls Dispose again after this, so a second call has to be
    // harmless.
    follower.Dispose();
    EXPECT_FALSE(companion->IsWaiting());
    EXPECT_FALSE(companion->HasStepTimeSource());
}

TEST_F(TrailFollowBehaviourTest, AHeldCompanionDropsItsTrailAndStartsAgainFromThePlayersNextStep) {
    follower.trail = {At(5, 5)};
    companion->MoveAlongPath(
        std::make_shared<game::FieldActor::Path>(game::FieldActor::Path{At(3, 5), At(2, 5)}), 0, "", false);
    // The hold is never lifted in this test. One tick drops the trail and the queued points, and a
    // whole step by the player afterwards still leaves the trail empty.
    companion->SetHeld(true);
    Tick();
    EXPECT_TRUE(follower.trail.empty());
    EXPECT_FALSE(companion->HasQueuedPath());
    StepPlayer(6, 5);
    Tick(20);
    EXPECT_TRUE(follower.trail.empty());
}

TEST_F(TrailFollowBehaviourTest, AnActorThatIsNoPartyActorGetsNoTrailFollowing) {
    MoveActor* stranger = MakeActor("Stranger", 9, 9, 100);
    game::FieldMoveManager manager;
    manager.SetServices(&map, &objects);
    // The stranger is made with the same last argument as the companion but never gets a party
    // role. Add then logs an error with its name and gives it no behaviour.
    manager.Add(stranger, nullptr);
    EXPECT_FALSE(manager.HasBehaviour(stranger));
    EXPECT_EQ(console().Count(eng::LogType::Error, "Stranger"), 1u);
    manager.Add(companion, nullptr);
    EXPECT_TRUE(manager.HasBehaviour(companion));
    manager.Clear();
}

}  // namespace
