/*
 * Fills textures with known colours and depths, clears one through RenderTextureUtil and reads the
 * pixels back. The active render target is global state, so the tests also check that it is the
 * same after the call as before, including when there is none. A null texture must leave
 * everything as it was.
 */
#include "game/core/RenderTextureUtil.h"

#include <gtest/gtest.h>

#include "engine/render/RenderTexture.h"
#include "support/EngineTest.h"

namespace {

using RenderTextureUtilTest = EngineTest;

TEST_F(RenderTextureUtilTest, ClearsColourAndDepthAndRestoresTheActiveTarget) {
    eng::RenderTexture* target = eng::RenderTexture::Create(3, 2);
    eng::RenderTexture* other = eng::RenderTexture::Create(1, 1);
    // Every pixel gets a colour and a depth that differ from the cleared values, so a pixel missed
    // by the clear would show.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            target->SetPixel(x, y, eng::Color::red());
            target->SetDepth(x, y, 0.25f);
        }
    other->SetPixel(0, 0, eng::Color::blue());

    // Null is tried as well as a texture, because having no active target is also a state that
    // must be restored.
    for (eng::RenderTexture* active : {other, static_cast<eng::RenderTexture*>(nullptr)}) {
        eng::RenderTexture::set_active(active);
        game::RenderTextureUtil::Clear(target);
        EXPECT_EQ(eng::RenderTexture::active(), active);
    }
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            // Cleared means transparent black, with alpha 0 as well, and the depth at 1.0.
            EXPECT_EQ(target->GetPixel(x, y), eng::Color(0, 0, 0, 0));
            EXPECT_EQ(target->GetDepth(x, y), 1.0f);
        }
    EXPECT_EQ(other->GetPixel(0, 0), eng::Color::blue()) << "only the given texture is cleared";
}

TEST_F(RenderTextureUtilTest, ClearOfNoTextureChangesNothing) {
    eng::RenderTexture* active = eng::RenderTexture::Create(1, 1);
    active->SetPixel(0, 0, eng::Color::red());
    eng::RenderTexture::set_active(active);
    game::RenderTextureUtil::Clear(nullptr);
    EXPECT_EQ(eng::RenderTexture::active(), active);
    EXPECT_EQ(active->GetPixel(0, 0), eng::Color::red());
}

}  // namespace
