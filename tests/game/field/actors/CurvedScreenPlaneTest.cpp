/*
 * Checks the mesh chain that CurvedScreenPlane builds to show a screen layer as a surface that can
 * bend. Build makes 11 bands from the layer's size, each with its own mesh, renderer and filter,
 * and parents each band to the one before it, so a rotation is passed on along the chain. Later
 * calls change rotations, texture coordinates or the shared material without making new meshes.
 * The tests read the plane's public lists directly, so Build must run before Band() or the
 * material is used.
 */
#include "game/field/actors/CurvedScreenPlane.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "game/core/ScreenEffect.h"
#include "game/field/actors/ScreenManager.h"
#include "support/EngineTest.h"

namespace {

using game::CurvedScreenPlane;

// On a 1920 x 1080 screen layer 4 is 640 x 360 (a third of the reference height at 16:9).
class CurvedScreenPlaneTest : public EngineTest {
protected:
    // The display size is set first because the layer size read below follows from it: 1920 / 3 =
    // 640 and 1080 / 3 = 360. The template material must be there before Build, which copies it.
    CurvedScreenPlaneTest() {
        eng::Screen::SetDisplay(1920, 1080, {});
        screenMaterial = eng::Material::Create("ScreenImage");
        game::ScreenEffect::SetMaterial(screenMaterial);
        game::ScreenManager::Instance().SetCompositeMaterial(screenMaterial);
        layer = game::ScreenManager::Instance().GetLayerSize(CurvedScreenPlane::kSourceLayer);
        plane = eng::GameObject::Create("Plane")->AddComponent<CurvedScreenPlane>();
        plane->templateMaterial = eng::Material::Create("CurvedPlane");
    }

    // Valid only after Build, for i from 0 to 10; the index is not checked.
    const eng::Mesh& Band(int i) const { return *plane->meshes[static_cast<std::size_t>(i)]; }

    eng::Material* screenMaterial = nullptr;
    eng::Vector2 layer;
    CurvedScreenPlane* plane = nullptr;
};

TEST_F(CurvedScreenPlaneTest, BuildSizesTheChainFromLayerFour) {
    ASSERT_EQ(layer, eng::Vector2(640.0f, 360.0f));
    float heights = 0.0f;
    // Band heights are fractions of the plane's depth, so they must add up to 1 or the bands would
    // not cover it exactly.
    for (const eng::Rect& band : CurvedScreenPlane::Bands())
        heights += band.height;
    EXPECT_FLOAT_EQ(heights, 1.0f);

    plane->Build();
    // Unscaled, the plane is twice the layer in both directions: 2 * 640 by 2 * 360.
    EXPECT_EQ(plane->planeWidth, 1280.0f);
    EXPECT_EQ(plane->planeDepth, 720.0f);
    ASSERT_EQ(plane->meshes.size(), 11u);
    ASSERT_EQ(plane->renderers.size(), 11u);
    ASSERT_EQ(plane->filters.size(), 11u);

    // The corners run far left, far right, near left, near right. Band 0 takes half of the depth
    // of 720, and its near edge lies at z = 0, so the band turns about that edge.
    const auto& v = Band(0).vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0], eng::Vector3(-640.0f, 0.0f, 360.0f));
    EXPECT_EQ(v[1], eng::Vector3(640.0f, 0.0f, 360.0f));
    EXPECT_EQ(v[2], eng::Vector3(-640.0f, 0.0f, 0.0f));
    EXPECT_EQ(v[3], eng::Vector3(640.0f, 0.0f, 0.0f));
    EXPECT_EQ(Band(0).triangles().size(), 6u);
    EXPECT_EQ(Band(0).normals().size(), 4u);

    eng::Transform* band0 = plane->renderers[0]->transform();
    eng::Transform* band1 = plane->renderers[1]->transform();
    EXPECT_EQ(band0->parent(), plane->transform());
    // Minus half the plane's depth, which centres the flat chain on the plane's own object.
    EXPECT_EQ(band0->localPosition().z, -360.0f);
    EXPECT_EQ(band1->parent(), band0) << "each band hangs on the one below it";
    EXPECT_EQ(band1->localPosition().z, 360.0f) << "at band 0's far edge";
    EXPECT_EQ(plane->renderers[1]->gameObject()->layer(), CurvedScreenPlane::kBandObjectLayer);

    // The bands share one copy of the template, showing layer 4's texture.
    eng::Material* material = plane->material.get();
    ASSERT_NE(material, nullptr);
    // It has to be a copy, because the render queue, texture and offsets are written to it and
    // must not reach the template.
    EXPECT_NE(material, plane->templateMaterial.get());
    EXPECT_EQ(material->renderQueue, CurvedScreenPlane::kRenderQueue);
    EXPECT_EQ(material->GetTexture(CurvedScreenPlane::kMainTexture),
              game::ScreenManager::Instance().GetLayerTexture(CurvedScreenPlane::kSourceLayer));
    EXPECT_EQ(plane->renderers[10]->sharedMaterial(), material);
    EXPECT_EQ(plane->TextureWidth(), 640.0f);
}

