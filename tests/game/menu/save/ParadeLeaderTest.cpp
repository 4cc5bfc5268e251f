// The parade's leader: its walk cycle and bob, standing while the music is stopped, its answer to an arriving
// visitor and the draw of its character.

#include "game/menu/save/ParadeLeader.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "engine/math/Random.h"
#include "game/data/master/MasterRecord.h"
#include "game/menu/save/ParadeTestSupport.h"
#include "support/EngineTest.h"

namespace {

using game::ParadeLeader;

// Drives a ParadeLeader without updating the controller: a started leader with frames named lead0
// to lead9 gets one update per engine frame. The tests play the other parts by hand, through the
// host's playing flag and the leader's setters for an arrival, a visitor in front and a visitor
// done. The answer is read from the name of the sprite shown, the leader's height, its Walking and
// Done flags and the state of the scroller.
class ParadeLeaderTest : public EngineTest {
protected:
    void SetUp() override {
        stage.leader->SetSpriteSet(parade_test::PoseSet("lead"));
        stage.leader->Start();  // no leader table: the set stays
    }
    void Frame(double seconds = 0.125) {
        host.SetNextFrameDuration(seconds);
        Frames(1);
        stage.leader->Update();
    }
    std::string Shown() const { return parade_test::Shown(stage.leader->image.get()); }
    float Y() const { return stage.leader->transform()->localPosition().y; }

