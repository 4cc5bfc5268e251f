// The after-image, curve-offset, edge-fade and switch players as an effect track drives them
// (EffectPlayerTrackTest), on frames of 1/64 s.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "game/battle/effects/AfterImagePlayer.h"
#include "game/battle/effects/EdgeFadeSlidePlayer.h"
#include "game/battle/effects/EffectActionContext.h"
#include "game/battle/effects/EffectPlayerKinds.h"
#include "game/battle/effects/EffectPlayerTrackTest.h"
#include "game/battle/effects/EffectShaderFeatures.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitViewCopies.h"

namespace {

using game::BattleSpriteRenderer;
using game::EffectPlayerKinds;
using game::EffectShaderFeatures;

// A power of two, so a float holds it and its small multiples exactly: 32 steps are 0.5 with no
// rounding.
constexpr float kSixtyFourth = 1.0f / 64.0f;

class AfterImageAndSwitchPlayersTest : public effect_player_test::EffectPlayerTrackTest {
protected:
    // Every test here runs on this frame length; a test that calls only At lets no frame pass
    // between its checks.
    AfterImageAndSwitchPlayersTest() { host.SetFrameDuration(kSixtyFourth); }
    // One frame, then the track applied at the time.
    void Step(float time) {
        // Frame time and track time are separate inputs. The after-image test moves the track by
        // 0.01 per frame, while the timed-switch test keeps both in step at 1/64.
        Frames(1);
        At(time);
    }
};

// Counts the signals the stepped fade sends.
class SignalCount final : public game::EffectActionContext {
public:
    void SendActorValuePair(BattleSpriteRenderer* /*actor*/, std::int32_t a, std::int32_t b) override {
        // Packs each pair into one number so that a whole sequence can be compared at once: 7 and
        // 2 become 72. The pairs stay distinct only while b is a single digit.
        values.push_back(a * 10 + b);
    }
    std::vector<std::int32_t> values;
};

TEST_F(AfterImageAndSwitchPlayersTest, AfterImagesStopAtTheirCapUntilOneRunsOutAndGoWithTheTrack) {
    // The images are copies of the unit sprite, as the battle's spawner allows.
    game::RegisterBattleUnitViewCopiers();
    Begin(EffectPlayerKinds::kAfterImage, [](game::EffectTrackSettings& s) {
        s.imageCap = 3;
        s.imageSpacing = 1.0f;
        s.imageTimeLimit = 1.0f;
        // Four and a half frames, so that an image's end falls between two frames and does not
        // hang on rounding at a frame's edge.
        s.imageLifetime = 4.5f * kSixtyFourth;
        s.imageAlpha = 0.25f;
    });
    // Bound by reference, so the checks in the loop and after End read the player's live list. The
    // cast to a reference throws if the track made another kind of player.
    const auto& images = dynamic_cast<game::AfterImagePlayer&>(*track->GetPlayer()).GetImages();
    ASSERT_FALSE(images.empty()) << "the begin leaves the first image";
    ASSERT_NE(images.front().renderer, nullptr);
    // The fade runs against the alpha: 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(images.front().renderer->material()->GetFloat(BattleSpriteRenderer::kFadeSwitchProperty),
                    0.75f);
    // Kept for comparing addresses only; the image may be gone after a few ticks, so it must not
    // be dereferenced.
    eng::GameObject* first = images.front().avater.get();
    std::size_t most = 0;
    bool refilled = false;
    for (int tick = 1; tick <= 12; ++tick) {
        // Two units per tick is more than the spacing of 1, so distance does not hold an image
        // back and the cap is what limits the count.
        target->transform()->set_position({2.0f * static_cast<float>(tick), 0.0f, 0.0f});
        Step(0.01f * static_cast<float>(tick));
        most = std::max(most, images.size());
        // Needs a full list with a different front: that shows both that the first image left and
        // that another filled its place.
        refilled = refilled || (images.size() == 3 && images.front().avater.get() != first);
    }
    EXPECT_EQ(most, 3u) << "never a fourth image while three live";
    EXPECT_TRUE(refilled) << "a new image once an old one ran out";
    End();
    EXPECT_TRUE(images.empty());
    EXPECT_EQ(material->GetColor(BattleSpriteRenderer::kTintColorProperty), eng::Color(0, 0, 0, 0));
}

