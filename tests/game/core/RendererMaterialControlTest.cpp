/*
 * Drives a MeshRenderer's material through RendererMaterialControl and through the shader helpers.
 * The control works on a cached renderer: GetRenderer or SetTwoColors fills the cache, SetFloat
 * and SetMaterial depend on it, and ResetFloat empties it. Calls made in the wrong order throw.
 * The shader helpers instead look for a renderer themselves and quietly do nothing when there is
 * none. A last test covers how ScreenDimension chooses between width and height.
 */
#include "game/core/RendererMaterialControl.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/RendererShaderUtil.h"
#include "game/core/ScreenDimension.h"
#include "support/EngineTest.h"

namespace {

using game::RendererMaterialControl;

class RendererMaterialControlTest : public EngineTest {
protected:
    // Renderer and control sit on the same object, which is where the control finds the renderer.
    // The cache is still empty after this, so a test has to fetch first.
    RendererMaterialControlTest() {
        object = eng::GameObject::Create("Drawn");
        renderer = object->AddComponent<eng::MeshRenderer>();
        renderer->set_sharedMaterial(eng::Material::Create("Plain"));
        control = object->AddComponent<RendererMaterialControl>();
    }

    eng::GameObject* object = nullptr;
    eng::MeshRenderer* renderer = nullptr;
    RendererMaterialControl* control = nullptr;
};

TEST_F(RendererMaterialControlTest, ResetFloatZeroesTheFloatAndForgetsTheRenderer) {
    EXPECT_THROW(control->SetFloat("_Glow", 1.0f), eng::NullReferenceException) << "never fetched";

    EXPECT_EQ(control->GetRenderer(), renderer);
    control->SetFloat("_Glow", 0.75f);
    // Ownership is checked before the test itself reads material(), so the copy must come from the
    // control's calls.
    EXPECT_TRUE(renderer->ownsMaterial()) << "the renderer's own copy, not the shared material";
    EXPECT_FLOAT_EQ(renderer->material()->GetFloat("_Glow"), 0.75f);

    // ResetFloat takes no property name; it zeroes the float set above and then drops the
    // renderer. A second reset therefore has nothing to write to and throws, as do SetFloat and
    // SetMaterial.
    control->ResetFloat();
    EXPECT_FLOAT_EQ(renderer->material()->GetFloat("_Glow"), 0.0f);
    EXPECT_EQ(control->cachedRenderer.get(), nullptr);
    EXPECT_THROW(control->SetFloat("_Glow", 1.0f), eng::NullReferenceException);
    EXPECT_THROW(control->ResetFloat(), eng::NullReferenceException);
    EXPECT_THROW(control->SetMaterial(eng::Material::Create("Other")), eng::NullReferenceException);

    control->SetTwoColors("_A", eng::Color(1, 0, 0, 1), "_B", eng::Color(0, 0, 1, 1));  // fetches again
    EXPECT_EQ(renderer->material()->GetColor("_A"), eng::Color(1, 0, 0, 1));
    EXPECT_EQ(renderer->material()->GetColor("_B"), eng::Color(0, 0, 1, 1));
    // Works without another GetRenderer, because SetTwoColors left the renderer it fetched in the
    // cache.
    control->SetFloat("_Glow", 0.5f);
    EXPECT_FLOAT_EQ(renderer->material()->GetFloat("_Glow"), 0.5f);

    eng::Material* other = eng::Material::Create("Other");
    control->SetMaterial(other);
    EXPECT_EQ(renderer->sharedMaterial(), other);
}

TEST_F(RendererMaterialControlTest, SetTwoColorsWithoutARendererThrows) {
    // This object has no renderer, so even the call that fetches for itself ends in the exception.
    auto* bare = eng::GameObject::Create("Bare")->AddComponent<RendererMaterialControl>();
    EXPECT_THROW(bare->SetTwoColors("_A", eng::Color(), "_B", eng::Color()), eng::NullReferenceException);
}

TEST_F(RendererMaterialControlTest, ShaderSwapsChangeOnlyARenderersMaterial) {
    // The control is passed here, not the renderer: the helper finds the renderer through the
    // component's object.
    game::RendererShaderUtil::SetShaderByName(control, "Outline");
    EXPECT_EQ(renderer->sharedMaterial()->shader(), "Outline");
    game::RendererShaderUtil::SetShader(control, "Plain");
    EXPECT_EQ(renderer->sharedMaterial()->shader(), "Plain");

    auto* bare = eng::GameObject::Create("Bare")->AddComponent<RendererMaterialControl>();
    game::RendererShaderUtil::SetShaderByName(bare, "Outline");  // no renderer: nothing happens
    auto* noMaterial = eng::GameObject::Create("NoMaterial")->AddComponent<eng::MeshRenderer>();
    // A renderer without a material is left without one; no material is created just to hold the
    // shader.
    game::RendererShaderUtil::SetShader(noMaterial, "Outline");
    EXPECT_EQ(noMaterial->sharedMaterial(), nullptr);
    game::RendererShaderUtil::SetShader(nullptr, "Outline");
}

TEST_F(RendererMaterialControlTest, ScreenDimensionPicksTheWidthOnceTheStoredWidthDiffers) {
    const auto width = static_cast<float>(eng::Screen::width());
    const auto height = static_cast<float>(eng::Screen::height());
    // The stored width equals the current one, so the height is returned. Any other stored value,
    // here one pixel more, gives the width.
    EXPECT_EQ((game::ScreenDimension{width}.Get()), height);
    EXPECT_EQ((game::ScreenDimension{width + 1.0f}.Get()), width);
}

}  // namespace
