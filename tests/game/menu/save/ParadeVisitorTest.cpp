// A visitor of the parade: it walks in with the scenery, meets the leader in its visit and leaves past the
// stage's right end; it stands while the music is stopped.

#include "game/menu/save/ParadeVisitor.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Console.h"
#include "game/menu/save/ParadeTestSupport.h"
#include "support/EngineTest.h"

namespace {

using game::ParadeLeader;
using game::ParadeVisitor;

// Plays a visitor's walk without the controller's own update: Frame advances the scenery, then the
// leader, then the visitors, so what the leader signals is there for a visitor in the same frame.
// Enter puts a visitor on stage and then sets the states of both sides. Most tests run frames
// until a flag of the visitor, leader or scroller turns, with a limit on the count, and compare
// positions, sprites and flags at that point. SetUp gives the leader its frames and sets the
// scenery running beforehand.
class ParadeVisitorTest : public EngineTest {
protected:
    void SetUp() override {
        stage.leader->SetSpriteSet(parade_test::PoseSet("lead"));
        stage.leader->Start();
        stage.scroller->SetPaused(false);
    }
    // One frame of the parade's order: scenery, leader, visitors.
    void Frame(double seconds = 0.125) {
        host.SetNextFrameDuration(seconds);
        Frames(1);
        stage.scroller->Update();
        stage.leader->Update();
        // Runs from the newest down and checks the index again, because an update can take a
        // visitor off the list. The condition compares before it decrements, so a size of 2 gives
        // 1, then 0, and stops.
        for (std::size_t i = stage.parade->Visitors().size(); i-- > 0;)
            if (i < stage.parade->Visitors().size())
                stage.parade->Visitors()[i]->Update();
    }
    // The visitor has to be in the parade before SetStates, which does nothing without one. The
    // width serves as the height too. X, Y and Shown read the visitor entered last, so they need
    // this call first.
    ParadeVisitor* Enter(std::int32_t visit, std::int32_t reaction, float width = 32.0f) {
        visitor = stage.MakeVisitor(parade_test::PoseSet("walk", width, width));
        stage.parade->SetStates({0, 2, visit, reaction});
        return visitor;
    }
    float X() const { return visitor->transform()->localPosition().x; }
    float Y() const { return visitor->transform()->localPosition().y; }
    std::string Shown() const { return parade_test::Shown(visitor->image.get()); }

    parade_test::Stage stage;
    ParadeVisitor* visitor = nullptr;
};

TEST_F(ParadeVisitorTest, StartMirrorsShowsTheWalkAndLiftsOnlyA32By32Sprite) {
    struct Case {
        float size;
        float lift;
        float drawn;
    };
    // The drawn size is rounded up: 32 gives 134.72, so 135; 31 gives 130.51, so 131; 40 gives
    // 168.4, so 169. A smaller and a larger size show that the lift of 15 is not a matter of a
    // threshold.
    for (const Case& c : {Case{32.0f, 15.0f, 135.0f}, Case{31.0f, 0.0f, 131.0f}, Case{40.0f, 0.0f, 169.0f}}) {
        ParadeVisitor* made = stage.MakeVisitor(parade_test::PoseSet("walk", c.size, c.size));
        EXPECT_EQ(made->transform()->localScale(), eng::Vector3(-1.0f, 1.0f, 0.0f));
        EXPECT_EQ(parade_test::Shown(made->image.get()), "walk8");
        EXPECT_EQ(made->image->transform()->localPosition().y, c.lift) << c.size;
        EXPECT_EQ(parade_test::RectOf(made->image.get())->sizeDelta().x, c.drawn) << "ceil(size × 4.21)";
    }
}

TEST_F(ParadeVisitorTest, FromX0ItMoves1Point3TimesTheSceneryAndIsGoneOnTheFirstFrameAtX1920) {
    stage.leader->transform()->set_localPosition({5000.0f, 0.0f, 0.0f});  // never met on stage
    Enter(ParadeVisitor::kVisitA, ParadeLeader::kReactionA);
    Frame();
    EXPECT_FLOAT_EQ(X(), 16.25f) << "1.3 × 100 a second × 0.125 s";
    int frames = 1;
    // Frame 118 ends at 1917.5, the last position short of 1920. The loop's bound lies half a step
    // below the edge, at 1911.875, between frame 117 (1901.25) and frame 118, so small rounding in
    // the summed steps does not shift the count. The next step would reach 1933.75.
    while (X() < 1920.0f - 16.25f * 0.5f && frames < 200) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 118);
    EXPECT_FALSE(visitor->Left());
    EXPECT_EQ(stage.parade->Visitors().size(), 1u);
    Frame();
    EXPECT_TRUE(visitor->Left()) << "x " << X();
    EXPECT_TRUE(stage.parade->Visitors().empty());
}

TEST_F(ParadeVisitorTest, WithTheMusicStoppedItStandsOnFrame8) {
    Enter(ParadeVisitor::kVisitA, ParadeLeader::kReactionA);
    Frame();
    const float x = X();
    stage.host.playing = false;
    // The stub's playing flag does not reach the scroller, so both are stopped by hand.
    stage.scroller->Pause();
    for (int frame = 0; frame < 4; ++frame)
        Frame();
    EXPECT_EQ(Shown(), "walk8");
    EXPECT_EQ(Y(), 0.0f);
    EXPECT_EQ(X(), x);
}