TEST_F(AfterImageAndSwitchPlayersTest, ACurveOffsetMirroredAndRelativeMovesToTheNegatedOffset) {
    // The second round needs the first one's End to have put the target back at zero. Mirroring
    // negates x only: 12 becomes -12 and y stays 5.
    for (const bool mirrored : {false, true}) {
        mirror = mirrored;
        Begin(EffectPlayerKinds::kCurveOffset, [](game::EffectTrackSettings& s) {
            s.offsetRelative = true;
            s.offsetLocal = true;
            s.offset = {12.0f, 5.0f};
        });
        At(1.0f);
        EXPECT_EQ(target->transform()->localPosition(), eng::Vector3(mirrored ? -12.0f : 12.0f, 5.0f, 0.0f));
        End();
        EXPECT_EQ(target->transform()->localPosition(), eng::Vector3::zero());
    }
}

TEST_F(AfterImageAndSwitchPlayersTest, AnEdgeSlideOfNoDurationJumpsAndFadesTheEdgesItPassed) {
    target->transform()->set_position({10.0f, 0.0f, 0.0f});
    Begin(EffectPlayerKinds::kEdgeFadeSlide, [](game::EffectTrackSettings& s) {
        s.offset = {4.0f, 0.0f};
        s.edgeDuration = 0.0f;
    });
    // Begin alone has made the whole move, 10 + 4 = 14; no At call comes before this check.
    EXPECT_EQ(target->transform()->position(), eng::Vector3(14.0f, 0.0f, 0.0f));
    EXPECT_TRUE(material->IsKeywordEnabled(EffectShaderFeatures::kEdgeFadeKeyword));
    End();
    EXPECT_FALSE(material->IsKeywordEnabled(EffectShaderFeatures::kEdgeFadeKeyword));
    // End puts back more than the keyword: the two edge factors return to 1 and 0, and the target
    // to the 10 it started from.
    EXPECT_EQ(material->GetFloat(EffectShaderFeatures::kEdgeFadeAProperty), 1.0f);
    EXPECT_EQ(material->GetFloat(EffectShaderFeatures::kEdgeFadeBProperty), 0.0f);
    EXPECT_EQ(target->transform()->localPosition(), eng::Vector3(10.0f, 0.0f, 0.0f));

    // Past the limit the factor falls by the distance over the size; a sprite of no size stays whole there.
    using game::EdgeFadeSlidePlayer;
    EXPECT_EQ(EdgeFadeSlidePlayer::EdgeFactor(5.0f, 5.0f, 10.0f), 1.0f);
    // 3 past the limit over a size of 10 gives 1 - 3/10 = 0.7.
    EXPECT_FLOAT_EQ(EdgeFadeSlidePlayer::EdgeFactor(5.0f, 8.0f, 10.0f), 0.7f);
    // The factor is not clamped at zero: half a unit past the limit with a size of 0 has to come
    // out negative.
    EXPECT_EQ(EdgeFadeSlidePlayer::EdgeFactor(5.0f, 5.5f, 0.0f) < 0.0f, true);
}

TEST_F(AfterImageAndSwitchPlayersTest, ASteppedFadeRisesHoldsAndFallsAndSignalsOnceAtOneThird) {
    SignalCount signals;
    context = &signals;
    Begin(EffectPlayerKinds::kSteppedFade, [](game::EffectTrackSettings& s) {
        s.steppedFade = true;
        s.steppedPeak = 0.5f;  // the peak is always the full fade
        s.steppedValue = 7;
    });
    struct Case {
        float time;
        float fade;
        std::size_t signalsSoFar;
    };
    // The fade fits thirds of the track: it climbs at three times the time (0.2 gives 0.6), holds
    // at 1, then falls as three times what is left (0.9 gives 0.3). The signal first shows at
    // 0.34, just past one third, and the later times must not add another.
    for (const Case& c :
         {Case{0.2f, 0.6f, 0}, Case{0.34f, 1.0f, 1}, Case{0.5f, 1.0f, 1}, Case{0.9f, 0.3f, 1}}) {
        At(c.time);
        EXPECT_NEAR(material->GetFloat(BattleSpriteRenderer::kFadeSwitchProperty), c.fade, 1e-5f) << c.time;
        EXPECT_EQ(signals.values.size(), c.signalsSoFar) << c.time;
    }
    EXPECT_EQ(signals.values.front(), 72) << "the value and 2";
    End();

    // Switched off it only signals, at the start.
    signals.values.clear();
    // With the fade left off, the single signal is 3 * 10 + 2 = 32, and the At call at 0.5 adds
    // none. The list was cleared before, so the 72 of the first run does not count here.
    Begin(EffectPlayerKinds::kSteppedFade, [](game::EffectTrackSettings& s) { s.steppedValue = 3; });
    At(0.5f);
    EXPECT_EQ(signals.values, std::vector<std::int32_t>{32});
}

