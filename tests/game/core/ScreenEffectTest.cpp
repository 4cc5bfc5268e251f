/*
 * Exercises the static ScreenEffect settings and checks what they write into the registered
 * material and its two textures. The state is shared, so the fixture registers a fresh material
 * for each test before anything else. A setter stores its value first, then writes to the
 * material, and for smoothing announces the change to listeners last; several tests depend on that
 * order. Transitions are started once and then stepped, with the engine's time deciding how far
 * they have come.
 */
#include "game/core/ScreenEffect.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "support/EngineTest.h"

namespace {

using eng::FilterMode;
using game::ScreenEffect;

class ScreenEffectTest : public EngineTest {
protected:
    // The effect is handed just the material, so the textures are bound to it by their property
    // ids before it is registered. The filter tests watch these same two textures.
    ScreenEffectTest() {
        material = eng::Material::Create("ScreenImage");
        mainTexture = eng::RenderTexture::Create(8, 8, "Screen");
        secondTexture = eng::RenderTexture::Create(8, 8, "Second");
        material->SetTexture(Ids().mainTexture, mainTexture);
        material->SetTexture(Ids().secondTexture, secondTexture);
        ScreenEffect::SetMaterial(material);
    }
    static const ScreenEffect::PropertyIds& Ids() { return ScreenEffect::Ids(); }
    // Reads from the material itself, so the tests see the values that were really written and not
    // the ones kept by ScreenEffect.
    float Float(int id) const { return material->GetFloat(id); }
    float OverlayAlpha() const { return material->GetColor(Ids().overlayColor).a; }

