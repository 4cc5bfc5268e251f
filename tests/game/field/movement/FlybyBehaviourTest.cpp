/*
 * Runs FlybyBehaviour against a player and checks when the flying actor appears, which points it
 * passes and how its sound is mixed. Each Tick updates the behaviour and then runs one engine
 * frame, so the actor's movement advances between updates. FramesUntilPass ticks until state 2,
 * the pass; state 1 follows a finished pass, and state 0 holds after field state 1 until field
 * state 0 restarts the wait.
 */
#include "game/field/movement/FlybyBehaviour.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Random.h"
#include "game/field/movement/FieldMoveTestSupport.h"

namespace {

using field_test::MoveActor;
using game::FlybyBehaviour;

class FlybyBehaviourTest : public field_test::FieldMoveTest {
protected:
    FlybyBehaviourTest() {
        player = MakeActor("Player", 10, 7);
        flyer = MakeActor("Bird", 0, 0, 101);
        // The services must know the player before Init receives them and the behaviour goes
        // active.
        objects.player = player;
        flyby.Init(flyer, &map, &objects);
        flyby.SetActive(true);
    }
    ~FlybyBehaviourTest() override { flyby.Dispose(); }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            flyby.Update(player);
            Frames(1);
        }
    }
    // Frames until the pass starts (at most a minute).
    int FramesUntilPass() {
        int frames = 0;
        while (flyby.CurrentState() != 2 && frames < 3600) {
            Tick();
            ++frames;
        }
        return frames;
    }

    MoveActor* player = nullptr;
    MoveActor* flyer = nullptr;
    FlybyBehaviour flyby;
};

TEST_F(FlybyBehaviourTest, TheFirstPassStartsThirtySecondsAfterCreationWithTheActorHiddenUntilThen) {
    EXPECT_FALSE(flyer->gameObject()->activeSelf());
    const int frames = FramesUntilPass();
    // Thirty seconds are 1800 frames at 60 a second; the tolerance of 0.05 seconds allows three
    // frames either way.
    EXPECT_NEAR(frames / 60.0, 30.0, 0.05);
    EXPECT_TRUE(flyer->gameObject()->activeSelf());
}

TEST_F(FlybyBehaviourTest, ThePassPointsLieAtThePlayersXPlusOrMinus288AtOneOfThreeHeights) {
    const eng::Vector3 q = player->transform()->position();
    for (int seed = 0; seed < 6; ++seed) {
        eng::Random::InitState(seed);
        // Restarts the wait, so each seed yields a new pass from the same behaviour.
        flyby.OnFieldState(0);
        FramesUntilPass();
        const eng::Vector3 start = flyer->GetStepFrom();
        const eng::Vector3 middle = flyer->GetStepTo();
        // The first leg is already the current step, which leaves only the end point queued.
        ASSERT_EQ(flyer->GetPath()->size(), 1u);
        const eng::Vector3 end = flyer->GetPath()->front();
        const float m = start.x - q.x;
        EXPECT_EQ(std::fabs(m), 288.0f);
        EXPECT_EQ(middle.x, q.x);
        // The sign of m tells the side: a start at q.x - 288 gives m = -288 and an end at q.x +
        // 288.
        EXPECT_EQ(end.x, q.x - m);
        for (const eng::Vector3& p : {start, middle, end})
            EXPECT_TRUE(p.y == q.y - 64 || p.y == q.y || p.y == q.y + 64) << p.y;
        // A change of height lengthens the step by the same diagonal factor whether it is 64 or
        // 128; the true length for 64 would add only about 2 percent.
        EXPECT_NEAR(flyer->GetStepDuration(), 1.08f * (start.y == middle.y ? 1.0f : 1.4142135f), 1e-4f);
    }
}

TEST_F(FlybyBehaviourTest, APassEndsOnce288AwayAndTheNextStartsThirtySecondsLater) {
    FramesUntilPass();
    int frames = 0;
    while (flyby.CurrentState() == 2 && frames < 600) {
        Tick();
        ++frames;
    }
    EXPECT_EQ(flyby.CurrentState(), 1);
    EXPECT_GE(std::fabs(flyer->transform()->position().x - player->transform()->position().x), 288.0f);
    EXPECT_FALSE(flyer->gameObject()->activeSelf());
    EXPECT_NEAR(FramesUntilPass() / 60.0, 30.0, 0.05);
}

TEST_F(FlybyBehaviourTest, WithNoPointsLeftNearThePlayerTheActorGoesOnAlongItsLine) {
    FramesUntilPass();
    player->transform()->set_position(eng::Vector3{300, 0, 349});
    flyer->ClearPath(true);
    flyer->transform()->set_position(eng::Vector3{0, 0, 349});
    eng::Vector3 target{288, 64, 349};
    // This step stops 12 short of the player's x, within 288, so the pass goes on. Repeating its
    // offset of (288, 64) gives the next target (576, 128).
    flyer->MoveTo(target, 4, "", false, std::nullopt, 0.0f);
    Settle(*flyer);
    Tick();
    EXPECT_EQ(flyer->GetStepTo().x, 576.0f);
    EXPECT_EQ(flyer->GetStepTo().y, 128.0f);
}

TEST_F(FlybyBehaviourTest, TheSoundIsCentredAndFullOnThePlayerAndSilent288Away) {
    const eng::Vector3 q{10, 20, 349};
    const auto [pan0, volume0] = FlybyBehaviour::SoundMix(q, q);
    EXPECT_EQ(pan0, 0.0f);
    EXPECT_EQ(volume0, 1.0f);
    const auto [pan1, volume1] = FlybyBehaviour::SoundMix(q + eng::Vector3{-288, 0, 0}, q);
    EXPECT_EQ(pan1, -1.0f);
    EXPECT_EQ(volume1, 0.0f);
}

TEST_F(FlybyBehaviourTest, FieldStateOneHidesTheActorAtOnceAndZeroRestartsTheWait) {
    FramesUntilPass();
    Tick(10);
    flyby.OnFieldState(1);
    EXPECT_EQ(flyby.CurrentState(), 0);
    EXPECT_FALSE(flyer->gameObject()->activeSelf());
    EXPECT_FALSE(flyer->IsMoving());
    // 2400 frames are 40 seconds, longer than the 30-second wait, so a timer still running would
    // have started a pass.
    Tick(2400);
    EXPECT_EQ(flyby.CurrentState(), 0);
    flyby.OnFieldState(0);
    EXPECT_NEAR(FramesUntilPass() / 60.0, 30.0, 0.05);
}

}  // namespace