TEST_F(AfterImageAndSwitchPlayersTest, ATimedSwitchIsOnFromItsDelayForItsOnTime) {
    Begin(EffectPlayerKinds::kTimedSwitch, [](game::EffectTrackSettings& s) {
        s.switchDelay = 0.5f;
        s.switchOnTime = 0.2f;
    });
    // The keyword is on from the begin, before the delay is over; the integer property read in the
    // loop is what goes on and off.
    EXPECT_TRUE(material->IsKeywordEnabled(EffectShaderFeatures::kTimedKeyword));
    // The begin's tick runs outside a frame; step n ends n/64 s of frames into the track.
    std::vector<int> onSteps;
    for (int step = 1; step <= 50; ++step) {
        Step(static_cast<float>(step) * kSixtyFourth);
        if (material->GetInt(EffectShaderFeatures::kTimedSwitchProperty) == 1)
            onSteps.push_back(step);
    }
    // Stops the test here if the switch was never on, because front and back of an empty vector
    // are undefined.
    ASSERT_FALSE(onSteps.empty());
    EXPECT_EQ(onSteps.front(), 32) << "on at 0.5 s";
    // Off at the first step that has it on for 0.2 s or more (13/64 s), before 0.7 s.
    EXPECT_EQ(onSteps.back(), 43);
    // Steps 32 to 43, with the frame of step 32 counted in. Twelve frames are 12/64 = 0.1875 s,
    // still under 0.2; the thirteenth, step 44, makes 0.203 and is off.
    EXPECT_EQ(onSteps.size(), 12u);
    End();
    EXPECT_EQ(material->GetInt(EffectShaderFeatures::kTimedSwitchProperty), 0);
}

TEST_F(AfterImageAndSwitchPlayersTest, AGradientOverlayTintsByTheGradientAndGivesBackWhatItFound) {
    // A colour that the overlay does not produce, so the check after End can tell giving back the
    // old tint from resetting it to a default.
    material->SetColor(BattleSpriteRenderer::kTintColorProperty, eng::Color::red());
    Begin(EffectPlayerKinds::kGradientOverlay, [](game::EffectTrackSettings& s) {
        s.gradient = eng::Gradient({{eng::Color::white(), 0.0f}}, {{0.5f, 0.0f}});
    });
    At(0.5f);
    // White at alpha 0.5 arrives as 0.5 in each colour channel, while the tint's own alpha stays
    // 1.
    EXPECT_EQ(material->GetColor(BattleSpriteRenderer::kTintColorProperty),
              eng::Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_FLOAT_EQ(material->GetFloat(BattleSpriteRenderer::kFadeSwitchProperty), 0.5f);
    EXPECT_TRUE(material->IsKeywordEnabled(BattleSpriteRenderer::kFadeKeyword));
    End();
    EXPECT_EQ(material->GetColor(BattleSpriteRenderer::kTintColorProperty), eng::Color::red());
    EXPECT_EQ(material->GetInt(BattleSpriteRenderer::kBlendSwitchProperty), 0);
    EXPECT_FALSE(material->IsKeywordEnabled(BattleSpriteRenderer::kFadeKeyword));

    Begin(EffectPlayerKinds::kPairFloat, [](game::EffectTrackSettings& s) {
        s.pairValueA = 3;
        s.pairValueB = -2;
    });
    // Both values are in the material after Begin, with no At call, and the negative one keeps its
    // sign.
    EXPECT_EQ(material->GetFloat(EffectShaderFeatures::kPairValueAProperty), 3.0f);
    EXPECT_EQ(material->GetFloat(EffectShaderFeatures::kPairValueBProperty), -2.0f);
}

}  // namespace
