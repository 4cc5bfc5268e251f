/*
 * These tests drive a renderer that draws a sprite on a strip of thin rows, and read the results
 * back from its mesh and material. The fixture builds the renderer and its overlay lists, and a
 * test then calls BuildQuad before anything that touches the mesh, because the mesh operations
 * throw without a strip. BuildQuad lays out the plain rows and picks an overlay, and UpdateMesh
 * then rewrites positions from that plain layout. Row r starts at vertex index r * 4 throughout.
 * Colours, floats and texture offsets go to the material, and the setters also pass them to a
 * companion renderer.
 */
#include "game/battle/units/BattleSpriteRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "support/EngineTest.h"

namespace {

using game::BattleSpriteRenderer;

eng::Ref<eng::Texture2D> Texture(int width, int height) {
    return eng::Ref<eng::Texture2D>(eng::Texture2D::Create(width, height));
}

// A renderer on an object with a mesh filter and one overlay texture of each kind, large enough for any quad.
class BattleSpriteRendererTest : public EngineTest {
protected:
    // BuildQuad itself chooses an overlay from list 0, and choosing from an empty list throws, so
    // the lists are filled before a test builds a strip.
    BattleSpriteRendererTest() {
        eng::GameObject* object = eng::GameObject::Create("body");
        filter = object->AddComponent<eng::MeshFilter>();
        renderer = object->AddComponent<BattleSpriteRenderer>();
        for (auto& list : renderer->overlayTextures)
            list = {Texture(256, 256)};
    }
    // Returns a reference into the current mesh, so its contents change with the next UpdateMesh
    // or SplitRows. A test that needs the earlier positions has to copy them first.
    const std::vector<eng::Vector3>& Vertices() const { return renderer->GetQuadMesh()->vertices(); }
    eng::Vector2 OverlayOffset() {
        return renderer->GetMaterial()->GetTextureOffset(
            eng::Shader::PropertyToID(BattleSpriteRenderer::kOverlayTextureProperty));
    }
    eng::Texture* Overlay() {
        return renderer->GetMaterial()->GetTexture(BattleSpriteRenderer::kOverlayTextureProperty);
    }

