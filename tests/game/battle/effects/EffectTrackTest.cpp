/*
 * Ticks single effect tracks by hand and reads their behaviour from a log that a recording player
 * writes. A test puts its settings into configure, Make builds the track and sets it up, and Run
 * advances the engine and the fixture's clock together before each Tick. The log gives the order
 * of the hooks, and the target's transform shows what an ended track leaves behind. The last test
 * also covers the evaluation of animation curves.
 */
#include "game/battle/effects/EffectTrack.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "support/EngineTest.h"

namespace {

using game::EffectTrack;

constexpr int kRecordingKind = 45;
constexpr float kFrame = 1.0f / 60.0f;

// Records the hooks as "prepare", "begin", "apply:<time>", "late", "end"; the apply moves the target to x =
// time, so what stays after the end shows.
class RecordingPlayer final : public game::EffectPlayer {
public:
    // The log belongs to the fixture; the player holds just a pointer to it, so players made one
    // after another write into the same list.
    explicit RecordingPlayer(std::vector<std::string>* out) : EffectPlayer(kRecordingKind), log(out) {}
    void OnPrepare() override { log->push_back("prepare"); }
    void OnBeginTransform(eng::Transform* /*transform*/) override { log->push_back("begin"); }
    void OnApplyTransform(eng::Transform* transform, float /*value*/, float time) override {
        // Six decimals are cut to five characters: time 1 becomes 1.000000 and is logged as
        // apply:1.000.
        log->push_back("apply:" + std::to_string(time).substr(0, 5));
        transform->set_localPosition({time, 0.0f, 0.0f});
    }
    void OnLateTransform(eng::Transform* /*transform*/, float /*value*/, float /*time*/) override {
        log->push_back("late");
    }
    void OnEndTransform(eng::Transform* transform) override {
        log->push_back("end");
        // Ending puts the target at x 0 while the last apply puts it at x 1, so the position tells
        // an ended track from a kept one.
        transform->set_localPosition({0.0f, 0.0f, 0.0f});
    }
    std::vector<std::string>* log;
};

// A track of the recording kind on an effect object, with one target sprite (target kind 3).
class EffectTrackTest : public EngineTest {
protected:
    EffectTrackTest() {
        EffectTrack::RegisterPlayer(kRecordingKind,
                                    [this] { return std::make_unique<RecordingPlayer>(&log); });
        target = eng::GameObject::Create("target")->AddComponent<game::BattleSpriteRenderer>();
    }
    // The factory registered in the constructor captures this fixture, so it must be taken out
    // before the fixture is gone.
    ~EffectTrackTest() override { EffectTrack::RegisterPlayer(kRecordingKind, nullptr); }
    EffectTrack& Make(float duration, bool playSkippable = true) {
        EffectTrack* track = eng::GameObject::Create("fx_0")->AddComponent<EffectTrack>();
        track->kind = kRecordingKind;
        track->settings.duration = duration;
        track->settings.targetKind = 3;
        // Runs after the defaults and before Setup, so a test can override the duration and target
        // kind as well, and Setup sees the final settings.
        configure(*track);
        track->Setup(target, {}, {}, nullptr, playSkippable, false, true, false, 0);
        return *track;
    }
    // Ticks the track once per frame on the effect clock.
    void Run(EffectTrack& track, int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            // Advanced before the tick, so a new fixture's first tick arrives with one frame on
            // the clock, not zero.
            clock += kFrame;
            track.Tick(clock);
        }
    }
    std::function<void(EffectTrack&)> configure = [](EffectTrack&) {};
    std::vector<std::string> log;
    game::BattleSpriteRenderer* target = nullptr;
    float clock = 0.0f;
};

TEST_F(EffectTrackTest, ASkippableTrackWithoutPlaySkippableFinishesAtOnce) {
    configure = [](EffectTrack& track) { track.settings.skippable = true; };
    EffectTrack& track = Make(1.0f, false);
    // One tick settles it: the track counts as started and finished, yet neither begin nor end is
    // called.
    Run(track, 1);
    EXPECT_TRUE(track.finished);
    EXPECT_TRUE(track.started);
    EXPECT_FALSE(track.IsPending());
    EXPECT_EQ(log, std::vector<std::string>{"prepare"});
}

TEST_F(EffectTrackTest, AOneFrameTrackEndsOnItsSecondTickAfterTwoAppliesOfTimeOne) {
    EffectTrack& track = Make(kFrame);
    // The first tick stands at 1/60 of 1/60 s, which is time 1, but does not end the track yet.
    // The second is past the duration, applies time 1 again and then ends.
    Run(track, 1);
    EXPECT_FALSE(track.finished);
    Run(track, 1);
    EXPECT_TRUE(track.finished);
    EXPECT_EQ(log, (std::vector<std::string>{"prepare", "begin", "apply:1.000", "apply:1.000", "end"}));
}