TEST_F(CurvedScreenPlaneTest, TheUvScaleZoomsIntoTheCentreOfTheTexture) {
    plane->Build();
    auto uv = Band(0).uv();
    EXPECT_EQ(uv[2], eng::Vector2(0.0f, 0.0f)) << "near left";
    EXPECT_EQ(uv[1], eng::Vector2(1.0f, 0.5f)) << "far right";

    // The lists are emptied so that Band(0) below can only be a mesh of the second Build.
    plane->meshes.clear();
    plane->renderers.clear();
    plane->filters.clear();
    // A scale of 0.5 shows the middle half of the texture: u runs from 0.5 - 0.25 = 0.25 to 0.75.
    // Band 0 covers the first half of v, from 0.25 to 0.25 + 0.5 * 0.5 = 0.5.
    plane->uvScale = 0.5f;
    plane->Build();
    uv = Band(0).uv();
    EXPECT_FLOAT_EQ(uv[2].x, 0.25f);
    EXPECT_FLOAT_EQ(uv[2].y, 0.25f);
    EXPECT_FLOAT_EQ(uv[1].x, 0.75f);
    EXPECT_FLOAT_EQ(uv[1].y, 0.5f);
}

TEST_F(CurvedScreenPlaneTest, BendRotatesEveryBandButTheFirstAndOverlayScrollFollowsTheTilt) {
    plane->Build();
    plane->SetBend(30.0f);
    EXPECT_EQ(plane->renderers[0]->transform()->localRotation(), eng::Quaternion::Euler(0.0f, 0.0f, 0.0f));
    // The angle is local to the parent band, so it adds up along the chain: 30 degrees at band 1,
    // 60 at band 2 and 300 at band 10.
    for (std::size_t i = 1; i < plane->renderers.size(); ++i)
        EXPECT_EQ(plane->renderers[i]->transform()->localRotation(),
                  eng::Quaternion::Euler(30.0f, 0.0f, 0.0f));
    plane->SetBend(0.0f);
    for (const auto& renderer : plane->renderers)
        EXPECT_EQ(renderer->transform()->localRotation(), eng::Quaternion::Euler(0.0f, 0.0f, 0.0f));

    const int overlay = eng::Shader::PropertyToID(CurvedScreenPlane::kOverlayTexture);
    plane->SetOverlayScroll(1.0f);  // the texture is the layer's own: as tall as the layer
    EXPECT_EQ(plane->material->GetTextureOffset(overlay), eng::Vector2(0.0f, 0.0f));
    // The offset falls as the argument rises: 0.14 at 0 and none at 1.
    plane->SetOverlayScroll(0.0f);
    EXPECT_FLOAT_EQ(plane->material->GetTextureOffset(overlay).y, 0.14f);

    plane->SetBlend(0.5f);
    EXPECT_EQ(plane->material->GetFloat(CurvedScreenPlane::kBlend), 0.5f);
}

TEST_F(CurvedScreenPlaneTest, ReshapeAndSetSourceRefillTheSameMeshes) {
    plane->Build();
    // Kept to show by identity that later calls refill this mesh and do not replace it.
    const eng::Mesh* first = plane->meshes[0].get();
    // The first factor doubles the width of 1280 to 2560, so the right edge moves to x = 1280.
    plane->Reshape(2.0f, 1.0f);
    ASSERT_EQ(plane->meshes.size(), 11u);
    EXPECT_EQ(plane->meshes[0].get(), first);
    EXPECT_EQ(plane->planeWidth, 2560.0f);
    EXPECT_EQ(Band(0).vertices()[1].x, 1280.0f);
    // Vertical terms use uvScale / 2: band 0 shows v from 0.25 to 0.5.
    EXPECT_FLOAT_EQ(Band(0).uv()[2].y, 0.25f);
    EXPECT_FLOAT_EQ(Band(0).uv()[1].y, 0.5f);
    EXPECT_FLOAT_EQ(Band(0).uv()[1].x, 1.0f) << "horizontal terms keep the scale";

    eng::Texture2D* tall = eng::Texture2D::Create(640, 720);
    // The texture is twice as tall as the layer, so the scale becomes 360 / 720 = 0.5 and v again
    // starts at 0.5 - 0.25 = 0.25.
    plane->SetSource(tall, 1.0f);
    EXPECT_EQ(plane->material->GetTexture(CurvedScreenPlane::kMainTexture), tall);
    EXPECT_FLOAT_EQ(plane->uvScale, 0.5f);
    EXPECT_EQ(plane->meshes[0].get(), first);
    EXPECT_FLOAT_EQ(Band(0).uv()[2].y, 0.25f);
    EXPECT_EQ(plane->TextureHeight(), 720.0f);

    // After Release the size queries must cope with having no texture, hence a width of 0 and not
    // a failed access.
    plane->Release();
    EXPECT_TRUE(plane->meshes.empty());
    EXPECT_TRUE(plane->renderers.empty());
    EXPECT_EQ(plane->material.get(), nullptr);
    EXPECT_EQ(plane->TextureWidth(), 0.0f) << "no source texture";
}

}  // namespace
