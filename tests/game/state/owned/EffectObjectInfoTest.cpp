/*
 * Checks how an EffectObjectInfo scales a piece for its target, holds it until its start time,
 * runs its hit action and flips its renderers. MakePiece builds a small object tree for each case.
 * The tests set the component's fields first and then call Setup, since Setup acts on them, and in
 * the timing test AdvanceTo moves the piece on from there.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "game/state/owned/EffectObjectInfo.h"
#include "support/EngineTest.h"

namespace {

using game::EffectObjectInfo;

class EffectObjectInfoTest : public EngineTest {
protected:
    // Builds a piece with a renderer on itself and a particle system and animator on a child. Only
    // the renderer is registered by hand, so the timing test passes only if the component reaches
    // the other two by itself.
    EffectObjectInfo* MakePiece(eng::GameObject* parent = nullptr) {
        eng::GameObject* object = eng::GameObject::Create("Piece");
        if (parent != nullptr)
            object->transform()->SetParent(parent->transform(), false);
        auto* info = object->AddComponent<EffectObjectInfo>();
        info->renderers.emplace_back(object->AddComponent<eng::ParticleSystemRenderer>());
        eng::GameObject* child = eng::GameObject::Create("Sparks");
        child->transform()->SetParent(object->transform(), false);
        particles = child->AddComponent<eng::ParticleSystem>();
        animator = child->AddComponent<eng::Animator>();
        return info;
    }

    // These point to the parts of the piece made last. Each MakePiece call overwrites them, so a
    // test must finish with one piece's parts before it makes the next.
    eng::ParticleSystem* particles = nullptr;
    eng::Animator* animator = nullptr;
};

TEST_F(EffectObjectInfoTest, OnlyATargetOfAtLeast64By64IsScaledUpAndOnlyWithTheFlag) {
    // Both sides must reach 64: 64.9 by 64 is scaled to 1.5, while 63 by 65 fails on its width
    // alone. The 200 by 200 target would qualify, but its flag is off.
    for (const auto& [size, flag, expected] :
         std::vector<std::tuple<eng::Vector3, bool, float>>{{{64.9f, 64.0f, 0.0f}, true, 1.5f},
                                                            {{63.0f, 65.0f, 0.0f}, true, 1.0f},
                                                            {{200.0f, 200.0f, 0.0f}, false, 1.0f}}) {
        EffectObjectInfo* info = MakePiece();
        info->scaleUpOnLargeTarget = flag;
        info->Setup(eng::Bounds({0.0f, 0.0f, 0.0f}, size), false, false);
        EXPECT_EQ(info->transform()->localScale().x, expected) << size.x << " x " << size.y;
        EXPECT_EQ(info->transform()->localScale().y, expected);
    }
}

TEST_F(EffectObjectInfoTest, APieceStartsAtItsStartTimeAndRunsItsHitActionOnceAfterItsHitTime) {
    EffectObjectInfo* now = MakePiece();
    // Play followed by Pause leaves the system paused, so finding it playing afterwards shows that
    // Setup started it.
    particles->Play();
    particles->Pause();
    now->Setup({}, false, false);
    EXPECT_TRUE(particles->isPlaying()) << "a start time of 0 starts during the set-up";

    EffectObjectInfo* later = MakePiece();
    // Setup must hold this piece back, and AdvanceTo releases it once the time reaches 0.5.
    later->startTime = 0.5f;
    later->hitTime = 0.0f;
    int hits = 0;
    later->SetHitAction([&] { ++hits; });
    // The different amounts show which action ran: 1 means the first one once, 2 the first one
    // twice, 100 only the second, and 101 both.
    later->SetHitAction([&] { hits += 100; });
    particles->Play();
    later->Setup({}, false, false);
    EXPECT_TRUE(particles->isPaused());
    EXPECT_FALSE(animator->enabled());
    later->AdvanceTo(0.25f);
    EXPECT_TRUE(particles->isPaused()) << "still before its start";
    Frames(1);
    later->AdvanceTo(0.5f);
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_TRUE(animator->enabled());
    EXPECT_GT(later->elapsed, 0.0f);
    later->AdvanceTo(0.6f);
    EXPECT_EQ(hits, 1) << "the first action is kept, and it runs once";
    EXPECT_FALSE(later->HasHitAction());
}

TEST_F(EffectObjectInfoTest, UnderAMirroredParentTheRenderersFaceTheOtherWay) {
    eng::GameObject* parent = eng::GameObject::Create("Mirrored");
    parent->transform()->set_localScale({-1.0f, 1.0f, 1.0f});
    // The horizontal flip is the asked flip, reversed under a mirrored parent: asked and mirrored
    // gives 0, and mirrored without being asked gives 1.
    for (const auto& [mirrored, asked, expected] : std::vector<std::tuple<bool, bool, float>>{
             {false, true, 1.0f}, {true, true, 0.0f}, {true, false, 1.0f}}) {
        EffectObjectInfo* info = MakePiece(mirrored ? parent : nullptr);
        // The vertical flip is set beforehand so that a change to the whole flip vector would be
        // noticed.
        info->renderers.front()->flip.y = 1.0f;
        info->SetRendererFlip(asked);
        EXPECT_EQ(info->renderers.front()->flip.x, expected) << mirrored << asked;
        EXPECT_EQ(info->renderers.front()->flip.y, 1.0f) << "the vertical flip is kept";
    }
}

}  // namespace