TEST_F(EffectTrackTest, AZeroDurationAppliesTimeOneAndEnds) {
    EffectTrack& track = Make(0.0f);
    Run(track, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"prepare", "begin", "apply:1.000", "end"}));
    EXPECT_TRUE(track.finished);
}

TEST_F(EffectTrackTest, ALoopNeverEndsAndKeepAtEndKeepsTheFinalState) {
    configure = [](EffectTrack& track) { track.settings.loop = true; };
    EffectTrack& looping = Make(0.1f);
    Run(looping, 60);
    EXPECT_FALSE(looping.finished);
    EXPECT_TRUE(looping.IsPending());
    EXPECT_EQ(std::count(log.begin(), log.end(), "end"), 0);

    log.clear();
    configure = [](EffectTrack& track) { track.settings.keepAtEnd = true; };
    EffectTrack& kept = Make(0.1f);
    Run(kept, 10);
    EXPECT_TRUE(kept.finished);
    EXPECT_EQ(std::count(log.begin(), log.end(), "end"), 0);
    EXPECT_EQ(target->transform()->localPosition().x, 1.0f) << "the final state stays";
    kept.Finish();
    EXPECT_EQ(std::count(log.begin(), log.end(), "end"), 0) << "keepAtEnd holds for Finish too";
}

TEST_F(EffectTrackTest, AReverseTrackStartsAtItsEnd) {
    EffectTrack& track = Make(0.5f);
    // Reversing is set after Setup and before the first tick. After one frame of 0.5 s the time is
    // 1 - 0.0333 = 0.9667, and 31 frames in all pass the duration.
    track.SetReverse(1);
    Run(track, 1);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_NEAR(target->transform()->localPosition().x, 1.0f - kFrame / 0.5f, 1e-4f);
    Run(track, 30);
    EXPECT_TRUE(track.finished);
    EXPECT_EQ(log.back(), "end");
}

TEST_F(EffectTrackTest, TheTrackWaitsForItsStartAndASuppressedOneNeverBegins) {
    configure = [](EffectTrack& track) { track.settings.startTime = 0.25f; };
    EffectTrack& track = Make(0.1f);
    EXPECT_FALSE(track.IsDue(0.2f));
    Run(track, 10);
    EXPECT_EQ(log, std::vector<std::string>{"prepare"});
    EXPECT_TRUE(track.IsDue(0.3f));

    EffectTrack::SuppressionRule() = [](const EffectTrack&) { return true; };
    log.clear();
    // Drops the start time of the first half, so that only the rule can keep this track from
    // beginning.
    configure = [](EffectTrack&) {};
    EffectTrack& suppressed = Make(0.1f);
    Run(suppressed, 3);
    EXPECT_TRUE(suppressed.IsSuppressed());
    EXPECT_FALSE(suppressed.started);
    EXPECT_EQ(log, std::vector<std::string>{"prepare"});
}

TEST_F(EffectTrackTest, MirrorTargetFlipsOnEveryApplyAndRestoresAtTheEnd) {
    configure = [](EffectTrack& track) { track.settings.mirrorTarget = true; };
    // A scale of 2 shows that the flip negates the target's own value, giving -2, and that the end
    // brings back 2 instead of 1.
    target->transform()->set_localScale({2.0f, 1.0f, 1.0f});
    EffectTrack& track = Make(0.1f);
    Run(track, 1);
    EXPECT_EQ(target->transform()->localScale().x, -2.0f);
    Run(track, 10);
    EXPECT_TRUE(track.finished);
    EXPECT_EQ(target->transform()->localScale().x, 2.0f);
}

TEST_F(EffectTrackTest, BadKindsAndTheCurvesEnds) {
    EffectTrack* track = eng::GameObject::Create("fx_bad_1")->AddComponent<EffectTrack>();
    // The count is one past the last valid kind. Setup must throw, and the error must name the
    // object so that the broken effect can be found.
    track->kind = EffectTrack::kKindCount;
    try {
        track->Setup(target, {}, {}, nullptr, true, false, true, false, 0);
        ADD_FAILURE() << "kind 49 has no player";
    } catch (const eng::KeyNotFoundException& error) {
        EXPECT_NE(std::string(error.what()).find("fx_bad_1"), std::string::npos) << error.what();
    }
    // Each key is time, value and two tangents. Outside the keys the end values hold; at 0.25 flat
    // tangents give 3 x 0.0625 - 2 x 0.015625 = 0.15625. The linear curve gives 2 + 0.25 x 2 =
    // 2.5.
    const eng::AnimationCurve curve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    EXPECT_EQ(curve.Evaluate(-1.0f), 0.0f);
    EXPECT_EQ(curve.Evaluate(2.0f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.15625f) << "flat tangents ease in";
    EXPECT_FLOAT_EQ(eng::AnimationCurve::Linear(0.0f, 2.0f, 1.0f, 4.0f).Evaluate(0.25f), 2.5f);
}

}  // namespace