    eng::MeshFilter* filter = nullptr;
    BattleSpriteRenderer* renderer = nullptr;
};

TEST_F(BattleSpriteRendererTest, TheStripHasFourVerticesARowAndOneRowAboveTheTopOnItsBottomCentre) {
    // Both values are set before the build so that its effects show: the mode setting must turn up
    // as displayMode 1, and the non-zero extra offset must be back at zero.
    renderer->modeSetting = true;
    renderer->SetExtraOffset({3.0f, 4.0f});
    renderer->BuildQuad(11, 4);
    const eng::Mesh* mesh = renderer->GetQuadMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(filter->sharedMesh(), mesh);
    ASSERT_EQ(mesh->vertices().size(), 4u * 4u + 4u);
    EXPECT_EQ(mesh->vertices()[0], eng::Vector3(-5.0f, 0.0f, 0.0f)) << "integer halving of 11";
    // Index 19 is the last of the 20 vertices and belongs to row 4, the extra one. Its y of 5 is
    // one past the height of 4, and its x of 5 makes the strip 10 wide for a requested 11.
    EXPECT_EQ(mesh->vertices()[19], eng::Vector3(5.0f, 5.0f, 0.0f));
    EXPECT_FLOAT_EQ(mesh->uv()[4].y, 0.25f) << "row 1 starts a quarter up";
    EXPECT_EQ(mesh->triangles().size(), 4u * 4u * 3u) << "four triangles a row join the rows";
    EXPECT_EQ(renderer->displayMode, 1);
    EXPECT_EQ(renderer->GetExtraOffset(), eng::Vector2(0.0f, 0.0f));

    // This Ref does not keep the mesh alive; it compares equal to null once the mesh is destroyed.
    // That lets the test see the old strip go, after one frame has run.
    eng::Ref<eng::Mesh> first(renderer->GetQuadMesh());
    renderer->BuildQuad(11, 2);
    Frames(1);
    EXPECT_EQ(first, nullptr) << "the strip of the earlier size goes";
    EXPECT_EQ(filter->sharedMesh(), renderer->GetQuadMesh());
    // Two rows and the extra one, at four vertices each, make 12.
    EXPECT_EQ(renderer->GetQuadMesh()->vertices().size(), 12u);
}

TEST_F(BattleSpriteRendererTest, EachFrameMovesOnlyThePositionsByTheWaveOrTheShear) {
    renderer->BuildQuad(10, 3);
    // These are copies, not references, because UpdateMesh changes the mesh's own vertices and the
    // later checks compare against the state before it.
    const std::vector<eng::Vector3> plain = Vertices();
    const std::vector<eng::Vector2> uv = renderer->GetQuadMesh()->uv();
    const std::vector<std::int32_t> triangles = renderer->GetQuadMesh()->triangles();
    renderer->UpdateMesh();
    EXPECT_EQ(Vertices(), plain) << "all wave values 0 leave the plain strip";

    // The first value is the angle step per row, the second scales the x shift and the third the y
    // shift. Row 1 has sin(0.5), about 0.479, so it moves about 0.959 in x and 0.479 in y.
    renderer->wave = {0.5f, 2.0f, 1.0f, 0.0f};
    renderer->UpdateMesh();
    for (std::size_t row = 0; row <= 3; ++row) {
        const float w = std::sin(0.5f * static_cast<float>(row));
        EXPECT_FLOAT_EQ(Vertices()[row * 4].x, plain[row * 4].x + 2.0f * w) << "row " << row;
        EXPECT_FLOAT_EQ(Vertices()[row * 4].y, plain[row * 4].y + w) << "row " << row;
    }

    // The wave values stay set, yet only the shear may show in x: the wave alone would move row 3
    // by 2 x sin(1.5), about 1.995, while the shear expects 1.5. Both shear checks measure from
    // the plain strip, so repeated updates must not add up.
    renderer->shearEnabled = true;
    renderer->shearAmount = 1.0f;
    renderer->shearDivisor = 4.0f;
    renderer->shearScale = 2.0f;
    renderer->UpdateMesh();
    EXPECT_FLOAT_EQ(Vertices()[12].x, plain[12].x + 3.0f * 0.5f) << "row 3 by 3 x (1 / 4) x 2";
    renderer->shearReversed = true;
    renderer->UpdateMesh();
    EXPECT_FLOAT_EQ(Vertices()[12].x, plain[12].x + 3.0f * 1.5f) << "reversed: (1 - 1 / 4) x 2 a row";
    EXPECT_EQ(renderer->GetQuadMesh()->uv(), uv);
    EXPECT_EQ(renderer->GetQuadMesh()->triangles(), triangles);
}

TEST_F(BattleSpriteRendererTest, AShearOfNoAmountOverNoDivisorShiftsNothing) {
    renderer->BuildQuad(8, 5);
    const std::vector<eng::Vector3> plain = Vertices();
    renderer->shearEnabled = true;
    // In floating point 0 / 0 is NaN, and any vertex shifted by it would become NaN too. The scale
    // is left non-zero so that the result hangs on the amount and divisor alone.
    renderer->shearAmount = 0.0f;
    renderer->shearDivisor = 0.0f;
    renderer->shearScale = 3.0f;
    renderer->UpdateMesh();
    for (const eng::Vector3& vertex : Vertices())
        ASSERT_FALSE(std::isnan(vertex.x) || std::isnan(vertex.y));
    EXPECT_EQ(Vertices(), plain);
}

TEST_F(BattleSpriteRendererTest, SplitRowsMovesTheRowsAboveTheFractionTheOtherWay) {
    // A width of 10 puts the left edge at -5, so a shift of 2 gives -3 one way and -7 the other.
    renderer->BuildQuad(10, 4);
    renderer->SplitRows(2.0f, 0.5f);
    // Rows 0 to 2 (not above 4 x 0.5) move right, rows 3 and 4 left.
    for (std::size_t row = 0; row <= 4; ++row)
        EXPECT_EQ(Vertices()[row * 4].x, row <= 2 ? -3.0f : -7.0f) << "row " << row;
}

TEST_F(BattleSpriteRendererTest, TheSecondaryTimeRunsOnlyWhileASecondaryTextureIsSet) {
    renderer->BuildQuad(8, 8);
    Frames(1);
    EXPECT_EQ(renderer->UpdateMesh(), 0.0f);
    renderer->SetSecondaryTexture(nullptr);
    EXPECT_EQ(renderer->UpdateMesh(), 0.0f) << "none is ignored";
    // Setting the texture needs a built strip because it also writes the second set of texture
    // coordinates. Row 1 of 8 rows would be at 1/8, and a texture 16 tall halves that to 1/16.
    renderer->SetSecondaryTexture(Texture(16, 16).get());
    EXPECT_FLOAT_EQ(renderer->GetQuadMesh()->uv2()[4].y, 1.0f / 16.0f)
        << "row 1 over a texture twice as tall";
    const float first = renderer->UpdateMesh();
    EXPECT_GT(first, 0.0f);
    // No frame runs between the two calls, so both add the same time step. The time advances per
    // call of UpdateMesh, which means a second call in one frame runs it at double speed.
    EXPECT_FLOAT_EQ(renderer->UpdateMesh(), 2.0f * first);
}

TEST_F(BattleSpriteRendererTest, OverlaySelectionTakesTheFirstLargeEnoughTextureElseTheLastScaledDown) {
    eng::Ref<eng::Texture2D> narrow = Texture(16, 64);
    eng::Ref<eng::Texture2D> wide = Texture(64, 64);
    renderer->overlayTextures[0] = {narrow, wide};
    renderer->BuildQuad(32, 32);
    EXPECT_EQ(Overlay(), wide.get()) << "list 0 needs the width too";
    // The 32-wide quad covers half of the 64-wide texture, and centring leaves (1 - 0.5) / 2 =
    // 0.25 on each side.
    EXPECT_FLOAT_EQ(OverlayOffset().x, 0.25f);
    EXPECT_FLOAT_EQ(OverlayOffset().y, 0.25f);

    renderer->overlayTextures[2] = {narrow, wide};
    renderer->ApplyOverlayKind(2);
    EXPECT_EQ(Overlay(), narrow.get()) << "a kind's list asks the height only";

    eng::Ref<eng::Texture2D> small = Texture(8, 8);
    eng::Ref<eng::Texture2D> last = Texture(16, 16);
    renderer->overlayTextures[1] = {small, last};
    renderer->ApplyOverlayKind(1);
    EXPECT_EQ(Overlay(), last.get()) << "none large enough: the last";
    // The quad is twice the size of the 16-pixel texture, so the same centring gives (1 - 2) / 2 =
    // -0.5. Only x is centred for this kind.
    EXPECT_FLOAT_EQ(OverlayOffset().x, -0.5f) << "scale 2 centred";
    EXPECT_FLOAT_EQ(OverlayOffset().y, 0.0f) << "kind 1 stays on the bottom edge";
    EXPECT_FLOAT_EQ(renderer->GetQuadMesh()->uv3()[4].y, 1.0f / 16.0f) << "row 1 over a texture half as tall";

    renderer->overlayTextures[3].clear();
    EXPECT_THROW(renderer->ApplyOverlayKind(3), std::logic_error) << "an empty list is a set-up error";
}

TEST_F(BattleSpriteRendererTest, ASpriteShowsItsTextureAndAtlasRegionAndNoneKeepsTheMaterial) {
    renderer->BuildQuad(16, 16);
    const int property = eng::Shader::PropertyToID(BattleSpriteRenderer::kSpriteTextureProperty);
    eng::Ref<eng::Texture2D> sheet = Texture(64, 32);
    eng::Sprite* packed = eng::Sprite::Create("packed", eng::Rect(16, 0, 16, 16));
    packed->set_texture(sheet.get());
    packed->set_uv({{0.25f, 0.0f}, {0.5f, 0.0f}, {0.25f, 0.5f}, {0.5f, 0.5f}});
    renderer->SetSprite(packed);
    EXPECT_TRUE(renderer->enabled());
    EXPECT_EQ(renderer->GetMaterial()->GetTexture(property), sheet.get());
    // The region spans 0.25 to 0.5 across and 0 to 0.5 up, which gives a scale of (0.25, 0.5). The
    // same follows from the 16 x 16 rectangle on a 64 x 32 sheet.
    EXPECT_EQ(renderer->GetMaterial()->GetTextureScale(property), eng::Vector2(0.25f, 0.5f));
    // The expected offset is the region's corner with the smallest x and the largest y, not the
    // one at y = 0.
    EXPECT_EQ(renderer->GetMaterial()->GetTextureOffset(property), eng::Vector2(0.25f, 0.5f));

    eng::Sprite* few = eng::Sprite::Create("few", eng::Rect(0, 0, 32, 32));
    few->set_texture(sheet.get());
    few->set_uv({{0.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 1.0f}});
    renderer->SetSprite(few);
    EXPECT_EQ(renderer->GetMaterial()->GetTextureScale(property), eng::Vector2(0.5f, 1.0f));
    EXPECT_EQ(renderer->GetMaterial()->GetTextureOffset(property), eng::Vector2(0.25f, 0.5f))
        << "fewer than four points keep the offset";

    renderer->SetSprite(nullptr);
    EXPECT_FALSE(renderer->enabled());
    EXPECT_EQ(renderer->GetSprite(), nullptr);
    EXPECT_EQ(renderer->GetMaterial()->GetTexture(property), sheet.get()) << "the previous texture stays";
}

TEST_F(BattleSpriteRendererTest, SettersReachTheCompanionAndARestoreWritesTheMainMaterialOnce) {
    renderer->companion = eng::GameObject::Create("copy")->AddComponent<BattleSpriteRenderer>();
    const eng::Color red(1.0f, 0.0f, 0.0f, 0.5f);
    renderer->SetColor(BattleSpriteRenderer::kTintColorProperty, red);
    // The value goes in as an integer and is read back through GetFloat as 3.0, on both renderers.
    renderer->SetFloatB(BattleSpriteRenderer::kFadeLevelProperty, 3);
    renderer->DisableKeyword(BattleSpriteRenderer::kFadeKeyword);
    for (BattleSpriteRenderer* target : {renderer, renderer->companion.get()}) {
        EXPECT_EQ(target->GetColor(BattleSpriteRenderer::kTintColorProperty), red);
        EXPECT_EQ(target->GetFloat(BattleSpriteRenderer::kFadeLevelProperty), 3.0f);
    }

    // SaveProperty stores the value to be written later under a group name and leaves the material
    // alone. RestoreProperties writes the group and drops it, so a second call finds nothing and
    // returns false.
    renderer->SaveProperty("hit", BattleSpriteRenderer::kTintColorProperty, eng::Color(0, 0, 0, 1));
    renderer->SaveProperty("hit", BattleSpriteRenderer::kFadeLevelProperty, std::int32_t{7});
    // The same property is saved again with another type, and the float must replace the integer 7
    // rather than sit beside it.
    renderer->SaveProperty("hit", BattleSpriteRenderer::kFadeLevelProperty, 0.5f);
    EXPECT_TRUE(renderer->HasSavedProperties("hit"));
    EXPECT_TRUE(renderer->RestoreProperties("hit"));
    EXPECT_FALSE(renderer->RestoreProperties("hit"));
    EXPECT_FALSE(renderer->HasSavedProperties("hit"));
    EXPECT_EQ(renderer->GetColor(BattleSpriteRenderer::kTintColorProperty), eng::Color(0, 0, 0, 1));
    EXPECT_EQ(renderer->GetFloat(BattleSpriteRenderer::kFadeLevelProperty), 0.5f) << "the later value";
    EXPECT_EQ(renderer->companion->GetColor(BattleSpriteRenderer::kTintColorProperty), red)
        << "the companion is not restored";

    renderer->SaveProperty("level", BattleSpriteRenderer::kFadeSwitchProperty, std::int32_t{2});
    renderer->RestoreProperties("level");
    EXPECT_EQ(renderer->GetFloat(BattleSpriteRenderer::kFadeSwitchProperty), 2.0f) << "an int as a float";
}

// The renderer is fresh here, with no BuildQuad call, so there are no vertices or texture
// coordinates to change. Each call must throw logic_error.
TEST_F(BattleSpriteRendererTest, MeshOperationsBeforeTheStripIsBuiltAreRefused) {
    EXPECT_THROW(renderer->UpdateMesh(), std::logic_error);
    EXPECT_THROW(renderer->SplitRows(1.0f, 0.5f), std::logic_error);
    EXPECT_THROW(renderer->SetSecondaryTexture(Texture(4, 4).get()), std::logic_error);
}

TEST_F(BattleSpriteRendererTest, DestroyingDropsTheStripAndTheCompanion) {
    renderer->companion = eng::GameObject::Create("copy")->AddComponent<BattleSpriteRenderer>();
    renderer->BuildQuad(4, 4);
    eng::Ref<eng::Mesh> mesh(renderer->GetQuadMesh());
    // OnDestroy is called directly, so the component itself remains and can still be queried. The
    // strip must be gone at once, with no frame run in between.
    renderer->OnDestroy();
    EXPECT_EQ(mesh, nullptr);
    EXPECT_EQ(renderer->GetQuadMesh(), nullptr);
    EXPECT_EQ(renderer->companion, nullptr);
    EXPECT_EQ(renderer->displayMode, 0);
    renderer->ToggleDisplayMode();
    EXPECT_EQ(renderer->displayMode, 1);
    EXPECT_FALSE(renderer->IsLayerKindNot2());
}

}  // namespace
