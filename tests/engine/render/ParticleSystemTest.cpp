/*
 * These tests check the play, pause and stop states of a particle system over engine frames, and
 * what a copy made by Instantiate takes along. Playing time runs only while frames pass and the
 * system is not paused. Copies keep set-up such as duration, sheet sprites and an animator's
 * defined states.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/math/Rect.h"
#include "engine/ui/Sprite.h"
#include "support/EngineTest.h"

namespace {

class ParticleSystemTest : public EngineTest {};

TEST_F(ParticleSystemTest, APlayRunsItsDurationUnlessItLoopsAndAPauseHoldsItsTime) {
    eng::GameObject* holder = eng::GameObject::Create("Sparks");
    auto* sparks = holder->AddComponent<eng::ParticleSystem>();
    sparks->duration = 0.5f;
    sparks->loop = false;
    EXPECT_FALSE(sparks->IsAlive());
    sparks->Play();
    Frames(15);
    EXPECT_TRUE(sparks->isPlaying());
    sparks->Pause();
    // These 60 frames are more than the whole play lasts, so it would have ended here if the pause
    // did not hold its time.
    Frames(60);
    EXPECT_TRUE(sparks->isPaused());
    EXPECT_TRUE(sparks->IsAlive());
    sparks->Play();
    Frames(10);
    EXPECT_TRUE(sparks->isPlaying()) << "the pause did not use up the play";
    // Only unpaused frames count: the play is still on after 15 + 10 = 25 and over after 35.
    Frames(10);
    EXPECT_FALSE(sparks->isPlaying());

    sparks->loop = true;
    sparks->Play();
    // A looping system runs on far past its duration and ends only when it is stopped.
    Frames(600);
    EXPECT_TRUE(sparks->isPlaying());
    sparks->Stop();
    EXPECT_FALSE(sparks->IsAlive());

    eng::GameObject* copy = eng::Instantiate(holder, nullptr);
    const auto* copied = copy->GetComponent<eng::ParticleSystem>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->duration, 0.5f);
    EXPECT_FALSE(copied->isPlaying()) << "a copy takes the set-up, not the play";
}

TEST_F(ParticleSystemTest, AnAnimatorStateOfALengthAdvancesByItAndACopyKeepsIt) {
    auto* animator = eng::GameObject::Create("Glow")->AddComponent<eng::Animator>();
    // The last argument is the length in seconds, so half a second of a two-second state gives
    // 0.25 below.
    animator->DefineState("glow", false, 2.0f);
    animator->Play("glow", 0, 0.0f);
    animator->Update(0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    eng::GameObject* copy = eng::Instantiate(animator->gameObject(), nullptr);
    auto* copied = copy->GetComponent<eng::Animator>();
    // Playing by name on the copy works only if the state definition came along with it.
    copied->Play("glow", 0, 0.0f);
    EXPECT_EQ(copied->GetCurrentAnimatorStateInfo(0).length, 2.0f);
}

TEST_F(ParticleSystemTest, ItsSheetSlotsHoldSpritesThatACopyKeeps) {
    auto* sparks = eng::GameObject::Create("Sparks")->AddComponent<eng::ParticleSystem>();
    eng::Sprite* star = eng::Sprite::Create("star", eng::Rect(0, 0, 4, 4), {0.5f, 0.5f}, 1.0f);
    sparks->SetSheetSprite(0, star);
    // The slot count is itself one past the last slot, so this write is dropped and reading the
    // same index gives null.
    sparks->SetSheetSprite(eng::ParticleSystem::kSheetSlots, star);
    EXPECT_EQ(sparks->GetSheetSprite(0), star);
    EXPECT_EQ(sparks->GetSheetSprite(1), nullptr);
    EXPECT_EQ(sparks->GetSheetSprite(eng::ParticleSystem::kSheetSlots), nullptr) << "outside the sheet";
    const eng::GameObject* copy = eng::Instantiate(sparks->gameObject(), nullptr);
    EXPECT_EQ(copy->GetComponent<eng::ParticleSystem>()->GetSheetSprite(0), star);
}

}  // namespace
