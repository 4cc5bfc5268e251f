/*
 * Feeds HorizontalShaker known time steps and reads back the object's local x, which jumps to a
 * full offset right of its base for the first half of a swing and left of it for the second. Start
 * is given the swing length, the offset, the pause and the number of swings before a pause. Most
 * steps are made by hand through Step; the last test also lets the engine's frames drive the
 * shaker and records what its follower receives.
 */
#include "game/core/HorizontalShaker.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/ShakeFollower.h"
#include "support/EngineTest.h"

namespace {

using game::HorizontalShaker;

// Keeps one entry for each Apply call, so a test can check both the offsets and how often they
// were sent.
class RecordingFollower : public game::ShakeFollower {
public:
    void Apply(float offset) override { offsets.push_back(offset); }
    std::string TypeName() const override { return "RecordingFollower"; }
    std::vector<float> offsets;
};

class HorizontalShakerTest : public EngineTest {
protected:
    HorizontalShakerTest() {
        object = eng::GameObject::Create("Shaken");
        // A base away from zero shows that offsets are added to the starting position, not written
        // in its place.
        object->transform()->set_localPosition(eng::Vector3(10.0f, 3.0f, -2.0f));
        shaker = object->AddComponent<HorizontalShaker>();
    }

    float X() const { return object->transform()->localPosition().x; }

    eng::GameObject* object = nullptr;
    HorizontalShaker* shaker = nullptr;
};

TEST_F(HorizontalShakerTest, ASwingGoesRightThenLeftAndIsCountedAtItsEnd) {
    shaker->Start(0.2f, 1, 0.0f, 0);
    shaker->Step(0.05f);
    // 0.05 s is in the first half of the 0.2 s swing: 10 + 1 = 11.
    EXPECT_FLOAT_EQ(X(), 11.0f);
    shaker->Step(0.1f);  // 0.15 s
    EXPECT_FLOAT_EQ(X(), 9.0f);
    EXPECT_EQ(shaker->swingsDone, 0.0f);
    shaker->Step(0.05f);  // 0.2 s
    EXPECT_EQ(shaker->swingsDone, 1.0f);
    // The time starts again from zero, so the steps below are measured within a new swing.
    EXPECT_EQ(shaker->swingTime, 0.0f);
    EXPECT_EQ(object->transform()->localPosition().y, 3.0f) << "only x is written";

    shaker->SetOneSided(true);
    shaker->Step(0.05f);
    EXPECT_FLOAT_EQ(X(), 11.0f);
    shaker->Step(0.1f);
    EXPECT_FLOAT_EQ(X(), 10.0f) << "one-sided: the second half rests at base";

    shaker->Stop();
    // Stop must undo the displacement as well as end the motion, and it clears the one-sided
    // setting.
    EXPECT_EQ(object->transform()->localPosition(), eng::Vector3(10.0f, 3.0f, -2.0f));
    EXPECT_FALSE(shaker->oneSided);
    shaker->Step(0.05f);
    EXPECT_FLOAT_EQ(X(), 10.0f) << "stopped";
}

TEST_F(HorizontalShakerTest, OneSwingPerCycleRestsForThePauseAndSwingsInTheFrameItEnds) {
    shaker->Start(0.2f, 2, 999.0f, 1);
    shaker->Step(0.1f);
    // Exactly half of the 0.2 s already counts as the second half: 10 - 2 = 8.
    EXPECT_FLOAT_EQ(X(), 8.0f);
    shaker->Step(0.1f);
    EXPECT_EQ(shaker->swingsDone, 1.0f);
    // Nine steps make 990 s, the next brings 998.99 s, and the 0.05 s after that passes the 999 s
    // pause.
    for (int i = 0; i < 9; ++i) {
        shaker->Step(110.0f);
        EXPECT_FLOAT_EQ(X(), 10.0f) << "resting after " << (i + 1) * 110 << " s";
    }
    shaker->Step(8.99f);
    EXPECT_FLOAT_EQ(X(), 10.0f) << "998.99 s: still resting";
    shaker->Step(0.05f);  // the pause ends and this frame already swings
    EXPECT_FLOAT_EQ(X(), 12.0f);
    // The count is cleared when the pause ends; otherwise the finished swing would start another
    // pause at once.
    EXPECT_EQ(shaker->swingsDone, 0.0f);
    EXPECT_EQ(shaker->pauseTime, 0.0f);
}

TEST_F(HorizontalShakerTest, UpdatePauseAnswersTrueWhileRestingAndFalseOnTheFrameItEnds) {
    // The engine's frame time (1/60 s) drives UpdatePause; the engine itself must not step the shaker.
    shaker->set_enabled(false);
    Frames(1);
    EXPECT_FALSE(shaker->UpdatePause()) << "no pause configured";
    shaker->Start(0.2f, 2, 0.04f, 1);
    EXPECT_FALSE(shaker->UpdatePause()) << "no swing done yet";
    shaker->Step(0.2f);
    // Two frames rest, the third ends the 0.04 s pause.
    EXPECT_TRUE(shaker->UpdatePause());
    EXPECT_FLOAT_EQ(X(), 10.0f);
    // Two frames are about 0.033 s, still short of 0.04 s; the third makes 0.05 s.
    EXPECT_TRUE(shaker->UpdatePause());
    EXPECT_FALSE(shaker->UpdatePause());
    EXPECT_EQ(shaker->swingsDone, 0.0f);
}

TEST_F(HorizontalShakerTest, RestartingFromADisplacedPositionKeepsTheOldBaseAndTheFollowerGetsTheOffset) {
    shaker->Start(0.2f, 1, 0.0f, 0);
    shaker->Step(0.05f);
    ASSERT_FLOAT_EQ(X(), 11.0f);
    // Set by hand so that the clearing done by Start can be seen.
    shaker->oneSided = true;
    shaker->Start(0.4f, 3, 0.0f, 0);
    // The object stands at 11 when Start is called again. Taking that as the new base would shift
    // the object a little further with each restart.
    EXPECT_FLOAT_EQ(shaker->basePosition.x, 10.0f);
    EXPECT_FALSE(shaker->oneSided);

    auto* follower = object->AddComponent<RecordingFollower>();
    shaker->follower = follower;
    Frames(24);  // the real per-frame path: 0.4 s at 60 frames a second
    ASSERT_EQ(follower->offsets.size(), 24u);
    EXPECT_FLOAT_EQ(follower->offsets.front(), 3.0f);
    EXPECT_FLOAT_EQ(follower->offsets.back(), -3.0f);
    for (float offset : follower->offsets)
        EXPECT_TRUE(offset == 3.0f || offset == -3.0f);

    // A new base works during a running shake: the next step gives 0 + 3, with no trace of the old
    // 10.
    shaker->SetBasePosition(eng::Vector3(0.0f, 0.0f, 0.0f));
    shaker->Step(0.05f);
    EXPECT_FLOAT_EQ(X(), 3.0f);
    EXPECT_FLOAT_EQ(follower->offsets.back(), 3.0f);
}

}  // namespace
