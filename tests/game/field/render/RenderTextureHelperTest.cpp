/*
 * Tests three field renderers through the scene objects they change. The first fixture puts a grid
 * and a helper on one view object, with a camera list and the effect settings on objects of their
 * own, and checks the render target, the effect material and the errors for missing parts. The
 * second builds a tiled quad and compares its mesh, texture coordinates and material copy with
 * worked values. Where something must be destroyed, a test keeps an engine Ref to it, runs a
 * frame, and expects the Ref to turn false.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/render/FlatDistortionGrid.h"
#include "game/field/render/RenderTextureHelper.h"
#include "game/field/render/SpriteEffectSet.h"
#include "game/field/render/TiledQuadRenderer.h"
#include "support/EngineTest.h"

namespace {

using game::RenderTextureHelper;

// The helper sits on the same object as the grid, while the settings are reached through
// settingsSource, so a test can break one link and leave the others whole.
class RenderTextureHelperTest : public EngineTest {
protected:
    RenderTextureHelperTest() {
        cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        // The list has to be long enough for GetCamera05; cut to three entries, it makes
        // Initialize throw in a later test.
        for (int i = 0; i < 16; ++i)
            cameras->cameras.emplace_back(
                eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());
        view = eng::GameObject::Create("View");
        grid = view->AddComponent<game::FlatDistortionGrid>();
        grid->meshFilter = view->AddComponent<eng::MeshFilter>();
        grid->meshRenderer = view->AddComponent<eng::MeshRenderer>();
        helper = view->AddComponent<RenderTextureHelper>();
        auto* source = eng::GameObject::Create("Settings");
        settings = source->AddComponent<game::RenderEffectSettings>();
        // Both values are non-zero, so a reset to 0 can be told apart from an effect that was
        // applied.
        settings->paramA = 0.25f;
        settings->paramB = 3.0f;
        helper->settingsSource = source;
    }

    game::CameraManager* cameras = nullptr;
    eng::GameObject* view = nullptr;
    game::FlatDistortionGrid* grid = nullptr;
    RenderTextureHelper* helper = nullptr;
    game::RenderEffectSettings* settings = nullptr;
};

TEST_F(RenderTextureHelperTest, TheTargetIsFixedAndCameraFiveDrawsOnTheGrid) {
    for (const auto& [width, height] :
         std::vector<std::pair<int, int>>{{1920, 1080}, {2400, 1080}, {640, 960}}) {
        eng::Screen::SetDisplay(width, height, {});
        // Initialize runs again for each display on the same helper, so this also covers repeated
        // set-up. The target stays 512 x 256 for wide, wider and upright screens alike.
        helper->Initialize();
        eng::RenderTexture* target = helper->GetTargetTexture();
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->width(), 512);
        EXPECT_EQ(target->height(), 256);
        EXPECT_EQ(target->depthBits, 16);
        EXPECT_EQ(target->filterMode, eng::FilterMode::Point);
        EXPECT_EQ(cameras->GetCamera05()->targetTexture(), target);
        EXPECT_EQ(grid->meshRenderer->sharedMaterial()->GetTexture(RenderTextureHelper::kMainTexture),
                  target);
        // Four vertices mean the whole grid is a single quad.
        EXPECT_EQ(grid->meshFilter->sharedMesh()->vertices().size(), 4u);
    }
    // Only the widest screen gets the wide grid.
    EXPECT_EQ(grid->builtWidth, 512);
    // The loop ended on 640 x 960, which is why the width above was 512. The screen is read when
    // the grid is built, so the new display needs another Build before the width becomes 565.
    eng::Screen::SetDisplay(2400, 1080, {});
    grid->Build();
    EXPECT_EQ(grid->builtWidth, 565);

    // A new target replaces the old one, which is destroyed.
    eng::Ref<eng::RenderTexture> first = helper->GetTargetTexture();
    helper->CreateTarget();
    // Destruction takes effect by the end of a frame, so the old target is checked after one has
    // run. The camera must already point at the new target, or it would go on drawing into a
    // destroyed one.
    Frames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(cameras->GetCamera05()->targetTexture(), helper->GetTargetTexture());
}

TEST_F(RenderTextureHelperTest, TheEffectSwitchesOnWithTheSettingsAndOffToZero) {
    helper->Initialize();
    // Fetched before the effect is applied and still valid after it: the view already has its own
    // material here, so the helper changes that one in place.
    eng::Material* material = grid->meshRenderer->sharedMaterial();
    helper->ApplyEffect();
    EXPECT_TRUE(material->IsKeywordEnabled(RenderTextureHelper::kEffectKeyword));
    EXPECT_EQ(material->GetFloat(RenderTextureHelper::kPropertyA), 0.25f);
    EXPECT_EQ(material->GetFloat(RenderTextureHelper::kPropertyB), 3.0f);
    // The second pass resets a material that is already off, and the result must be the same.
    for (int i = 0; i < 2; ++i) {
        helper->ResetMaterial();
        EXPECT_FALSE(material->IsKeywordEnabled(RenderTextureHelper::kEffectKeyword));
        EXPECT_EQ(material->GetFloat(RenderTextureHelper::kPropertyA), 0.0f);
        EXPECT_EQ(material->GetFloat(RenderTextureHelper::kPropertyB), 0.0f);
    }

    // Hiding disables the grid, and Animate reports false until Show enables it again.
    helper->Hide();
    EXPECT_FALSE(grid->enabled());
    EXPECT_FALSE(helper->Animate());
    helper->Show();
    EXPECT_TRUE(helper->Animate());

    // The switch works on the view's own copy: a material the view was given shared stays as it was.
    eng::Material* shared = eng::Material::Create("Field/Distortion");
    // A second renderer holds the same material, so a change made to the shared one would show up
    // here.
    auto* other = eng::GameObject::Create("Other")->AddComponent<eng::MeshRenderer>();
    other->set_sharedMaterial(shared);
    grid->meshRenderer->set_sharedMaterial(shared);
    helper->ApplyEffect();
    EXPECT_FALSE(shared->IsKeywordEnabled(RenderTextureHelper::kEffectKeyword));
    EXPECT_EQ(shared->GetFloat(RenderTextureHelper::kPropertyA), 0.0f);
    // The helper swapped in a copy for the view. From here on the material has to be read from the
    // renderer again, as the earlier pointers no longer name what the view draws with.
    ASSERT_NE(grid->meshRenderer->sharedMaterial(), shared);
    EXPECT_TRUE(grid->meshRenderer->sharedMaterial()->IsKeywordEnabled(RenderTextureHelper::kEffectKeyword));
    EXPECT_EQ(other->sharedMaterial(), shared);

    // Without a material both switches change nothing.
    grid->meshRenderer->set_sharedMaterial(nullptr);
    // There is no value to compare; the test passes if neither call throws.
    helper->ApplyEffect();
    helper->ResetMaterial();
}

// The bare helper fails first, while the camera list is still complete, so its cause is the absent
// grid. The list is then cut for a helper that does have a grid, which leaves the camera as the
// cause.
TEST_F(RenderTextureHelperTest, MissingGridOrCameraIsAClearError) {
    auto* bare = eng::GameObject::Create("Bare")->AddComponent<RenderTextureHelper>();
    EXPECT_THROW(bare->Initialize(), eng::InvalidOperationException);
    cameras->cameras.resize(3);
    EXPECT_THROW(helper->Initialize(), eng::InvalidOperationException);
}

TEST_F(RenderTextureHelperTest, SpriteEffectSetShowsOnlyIndicesOfItsList) {
    auto* set = eng::GameObject::Create("Sprites")->AddComponent<game::SpriteEffectSet>();
    set->spriteRenderer = set->gameObject()->AddComponent<eng::SpriteRenderer>();
    set->ShowSprite(0);  // no sprites
    EXPECT_EQ(set->spriteRenderer->sprite(), nullptr);
    set->sprites = {eng::Sprite::Create("a"), eng::Sprite::Create("b")};
    set->ShowSprite(1);
    EXPECT_EQ(set->spriteRenderer->sprite(), set->sprites[1].get());
    // With two sprites, 2 is one past the end and -1 lies before the start. Both are ignored, and
    // the sprite shown before stays.
    for (int index : {2, -1})
        set->ShowSprite(index);
    EXPECT_EQ(set->spriteRenderer->sprite(), set->sprites[1].get());
    set->ClearSprite();
    EXPECT_EQ(set->spriteRenderer->sprite(), nullptr);

    auto* animator = set->gameObject()->AddComponent<eng::Animator>();
    set->animators = {animator};
    set->PauseAnimators();
    EXPECT_EQ(animator->speed, 0.0f);
    // Clearing empties the set's list; pausing before it had set the speed to 0.
    set->ClearAnimators();
    EXPECT_TRUE(set->animators.empty());
}

// Gives the quad its renderer, mesh filter and base material but builds nothing, so each test
// starts with no material on the renderer.
class TiledQuadRendererTest : public EngineTest {
protected:
    TiledQuadRendererTest() {
        auto* object = eng::GameObject::Create("Quad");
        renderer = object->AddComponent<eng::MeshRenderer>();
        filter = object->AddComponent<eng::MeshFilter>();
        quad = object->AddComponent<game::TiledQuadRenderer>();
        base = eng::Material::Create("Field/Tiled");
        quad->SetUp(renderer, filter, base);
    }

    eng::MeshRenderer* renderer = nullptr;
    eng::MeshFilter* filter = nullptr;
    game::TiledQuadRenderer* quad = nullptr;
    eng::Material* base = nullptr;
};

TEST_F(TiledQuadRendererTest, TheTextureRepeatsAtItsPixelSize) {
    quad->ReplaceMaterial(eng::Material::Create("Other"));  // before a build: nothing
    EXPECT_EQ(renderer->sharedMaterial(), nullptr);
    // Build puts a copy of the base material on the renderer, gives the copy the named shader and
    // stores the two numbers in its properties A and B.
    quad->Build(2, 5, "Field/TiledAlt");
    eng::Material* material = renderer->sharedMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_NE(material, base);
    EXPECT_EQ(material->shader(), "Field/TiledAlt");
    EXPECT_EQ(material->GetInt(game::TiledQuadRenderer::kPropertyA), 2);
    EXPECT_EQ(material->GetInt(game::TiledQuadRenderer::kPropertyB), 5);
    // The texture must be in place before SetSize, because the repeat count comes from its pixel
    // size: 320 / 64 = 5 across and 240 / 64 = 3.75 up.
    material->SetTexture(game::TiledQuadRenderer::kMainTexture, eng::Texture2D::Create(64, 64));
    quad->SetSize({320.0f, 240.0f});
    const eng::Mesh* mesh = filter->sharedMesh();
    // The quad is centred on the origin, so 320 x 240 reaches 160 and 120 to each side. The
    // corners run top left, top right, bottom left, bottom right.
    EXPECT_EQ(mesh->vertices(),
              (std::vector<eng::Vector3>{{-160, 120, 0}, {160, 120, 0}, {-160, -120, 0}, {160, -120, 0}}));
    EXPECT_EQ(mesh->uv(), (std::vector<eng::Vector2>{{0, 3.75f}, {5, 3.75f}, {0, 0}, {5, 0}}));
    // The two triangles share the diagonal between corners 1 and 2.
    EXPECT_EQ(mesh->triangles(), (std::vector<std::int32_t>{0, 1, 2, 2, 1, 3}));

    // A second build leaves nothing of the first behind.
    eng::Ref<eng::Mesh> firstMesh = filter->sharedMesh();
    eng::Ref<eng::Material> firstMaterial = material;
    quad->BuildTinted(1, 1, "", 0.5f);
    Frames(1);
    EXPECT_FALSE(firstMesh);
    EXPECT_FALSE(firstMaterial);
    EXPECT_EQ(renderer->sharedMaterial()->shader(), "Field/Tiled");
    EXPECT_EQ(renderer->sharedMaterial()->GetFloat(game::TiledQuadRenderer::kPropertyC), 0.5f);
    EXPECT_EQ(renderer->sharedMaterial()->GetColor(game::TiledQuadRenderer::kColorProperty),
              (eng::Color{0, 0, 0, 0}));

    eng::Ref<eng::Mesh> mesh2 = filter->sharedMesh();
    eng::Ref<eng::Material> material2 = renderer->sharedMaterial();
    quad->Release();
    Frames(1);
    EXPECT_FALSE(mesh2);
    EXPECT_FALSE(material2);
    EXPECT_EQ(filter->sharedMesh(), nullptr);
    EXPECT_EQ(quad->GetBuilt(), nullptr);
    // Nothing is built any more, so a repeated Release and a late SetSize must both return
    // quietly.
    quad->Release();
    quad->SetSize({16.0f, 16.0f});
}

}  // namespace
