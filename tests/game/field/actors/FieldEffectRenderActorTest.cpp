/*
 * Checks the actor that draws an effect prefab through the prefab's own camera into a render
 * texture and shows that texture with its own material. Each test builds a prefab and passes it
 * through Setup, which leaves the actor inactive; Enable then activates it and Play starts a run.
 * Playing ends by itself once the particles and the animator state are both over and the repeat
 * count is used up, so the tests run frames to points between those ends. Times come from the
 * prefab: 0.5 s for the particles and 1 s for the optional state.
 */
#include "game/field/actors/FieldEffectRenderActor.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace {

using game::FieldEffectRenderActor;

class FieldEffectRenderActorTest : public EngineTest {
protected:
    // An effect prefab: its camera (orthographic size 64), a sprite, a particle system of 0.5 s that loops
    // when asked and, when asked, an animator whose state "Effect_GLOW" lasts 1 s and loops when asked.
    eng::GameObject* MakePrefab(bool particleLoops, bool withAnimator = false, bool stateLoops = false) {
        eng::GameObject* prefab = eng::GameObject::Create("Glow");
        eng::GameObject* cameraObject = eng::GameObject::Create("EffectCamera");
        cameraObject->transform()->SetParent(prefab->transform(), false);
        auto* camera = cameraObject->AddComponent<eng::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 64.0f;
        eng::GameObject* sprite = eng::GameObject::Create("Sprite");
        sprite->transform()->SetParent(prefab->transform(), false);
        sprite->AddComponent<eng::SpriteRenderer>();
        auto* particles = sprite->AddComponent<eng::ParticleSystem>();
        // Shorter than the 1 s animator state, so a test can pick a frame at which the particles
        // are over and the state is still running.
        particles->duration = 0.5f;
        particles->loop = particleLoops;
        if (withAnimator)
            prefab->AddComponent<eng::Animator>()->DefineState("Effect_GLOW", stateLoops, 1.0f);
        return prefab;
    }

    FieldEffectRenderActor* MakeActor(const eng::GameObject& prefab, bool autoPlay) {
        auto* actor = eng::GameObject::Create("Effect")->AddComponent<FieldEffectRenderActor>();
        // Must be set before Setup: the actor's material ends up with this template's shader.
        actor->materialTemplate = eng::Material::Create("Field/Effect", "Template");
        // The name is passed in lower case; the actor turns "glow" into the state name
        // "Effect_GLOW", which must match the state defined on the prefab.
        actor->Setup(prefab, "glow", 7, autoPlay, eng::TextureWrapMode::Clamp);
        return actor;
    }
};

TEST_F(FieldEffectRenderActorTest, SetupRendersTheEffectIntoASquareTextureOfItsCameraSize) {
    FieldEffectRenderActor* actor = MakeActor(*MakePrefab(false), false);
    eng::Camera* camera = actor->GetEffectCamera();
    ASSERT_NE(camera, nullptr);
    eng::RenderTexture* texture = camera->targetTexture();
    ASSERT_NE(texture, nullptr);
    // An orthographic size is half the visible height, so 64 gives 2 * 64 = 128 pixels. The width
    // is the same, whatever the screen's shape.
    EXPECT_EQ(texture->width(), 128);
    EXPECT_EQ(texture->height(), 128);
    EXPECT_EQ(texture->filterMode, eng::FilterMode::Point);
    EXPECT_EQ(texture->wrapMode(), eng::TextureWrapMode::Clamp);
    // The mask is bit 14 alone, so the effect camera draws nothing but that layer. The prefab's
    // sprite has to be moved to the effect layer by Setup, which is checked below.
    EXPECT_EQ(camera->cullingMask, 0x4000);
    EXPECT_EQ(actor->GetMaterial()->GetTexture(FieldEffectRenderActor::kMainTexture), texture);
    EXPECT_EQ(actor->GetMaterial()->shader(), "Field/Effect");
    EXPECT_EQ(actor->GetStateName(), "Effect_GLOW");
    EXPECT_EQ(actor->GetSetupValue(), 7);
    EXPECT_EQ(actor->GetKindValue(), 42);
    EXPECT_FALSE(actor->gameObject()->activeSelf());
    EXPECT_FALSE(actor->GetEffectObject()->activeSelf()) << "active only with auto-play";
    EXPECT_EQ(actor->GetEffectObject()->transform()->parent(), actor->transform());
    // The true argument includes inactive objects. The effect object is inactive without
    // auto-play, so a plain search would miss the sprite.
    auto* sprite = actor->GetEffectObject()->GetComponentInChildren<eng::SpriteRenderer>(true);
    EXPECT_EQ(sprite->gameObject()->layer(), FieldEffectRenderActor::kEffectObjectLayer);

    eng::GameObject* blind = eng::GameObject::Create("Blind");
    auto* other = eng::GameObject::Create("Other")->AddComponent<FieldEffectRenderActor>();
    EXPECT_THROW(other->Setup(*blind, "x", 0, false, eng::TextureWrapMode::Repeat),
                 eng::NullReferenceException);

    // This reference turns false once the texture is destroyed, which a raw pointer could not
    // show. A frame is run after Release before it is read.
    eng::Ref<eng::RenderTexture> held = texture;
    actor->Release();
    Frames(1);
    EXPECT_FALSE(held) << "the texture goes with the release";
    EXPECT_EQ(actor->GetMaterial(), nullptr);
}

