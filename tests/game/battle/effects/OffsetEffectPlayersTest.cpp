// The offset, shake, rotation and sprite-shape players as an effect track drives them
// (EffectPlayerTrackTest).

#include <gtest/gtest.h>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "game/battle/effects/EffectPlayerKinds.h"
#include "game/battle/effects/EffectPlayerTrackTest.h"
#include "game/battle/effects/EffectShaderFeatures.h"
#include "game/battle/units/BattleSpriteRenderer.h"

namespace {

using game::EffectPlayerKinds;

// Begin starts a player with the settings the lambda fills in, At ticks it at a point of its
// window and End closes it, so a test can compare the target during the effect with the target
// afterwards.
class OffsetEffectPlayersTest : public effect_player_test::EffectPlayerTrackTest {};

TEST_F(OffsetEffectPlayersTest,
       AShakeMovesByWholeUnitsWithinItsAmplitudeBelowOneMovesNothingAndLeavesTheGamesRolls) {
    target->transform()->set_localPosition({10.0f, 20.0f, 0.0f});
    // The amplitude is cut to whole units: 0.9 becomes 0 and leaves no room to move, while the 3.7
    // below becomes 3.
    Begin(EffectPlayerKinds::kShake, [](game::EffectTrackSettings& s) { s.paramFloat = 0.9f; });
    At(0.5f);
    EXPECT_EQ(target->transform()->localPosition(), eng::Vector3(10.0f, 20.0f, 0.0f));
    End();

    // Read before Begin, so a roll taken while the player starts would show as well as one taken
    // in a tick.
    const eng::Random::State rolls = eng::Random::state();
    Begin(EffectPlayerKinds::kShake, [](game::EffectTrackSettings& s) { s.paramFloat = 3.7f; });
    bool moved = false;
    for (int tick = 0; tick < 20; ++tick) {
        At(0.05f * static_cast<float>(tick));
        const eng::Vector3 at = target->transform()->localPosition();
        // -3 to 2 on each axis, never stacked on the last tick's offset.
        EXPECT_GE(at.x, 7.0f);
        // The upper bound is exclusive: amplitude 3 gives offsets from -3 to 2, so x runs from 10
        // - 3 = 7 to 10 + 2 = 12.
        EXPECT_LE(at.x, 12.0f);
        EXPECT_GE(at.y, 17.0f);
        EXPECT_LE(at.y, 22.0f);
        EXPECT_EQ(at.x, static_cast<float>(static_cast<int>(at.x)));
        // One tick may roll zero on both axes, so it is enough that one of the twenty differs.
        moved = moved || at != eng::Vector3(10.0f, 20.0f, 0.0f);
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(eng::Random::state(), rolls) << "the game's own rolls are left alone";
    End();
    EXPECT_EQ(target->transform()->localPosition(), eng::Vector3(10.0f, 20.0f, 0.0f));
}

TEST_F(OffsetEffectPlayersTest, AParentOffsetCarriesTheUnitsParentAlongItsCurvesAndBack) {
    eng::GameObject* unit = eng::GameObject::Create("unit");
    unit->transform()->set_localPosition({100.0f, 50.0f, 3.0f});
    target->transform()->SetParent(unit->transform(), false);
    Begin(EffectPlayerKinds::kParentOffset, [](game::EffectTrackSettings& s) {
        s.offsetLocal = true;
        s.offsetEnd = {-40.0f, 10.0f};
        s.offsetCurveY = eng::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    });
    At(0.25f);
    // A quarter of the way along, x is 100 + 0.25 * -40 = 90. The y curve is constant at 1, so y
    // has its full 10 at once: 50 + 10 = 60. The z of 3 gives way to 0 until End restores it.
    EXPECT_EQ(unit->transform()->localPosition(), eng::Vector3(90.0f, 60.0f, 0.0f));
    End();
    EXPECT_EQ(unit->transform()->localPosition(), eng::Vector3(100.0f, 50.0f, 3.0f));

    // A unit sprite standing on its own has no parent to move: the data is wrong.
    target->transform()->SetParent(nullptr, false);
    EXPECT_THROW(Begin(EffectPlayerKinds::kParentOffset), eng::NullReferenceException);
}

TEST_F(OffsetEffectPlayersTest, ALocalOffsetPushesTheSpriteByTheScaledCurvesAndPutsItBack) {
    Begin(EffectPlayerKinds::kLocalOffset, [](game::EffectTrackSettings& s) { s.offset = {8.0f, -4.0f}; });
    At(0.5f);
    EXPECT_EQ(target->transform()->localPosition(), eng::Vector3(4.0f, -2.0f, 0.0f));
    End();
    EXPECT_EQ(target->transform()->localPosition(), eng::Vector3::zero());

    // Relative: the offset is where the sprite stood.
    target->transform()->set_localPosition({6.0f, 2.0f, 0.0f});
    Begin(EffectPlayerKinds::kLocalOffset, [](game::EffectTrackSettings& s) { s.offsetRelative = true; });
    At(1.0f);
    // The place itself serves as the offset, so at the full curve the sprite is at (6, 2) and not
    // at (12, 4), as adding the two would give.
    EXPECT_EQ(target->transform()->localPosition(), eng::Vector3(6.0f, 2.0f, 0.0f));
}

TEST_F(OffsetEffectPlayersTest, ADepthOffsetStepsEveryTickAndTheSpriteReturnsToItsPlace) {
    // The step is added per tick, whatever time At is given: three ticks make 3 * -0.5 = -1.5.
    Begin(EffectPlayerKinds::kDepthOffset, [](game::EffectTrackSettings& s) { s.depthOffset = -0.5f; });
    At(0.1f);
    At(0.2f);
    // The begin's tick and two more.
    EXPECT_FLOAT_EQ(target->transform()->localPosition().z, -1.5f);
    End();
    EXPECT_EQ(target->transform()->localPosition(), eng::Vector3::zero());
}

TEST_F(OffsetEffectPlayersTest, AFixedRotationHoldsForTheWindowAndTheEarlierRotationComesBack) {
    // Ten degrees rather than none, so a reset to the identity rotation could not pass for a
    // restore.
    const eng::Quaternion before = eng::Quaternion::Euler(0.0f, 0.0f, 10.0f);
    target->transform()->set_rotation(before);
    Begin(EffectPlayerKinds::kFixedRotation, [](game::EffectTrackSettings& s) {
        s.rotationEuler = {0.0f, 0.0f, 90.0f};
    });
    // No At is needed before this check, because Begin's own tick already applies the rotation.
    EXPECT_EQ(target->transform()->rotation(), eng::Quaternion::Euler(0.0f, 0.0f, 90.0f));
    End();
    EXPECT_EQ(target->transform()->rotation(), before);
}

TEST_F(OffsetEffectPlayersTest, ASpriteSwapShowsItsSpriteAndEndsOnTheFirstOneFacingAsBefore) {
    eng::Texture2D* texture = eng::Texture2D::Create(16, 16);
    eng::Sprite* first = eng::Sprite::Create("first", eng::Rect(0, 0, 16, 16), {0.5f, 0.0f});
    eng::Sprite* swapped = eng::Sprite::Create("swapped", eng::Rect(0, 0, 8, 8), {0.5f, 0.0f});
    first->set_texture(texture);
    swapped->set_texture(texture);
    target->SetSprite(first);
    // A scale of 2 shows that mirroring negates the x scale it finds, 2 to -2, instead of writing
    // a fixed -1.
    target->transform()->set_localScale({2.0f, 2.0f, 1.0f});
    Begin(EffectPlayerKinds::kSpriteSwap, [swapped](game::EffectTrackSettings& s) {
        s.swapSprite = swapped;
        s.mirrorTarget = true;
    });
    EXPECT_EQ(target->GetSprite(), swapped);
    EXPECT_EQ(target->transform()->localScale().x, -2.0f);
    At(0.5f);
    End();
    EXPECT_EQ(target->GetSprite(), first);
    EXPECT_EQ(target->transform()->localScale().x, 2.0f);
}

TEST_F(OffsetEffectPlayersTest, ASplitShiftsTheUpperRowsOneWayAndTheLowerTheOtherThenLevelsThem) {
    target->overlayTextures[0] = {eng::Texture2D::Create(8, 8)};
    target->BuildQuad(4, 4);
    // Reads the mesh anew at each call, so it gives the x before, during and after the split. Row
    // 3 is read at vertex 12 and row 0 at vertex 0.
    const auto rowX = [this](int row) { return target->GetQuadMesh()->vertices()[4 * row].x; };
    const float upper = rowX(3);
    const float lower = rowX(0);
    Begin(EffectPlayerKinds::kSpriteSplit, [](game::EffectTrackSettings& s) {
        s.splitFactor = 2.0f;
        s.splitRatio = 0.5f;
    });
    At(1.0f);
    // At the full curve the factor is the shift itself, 2 each way, so the two rows end up 4
    // further apart.
    EXPECT_FLOAT_EQ(rowX(3), upper - 2.0f);
    EXPECT_FLOAT_EQ(rowX(0), lower + 2.0f);
    End();
    EXPECT_FLOAT_EQ(rowX(3), upper);
    EXPECT_FLOAT_EQ(rowX(0), lower);
}

TEST_F(OffsetEffectPlayersTest, ThePointBetweenTwoMirrorsItsEndUnlessTheObjectMirrorsByItsScale) {
    // The layout code is the name's last digit.
    eng::GameObject* object = eng::GameObject::Create("fx_a1");
    eng::GameObject* byScale = eng::GameObject::Create("fx_b4");
    using game::EffectShaderFeatures;
    // The final 1 mirrors the end's x, so 10 becomes -10 and halfway from 0 is -5; y is not
    // mirrored and gives 2.
    EXPECT_EQ(EffectShaderFeatures::LerpPoint(*object, {0, 0}, {10, 4}, 0.5f, 0.5f, true),
              eng::Vector2(-5, 2));
    EXPECT_EQ(EffectShaderFeatures::LerpPoint(*byScale, {0, 0}, {10, 4}, 0.5f, 0.5f, true),
              eng::Vector2(5, 2));
    // Here the end counts from the start, and only the end is mirrored: x is 2 + 1 * -10 = -8,
    // where a plain blend would reach -10. The y fraction of 0 keeps y at 2.
    EXPECT_EQ(EffectShaderFeatures::LerpPointRelative(*object, {2, 2}, {10, 4}, 1.0f, 0.0f, true),
              eng::Vector2(-8, 2));
}

}  // namespace