    eng::Material* material = nullptr;
    eng::RenderTexture* mainTexture = nullptr;
    eng::RenderTexture* secondTexture = nullptr;
};

TEST_F(ScreenEffectTest, RegisteringTheMaterialClearsTheOverlayAndSetsTheSoftness) {
    EXPECT_EQ(ScreenEffect::GetMaterial(), material);
    EXPECT_EQ(material->GetColor(Ids().overlayColor), eng::Color::clear());
    EXPECT_FLOAT_EQ(Float(Ids().softness), 0.7f);
    EXPECT_EQ(ScreenEffect::GetLevel(), 50);
    EXPECT_FALSE(ScreenEffect::IsSmoothing());
}

TEST_F(ScreenEffectTest, TheDisplayLevelMapsToItsBrightnessFactor) {
    struct Case {
        int level;
        float factor;
    };
    // The factor follows two straight lines that meet at level 50. Below it is 0.25 + 0.75 * level
    // / 50, so 25 gives 0.625; above it is 1 + 0.03 * (level - 50), so 75 gives 1.75. Level 110
    // gives 2.8, which shows that the line is not cut off at 100.
    const Case cases[] = {{50, 1.0f}, {0, 0.25f}, {25, 0.625f}, {75, 1.75f}, {100, 2.5f}, {110, 2.8f}};
    int previous = 50;
    for (const Case& c : cases) {
        // The setter returns the level it replaced, starting with the default of 50.
        EXPECT_EQ(ScreenEffect::SetLevel(c.level), previous);
        EXPECT_FLOAT_EQ(Float(Ids().levelFactor), c.factor) << "level " << c.level;
        EXPECT_EQ(ScreenEffect::GetLevel(), c.level);
        previous = c.level;
    }
}

TEST_F(ScreenEffectTest, SmoothingSwitchesTheScreenTexturesAndIsAnnouncedToListeners) {
    std::vector<bool> heardA;
    std::vector<bool> heardB;
    // The address of each variable is the key. Both hold 0, yet they count as two listeners.
    int keyA = 0;
    int keyB = 0;
    ScreenEffect::AddSmoothingListener(&keyA, [&heardA](bool on) { heardA.push_back(on); });
    ScreenEffect::AddSmoothingListener(&keyB, [&heardB](bool on) { heardB.push_back(on); });

    // The return value is the previous setting, not a sign of success.
    EXPECT_FALSE(ScreenEffect::SetSmoothing(true));
    EXPECT_EQ(heardA, std::vector<bool>{true});
    EXPECT_EQ(heardB, std::vector<bool>{true});
    EXPECT_EQ(mainTexture->filterMode, FilterMode::Bilinear);
    EXPECT_EQ(secondTexture->filterMode, FilterMode::Bilinear);
    EXPECT_EQ(material->GetInt(Ids().smoothingOn), 1);
    EXPECT_TRUE(material->IsKeywordEnabled(ScreenEffect::kSmoothingKeyword));

    ScreenEffect::AddSmoothingListener(&keyA, nullptr);
    EXPECT_TRUE(ScreenEffect::SetSmoothing(false));
    EXPECT_EQ(heardA.size(), 1u) << "a null callback unregisters";
    EXPECT_EQ(heardB, (std::vector<bool>{true, false}));
    EXPECT_EQ(mainTexture->filterMode, FilterMode::Point);
    EXPECT_FALSE(material->IsKeywordEnabled(ScreenEffect::kSmoothingKeyword));
}

// A name holds one listener: a second registration replaces the first, a null one removes it, and the
// filter mode follows the option.
TEST_F(ScreenEffectTest, ANamedListenerReplacesTheOneOfItsNameAndHearsTheOption) {
    std::vector<std::string> heard;
    ScreenEffect::SetNamedListener("View", [&heard](bool) { heard.push_back("first"); });
    ScreenEffect::SetNamedListener("View", [&heard](bool on) { heard.push_back(on ? "on" : "off"); });
    ScreenEffect::SetNamedListener("Other", [&heard](bool) { heard.push_back("other"); });
    EXPECT_EQ(ScreenEffect::GetTextureFilterMode(), 0);
    ScreenEffect::SetSmoothing(true);
    // The replaced callback would have added "first", so its absence proves the replacement. The
    // listeners are heard in the order their names were registered.
    EXPECT_EQ(heard, (std::vector<std::string>{"on", "other"}));
    EXPECT_EQ(ScreenEffect::GetTextureFilterMode(), 1);

    ScreenEffect::SetNamedListener("View", nullptr);
    EXPECT_FALSE(ScreenEffect::HasNamedListener("View"));
    EXPECT_TRUE(ScreenEffect::HasNamedListener("Other"));
    // Emptied so that the next comparison holds just what the second announcement adds.
    heard.clear();
    ScreenEffect::SetSmoothing(false);
    EXPECT_EQ(heard, std::vector<std::string>{"other"});
    // Named listeners are guarded like keyed ones: removing one from inside the announcement
    // throws out of SetSmoothing.
    ScreenEffect::SetNamedListener("Other", [](bool) { ScreenEffect::SetNamedListener("Other", nullptr); });
    EXPECT_THROW(ScreenEffect::SetSmoothing(true), eng::InvalidOperationException);
}

TEST_F(ScreenEffectTest, AListenerCannotChangeTheListenersDuringTheAnnouncement) {
    int key = 0;
    // The listener tries to remove itself while it is being called, which would change the
    // collection being walked.
    ScreenEffect::AddSmoothingListener(&key,
                                       [&key](bool) { ScreenEffect::AddSmoothingListener(&key, nullptr); });
    EXPECT_THROW(ScreenEffect::SetSmoothing(true), eng::InvalidOperationException);
    EXPECT_TRUE(ScreenEffect::IsSmoothing()) << "the setting was stored and applied before the announcement";
    // The ban ends with the announcement even when that ended in an exception. Without this the
    // listener could not be removed and the next SetSmoothing would throw again.
    ScreenEffect::AddSmoothingListener(&key, nullptr);  // allowed again afterwards
    EXPECT_TRUE(ScreenEffect::SetSmoothing(false));
}

TEST_F(ScreenEffectTest, TheEffectAmountIsClampedAndDecidesTheMainTextureFilter) {
    ScreenEffect::SetEffectAmount(0.5f);
    EXPECT_EQ(mainTexture->filterMode, FilterMode::Bilinear);
    EXPECT_EQ(material->GetInt(Ids().effectOn), 1);
    // An amount of zero switches the main texture back to Point, as smoothing is off; anything
    // above zero needs Bilinear.
    ScreenEffect::SetEffectAmount(0.0f);
    EXPECT_EQ(mainTexture->filterMode, FilterMode::Point);
    EXPECT_EQ(secondTexture->filterMode, FilterMode::Bilinear) << "the second texture is not touched";

    // Amounts are limited to 0 to 1: 1.7 is written as 1 and -1 as 0. The keyword follows the
    // limited value, on above zero and off at zero.
    ScreenEffect::SetEffectAmount(1.7f);
    EXPECT_FLOAT_EQ(Float(Ids().effectAmount), 1.0f);
    EXPECT_TRUE(material->IsKeywordEnabled(ScreenEffect::kEffectKeyword));
    ScreenEffect::SetEffectAmount(-1.0f);
    EXPECT_FLOAT_EQ(Float(Ids().effectAmount), 0.0f);
    EXPECT_FALSE(material->IsKeywordEnabled(ScreenEffect::kEffectKeyword));

    // The main texture is bilinear if either smoothing or the effect asks for it, so dropping the
    // amount to zero must not undo the smoothing.
    ScreenEffect::SetSmoothing(true);
    ScreenEffect::SetEffectAmount(0.0f);
    EXPECT_EQ(mainTexture->filterMode, FilterMode::Bilinear) << "smoothing keeps it bilinear";
}

TEST_F(ScreenEffectTest, ATransitionRampsItsThreeValuesOverItsDuration) {
    // True means there is nothing left to step, so callers can use the same loop whether or not a
    // transition was started.
    EXPECT_TRUE(ScreenEffect::StepTransition()) << "no transition running";
    EXPECT_FALSE(material->HasProperty(Ids().blend)) << "and nothing written";

    EXPECT_EQ(ScreenEffect::StartTransition(1), 3);
    // No frame has passed since the start, so this step writes the starting values: amount 0.8,
    // overlay alpha 0.35 and blend 0. They end at 1.0, 0.7 and 1.0.
    EXPECT_FALSE(ScreenEffect::StepTransition());
    EXPECT_FLOAT_EQ(Float(Ids().effectAmount), 0.8f);
    EXPECT_FLOAT_EQ(OverlayAlpha(), 0.35f);
    EXPECT_FLOAT_EQ(Float(Ids().blend), 0.0f);

    const float start = eng::Time::time();
    int frames = 0;
    bool done = false;
    // The limit of 60 frames keeps a transition that does not finish from hanging the test; the
    // assertion after the loop then reports it.
    while (!done && frames < 60) {
        Frames(1);
        ++frames;
        done = ScreenEffect::StepTransition();
    }
    ASSERT_TRUE(done);
    // The small tolerance allows for rounding in the summed frame times.
    EXPECT_GE(eng::Time::time() - start, 0.175f - 1e-6f);
    // 0.175 * 60 is 10.5 frames: after ten frames about 0.167 s have passed, after eleven about
    // 0.183 s, so the eleventh is the first to reach the end.
    EXPECT_EQ(frames, 11) << "0.175 s at 60 frames a second";
    EXPECT_FLOAT_EQ(Float(Ids().effectAmount), 1.0f);
    EXPECT_FLOAT_EQ(OverlayAlpha(), 0.7f);
    EXPECT_FLOAT_EQ(Float(Ids().blend), 1.0f);

    EXPECT_THROW(ScreenEffect::StartTransition(4), eng::IndexOutOfRangeException);
    ScreenEffect::ResetEffects();
    EXPECT_TRUE(ScreenEffect::StepTransition());
    EXPECT_EQ(material->GetColor(Ids().overlayColor), eng::Color::clear());
}

TEST_F(ScreenEffectTest, WithoutAMaterialTheSettingIsStoredThenTheWriteFails) {
    ScreenEffect::SetMaterial(material);
    // The material is destroyed while still registered, so each later write meets a dead object.
    eng::Object::DestroyImmediate(material);
    bool heard = false;
    int key = 0;
    ScreenEffect::AddSmoothingListener(&key, [&heard](bool) { heard = true; });
    EXPECT_THROW(ScreenEffect::SetLevel(80), eng::NullReferenceException);
    // The new level is kept although the call threw, because it is stored before the material is
    // touched.
    EXPECT_EQ(ScreenEffect::GetLevel(), 80);
    EXPECT_THROW(ScreenEffect::SetSmoothing(true), eng::NullReferenceException);
    EXPECT_TRUE(ScreenEffect::IsSmoothing());
    // The failed write comes before the announcement, so listeners do not hear of a setting that
    // did not reach the material.
    EXPECT_FALSE(heard);
    EXPECT_THROW(ScreenEffect::SetBlend(1.0f), eng::NullReferenceException);
}

TEST_F(ScreenEffectTest, PixelStepBandAndContentEdges) {
    ScreenEffect::SetPixelStep(3);
    EXPECT_FLOAT_EQ(Float(Ids().pixelStep), 2.0f);

    // The area runs from 0.2 to 0.6 and is 0.4 high. Band values are given relative to it:
    // position 0.5 becomes 0.2 + 0.5 * 0.4 = 0.4, and the width 0.41 is scaled to 0.164.
    ScreenEffect::SetAreaVertical(0.2f, 0.6f);
    ScreenEffect::EnableBand(0.5f, 0.41f, 0.04f);
    EXPECT_EQ(material->GetInt(Ids().bandOn), 1);
    EXPECT_FLOAT_EQ(Float(Ids().bandPosition), 0.4f);
    EXPECT_FLOAT_EQ(Float(Ids().bandWidth), 0.41f * 0.4f);
    ScreenEffect::DisableBand();
    EXPECT_FALSE(material->IsKeywordEnabled(ScreenEffect::kBandKeyword));
    // With the band off, the strength still reads 0.1 of the area height, which is 0.04.
    EXPECT_FLOAT_EQ(Float(Ids().bandStrength), 0.1f * 0.4f);

    // The margin comes from a callback and applies to both sides: 0.125 puts the left edge at
    // 0.125 and the right edge at 1 - 0.125 = 0.875.
    ScreenEffect::SetSideMarginSource([] { return 0.125f; });
    ScreenEffect::ShowClear();
    EXPECT_FLOAT_EQ(Float(Ids().contentLeft), 0.125f);
    EXPECT_FLOAT_EQ(Float(Ids().contentRight), 0.875f);
    // Reaches at once the overlay alpha and effect amount that the transition tested above ends
    // with.
    ScreenEffect::ShowDimmed();
    EXPECT_FLOAT_EQ(OverlayAlpha(), 0.7f);
    EXPECT_FLOAT_EQ(Float(Ids().effectAmount), 1.0f);
}

}  // namespace
