// The material players as an effect track drives them (EffectPlayerTrackTest).

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "game/battle/effects/EffectActionContext.h"
#include "game/battle/effects/EffectPlayerKinds.h"
#include "game/battle/effects/EffectPlayerTrackTest.h"
#include "game/battle/effects/EffectShaderFeatures.h"
#include "game/battle/effects/EffectTrack.h"
#include "game/battle/units/BattleSpriteRenderer.h"

namespace {

using game::BattleSpriteRenderer;
using game::EffectPlayerKinds;
using game::EffectShaderFeatures;
using game::EffectTrack;

// Runs one material effect at a time over its window and checks which shader properties and
// keywords it sets at the start, partway through and after the end. Tests call Begin with a player
// kind and usually a callback that fills the settings, then At for a point in the window, then
// End; the last test builds and ticks its EffectTrack by hand instead. The fixture's material and
// target carry over from one Begin to the next within a test, so what one run leaves behind is the
// next run's starting state, and several checks depend on that order.
class MaterialEffectPlayersTest : public effect_player_test::EffectPlayerTrackTest {};

// Covers both ends a flash can have. With no flash on the material the end zeroes the switch and
// level; with one already there, its colour, switch and level are put back. The two runs share a
// material, so the first must end at zero for the second to set up its own earlier flash.
TEST_F(MaterialEffectPlayersTest, AFlashOverAnEarlierFlashGivesItBackAndAFlashOnItsOwnClearsToNone) {
    const auto flash = [](game::EffectTrackSettings& s) {
        s.flashColor = eng::Color(1.0f, 1.0f, 1.0f, 1.0f);
        s.flashSwitch = 1.0f;
        s.flashLevel = 0.8f;
    };
    // No flash before: the effect's shows, and the end leaves none.
    Begin(EffectPlayerKinds::kFlashOverlay, flash);
    EXPECT_FLOAT_EQ(material->GetFloat(EffectShaderFeatures::kFlashLevelProperty), 0.8f);
    // Nothing was on the material to give back, so no override is stored on the target; a stored
    // one would make the end restore instead of clear.
    EXPECT_FALSE(target->HasSavedProperties(EffectShaderFeatures::kEffectFlashOverrideKey));
    End();
    EXPECT_EQ(material->GetFloat(EffectShaderFeatures::kFlashSwitchProperty), 0.0f);
    EXPECT_EQ(material->GetFloat(EffectShaderFeatures::kFlashLevelProperty), 0.0f);

    // A red flash already on: it comes back once the effect's white one ends.
    material->SetColor(EffectShaderFeatures::kFlashColorProperty, eng::Color::red());
    // Switch and level are non-zero and differ from the effect's 1.0 and 0.8, so a restore can be
    // told from both a clear and a leftover of the effect.
    material->SetFloat(EffectShaderFeatures::kFlashSwitchProperty, 0.5f);
    material->SetFloat(EffectShaderFeatures::kFlashLevelProperty, 0.25f);
    Begin(EffectPlayerKinds::kFlashOverlay, flash);
    EXPECT_EQ(material->GetColor(EffectShaderFeatures::kFlashColorProperty), eng::Color::white());
    End();
    EXPECT_EQ(material->GetColor(EffectShaderFeatures::kFlashColorProperty), eng::Color::red());
    EXPECT_FLOAT_EQ(material->GetFloat(EffectShaderFeatures::kFlashSwitchProperty), 0.5f);
    EXPECT_FLOAT_EQ(material->GetFloat(EffectShaderFeatures::kFlashLevelProperty), 0.25f);
    // The stored values are dropped once given back, so a later flash does not restore a stale red
    // one.
    EXPECT_FALSE(target->HasSavedProperties(EffectShaderFeatures::kEffectFlashOverrideKey));
}

// The cell grows from the texture's size to the configured cell. With a 32 by 16 texture and a
// cell of 64 it starts at 32, the wider side, and passes 32 + (64 - 32) * 0.5 = 48 halfway.
TEST_F(MaterialEffectPlayersTest, AMosaicCellLargerThanTheTextureGrowsOverTheWindowAndReturnsToTheTexture) {
    // The texture has to be on the material before Begin, because the width, height and starting
    // cell checked right after it come from this texture.
    material->SetTexture(BattleSpriteRenderer::kSpriteTextureProperty, eng::Texture2D::Create(32, 16));
    Begin(EffectPlayerKinds::kMosaic, [](game::EffectTrackSettings& s) { s.mosaicCell = 64; });
    EXPECT_EQ(material->GetInt(EffectShaderFeatures::kMosaicWidthProperty), 32);
    EXPECT_EQ(material->GetInt(EffectShaderFeatures::kMosaicHeightProperty), 16);
    EXPECT_EQ(material->GetInt(EffectShaderFeatures::kMosaicCellProperty), 32);
    At(0.5f);
    EXPECT_EQ(material->GetInt(EffectShaderFeatures::kMosaicCellProperty), 48);
    At(1.0f);
    EXPECT_EQ(material->GetInt(EffectShaderFeatures::kMosaicCellProperty), 64);
    End();
    // The end goes back to the texture's 32, neither zero nor the last cell of 64.
    EXPECT_EQ(material->GetInt(EffectShaderFeatures::kMosaicCellProperty), 32);
}

// A forward fade runs 0 to 1 and drops its keyword at the end; a reversed one runs 1 to 0 and
// leaves the keyword enabled.
TEST_F(MaterialEffectPlayersTest, AFadeRunsUpOrWithFadeReverseDownAndOnlyTheReversedOneKeepsItsKeyword) {
    struct Case {
        bool reverse;
        float atStart;
        float atEnd;
        bool keywordAfter;
    };
    for (const Case& c : {Case{false, 0.0f, 1.0f, false}, Case{true, 1.0f, 0.0f, true}}) {
        SCOPED_TRACE(c.reverse ? "reversed" : "forward");
        Begin(EffectPlayerKinds::kFadeColor, [&c](game::EffectTrackSettings& s) {
            s.fadeReverse = c.reverse;
            // A value well below 1 shows that this setting does not cap the fade: the forward case
            // still has to reach 1.0, not 0.25.
            s.fadeMax = 0.25f;  // the fade always reaches the full amount
        });
        EXPECT_EQ(material->GetInt(BattleSpriteRenderer::kBlendSwitchProperty), 1);
        EXPECT_EQ(material->GetColor(BattleSpriteRenderer::kTintColorProperty),
                  eng::Color(1.0f, 1.0f, 1.0f, 0.0f));
        At(0.0f);
        EXPECT_FLOAT_EQ(material->GetFloat(BattleSpriteRenderer::kFadeSwitchProperty), c.atStart);
        At(1.0f);
        EXPECT_FLOAT_EQ(material->GetFloat(BattleSpriteRenderer::kFadeSwitchProperty), c.atEnd);
        End();
        EXPECT_EQ(material->IsKeywordEnabled(BattleSpriteRenderer::kFadeKeyword), c.keywordAfter);
        // Clears the keyword that the reversed case leaves on, so no case starts with another's
        // keyword, whatever order they are listed in.
        material->DisableKeyword(BattleSpriteRenderer::kFadeKeyword);
    }
}

// Follows a highlight that gets the material to itself: switch, keyword and colour are set by
// Begin, the gradient colour by a tick, and the end takes the highlight off again.
TEST_F(MaterialEffectPlayersTest, AHighlightAppliesRunsItsGradientAndTakesTheAlternateColourWhenTold) {
    Begin(EffectPlayerKinds::kHighlight, [](game::EffectTrackSettings& s) {
        s.highlightColor = eng::Color::green();
        // One colour key and one alpha key make the gradient constant, white at alpha 0.5, so the
        // sampled colour does not depend on the time. Premultiplying gives 1.0 * 0.5 = 0.5 in each
        // colour channel.
        s.gradient = eng::Gradient({{eng::Color::white(), 0.0f}}, {{0.5f, 0.0f}});
    });
    EXPECT_EQ(material->GetInt(EffectShaderFeatures::kHighlightSwitchProperty), 1);
    EXPECT_TRUE(material->IsKeywordEnabled(EffectShaderFeatures::kHighlightKeyword));
    EXPECT_EQ(material->GetColor(EffectShaderFeatures::kHighlightColorProperty), eng::Color::green());
    At(0.5f);
    // Premultiplied by its alpha, opaque.
    EXPECT_EQ(material->GetColor(EffectShaderFeatures::kHighlightGradientProperty),
              eng::Color(0.5f, 0.5f, 0.5f, 1.0f));
    // Sent while the window is still running: the notification swaps the configured green for the
    // alternate colour without a new Begin.
    track->Notify(true);
    EXPECT_EQ(material->GetColor(EffectShaderFeatures::kHighlightColorProperty),
              EffectShaderFeatures::kAlternateHighlightColor);
    End();
    EXPECT_TRUE(EffectShaderFeatures::IsHighlightOff(material));
    EXPECT_FALSE(material->IsKeywordEnabled(EffectShaderFeatures::kHighlightKeyword));
}

// A highlight has one owner at a time. An effect that finds the material already highlighted
// leaves it alone and tries again on later ticks, and at its end it removes a highlight only if it
// applied it.
TEST_F(MaterialEffectPlayersTest,
       AHighlightOnAMaterialAnotherEffectHighlightsNeitherAppliesNorRemovesButRetries) {
    EffectShaderFeatures::ApplyHighlightColor(eng::Color::red(), material);
    Begin(EffectPlayerKinds::kHighlight,
          [](game::EffectTrackSettings& s) { s.highlightColor = eng::Color::green(); });
    At(0.5f);
    EXPECT_EQ(material->GetColor(EffectShaderFeatures::kHighlightColorProperty), eng::Color::red());
    // This has to be checked before the retry succeeds: the property being absent shows that the
    // blocked effect wrote no gradient at all, rather than a value that happens to match.
    EXPECT_FALSE(material->HasProperty(EffectShaderFeatures::kHighlightGradientProperty));
    // The other effect lets go: the next tick's retry takes the material.
    EffectShaderFeatures::RemoveHighlight(material);
    At(0.6f);
    EXPECT_EQ(material->GetColor(EffectShaderFeatures::kHighlightColorProperty), eng::Color::green());
    End();
    EXPECT_TRUE(EffectShaderFeatures::IsHighlightOff(material));

    // Held by another to the end: nothing of its is removed.
    EffectShaderFeatures::ApplyHighlightColor(eng::Color::red(), material);
    Begin(EffectPlayerKinds::kHighlight);
    At(0.5f);
    End();
    // Switch and keyword still belong to the red highlight. Clearing them here would turn off an
    // effect that is still running.
    EXPECT_EQ(material->GetInt(EffectShaderFeatures::kHighlightSwitchProperty), 1);
    EXPECT_TRUE(material->IsKeywordEnabled(EffectShaderFeatures::kHighlightKeyword));
}

// The tint's colour comes from the gradient, while its strength depends on the target: the time
// curve's value on a raised sprite, a fixed half on a ground one when an action context is
// present.
TEST_F(MaterialEffectPlayersTest, AGradientTintFadesByTheCurveOnARaisedSpriteAndByHalfOnAGroundOne) {
    game::EffectActionContext action;
    // The fixture keeps a pointer to this local, so it has to be set before the Begin calls that
    // rely on it and must not be used past this test.
    context = &action;
    const auto tint = [](game::EffectTrackSettings& s) {
        // The gradient has no alpha keys, and the tint is expected fully opaque. The curve reaches
        // only 0.4, so halfway it gives 0.2 while the gradient gives 0.5 grey: the colour follows
        // the window's progress, not the curve's value.
        s.gradient = eng::Gradient({{eng::Color::black(), 0.0f}, {eng::Color::white(), 1.0f}}, {});
        s.timeCurve = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.4f);
    };
    // Blue appears nowhere in the gradient, so finding it after the end proves that the earlier
    // tint was restored.
    material->SetColor(BattleSpriteRenderer::kTintColorProperty, eng::Color::blue());
    for (const bool raised : {true, false}) {
        SCOPED_TRACE(raised ? "raised" : "on the ground");
        target->raised = raised;
        Begin(EffectPlayerKinds::kGradientTint, tint);
        At(0.5f);
        EXPECT_EQ(material->GetColor(BattleSpriteRenderer::kTintColorProperty),
                  eng::Color(0.5f, 0.5f, 0.5f, 1.0f));
        EXPECT_FLOAT_EQ(material->GetFloat(BattleSpriteRenderer::kFadeSwitchProperty), raised ? 0.2f : 0.5f);
        End();
        EXPECT_EQ(material->GetColor(BattleSpriteRenderer::kTintColorProperty), eng::Color::blue());
        EXPECT_EQ(material->GetFloat(BattleSpriteRenderer::kFadeSwitchProperty), 0.0f);
    }
    // Without a context the curve decides on the ground too.
    context = nullptr;
    // The target is still on the ground from the loop's last pass, so the missing context is the
    // one thing that changes the strength from 0.5 to 0.2.
    Begin(EffectPlayerKinds::kGradientTint, tint);
    At(0.5f);
    EXPECT_FLOAT_EQ(material->GetFloat(BattleSpriteRenderer::kFadeSwitchProperty), 0.2f);
}

