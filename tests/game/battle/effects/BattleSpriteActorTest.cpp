/*
 * Exercises the actor that draws a battle picture: how it refreshes its wave strip and material,
 * which render target it hands to camera 5, and how its lookup helpers behave when a part is
 * absent. The fixture builds the cameras and one initialized actor, and each test then changes the
 * objects under the body and calls the actor again. Wave and shader values come from a parameter
 * source placed under the body, so a test without one covers the reset path.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "game/battle/effects/BattleSpriteActor.h"
#include "game/battle/effects/PictureOffsetMarker.h"
#include "game/battle/units/StripMeshBuilder.h"
#include "game/field/actors/CameraManager.h"
#include "support/EngineTest.h"

namespace {

using game::BattleSpriteActor;

// The strip and the actor sit on the same "Picture" object, while the body is a separate object
// linked through the actor's field. Tests that need a source or a marker must parent it to the
// body.
class BattleSpriteActorTest : public EngineTest {
protected:
    BattleSpriteActorTest() {
        cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        // Ten entries give indices 0 to 9, and they are in place before the actor is initialized.
        for (int i = 0; i < 10; ++i)
            cameras->cameras.emplace_back(
                eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());
        eng::GameObject* view = eng::GameObject::Create("Picture");
        strip = view->AddComponent<game::WaveStripMesh>();
        actor = view->AddComponent<BattleSpriteActor>();
        body = eng::GameObject::Create("Body");
        actor->body = body;
        // Called by hand once the body is assigned and the strip is already on the object.
        actor->Initialize();
    }

    game::WaveParameterSource* AddSource() {
        eng::GameObject* part = eng::GameObject::Create("WavePart");
        part->transform()->SetParent(body->transform(), false);
        return part->AddComponent<game::WaveParameterSource>();
    }

    eng::Camera* Camera5() const { return cameras->GetCamera05().get(); }

    game::CameraManager* cameras = nullptr;
    game::WaveStripMesh* strip = nullptr;
    BattleSpriteActor* actor = nullptr;
    eng::GameObject* body = nullptr;
};

TEST_F(BattleSpriteActorTest, WithoutWaveValuesARefreshLaysTheStripFlatAndResetsTheMaterial) {
    eng::Material* material = actor->GetMaterial();
    // The keyword and a value of 4 are left over on purpose, so that the zeros checked below prove
    // a reset and not merely a fresh material.
    material->EnableKeyword(BattleSpriteActor::kEffectKeyword);
    material->SetFloat(BattleSpriteActor::kPropertyA, 4.0f);
    actor->ShowSplit(9.0f, 0.5f);
    EXPECT_TRUE(actor->Refresh());
    EXPECT_FALSE(strip->enabled());
    // The mesh is compared even though the strip is disabled: it must hold the plain 512 by 256
    // layout with no offset.
    EXPECT_EQ(strip->GetMesh()->vertices(), game::StripMeshBuilder::BuildVertices(512, 256, {0.0f, 0.0f}));
    EXPECT_FALSE(material->IsKeywordEnabled(BattleSpriteActor::kEffectKeyword));
    EXPECT_EQ(material->GetFloat(BattleSpriteActor::kPropertyA), 0.0f);
    EXPECT_EQ(material->GetFloat(BattleSpriteActor::kPropertyB), 0.0f);
}

TEST_F(BattleSpriteActorTest, ARefreshTakesTheWaveBlockAndTheShaderValuesFromUnderTheBody) {
    game::WaveParameterSource* source = AddSource();
    source->waveEnabled = true;
    source->phaseStep = 0.1f;
    source->amplitudeX = 2.0f;
    source->amplitudeY = 3.0f;
    source->speed = 4.0f;
    source->shaderEnabled = true;
    source->shaderValueA = 0.5f;
    source->shaderValueB = 0.75f;
    // Switched off first, so finding it enabled afterwards shows that the refresh turned it on.
    strip->set_enabled(false);
    EXPECT_TRUE(actor->Refresh());
    EXPECT_TRUE(strip->enabled());
    EXPECT_EQ(strip->phaseStep, 0.1f);
    EXPECT_EQ(strip->amplitudeX, 2.0f);
    EXPECT_EQ(strip->amplitudeY, 3.0f);
    EXPECT_EQ(strip->speed, 4.0f);
    eng::Material* material = actor->GetMaterial();
    EXPECT_TRUE(material->IsKeywordEnabled(BattleSpriteActor::kEffectKeyword));
    EXPECT_EQ(material->GetFloat(BattleSpriteActor::kPropertyA), 0.5f);
    EXPECT_EQ(material->GetFloat(BattleSpriteActor::kPropertyB), 0.75f);

    // A refresh from another object: its own flag decides the wave, the values still come from the body.
    eng::GameObject* other = eng::GameObject::Create("Other");
    // The source under the body still has its wave flag set, so only this object's false flag can
    // explain the disabled strip.
    other->AddComponent<game::WaveParameterSource>()->waveEnabled = false;
    EXPECT_TRUE(actor->RefreshFrom(other));
    EXPECT_FALSE(strip->enabled());
    EXPECT_TRUE(material->IsKeywordEnabled(BattleSpriteActor::kEffectKeyword));
    EXPECT_THROW(actor->RefreshFrom(nullptr), eng::NullReferenceException);
    // A waving source object needs values under the body.
    other->GetComponent<game::WaveParameterSource>()->waveEnabled = true;
    // Destroyed immediately, so the next call already finds no source under the body. A missing
    // source is harmless in a plain refresh, as the first test shows, but not when the passed
    // object asks for a wave.
    eng::Object::DestroyImmediate(source->gameObject());
    EXPECT_THROW(actor->RefreshFrom(other), eng::NullReferenceException);
}

TEST_F(BattleSpriteActorTest, TheDefaultTargetIsMadeOnceAndALargeOneIsNotKept) {
    eng::RenderTexture* small = actor->GetTargetTexture();
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->width(), 512);
    EXPECT_EQ(small->height(), 256);
    EXPECT_EQ(small->depthBits, 16);
    // Camera 5 already has a target: the default is given back to it, nothing new is made.
    Camera5()->set_targetTexture(nullptr);
    actor->SetupRenderTexture(false);
    eng::RenderTexture* made = actor->GetTargetTexture();
    EXPECT_EQ(Camera5()->targetTexture(), made);
    // A foreign 4 by 4 target stands in the way, and the call must replace it with the texture
    // made before.
    Camera5()->set_targetTexture(eng::RenderTexture::Create(4, 4));
    actor->SetupRenderTexture(false);
    EXPECT_EQ(actor->GetTargetTexture(), made);
    EXPECT_EQ(Camera5()->targetTexture(), made);

    // The large target is five times the default in each direction, 512 x 5 = 2560 and 256 x 5 =
    // 1280, with 24 depth bits instead of 16. Camera and material receive it, yet the actor's own
    // getter keeps returning the default, which lets the next call restore the same pointer.
    actor->SetupRenderTexture(true);
    eng::RenderTexture* large = Camera5()->targetTexture();
    EXPECT_EQ(large->width(), 2560);
    EXPECT_EQ(large->height(), 1280);
    EXPECT_EQ(large->depthBits, 24);
    EXPECT_EQ(actor->GetMaterial()->GetTexture(BattleSpriteActor::kMainTexture), large);
    EXPECT_EQ(actor->GetTargetTexture(), made);
    actor->SetupRenderTexture(false);
    EXPECT_EQ(Camera5()->targetTexture(), made);
    EXPECT_EQ(actor->GetTargetTexture(), made);
}

TEST_F(BattleSpriteActorTest, TheSmallForwardersFindTheirPartsOrDoNothing) {
    eng::GameObject* root = eng::GameObject::Create("Root");
    // The root has no sprite set yet, so the selection must pass quietly.
    EXPECT_NO_THROW(BattleSpriteActor::SelectSprite(*root->transform(), 0));
    auto* sprites = root->AddComponent<game::SpriteEffectSet>();
    sprites->spriteRenderer = root->AddComponent<eng::SpriteRenderer>();
    sprites->sprites.emplace_back(eng::Sprite::Create("Look"));
    BattleSpriteActor::SelectSprite(*root->transform(), 0);
    EXPECT_EQ(sprites->spriteRenderer->sprite(), sprites->sprites[0].get());

    // Asked before the marker exists, so the later success also shows that an earlier miss is not
    // remembered.
    EXPECT_EQ(actor->GetOffsetObject(), nullptr);
    eng::GameObject* marker = eng::GameObject::Create("Offset");
    marker->transform()->SetParent(body->transform(), false);
    marker->AddComponent<game::PictureOffsetMarker>();
    EXPECT_EQ(actor->GetOffsetObject(), marker);

    eng::GameObject* bare = eng::GameObject::Create("Bare");
    // This actor has neither a body nor an Initialize call, and here the missing setup raises an
    // exception instead of being ignored.
    auto* lone = bare->AddComponent<BattleSpriteActor>();
    EXPECT_THROW(lone->GetMaterial(), eng::NullReferenceException);
}

}  // namespace
