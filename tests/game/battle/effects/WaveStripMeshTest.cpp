/*
 * Checks the geometry of a horizontal strip cut into one-unit rows, first through the component
 * that owns the mesh and then through the builder's functions. Each row has four vertices: lower
 * left, lower right, upper left, upper right, so row r starts at index 4r. One closing row follows
 * the last, because the triangles also join a row's upper edge to the next row's lower edge.
 * Splits, waves and shears move these vertices and leave the layout alone, which lets the tests
 * pick out single corners by index.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture2D.h"
#include "game/battle/effects/WaveStripMesh.h"
#include "game/battle/units/StripMeshBuilder.h"
#include "support/EngineTest.h"

namespace {

using game::StripMeshBuilder;
using game::WaveStripMesh;

class WaveStripMeshTest : public EngineTest {
protected:
    // Build is called by hand, after the display size has been set where a test needs one, since
    // the width follows from the display.
    WaveStripMesh* MakeStrip() {
        auto* strip = eng::GameObject::Create("Strip")->AddComponent<WaveStripMesh>();
        strip->Build();
        return strip;
    }
};

TEST_F(WaveStripMeshTest, TheStripIsWidenedOnlyBeyondNineteenByNine) {
    // 2520 x 1080 is wider than 19:9, and 512 x (2520 / 1080) / (19 / 9) = 565.9 is cut to 565.
    // 1900 x 900 is exactly 19:9 and so keeps 512.
    for (const auto& [size, expected] : std::vector<std::pair<std::pair<int, int>, int>>{
             {{2520, 1080}, 565}, {{1920, 1080}, 512}, {{1900, 900}, 512}}) {
        eng::Screen::SetDisplay(size.first, size.second, {});
        WaveStripMesh* strip = MakeStrip();
        EXPECT_EQ(strip->width, expected) << size.first << " x " << size.second;
        const std::vector<eng::Vector3>& vertices = strip->GetMesh()->vertices();
        ASSERT_EQ(vertices.size(), 4u * 256u + 4u);
        // An odd width keeps integer edges; the rows start half the strip below the pivot.
        EXPECT_EQ(vertices[0].x, -static_cast<float>(expected / 2));
        EXPECT_EQ(vertices[1].x, static_cast<float>(expected / 2));
        EXPECT_EQ(vertices[0].y, -128.0f);
        EXPECT_EQ(vertices[2].y, -127.0f);
        EXPECT_EQ(strip->meshFilter->sharedMesh(), strip->GetMesh());
        EXPECT_NE(strip->meshRenderer->sharedMaterial(), nullptr);
        EXPECT_EQ(strip->GetMesh()->uv().size(), vertices.size());
        // Two quads a row, the row itself and the join to the next one, at six indices each.
        EXPECT_EQ(strip->GetMesh()->triangles().size(), 6u * 2u * 256u);
    }
}

TEST_F(WaveStripMeshTest, ASplitMovesTheRowsUpToTheLineOneWayAndTheRestTheOther) {
    WaveStripMesh* strip = MakeStrip();
    strip->ShowSplit(7.0f, 0.5f);
    const std::vector<eng::Vector3>& vertices = strip->GetMesh()->vertices();
    // The split line lies at 0.5 x 256 = row 128, and that row still belongs to the lower part.
    // Rows 128 and 129 test the border, 0 and 256 the ends, the closing row included.
    for (int r : {0, 128, 129, 256}) {
        const float expectedLeft = -256.0f + (r <= 128 ? 7.0f : -7.0f);
        for (int corner : {0, 2})
            EXPECT_EQ(vertices[static_cast<std::size_t>(4 * r + corner)].x, expectedLeft) << "row " << r;
    }
}

TEST_F(WaveStripMeshTest, AnUpdateWavesTheRowsWhileEnabledAndAResetLaysThemFlat) {
    WaveStripMesh* strip = MakeStrip();
    strip->SetWaveParameters(0.5f, 3.0f, 1.0f, 0.0f);
    strip->phase = 1.0f;
    EXPECT_TRUE(strip->Animate());
    // A copy, so the later reset does not change the values under test.
    const std::vector<eng::Vector3> waved = strip->GetMesh()->vertices();
    ASSERT_EQ(waved.size(), 4u * 256u + 4u);
    for (int r : {0, 1, 10}) {
        // The sine's angle is the phase plus 0.5 per row; it moves x by up to 3 and y by up to 1.
        // Row 0 gives sin(1) = 0.841, so its upper right corner sits near (258.52, -126.16).
        const float w = std::sin(1.0f + 0.5f * static_cast<float>(r));
        EXPECT_NEAR(waved[static_cast<std::size_t>(4 * r + 3)].x, 256.0f + 3.0f * w, 1e-3f);
        EXPECT_NEAR(waved[static_cast<std::size_t>(4 * r + 3)].y, static_cast<float>(r) - 127.0f + w, 1e-3f);
    }
    strip->ResetVertices();
    EXPECT_EQ(strip->GetMesh()->vertices(), StripMeshBuilder::BuildVertices(512, 256, {0.0f, 0.0f}));
    // Disabled, the update leaves the strip as it is.
    strip->set_enabled(false);
    EXPECT_FALSE(strip->Animate());
    // Vertex 3 is a corner the wave would have moved, so a plain 256 shows that nothing was
    // written.
    EXPECT_EQ(strip->GetMesh()->vertices()[3].x, 256.0f);
}

TEST_F(WaveStripMeshTest, APatternTextureSetsTheSecondUvSetAndNullKeepsIt) {
    WaveStripMesh* strip = MakeStrip();
    strip->SetPatternTexture(eng::Texture2D::Create(8, 64));
    const std::vector<eng::Vector2> pattern = strip->GetMesh()->uv2();
    ASSERT_EQ(pattern.size(), 4u * 256u + 4u);
    // scale 64 / 256: one strip row per texel row, the width spanning 512 / 64 texture heights.
    EXPECT_EQ(pattern[1], (eng::Vector2{8.0f, 0.0f}));
    // Index 6 is the upper left corner of row 1, two rows above the bottom, hence 2 of the 64
    // texel rows.
    EXPECT_EQ(pattern[6], (eng::Vector2{0.0f, 2.0f / 64.0f}));
    strip->SetPatternTexture(nullptr);
    EXPECT_EQ(strip->GetMesh()->uv2(), pattern);
}

TEST(StripMeshBuilderTest, AShearOfNoDurationIsFlatOrFullySheared) {
    const std::vector<eng::Vector3> flat = StripMeshBuilder::BuildVertices(512, 4, {0.0f, 0.0f});
    // With a duration of 0 there is no ratio of progress to duration, so the flag alone chooses
    // between no shear and the full one.
    EXPECT_EQ(StripMeshBuilder::BuildShearVertices(512, 4, {0.0f, 0.0f}, 0.0f, 0.0f, false, 5.0f), flat);
    const std::vector<eng::Vector3> sheared =
        StripMeshBuilder::BuildShearVertices(512, 4, {0.0f, 0.0f}, 0.0f, 0.0f, true, 5.0f);
    for (int r = 0; r <= 4; ++r)
        EXPECT_EQ(sheared[static_cast<std::size_t>(4 * r)].x, -256.0f + 5.0f * static_cast<float>(r));
    // Progress past the duration is clamped; half way shears by half.
    EXPECT_EQ(StripMeshBuilder::BuildShearVertices(512, 4, {0.0f, 0.0f}, 9.0f, 1.0f, false, 5.0f), sheared);
    // Index 16 is the lower left corner of row 4. Fully sheared by 4 per row it would move 16;
    // half the duration gives 8.
    EXPECT_EQ(StripMeshBuilder::BuildShearVertices(512, 4, {0.0f, 0.0f}, 0.5f, 1.0f, false, 4.0f)[16].x,
              -256.0f + 8.0f);
}

TEST(StripMeshBuilderTest, TheOtherArraysFollowTheStripLayout) {
    // A pivot at the top right puts the strip left of and below it.
    const std::vector<eng::Vector3> placed = StripMeshBuilder::BuildVertices(10, 2, {1.0f, 1.0f});
    EXPECT_EQ(placed[0], (eng::Vector3{-10.0f, -2.0f, 0.0f}));
    // The closing row's upper edge lies one unit above the pivot, as row 2 spans 0 to 1 when the
    // strip starts at -2.
    EXPECT_EQ(placed[11], (eng::Vector3{0.0f, 1.0f, 0.0f}));
    // The split builder's edges are not rounded.
    EXPECT_EQ(StripMeshBuilder::BuildSplitVertices(565, 2, 0.0f, 0.5f, {0.0f, 0.0f})[0].x, -282.5f);
    const std::vector<eng::Vector3> anchored =
        StripMeshBuilder::BuildWaveVerticesAnchored(565, 2, 0.0f, 0.0f, {1.0f, 1.0f}, 0.25f);
    EXPECT_EQ(anchored.size(), 12u);
    // Here the odd width is rounded to whole edges again, 565 / 2 = 282, and the anchor of 0.25
    // puts the bottom 0.25 x 2 rows = 0.5 below the origin.
    EXPECT_EQ(anchored[0], (eng::Vector3{-282.0f, -0.5f, 0.0f}));
    const std::vector<eng::Vector2> uv = StripMeshBuilder::BuildUv(2);
    // The closing row runs past the texture: its upper edge is (2 + 1) / 2 = 1.5.
    EXPECT_EQ(uv[11], (eng::Vector2{1.0f, 1.5f}));
    // The first six indices are the row's own quad, the last six the join to vertices 4 and 5 of
    // the closing row.
    EXPECT_EQ(StripMeshBuilder::BuildTriangles(1),
              (std::vector<std::int32_t>{1, 0, 2, 1, 2, 3, 3, 2, 4, 3, 4, 5}));
    EXPECT_TRUE(StripMeshBuilder::BuildTriangles(0).empty());
    EXPECT_TRUE(StripMeshBuilder::BuildTriangles(-3).empty());
}

}  // namespace