TEST_F(ParadeVisitorTest, VisitAStopsAWidthBeforeTheLeaderAndWalksOnOnceItAnswers) {
    Enter(ParadeVisitor::kVisitA, ParadeLeader::kReactionA);
    int frames = 0;
    while (!stage.scroller->IsPaused() && frames < 200) {
        Frame();
        ++frames;
    }
    // Whole steps of 16.25 would go from 812.5 to 828.75, so the visitor has to be put exactly on
    // 825. The width is the 135 to which the leader sized its image, not the 96 the stage gave it.
    EXPECT_FLOAT_EQ(X(), 960.0f - 135.0f) << "the leader's x less its image width";
    EXPECT_FALSE(visitor->Animate());
    // The count carries on from the first loop, so 400 bounds both loops together.
    while (!visitor->Met() && frames < 400) {
        Frame();
        ++frames;
    }
    EXPECT_TRUE(visitor->Met());
    EXPECT_FALSE(stage.scroller->IsPaused());
    EXPECT_FALSE(stage.leader->Done()) << "the visitor takes the signal";
}

TEST_F(ParadeVisitorTest, VisitCKeepsMovingAtPoint8AfterTheSceneryStopsAndClimbsOntoTheLeader) {
    Enter(ParadeVisitor::kVisitC, ParadeLeader::kStoppableWalk);
    int frames = 0;
    while (!stage.leader->Stopped() && frames < 200) {
        Frame();
        ++frames;
    }
    ASSERT_TRUE(stage.leader->Stopped());
    EXPECT_TRUE(stage.scroller->IsPaused()) << "the leader stands and the scenery stops";
    // With the scenery paused, the visitor no longer gets its 1.3 share of that movement; the 10
    // units are its own pace, 0.8 of the scroller's set speed.
    float x = X();
    Frame();
    EXPECT_FLOAT_EQ(X() - x, 10.0f) << "0.8 × 100 × 0.125";
    while (visitor->Animate() && frames < 400) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(X(), 960.0f) << "snapped to the leader";
    const float snapped = Y();
    Frame();
    EXPECT_EQ(Y(), snapped + 8.0f) << "8 units a frame";
    Frame();
    EXPECT_EQ(Y(), snapped + 16.0f);
    EXPECT_EQ(X(), 960.0f);
    float top = 0.0f;
    // The height is sampled after each frame, since the visitor is down at 0 again when Met turns
    // true and the peak could no longer be read.
    while (!visitor->Met() && frames < 600) {
        Frame();
        top = std::max(top, Y());
        ++frames;
    }
    EXPECT_EQ(top, 96.0f) << "the leader's image height";
    EXPECT_EQ(Y(), 0.0f) << "down to the leader's y";
    EXPECT_FALSE(stage.scroller->IsPaused());
    EXPECT_FALSE(stage.leader->Stopped());
    EXPECT_TRUE(stage.leader->Walking());
}

TEST_F(ParadeVisitorTest, VisitDSwapsLooksWithTheLeaderAndWalksOffAsTheFormerLeader) {
    Enter(ParadeVisitor::kVisitD, ParadeLeader::kReactionD);
    int frames = 0;
    while (!stage.leader->VisitorInFront() && frames < 200) {
        Frame();
        ++frames;
    }
    ASSERT_TRUE(stage.leader->VisitorInFront());
    EXPECT_EQ(X(), 960.0f);
    // The sets have changed owners by the time the flag is up, and the visitor's image already
    // shows a frame of its new set without waiting for another update.
    EXPECT_EQ(stage.leader->SpriteSet()->GetName(0), "walk0");
    EXPECT_EQ(visitor->SpriteSet()->GetName(0), "lead0");
    EXPECT_EQ(Shown(), "lead2") << "kind 1 of the swapped set";
    while (!visitor->Met() && frames < 400) {
        Frame();
        ++frames;
    }
    EXPECT_TRUE(stage.leader->VisitorDone());
    while (!stage.leader->Walking() && frames < 600) {
        Frame();
        ++frames;
    }
    // A quarter of a second is one step of the walk cycle, so both redraw from the sets they now
    // hold. Just the four letters of the name are compared, as the frame number depends on the
    // counter.
    Frame(0.25);
    EXPECT_EQ(Shown().substr(0, 4), "lead");
    EXPECT_EQ(parade_test::Shown(stage.leader->image.get()).substr(0, 4), "walk");
}

TEST_F(ParadeVisitorTest, AVisitPairsOnlyWithTheLeaderReactionMadeForIt) {
    struct Case {
        std::int32_t visit;
        std::int32_t reaction;
        bool pairs;
    };
    // The numbers need not be equal: visit 1 goes with reactions 1 and 3, visit 2 with 2, 3 with 4
    // and 4 with 5. Visits 0 and 5 and reaction 0 belong to no pair and give false like any
    // mismatch.
    for (const Case& c : {Case{1, 1, true}, Case{1, 3, true}, Case{2, 2, true}, Case{1, 4, false},
                          Case{2, 5, false}, Case{3, 4, true}, Case{3, 1, false}, Case{4, 5, true},
                          Case{4, 2, false}, Case{0, 1, false}, Case{5, 5, false}, Case{2, 0, false}})
        EXPECT_EQ(ParadeVisitor::PairsWith(c.visit, c.reaction), c.pairs)
            << c.visit << " with " << c.reaction;
}

}  // namespace
