#include "game/field/render/AltitudeSequence.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "game/field/actors/FieldCharacter.h"
#include "game/field/actors/FieldCharacterTestSupport.h"
#include "support/EngineTest.h"

namespace {

using game::AltitudeSequence;

// A flyer whose motion set has no take-off or landing motion; the altitude setter records what it gets.
class AltitudeSequenceTest : public EngineTest {
protected:
    AltitudeSequenceTest() {
        flyer = field_test::MakeCharacter<game::FieldCharacter>("Flyer", 2, 2);
        sequence.Initialize([this](float altitude) { altitudes.push_back(altitude); });
    }
    // Frames until the sequence's state leaves the one it is in, at most the count; the frames run.
    int RunPhase(int maxFrames) {
        const std::int32_t state = sequence.GetState();
        for (int frame = 1; frame <= maxFrames; ++frame) {
            Frames(1);
            sequence.Update();
            if (sequence.GetState() != state)
                return frame;
        }
        return -1;
    }

    game::FieldCharacter* flyer = nullptr;
    AltitudeSequence sequence;
    std::vector<float> altitudes;
};

TEST_F(AltitudeSequenceTest, WithoutAStartMotionTheStartIsDoneAtOnceFacingLeft) {
    EXPECT_TRUE(sequence.IsIdle());
    sequence.BeginStart(flyer);
    EXPECT_TRUE(sequence.IsStartDone()) << "state 1 went on to 2 in the same change";
    EXPECT_EQ(flyer->GetFacing(), (eng::Vector3{-1.0f, 0.0f, 0.0f}));

    // The landing: 192 down to 60 over three seconds, the last frame already at 60; then idle again.
    sequence.Descend();
    const int frames = RunPhase(400);
    ASSERT_GT(frames, 0);
    // 60 frames a second: the phase ends on the first frame past three seconds (the 180th may land on three
    // exactly or a hair either side of it).
    EXPECT_NEAR(frames, 181, 1);
    EXPECT_NEAR(altitudes.at(89), 192.0f + (60.0f - 192.0f) * 0.5f, 0.5f) << "half way after 1.5 s";
    EXPECT_EQ(altitudes.back(), 60.0f);
    EXPECT_GT(sequence.GetProgress(), 1.0f);
    EXPECT_TRUE(sequence.IsIdle());
}

TEST_F(AltitudeSequenceTest, TheAscentRisesToTheHighAltitudeAndHoldsUntilTheEndMotion) {
    flyer->SetFacing({-1.0f, 0.0f}, false);
    sequence.BeginAscend(flyer);
    ASSERT_GT(RunPhase(400), 0);
    EXPECT_TRUE(sequence.IsAscendDone());
    EXPECT_EQ(altitudes.back(), 192.0f);
    sequence.EndMotion();
    EXPECT_TRUE(sequence.IsIdle()) << "no landing motion: straight back to idle";
    sequence.Clear();
    sequence.Update();  // a cleared sequence does nothing
    EXPECT_TRUE(sequence.IsIdle());
}

}  // namespace
