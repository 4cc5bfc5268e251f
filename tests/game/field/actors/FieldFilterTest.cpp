/*
 * Checks the full-screen filters: alpha and colour fades, blends between two colours, quads sized
 * to the screen, and the filter that works on a render texture with tweens, a wave and settings
 * from map properties. Make builds a filter the way its prefab does, and Run then sets the frame
 * time and calls Update directly, so each expected value follows from the number and length of the
 * steps. Results are read from the filter, from its renderer's property block or from the
 * material, depending on where the filter writes them. The render texture fade is the exception:
 * it follows the running clock and not the frame time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/field/actors/ColorFilters.h"
#include "game/field/actors/FieldFilter.h"
#include "game/field/actors/FieldFilterPrefabs.h"
#include "game/field/actors/RenderTextureFilter.h"
#include "game/field/actors/ScreenManager.h"
#include "support/EngineTest.h"

namespace {

class FieldFilterTest : public EngineTest {
protected:
    // A filter as its prefab makes it: built while inactive, then woken.
    template <class T>
    T* Make(void (*build)(eng::GameObject*)) {
        eng::GameObject* object = eng::GameObject::Create("Filter");
        // Kept inactive while the components are added and wired, so that their waking code runs
        // afterwards and finds its references in place.
        object->SetActive(false);
        build(object);
        object->SetActive(true);
        return object->GetComponent<T>();
    }

    void SetScreen(int width, int height) {
        // The reference size is derived from the display, so it has to be updated after each
        // change; otherwise filters would still be sized for the earlier screen.
        eng::Screen::SetDisplay(width, height, {});
        game::ScreenManager::Instance().UpdateReferenceSize();
    }

    // n updates of the frame time.
    template <class T>
    void Run(T* filter, float dt, int n) {
        // The value stays set after the call, so a later update by other means would use it too.
        engine().time().deltaTime = dt;
        for (int i = 0; i < n; ++i)
            filter->Update();
    }

    static eng::Color BlockColor(const eng::Renderer& renderer, int id) {
        // Reads the values set on this one renderer. The colour filter writes its colour there, so
        // the material would not show it.
        eng::MaterialPropertyBlock block;
        renderer.GetPropertyBlock(block);
        return block.GetColor(id);
    }
};

TEST_F(FieldFilterTest, AlphaFadesEndAtTheirTargetAndAZeroOrNegativeDurationEndsOnTheNextUpdate) {
    auto* filter = Make<game::ColorFadeFilter>(game::FieldFilterPrefabs::BuildColorFilter);
    // A zero duration ends at once, also when the frame time is zero (a paused or first frame).
    for (float dt : {0.0f, 0.016f}) {
        filter->StoreColor({0.2f, 0.4f, 0.6f, 0.0f});
        // Starting a fade of zero length does not finish it on the spot: the filter still counts
        // as fading until the next update, even one with a frame time of 0.
        filter->FadeAlphaIn(0.0f);
        EXPECT_TRUE(filter->IsFading());
        Run(filter, dt, 1);
        EXPECT_FALSE(filter->IsFading()) << dt;
        // Compared exactly, because the end of a fade sets the alpha to its target and not to the
        // last computed step.
        EXPECT_EQ(filter->Color().a, 1.0f);
        EXPECT_EQ(filter->Color().b, 0.6f) << "the colour parts never change";
    }
    // A negative duration must not turn the fade round or keep it running; it ends at 0 on the
    // next update, just like a zero one.
    filter->FadeAlphaOut(-1.0f);
    Run(filter, 0.0f, 1);
    EXPECT_FALSE(filter->IsFading());
    EXPECT_EQ(filter->Color().a, 0.0f);

    // Out over two seconds from 1: at 0 after two seconds of updates (the step past 0 ends it).
    filter->StoreColor({1.0f, 1.0f, 1.0f, 1.0f});
    filter->FadeAlphaOut(2.0f);
    // Each update takes 0.25 / 2 = 0.125 off the alpha, so the eighth lands on 0 exactly. The fade
    // ends when the alpha passes below 0, which takes the ninth, and the alpha is then set back to
    // 0.
    Run(filter, 0.25f, 8);
    EXPECT_TRUE(filter->IsFading()) << "exactly 0 does not end the fade";
    EXPECT_NEAR(filter->Color().a, 0.0f, 1e-6f);
    Run(filter, 0.25f, 1);
    EXPECT_FALSE(filter->IsFading());
    EXPECT_EQ(filter->Color().a, 0.0f);

    // A fade-out started during a fade-in first snaps the alpha to 1.
    filter->FadeAlphaIn(4.0f);
    Run(filter, 0.5f, 1);
    // 0.5 s of a 4 s fade that began at 0 gives 0.125.
    EXPECT_NEAR(filter->Color().a, 0.125f, 1e-6f);
    filter->FadeAlphaOut(1.0f);
    // Without the snap the fade-out would start at 0.125 and be over after an eighth of its
    // duration. From 1, a step of 0.25 s leaves 0.75.
    EXPECT_EQ(filter->Color().a, 1.0f);
    Run(filter, 0.25f, 1);
    EXPECT_NEAR(filter->Color().a, 0.75f, 1e-6f);
}

TEST_F(FieldFilterTest, BuildQuadClampsTheWidthAndKeepsTheMeshItInstalls) {
    // The aspect ratio is 3, wider than BuildQuad allows, so the width is limited.
    SetScreen(3000, 1000);
    auto* filter = Make<game::ColorFadeFilter>(game::FieldFilterPrefabs::BuildColorFilter);
    game::MeshParameter p = game::MeshParameter::Create();
    filter->BuildQuad(p, 5.0f, 2.0f);
    // The height is twice the 5 passed in, 10. Unlimited, the width would be 30; the ratio is held
    // at 64 / 27, about 2.37, which gives 23.70. The scaled size is this times the factor 2.
    EXPECT_NEAR(p.Size.x, 23.703704f, 1e-4f);
    EXPECT_EQ(p.Size.y, 10.0f);
    EXPECT_NEAR(p.ScaledSize.x, 47.407407f, 1e-4f);
    EXPECT_EQ(p.ScaledSize.y, 20.0f);
    eng::Mesh* mesh = p.Mesh.get();
    ASSERT_NE(mesh, nullptr);
    // Turns false when the mesh is destroyed, so the test can tell a kept mesh from a replaced
    // one.
    const eng::Ref<eng::Mesh> held(mesh);
    ASSERT_EQ(mesh->vertices().size(), 4u);
    // The corners lie at half the scaled size on either side of the centre: 47.407 / 2 = 23.70 and
    // 20 / 2 = 10.
    EXPECT_NEAR(mesh->vertices()[1].x, -23.703704f, 1e-4f);
    EXPECT_EQ(mesh->vertices()[1].y, -10.0f);
    EXPECT_EQ(mesh->triangles(), (std::vector<std::int32_t>{0, 1, 2, 0, 3, 1}));
    EXPECT_EQ(filter->meshFilter->sharedMesh(), mesh);

    filter->BuildQuad(p, 5.0f, 2.0f);
    // The frame gives a pending destruction time to happen, so that a mesh wrongly thrown away
    // would be noticed.
    Frames(1);
    EXPECT_TRUE(held) << "building again with the same parameter keeps its mesh";
    EXPECT_EQ(filter->meshFilter->sharedMesh(), mesh);

    // A new parameter carries no mesh, so the filter builds one, installs it and destroys the one
    // it had installed before.
    game::MeshParameter other = game::MeshParameter::Create();
    filter->BuildQuad(other, 5.0f, 1.0f);
    Frames(1);
    EXPECT_FALSE(held) << "a replaced mesh is destroyed";
    EXPECT_EQ(filter->meshFilter->sharedMesh(), other.Mesh.get());
}

TEST_F(FieldFilterTest, ParametersApplyToTheQuadAndTheSpriteFilters) {
    auto* quad = Make<game::ColorFadeFilter>(game::FieldFilterPrefabs::BuildColorFilter);
    eng::Material* material = eng::Material::Create("Field/ScreenFilter");
    // A texture is put in first so that the later check can tell a cleared main texture from one
    // that was never set.
    material->SetTexture(game::FieldFilter::MainTextureId(), eng::Texture2D::Create(4, 4));
    game::FilterParameter parameter(game::FilterKind::ColorQuad);
    parameter.Material = material;
    parameter.Color = {0.5f, 0.5f, 1.0f, 0.25f};
    parameter.RenderQueue = 2454;
    quad->SetParameter(parameter);
    EXPECT_EQ(quad->GetMaterial(), material);
    EXPECT_EQ(quad->renderer->sharedMaterial(), material);
    EXPECT_EQ(material->GetTexture(game::FieldFilter::MainTextureId()), nullptr)
        << "a parameter without a texture clears the main texture";
    EXPECT_EQ(material->renderQueue, 2454);
    EXPECT_EQ(BlockColor(*quad->renderer, game::FieldFilter::ColorId()).b, 1.0f)
        << "the colour filter writes its colour through the property block at once";

    auto* sprite = Make<game::SpriteFilter>(game::FieldFilterPrefabs::BuildOverlay);
    ASSERT_NE(sprite->renderer->sprite(), nullptr) << "the transparent sprite on wake";
    // This parameter has no material and no sprite, and it still replaces the transparent sprite
    // set on waking.
    sprite->SetParameter(game::FilterParameter(game::FilterKind::Overlay));
    EXPECT_EQ(sprite->renderer->sprite(), nullptr) << "the sprite goes even without a material";

    // Clear drops the switch and the material but leaves the render queue and the colour, so a
    // cleared parameter still carries old values.
    game::FilterParameter cleared = parameter;
    cleared.Clear();
    EXPECT_FALSE(cleared.Enabled);
    EXPECT_FALSE(cleared.Material);
    EXPECT_EQ(cleared.RenderQueue, 2454);
    EXPECT_EQ(cleared.Color.b, 1.0f);
}

TEST_F(FieldFilterTest, ColourFadeTellsTheListenerAndKeepsItsSquaredTiming) {
    auto* filter = Make<game::ColorFadeFilter>(game::FieldFilterPrefabs::BuildColorFilter);
    std::vector<eng::Color> heard;
    filter->SetColorListener([&heard](const eng::Color& c) { heard.push_back(c); });
    filter->StartFade(eng::Color::red(), 1.0f);
    // The listener hears the starting colour at once, before any update, and then one colour per
    // update: 1 + 2 = 3 after two of them.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].r, 0.0f);
    EXPECT_EQ(heard[0].a, 0.0f);
    Run(filter, 0.25f, 2);
    ASSERT_EQ(heard.size(), 3u);
    // Halfway through 1 s, red and alpha are both at 0.5.
    EXPECT_NEAR(heard[2].r, 0.5f, 1e-6f);
    EXPECT_EQ(heard[2].g, 0.0f);
    EXPECT_NEAR(heard[2].a, 0.5f, 1e-6f);
    Run(filter, 0.25f, 2);
    EXPECT_FALSE(filter->IsRunning());
    EXPECT_EQ(filter->Color().r, 1.0f);
    EXPECT_EQ(BlockColor(*filter->renderer, game::FieldFilter::ColorId()).r, 1.0f);

    // A fade of 2 s: half-way after 2 s, done after 4 s.
    filter->StartFadeFrom({0.0f, 0.0f, 0.0f, 0.0f}, {1.5f, -0.2f, 1.0f, 1.0f}, 2.0f);
    // Target parts are limited to the range 0 to 1 when the fade starts: 1.5 becomes 1 and -0.2
    // becomes 0.
    EXPECT_EQ(filter->GetToColor().r, 1.0f);
    EXPECT_EQ(filter->GetToColor().g, 0.0f);
    Run(filter, 0.5f, 4);
    EXPECT_NEAR(filter->Color().b, 0.5f, 1e-6f);
    EXPECT_TRUE(filter->IsRunning());
    Run(filter, 0.5f, 4);
    EXPECT_FALSE(filter->IsRunning());
    EXPECT_EQ(filter->Color().b, 1.0f);

    // A zero duration with a zero frame time still ends at its target.
    filter->StartFadeFrom(eng::Color::blue(), eng::Color::blue(), 0.0f);
    Run(filter, 0.0f, 1);
    EXPECT_FALSE(filter->IsRunning());
    EXPECT_EQ(filter->Color().b, 1.0f);

    eng::GameObject* parent = eng::GameObject::Create("Parent");
    // The parent stands away from the origin, so the check below shows that the filter takes a
    // fixed local position of (0, 0, 1) and does not keep its place in the world.
    parent->transform()->set_position({3.0f, 4.0f, 5.0f});
    filter->AttachTo(parent->transform());
    EXPECT_EQ(filter->transform()->parent(), parent->transform());
    EXPECT_EQ(filter->transform()->localPosition(), (eng::Vector3{0.0f, 0.0f, 1.0f}));
}

TEST_F(FieldFilterTest, ColourBlendStartsAtItsFractionAndHandsTheShaderItsValues) {
    auto* filter = Make<game::ColorBlendFilter>(game::FieldFilterPrefabs::BuildShaderQuad);
    // The fourth argument is the starting fraction, 0.5, and the third is the length of a full
    // blend. One update of 0.25 s brings the progress to 0.75 and the next to 1, so half the time
    // is enough.
    filter->StartBlend(eng::Color::red(), eng::Color::blue(), 1.0f, 0.5f, 7.0f);
    Run(filter, 0.25f, 1);
    EXPECT_NEAR(filter->GetProgress(), 0.75f, 1e-6f);
    EXPECT_TRUE(filter->IsRunning());
    Run(filter, 0.25f, 1);
    EXPECT_FALSE(filter->IsRunning()) << "ends after 0.5 s";
    eng::MaterialPropertyBlock block;
    filter->renderer->GetPropertyBlock(block);
    // The shader gets its values through the property block: the final progress, the 7 passed in
    // unchanged, the second colour and the switch at 1.
    EXPECT_EQ(block.GetFloat(game::ColorBlendFilter::ProgressId()), 1.0f);
    EXPECT_EQ(block.GetFloat(game::ColorBlendFilter::BlendValueId()), 7.0f);
    EXPECT_EQ(block.GetColor(game::ColorBlendFilter::SecondColorId()).b, 1.0f);
    EXPECT_EQ(block.GetFloat(game::ColorBlendFilter::BlendOnId()), 1.0f);
}

TEST_F(FieldFilterTest, RenderTextureFilterSizesItsCameraTextureAndRunsTweensInOrder) {
    SetScreen(1920, 1080);
    auto* filter = Make<game::RenderTextureFilter>(game::FieldFilterPrefabs::BuildRenderFilter);
    auto* camera = eng::GameObject::Create("Camera")->AddComponent<eng::Camera>();
    camera->orthographicSize = 5.25f;
    camera->transform()->set_localPosition({3.0f, 3.0f, -10.0f});
    filter->SetupCameraTexture(camera);
    eng::RenderTexture* texture = camera->targetTexture();
    ASSERT_NE(texture, nullptr);
    // The height is 2 * 5.25 = 10.5, cut to 10. The width comes from that cut height: 10 * 1920 /
    // 1080 = 17.8, cut to 17. Using 10.5 would have given 18.
    EXPECT_EQ(texture->width(), 17);
    EXPECT_EQ(texture->height(), 10);
    EXPECT_EQ(texture->filterMode, eng::FilterMode::Point);
    // The camera's earlier x and y of 3 are replaced, while its depth of -10 is kept.
    EXPECT_EQ(camera->transform()->localPosition(), (eng::Vector3{0.5f, 0.0f, -10.0f}));
    EXPECT_EQ(filter->GetRenderTexture(), texture);

    // Tweens: a zero-length one writes its eased end once and goes; two of a key run in the order added;
    // an easing past 1 writes `to`.
    filter->StartTweens("tintB", 0.0f, 1.0f, 0.0f, [](float t) { return t * 0.5f; });
    filter->StartTweens("tintB", 0.0f, 4.0f, 1.0f, [](float) { return 1.3f; });
    // The second tween does not replace the first, though both have the same key; they wait side
    // by side.
    ASSERT_EQ(filter->GetTweenCount(), 2u);
    // The key passed to StartTweens has neither underscore nor capital; the filter turns "tintB"
    // into the shader property "_TintB".
    const int tintB = eng::Shader::PropertyToID("_TintB");
    std::vector<float> written;
    // A tween can also write through a callback. This one has no easing function and a length of
    // 0, so it writes its end value of 1 once.
    filter->AddTween(
        game::FilterFloatTween(0.0f, 1.0f, 0.0f, nullptr, [&written](float v) { written.push_back(v); }));
    Run(filter, 0.1f, 1);
    // In one update the first tween writes 0.5 and the second then writes 4. In the other order
    // 0.5 would remain.
    EXPECT_EQ(filter->renderer->material()->GetFloat(tintB), 4.0f) << "the later tween is applied last";
    EXPECT_EQ(written, std::vector<float>{1.0f});
    // The two tweens of zero length are gone; the one of 1 s stays, having run for 0.1 s.
    EXPECT_EQ(filter->GetTweenCount(), 1u);

    // The wave is off at a wave end of 0: no intensity array is written.
    eng::MaterialPropertyBlock block;
    filter->renderer->GetPropertyBlock(block);
    EXPECT_TRUE(block.GetFloatArray(game::RenderTextureFilter::IntensityId()).empty());
    EXPECT_FALSE(block.HasProperty(game::RenderTextureFilter::CameraRowId()))
        << "a texture under 16 pixels high has no camera row";
    EXPECT_NEAR(block.GetFloat(game::RenderTextureFilter::TimeId()), 0.1f, 1e-6f);

    // The property holds a float, and an integer is refused instead of being converted.
    EXPECT_THROW(filter->SetProperty("tintB", std::int32_t{1}, nullptr), eng::InvalidCastException);
    EXPECT_THROW(filter->CopyMaterialValues(nullptr), eng::ArgumentNullException);
}

TEST_F(FieldFilterTest, RenderTextureFadeOutDropsAPendingFadeInAction) {
    auto* filter = Make<game::RenderTextureFilter>(game::FieldFilterPrefabs::BuildRenderFilter);
    int ran = 0;
    filter->SetFadeActions([&ran] { ++ran; }, nullptr);
    filter->FadeOut(0.5f);
    filter->FadeIn(0.2f);
    for (int i = 0; i < 30; ++i) {
        // The fade reads the running time and not the frame time, so the clock is moved by hand.
        // 30 steps of 0.05 s make 1.5 s, more than the 0.5 s and 0.2 s of the two fades together.
        engine().time().time += 0.05;
        filter->UpdateFade();
    }
    // The fades are finished, so the action that did not run was dropped and is not merely still
    // waiting.
    EXPECT_EQ(filter->GetFadeState(), 0);
    EXPECT_EQ(ran, 0);
}

TEST_F(FieldFilterTest, MapFilterRecordsReadFromMapPropertiesAndSetUpTheFilter) {
    const std::vector<game::MapProperty> properties{
        {"filter.tintB", "float", "0.7"}, {"filter.enabled", "bool", "true"}, {"other", "string", "x"}};
    // Properties without the "filter." prefix are passed over. If none has it there is no record
    // at all, which differs from a record whose filter is off.
    std::optional<game::MapFilterRecord> record = game::MapFilterRecord::FromProperties(properties);
    ASSERT_TRUE(record.has_value());
    EXPECT_TRUE(record->IsFilterOn());
    EXPECT_FALSE(game::MapFilterRecord::FromProperties({{"other", "string", "x"}}).has_value());
    // A value that is not a number and a setting name that is unknown both stop the reading with
    // an exception, so a mistake in a map does not go unnoticed.
    EXPECT_THROW(game::MapFilterRecord::FromProperties({{"filter.tintB", "float", "blue"}}),
                 eng::FormatException);
    EXPECT_THROW(game::MapFilterRecord::FromProperties({{"filter.nothing", "float", "1"}}),
                 eng::FormatException);
    game::MapFilterRecord off;
    EXPECT_FALSE(off.IsFilterOn());
    off.settings.Set("blendMode", std::int32_t{1});
    EXPECT_TRUE(off.IsFilterOn()) << "a count above 0 switches it on";

    auto* filter = Make<game::RenderTextureFilter>(game::FieldFilterPrefabs::BuildRenderFilter);
    // The texture has to exist before the setup, which puts it into the material as the main
    // texture.
    filter->CreateRenderTexture(180);
    // Sets the wave end above 0, without which the wave would stay off and write no intensities,
    // as in the tween test above.
    record->settings.Set(game::FilterSettings::kWaveEndKey, 2.0f);
    filter->SetupFromMapSettings(*record, nullptr, [](const std::string& name) { return name; });
    eng::Material* material = filter->renderer->material();
    EXPECT_EQ(material->shader(), game::RenderTextureFilter::kShaderName);
    EXPECT_EQ(material->GetFloat("_TintB"), 0.7f);
    EXPECT_EQ(material->GetTexture(game::FieldFilter::MainTextureId()), filter->GetRenderTexture());
    EXPECT_EQ(filter->GetWaveEnd(), 2.0f);
    // The threshold may lie anywhere from 0.55 up to but not including 0.75, so a range is checked
    // and not one value.
    EXPECT_GE(filter->GetWaveThreshold(), 0.55f);
    EXPECT_LT(filter->GetWaveThreshold(), 0.75f);
    Run(filter, 0.5f, 1);
    eng::MaterialPropertyBlock block;
    filter->renderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetFloatArray(game::RenderTextureFilter::IntensityId()).size(), 5u) << "the wave runs";
    // The texture made above with 180 is tall enough for a camera row; in the earlier test 10
    // pixels were not.
    EXPECT_TRUE(block.HasProperty(game::RenderTextureFilter::CameraRowId()));
}

}  // namespace