    parade_test::Stage stage;
};

TEST_F(ParadeLeaderTest, TheWalkCycleChangesEveryQuarterSecondAndTheBobRaisesFourExactlyOnFrame9) {
    EXPECT_EQ(stage.leader->image->transform()->localPosition(), eng::Vector3(0.0f, 20.0f, 0.0f));
    EXPECT_EQ(Shown(), "lead9") << "walk frames 8, 9; the counter starts at 1";
    // A tick shows the counter's frame and then counts on. At 0.125 s a frame, ticks fall on every
    // second frame: at 0.25 s counter 1 gives frame 9 and height 4, at 0.5 s counter 2 gives frame
    // 8 and height 0. The first entry is still at height 0 because no tick has come yet.
    std::vector<std::pair<std::string, float>> seen;
    for (int frame = 0; frame < 8; ++frame) {
        Frame();
        seen.emplace_back(Shown(), Y());
    }
    const std::vector<std::pair<std::string, float>> expected{
        {"lead9", 0.0f}, {"lead9", 4.0f}, {"lead9", 4.0f}, {"lead8", 0.0f},
        {"lead8", 0.0f}, {"lead9", 4.0f}, {"lead9", 4.0f}, {"lead8", 0.0f}};
    EXPECT_EQ(seen, expected);
}

TEST_F(ParadeLeaderTest, WithTheMusicStoppedItStandsOnFrame8OnlyWhileWalking) {
    stage.host.playing = false;
    Frame();
    EXPECT_EQ(Shown(), "lead8");
    EXPECT_EQ(Y(), 0.0f);
    EXPECT_EQ(parade_test::RectOf(stage.leader->image.get())->sizeDelta(), eng::Vector2(135.0f, 135.0f))
        << "ceil(32 × 4.21)";

    // In a reaction's pose (walking false) the machine runs, but a step waiting for the music waits.
    stage.host.playing = true;
    stage.leader->States().ChangeState(ParadeLeader::kReactionA);
    stage.leader->SetArrived(true);
    Frame();
    EXPECT_FALSE(stage.leader->Walking());
    EXPECT_EQ(Shown(), "lead0") << "frame 0 alone at the arrival";
    stage.host.playing = false;
    // A whole second passes without music. Being in a pose, the leader does not fall back to frame
    // 8 as it does while walking, nor does it go on to its next step; one frame with the music
    // back is enough for that.
    for (int frame = 0; frame < 8; ++frame)
        Frame();
    EXPECT_EQ(Shown(), "lead0") << "the pause's end waits for the music";
    stage.host.playing = true;
    Frame();
    EXPECT_EQ(Shown(), "lead4") << "the pose kind (frames 3, 4) from the counter";
}

TEST_F(ParadeLeaderTest, ReactionsAnswerAnArrivalAndSignalDone) {
    struct Case {
        std::int32_t state;
        std::string firstShown;  // on the arrival frame
        std::string closing;     // once the pose ticks are over
    };
    for (const Case& c :
         {Case{ParadeLeader::kReactionA, "lead0", "lead0"}, Case{ParadeLeader::kReactionB, "lead0", "lead0"},
          Case{ParadeLeader::kReactionC, "lead0", "lead0"}}) {
        stage.leader->States().ChangeState(c.state);
        // The same leader serves all the cases. This frame, before the new arrival, must find it
        // walking, so an arrival from the case before may not linger.
        Frame();
        EXPECT_TRUE(stage.leader->Walking());
        stage.leader->SetArrived(true);
        Frame();
        EXPECT_EQ(Shown(), c.firstShown) << "state " << c.state;
        EXPECT_FALSE(stage.leader->Walking());
        int frames = 0;
        // The bound of 100 frames, 12.5 s, ends the loop if the signal does not come; the check
        // after it then fails and the test does not hang.
        while (!stage.leader->Done() && frames < 100) {
            Frame();
            ++frames;
        }
        EXPECT_TRUE(stage.leader->Done()) << "state " << c.state;
        EXPECT_TRUE(stage.leader->Walking());
        EXPECT_EQ(Shown(), c.closing);
        // The test takes the signal in the visitor's place, so that the next case waits for a new
        // one.
        stage.leader->SetDone(false);
    }
}

TEST_F(ParadeLeaderTest, ReactionBStartsItsTurnOnTheArrivalFrameWithoutAPause) {
    stage.leader->States().ChangeState(ParadeLeader::kReactionB);
    stage.leader->SetArrived(true);
    // The kind has three frames, so the counter counts modulo 3: 3 gives index 0, frame 0, and 4
    // gives index 1, frame 6. The 0.01 s frame brings the arrival, and each 0.15 s frame after it
    // brings one tick.
    Frame(0.01);
    EXPECT_EQ(Shown(), "lead0") << "kind 6 is 0, 6, 8; counter 3 gives its first";
    Frame(0.15);
    EXPECT_EQ(Shown(), "lead0") << "the first tick shows counter 3 again, then counts on";
    Frame(0.15);
    EXPECT_EQ(Shown(), "lead6");
}

TEST_F(ParadeLeaderTest, ReactionDHoldsUntilTheVisitorIsDoneThenResumesTheScenery) {
    stage.leader->States().ChangeState(ParadeLeader::kReactionD);
    stage.leader->SetVisitorInFront(true);
    // Paused by hand so that the last check has something to show: no other call in this test sets
    // the scenery going again.
    stage.scroller->Pause();
    Frame();
    EXPECT_EQ(Shown(), "lead2");
    EXPECT_FALSE(stage.leader->Walking());
    for (int frame = 0; frame < 20; ++frame)
        Frame();
    EXPECT_EQ(Shown(), "lead2") << "until the visitor is done";
    stage.leader->SetVisitorDone(true);
    Frame();
    EXPECT_EQ(Shown(), "lead5");
    for (int frame = 0; frame < 20 && !stage.leader->Walking(); ++frame)
        Frame(0.3);
    EXPECT_TRUE(stage.leader->Walking());
    EXPECT_FALSE(stage.leader->VisitorInFront());
    EXPECT_FALSE(stage.scroller->IsPaused()) << "the player's pause target resumes";
}

TEST_F(ParadeLeaderTest, TheCharacterIsDrawnAmongTheRecordsTheTableHasWhateverTheirKeys) {
    EXPECT_FALSE(stage.leader->PickCharacter().has_value()) << "no table";
    stage.host.leaders = game::MasterRecord::Parse<game::WalkLeaderRecord>("id,characterId\n");
    EXPECT_FALSE(stage.leader->PickCharacter().has_value()) << "an empty table";
    stage.host.leaders =
        game::MasterRecord::Parse<game::WalkLeaderRecord>("id,characterId\n2,11\n5,12\n9,13\n");
    // Drawing a number from 1 to the count and using it as a key would find just record 2 here.
    // The gaps in the keys, with thirty fixed seeds for repeatable draws, show that each record
    // can come up and that none of these draws comes back empty.
    std::set<std::int32_t> drawn;
    for (int seed = 1; seed <= 30; ++seed) {
        eng::Random::InitState(seed);
        const std::optional<ParadeLeader::Pick> pick = stage.leader->PickCharacter();
        ASSERT_TRUE(pick.has_value());
        drawn.insert(pick->characterId);
    }
    EXPECT_EQ(drawn, (std::set<std::int32_t>{11, 12, 13})) << "keys 2, 5 and 9, none lost";
}

}  // namespace
