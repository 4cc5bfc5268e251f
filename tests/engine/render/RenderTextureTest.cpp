/*
 * These tests check the colour and depth a render texture holds and how a clear changes them. A
 * clear acts on whichever texture is active, or on the screen when none is, so tests set the
 * active texture before clearing. Pixel writes go to a texture directly and need no active target.
 */
#include "engine/render/RenderTexture.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/render/GL.h"
#include "support/EngineTest.h"

namespace {

using eng::GL;
using eng::RenderTexture;

using RenderTextureTest = EngineTest;

TEST_F(RenderTextureTest, StartsTransparentAtTheFarPlaneAndChecksItsBounds) {
    RenderTexture* texture = RenderTexture::Create(4, 3);
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(texture->height(), 3);
    // This is the last pixel of a 4 by 3 texture; column 4, one further, throws below.
    EXPECT_EQ(texture->GetPixel(3, 2), eng::Color::clear());
    EXPECT_EQ(texture->GetDepth(0, 0), 1.0f);
    EXPECT_THROW(texture->GetPixel(4, 0), eng::IndexOutOfRangeException);
    EXPECT_THROW(texture->SetDepth(0, -1, 0.0f), eng::IndexOutOfRangeException);
    EXPECT_THROW(RenderTexture::Create(0, 3), eng::ArgumentException);
}

TEST_F(RenderTextureTest, GlClearTouchesOnlyTheActiveTargetAndTheChosenBuffers) {
    RenderTexture* texture = RenderTexture::Create(2, 2);
    RenderTexture* bystander = RenderTexture::Create(1, 1);
    EXPECT_EQ(RenderTexture::active(), nullptr);
    // Nothing is active yet, so the texture must stay as created.
    GL::Clear(true, true, eng::Color::red(), 0.5f);
    EXPECT_EQ(texture->GetPixel(0, 0), eng::Color::clear())
        << "the screen is the target while none is active";

    RenderTexture::set_active(texture);
    // The first flag selects depth and the second colour, so here the depth keeps its starting
    // value of 1.
    GL::Clear(false, true, eng::Color::red());
    EXPECT_EQ(texture->GetPixel(1, 1), eng::Color::red());
    EXPECT_EQ(texture->GetDepth(1, 1), 1.0f);
    // With the colour flag off, the blue passed here is ignored and the red from the previous
    // clear stays.
    GL::Clear(true, false, eng::Color::blue(), 0.5f);
    EXPECT_EQ(texture->GetPixel(1, 1), eng::Color::red());
    EXPECT_EQ(texture->GetDepth(1, 1), 0.5f);
    EXPECT_EQ(bystander->GetPixel(0, 0), eng::Color::clear());
}

TEST_F(RenderTextureTest, WrittenPixelsStayUntilTheNextClear) {
    RenderTexture* texture = RenderTexture::Create(3, 2);
    texture->SetPixel(2, 1, eng::Color::blue());
    texture->SetDepth(0, 0, 0.25f);
    EXPECT_EQ(texture->GetPixel(2, 1), eng::Color::blue());
    EXPECT_EQ(texture->GetPixel(0, 0), eng::Color::clear()) << "the other pixels keep the clear colour";
    EXPECT_EQ(texture->colorBuffer().size(), 6u);

    RenderTexture::set_active(texture);
    // The clear overwrites the pixel and depth written earlier, not just the untouched ones.
    GL::Clear(true, true, eng::Color::red(), 0.75f);
    EXPECT_EQ(texture->GetPixel(2, 1), eng::Color::red());
    EXPECT_EQ(texture->GetDepth(0, 0), 0.75f);
    texture->SetPixel(0, 0, eng::Color::blue());
    EXPECT_EQ(texture->GetPixel(1, 1), eng::Color::red()) << "a write after a clear keeps the cleared pixels";
}

TEST_F(RenderTextureTest, ADestroyedActiveTargetReadsAsNone) {
    RenderTexture* texture = RenderTexture::Create(1, 1);
    RenderTexture::set_active(texture);
    // The texture is destroyed while still active, so the active target must read as null and a
    // later clear must not reach it.
    eng::Object::DestroyImmediate(texture);
    EXPECT_EQ(RenderTexture::active(), nullptr);
    EXPECT_NO_THROW(GL::Clear(true, true, eng::Color::red()));
}

}  // namespace