// Runs two players through the same check: the switch property and keyword go on with Begin and
// off with End. Other values they wrote stay on the material, which the checks after the loop
// read.
TEST_F(MaterialEffectPlayersTest, TheSwitchedPlayersTurnTheirFeatureOnForTheWindowAndOffAfter) {
    struct Case {
        const char* name;
        std::int32_t kind;
        const char* switchProperty;
        const char* keyword;
    };
    for (const Case& c :
         {Case{"dissolve", EffectPlayerKinds::kDissolve, EffectShaderFeatures::kDissolveSwitchProperty,
               EffectShaderFeatures::kDissolveKeyword},
          Case{"tint", EffectPlayerKinds::kKeywordTint, EffectShaderFeatures::kTintSwitchProperty,
               EffectShaderFeatures::kTintKeyword}}) {
        SCOPED_TRACE(c.name);
        // Both cases get the same settings, so the tint colour and the dissolve curve are filled
        // in for each of them.
        Begin(c.kind, [](game::EffectTrackSettings& s) {
            s.tintColor = eng::Color::red();
            s.dissolveCurve = eng::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
        });
        EXPECT_EQ(material->GetInt(c.switchProperty), 1);
        EXPECT_TRUE(material->IsKeywordEnabled(c.keyword));
        At(0.25f);
        End();
        EXPECT_EQ(material->GetInt(c.switchProperty), 0);
        EXPECT_FALSE(material->IsKeywordEnabled(c.keyword));
    }
    // The end turns the feature off but leaves its colour in place.
    EXPECT_EQ(material->GetColor(EffectShaderFeatures::kTintKeyColorProperty), eng::Color::red());
    // The dissolve's level followed its own curve, not the time curve.
    EXPECT_FLOAT_EQ(material->GetFloat(BattleSpriteRenderer::kFadeLevelProperty), 0.75f);
}

