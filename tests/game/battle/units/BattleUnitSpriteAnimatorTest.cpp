/*
 * These tests check an animator that turns elapsed time into a sprite frame and shows it on a body
 * renderer. The fixture runs Init and then LoadAnimations, which resolves sprite names to sprites;
 * a test then starts an animation by name and advances it with Tick. The animation's name and the
 * mirrored flag together decide which way the body faces, and an attached object and a callback
 * follow that turn. Position and texture offset are remembered, so a repeated value is treated
 * differently from a new one.
 */
#include "game/battle/units/BattleUnitSpriteAnimator.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Shader.h"
#include "engine/ui/Sprite.h"
#include "game/battle/core/MotionNameTable.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "support/EngineTest.h"

namespace {

using game::BattleSpriteRenderer;
using game::BattleUnitSpriteAnimator;

// A body with an attached object beside it at (3, 2, 0) and three frames a walk, a walk back and motion 61.
class BattleUnitSpriteAnimatorTest : public EngineTest {
protected:
    BattleUnitSpriteAnimatorTest() {
        body = eng::GameObject::Create("body")->AddComponent<BattleSpriteRenderer>();
        attached = eng::GameObject::Create("attached")->transform();
        attached->set_localPosition({3.0f, 2.0f, 0.0f});
        for (const char* name : {"a", "b", "c"})
            sprites[name] = eng::Sprite::Create(name);
        // The last argument selects the frame list: false takes the first list of each animation,
        // true the second. The fixture's walks therefore have the three frames a, b and c.
        animator.Init(body, attached, false);
        animator.LoadAnimations(sprites,
                                {{BattleUnitSpriteAnimator::kAnimDefault, {"a"}, {"b"}},
                                 {BattleUnitSpriteAnimator::kAnimWalkBack, {"a", "b", "c"}, {"c"}},
                                 {BattleUnitSpriteAnimator::kAnimWalkForward, {"a", "b", "c"}, {"c"}},
                                 {game::MotionNameTable::Get(61), {"c"}, {"c"}}});
    }
    eng::Vector3 Scale() const { return body->transform()->localScale(); }
    // Ticks of 0.05 s until the one-shot ends; the time it took.
    float TimeToFinish() {
        float elapsed = 0.0f;
        // The limit of 5 seconds ends the wait when the animation never finishes, so the test
        // fails on the returned time instead of hanging.
        while (!animator.finished && elapsed < 5.0f) {
            animator.Tick(0.05f);
            elapsed += 0.05f;
        }
        return elapsed;
    }