TEST_F(FieldEffectRenderActorTest, AOneShotEffectRunsItsRepeatCountThenEndsInactive) {
    FieldEffectRenderActor* actor = MakeActor(*MakePrefab(false), false);
    actor->Enable();
    actor->Play(3);
    EXPECT_TRUE(actor->IsPlaying());
    // 45 frames end after the first play of 0.5 s and before the second is over.
    Frames(45);
    EXPECT_EQ(actor->GetPlayCount(), 1) << "one play of 0.5 s is over";
    EXPECT_TRUE(actor->IsPlaying());
    Frames(120);
    // Three plays of 0.5 s make 1.5 s. The effect time is above 1.4, so it adds up over the plays
    // and does not start again with each one.
    EXPECT_EQ(actor->GetPlayCount(), 3);
    EXPECT_FALSE(actor->IsPlaying());
    EXPECT_FALSE(actor->GetEffectObject()->activeSelf());
    EXPECT_GT(actor->GetEffectTime(), 1.4f);

    // The count starts afresh with each Play: it is 1 afterwards and not 4.
    actor->Play(-1);
    Frames(60);
    EXPECT_EQ(actor->GetPlayCount(), 1) << "without a repeat a one-shot plays once";
    EXPECT_FALSE(actor->IsPlaying());
}

TEST_F(FieldEffectRenderActorTest, ALoopingEffectPlaysUntilStoppedWhateverLoops) {
    struct Case {
        const char* what;
        bool particleLoops, withAnimator, stateLoops;
        bool endless;
    };
    // The particles and the animator state are each made to loop alone, since either one is enough
    // to keep the effect going. In the third case neither loops and the longer of the two decides
    // the end.
    const Case cases[] = {
        {"a looping particle system", true, false, false, true},
        {"a looping animator state", false, true, true, true},
        {"a one-shot animator state of 1 s", false, true, false, false},
    };
    for (const Case& c : cases) {
        FieldEffectRenderActor* actor =
            MakeActor(*MakePrefab(c.particleLoops, c.withAnimator, c.stateLoops), false);
        actor->Enable();
        actor->Play(-1);
        // 40 frames fall between 0.5 s and 1 s, and the 300 that follow go well past both.
        Frames(40);
        EXPECT_TRUE(actor->IsPlaying()) << c.what << ": the particles are over, the animator is not";
        Frames(300);
        EXPECT_EQ(actor->IsPlaying(), c.endless) << c.what;
        // An endless effect completes no play, so its count stays at 0 however long it runs.
        EXPECT_EQ(actor->GetPlayCount(), c.endless ? 0 : 1) << c.what;
        // In the third case the effect has already ended by itself, so this also covers Stop on an
        // actor that is not playing.
        actor->Stop();
        EXPECT_FALSE(actor->IsPlaying());
        EXPECT_FALSE(actor->GetEffectObject()->activeSelf());
    }
}

TEST_F(FieldEffectRenderActorTest, PlayIfAllowedAndEnableStartOnlyAsAutoPlayAllows) {
    // The looping prefab keeps a started effect from ending, so IsPlaying shows whether it was
    // started at all.
    FieldEffectRenderActor* manual = MakeActor(*MakePrefab(true), false);
    // With true the call respects the auto-play setting; with false, further down, it starts the
    // effect regardless.
    manual->PlayIfAllowed(true);
    EXPECT_FALSE(manual->IsPlaying()) << "no auto-play";
    manual->Enable();
    EXPECT_FALSE(manual->IsPlaying());
    manual->PlayIfAllowed(false);
    EXPECT_TRUE(manual->IsPlaying());

    FieldEffectRenderActor* automatic = MakeActor(*MakePrefab(true), true);
    EXPECT_TRUE(automatic->GetEffectObject()->activeSelf());
    automatic->Enable();
    EXPECT_TRUE(automatic->IsPlaying());
    // Pausing switches off the object that carries the effect camera, and Resume switches it back
    // on.
    automatic->Pause();
    EXPECT_FALSE(automatic->GetEffectCamera()->gameObject()->activeSelf());
    automatic->Resume();
    EXPECT_TRUE(automatic->GetEffectCamera()->gameObject()->activeSelf());
    // Disable both deactivates the actor's object and ends the playing.
    automatic->Disable();
    EXPECT_FALSE(automatic->gameObject()->activeSelf());
    EXPECT_FALSE(automatic->IsPlaying());
}

}  // namespace