// Takes four players in turn on one material. Three reset their property to zero at the end; the
// overlay keeps its last colour and its keyword.
TEST_F(MaterialEffectPlayersTest, TheValueDrivenPlayersFollowTheCurveAndRestAfterTheWindow) {
    Begin(EffectPlayerKinds::kScaledFloat, [](game::EffectTrackSettings& s) { s.floatScale = 4.0f; });
    At(0.5f);
    // Scale times value: 4.0 * 0.5 = 2.0.
    EXPECT_FLOAT_EQ(material->GetFloat(EffectShaderFeatures::kScaledFloatProperty), 2.0f);
    End();
    EXPECT_EQ(material->GetFloat(EffectShaderFeatures::kScaledFloatProperty), 0.0f);

    // Texture offsets are looked up here by numeric property id, so the name is converted first.
    const int scroll = eng::Shader::PropertyToID(EffectShaderFeatures::kScrollTextureProperty);
    Begin(EffectPlayerKinds::kTextureScroll, [](game::EffectTrackSettings& s) {
        s.scrollCurveU = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
        s.scrollCurveV = eng::AnimationCurve::Constant(0.0f, 1.0f, -1.0f);
    });
    At(0.5f);
    // Each axis has its own curve: U runs 0 to 2 and is at 1 halfway, while V is constant at -1. A
    // swapped pair would show up as (-1, 1).
    EXPECT_EQ(material->GetTextureOffset(scroll), eng::Vector2(1.0f, -1.0f));
    End();
    EXPECT_EQ(material->GetTextureOffset(scroll), eng::Vector2(0.0f, 0.0f));

    Begin(EffectPlayerKinds::kSpriteVector, [](game::EffectTrackSettings& s) {
        s.spriteVector = {1, 2, 3, 4};
    });
    // The begin's tick applies value 0 at once.
    EXPECT_EQ(material->GetVector(EffectShaderFeatures::kSpriteVectorProperty), eng::Vector4(1, 0, 0, 4));
    At(0.5f);
    // Only the middle two components scale with the value: 2 * 0.5 = 1 and 3 * 0.5 = 1.5. The
    // first and last pass through as 1 and 4.
    EXPECT_EQ(material->GetVector(EffectShaderFeatures::kSpriteVectorProperty), eng::Vector4(1, 1, 1.5f, 4));
    End();
    EXPECT_EQ(material->GetVector(EffectShaderFeatures::kSpriteVectorProperty), eng::Vector4(0, 0, 0, 0));

    // The overlay's colour scales by the value and stays after the window.
    Begin(EffectPlayerKinds::kOverlayTexture, [](game::EffectTrackSettings& s) {
        s.overlayColor = eng::Color(1.0f, 0.5f, 0.0f, 1.0f);
        s.overlayParams = {0, 1, 2, 3, 4, 5, 6};
    });
    EXPECT_EQ(material->GetInt(EffectShaderFeatures::kOverlayModeProperty), 1);
    // Checks the last of the seven parameters, each set to its own index, so a shifted or
    // shortened copy would give another number.
    EXPECT_FLOAT_EQ(material->GetFloat(EffectShaderFeatures::kOverlayParamProperties[6]), 6.0f);
    At(0.5f);
    End();
    // Alpha is scaled along with the colour: (1, 0.5, 0, 1) * 0.5 gives (0.5, 0.25, 0, 0.5).
    EXPECT_EQ(material->GetColor(EffectShaderFeatures::kOverlayColorProperty),
              eng::Color(0.5f, 0.25f, 0.0f, 0.5f));
    EXPECT_TRUE(material->IsKeywordEnabled(EffectShaderFeatures::kOverlayKeyword));
}