    BattleSpriteRenderer* body = nullptr;
    eng::Transform* attached = nullptr;
    std::map<std::string, eng::Sprite*> sprites;
    BattleUnitSpriteAnimator animator;
};

TEST_F(BattleUnitSpriteAnimatorTest, OneShotsLastTheirDurationAndLoopsCycleOnTheBody) {
    animator.PlayOnce(BattleUnitSpriteAnimator::kAnimWalkForward);
    EXPECT_FLOAT_EQ(animator.duration, 1.2f);
    animator.Tick(0.5f);
    // 0.5 s of 1.2 s over three frames is 0.5 / 1.2 x 3 = 1.25, which falls in the second frame.
    EXPECT_EQ(animator.GetCurrentFrameName(), "b");
    EXPECT_EQ(body->GetSprite(), sprites["b"]) << "the frame is drawn on the body";
    // About 0.7 s remain, or 14 ticks, and float rounding can make it 15. The tolerance of just
    // over one tick accepts both.
    EXPECT_NEAR(TimeToFinish(), 0.75f, 0.051f) << "1.2 s in all";
    EXPECT_EQ(body->GetSprite(), sprites["c"]) << "a finished one-shot holds its last frame";

    animator.PlayOnce(BattleUnitSpriteAnimator::kAnimWalkForward);
    animator.duration = 0.1f;
    EXPECT_NEAR(TimeToFinish(), 0.1f, 0.051f) << "a duration set right after the start";

    animator.PlayLoop(BattleUnitSpriteAnimator::kAnimWalkForward);
    EXPECT_FLOAT_EQ(animator.duration, 0.4f);
    for (int i = 0; i < 20; ++i)
        animator.Tick(0.05f);
    EXPECT_FALSE(animator.finished) << "a loop never finishes";
    // Half of a cycle over three frames is 0.5 x 3 = 1.5, again the second frame.
    EXPECT_EQ(animator.GetCurrentFrameName(), "b") << "1 s is two and a half cycles: half way through";
}

TEST_F(BattleUnitSpriteAnimatorTest, TheBodyFacesByAnimationNameAndAMirrorTurnsItBack) {
    struct Case {
        std::string animation;
        bool mirrored;
        float scaleX;
        bool attachedHome;
    };
    // The order matters, as the default animation has no direction of its own and keeps the one
    // before it. It is listed after each walk and expects -1 the first time and 1 the second. The
    // mirror flips whatever the name gives, so a turned animation that is also mirrored faces as
    // at the start.
    const std::vector<Case> cases{
        {BattleUnitSpriteAnimator::kAnimWalkBack, false, -1.0f, false},
        {BattleUnitSpriteAnimator::kAnimDefault, false, -1.0f, false},  // keeps the walk back's turn
        {BattleUnitSpriteAnimator::kAnimWalkForward, false, 1.0f, true},
        {BattleUnitSpriteAnimator::kAnimDefault, false, 1.0f, true},
        {game::MotionNameTable::Get(61), false, -1.0f, false},
        {BattleUnitSpriteAnimator::kAnimWalkBack, true, 1.0f, true},  // the two turns cancel
        {BattleUnitSpriteAnimator::kAnimWalkForward, true, -1.0f, false},
    };
    std::vector<bool> told;
    animator.attachedParts = [&](bool turned) { told.push_back(turned); };
    for (const Case& c : cases) {
        animator.mirrored = c.mirrored;
        animator.PlayLoop(c.animation);
        // The facing is read after a tick, which is kept short so that the loop stays on its first
        // frame.
        animator.Tick(0.01f);
        EXPECT_EQ(Scale(), eng::Vector3(c.scaleX, 1.0f, 1.0f)) << c.animation << " mirrored " << c.mirrored;
        // Turned, the attached object is expected at x = -4, not at the plain mirror image of -3,
        // while y and z stay the same.
        EXPECT_EQ(attached->localPosition(), c.attachedHome ? eng::Vector3(3, 2, 0) : eng::Vector3(-4, 2, 0))
            << c.animation << " mirrored " << c.mirrored;
        ASSERT_FALSE(told.empty());
        EXPECT_EQ(told.back(), !c.attachedHome);
    }
}

TEST_F(BattleUnitSpriteAnimatorTest,
       TheTextureOffsetIsWrittenOnlyWhenItChangesAndThePositionReachesTheExtraOffset) {
    const int property = eng::Shader::PropertyToID(BattleSpriteRenderer::kSpriteTextureProperty);
    animator.SetTextureOffset(0.25f, 0.5f);
    EXPECT_EQ(animator.GetTextureOffset(), eng::Vector2(0.25f, 0.5f));
    // The material is changed behind the animator's back. The second call compares with the offset
    // the animator last set, not with the material, so the zero remains and GetTextureOffset
    // reports it.
    body->GetMaterial()->SetTextureOffset(property, {0.0f, 0.0f});
    animator.SetTextureOffset(0.25f, 0.5f);
    EXPECT_EQ(animator.GetTextureOffset(), eng::Vector2(0.0f, 0.0f))
        << "the same offset is not written again";

    animator.SetPosition(4.0f, 6.0f);
    EXPECT_EQ(body->transform()->localPosition(), eng::Vector3(4.0f, 6.0f, 0.0f));
    EXPECT_EQ(body->GetExtraOffset(), eng::Vector2(4.0f, 6.0f));
    body->transform()->set_localPosition({1.0f, 1.0f, 0.0f});
    body->SetExtraOffset({0.0f, 0.0f});
    // The transform keeps its outside change because the position equals the last one set. The
    // extra offset is written on every call, which also brings it back after BuildQuad has zeroed
    // it.
    animator.SetPosition(4.0f, 6.0f);
    EXPECT_EQ(body->transform()->localPosition(), eng::Vector3(1.0f, 1.0f, 0.0f)) << "an unchanged position";
    EXPECT_EQ(body->GetExtraOffset(), eng::Vector2(4.0f, 6.0f)) << "but the extra offset is written again";
}

TEST_F(BattleUnitSpriteAnimatorTest, AlternateFramesAreLoadedAndAMissingSpriteNameLoadsNothing) {
    BattleUnitSpriteAnimator alternate;
    alternate.Init(body, nullptr, true);
    alternate.LoadAnimations(sprites, {{"Idle", {"a"}, {"b", "c"}}});
    ASSERT_NE(alternate.GetSprites("Idle"), nullptr);
    EXPECT_EQ(alternate.GetSprites("Idle")->size(), 2u);
    // The frame comes from the end of the alternate list, b and c, and loading alone puts it on
    // the body without any Play call.
    EXPECT_EQ(body->GetSprite(), sprites["c"]) << "the first animation shows its last frame";

    BattleUnitSpriteAnimator broken;
    broken.Init(body, nullptr, false);
    // The first animation is valid and only the second names an unknown sprite. Loading is all or
    // nothing, so the valid one must not be left behind either.
    EXPECT_THROW(broken.LoadAnimations(sprites, {{"Idle", {"a"}, {}}, {"Hit", {"a", "missing"}, {}}}),
                 std::out_of_range);
    EXPECT_EQ(broken.GetSprites("Idle"), nullptr);
    EXPECT_TRUE(broken.spriteByName.empty());
}

}  // namespace