// Unlike the curve-driven vector player, this one writes the vector unscaled and leaves it after
// the end. It does so for target kind 0; kind 3 leaves the property untouched.
TEST_F(MaterialEffectPlayersTest, TheVectorSetterWritesOnlyTheSpriteList) {
    for (const std::int32_t targetKind : {0, 3}) {
        // Zeroed on every pass, since the value written for kind 0 outlasts its End and would
        // otherwise still be there when kind 3 is checked.
        material->SetVector(EffectShaderFeatures::kSpriteVectorProperty, eng::Vector4{});
        Begin(EffectPlayerKinds::kSpriteVectorSet, [targetKind](game::EffectTrackSettings& s) {
            s.targetKind = targetKind;
            s.spriteVector = {1, 2, 3, 4};
        });
        End();
        EXPECT_EQ(material->GetVector(EffectShaderFeatures::kSpriteVectorProperty),
                  targetKind == 0 ? eng::Vector4(1, 2, 3, 4) : eng::Vector4(0, 0, 0, 0));
    }
}

// A target taken off the field (its view destroyed) before the effect reached it leaves the track no sprite:
// the track plays out its window on what is left and ends, rather than stopping every frame it is ticked.
TEST_F(MaterialEffectPlayersTest, ATrackWhoseTargetLeftTheFieldPlaysOutItsWindowOnTheSpritesLeft) {
    const auto flash = [](game::EffectTrackSettings& s) {
        s.flashColor = eng::Color(1.0f, 1.0f, 1.0f, 1.0f);
        s.flashSwitch = 1.0f;
        s.flashLevel = 0.8f;
        s.mirrorTarget = true;
    };
    for (const std::int32_t targetKind : {3, 0}) {
        SCOPED_TRACE(targetKind);
        // Built by hand because the test needs its own Setup call with null sprites. Kind,
        // duration and settings are filled in before Setup and the first Tick.
        track = eng::GameObject::Create("fx_chronicler")->AddComponent<EffectTrack>();
        track->kind = EffectPlayerKinds::kFlashOverlay;
        track->settings.duration = 0.5f;
        track->settings.targetKind = targetKind;
        flash(track->settings);
        // Starts each pass from zero, so a level of 0.8 can only come from this pass's flash, and
        // 0 under kind 3 means that the live sprite in the list was not touched.
        material->SetFloat(EffectShaderFeatures::kFlashLevelProperty, 0.0f);
        // The single target is gone; the list keeps the live sprite beside the gone one.
        track->Setup(nullptr, {nullptr, target}, {}, nullptr, true, false, true, false, 0);
        ASSERT_NO_THROW(track->Tick(0.0f));
        EXPECT_TRUE(track->started);
        // Kind 0 works on the list, skips the null entry and still flashes the live sprite at 0.8.
        // Kind 3 uses the single target, which is null, so nothing is written.
        EXPECT_FLOAT_EQ(material->GetFloat(EffectShaderFeatures::kFlashLevelProperty),
                        targetKind == 0 ? 0.8f : 0.0f);
        // Past its window: the track ends.
        track->elapsed = 0.6f;
        ASSERT_NO_THROW(track->Tick(1.0f));
        EXPECT_TRUE(track->finished);
        // For kind 0 this is the flash cleared from 0.8 by the track's end; for kind 3 the level
        // never left zero.
        EXPECT_EQ(material->GetFloat(EffectShaderFeatures::kFlashLevelProperty), 0.0f);
    }
}

}  // namespace
