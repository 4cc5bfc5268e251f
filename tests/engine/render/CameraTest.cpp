/*
 * These tests check how a camera maps between world and screen, and how pixels travel from a
 * render through a blit into a readable texture. The camera measures itself by its target texture,
 * or by the screen when it has none. Reading pixels back takes them from the active render
 * texture, so that has to be set first.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "support/EngineTest.h"

namespace {

class CameraTest : public EngineTest {};

TEST_F(CameraTest, AnOrthographicCameraMapsWorldUnitsOntoItsTargetsPixels) {
    auto* camera = eng::GameObject::Create("Camera")->AddComponent<eng::Camera>();
    camera->orthographic = true;
    // This is half the visible height, so 180 units cover 180 pixels and one unit is one pixel.
    camera->orthographicSize = 90.0f;
    camera->transform()->set_localPosition({100.0f, 50.0f, -10.0f});
    camera->set_targetTexture(eng::RenderTexture::Create(320, 180));
    EXPECT_FLOAT_EQ(camera->aspect(), 320.0f / 180.0f);
    // The point lies 50 units right of the camera, so x is 160 + 50 = 210; y is the middle, 90; z
    // is the distance from the camera, 10.
    const eng::Vector3 screen = camera->WorldToScreenPoint({150.0f, 50.0f, 0.0f});
    EXPECT_FLOAT_EQ(screen.x, 210.0f);
    EXPECT_FLOAT_EQ(screen.y, 90.0f);
    EXPECT_FLOAT_EQ(screen.z, 10.0f);
    const eng::Vector3 back = camera->ScreenToWorldPoint(screen);
    EXPECT_FLOAT_EQ(back.x, 150.0f);
    EXPECT_FLOAT_EQ(back.y, 50.0f);

    // Without a target it is the screen's.
    camera->set_targetTexture(nullptr);
    eng::Screen::SetDisplay(1920, 1080, {});
    EXPECT_EQ(camera->pixelRect().width, 1920.0f);
}

TEST_F(CameraTest, RenderClearsTheTargetToTheBackgroundAndReadBackCopiesWhatFits) {
    auto* camera = eng::GameObject::Create("Camera")->AddComponent<eng::Camera>();
    camera->clearFlags = eng::CameraClearFlags::SolidColor;
    camera->backgroundColor = eng::Color::red();
    eng::RenderTexture* target = eng::RenderTexture::Create(8, 4);
    camera->set_targetTexture(target);
    camera->Render();
    EXPECT_EQ(camera->GetRenderCount(), 1);
    EXPECT_EQ(target->GetPixel(7, 3), eng::Color::red());

    target->SetPixel(0, 0, eng::Color::blue());
    eng::RenderTexture* half = eng::RenderTexture::GetTemporary(4, 2);
    // This reference turns empty once the texture is destroyed, which the last check relies on.
    const eng::Ref<eng::RenderTexture> halfRef = half;
    // Halving the size gives pure blue at the corner, so one source pixel is picked and the 2 by 2
    // block is not averaged.
    eng::Graphics::Blit(target, half);
    EXPECT_EQ(half->GetPixel(0, 0), eng::Color::blue());
    EXPECT_EQ(half->GetPixel(3, 1), eng::Color::red());

    // A read wider than the source copies what there is; the rest stays transparent black.
    eng::Texture2D* copy = eng::Texture2D::Create(6, 2);
    eng::RenderTexture::set_active(half);
    // The source is 4 wide, so its columns 0 to 3 land in columns 2 to 5 and columns 0 and 1 are
    // left alone.
    copy->ReadPixels(eng::Rect{0.0f, 0.0f, 6.0f, 2.0f}, 2, 0);
    EXPECT_EQ(copy->GetPixel(2, 0), eng::Color::blue());
    EXPECT_EQ(copy->GetPixel(5, 1), eng::Color::red());
    EXPECT_EQ(copy->GetPixel(1, 0), eng::Color::clear());
    // Column 6 is one past the last column of a texture 6 wide.
    EXPECT_THROW(copy->ReadPixels(eng::Rect{0.0f, 0.0f, 1.0f, 1.0f}, 6, 0), eng::ArgumentException);
    eng::RenderTexture::set_active(nullptr);
    EXPECT_THROW(copy->ReadPixels(eng::Rect{0.0f, 0.0f, 1.0f, 1.0f}, 0, 0), eng::InvalidOperationException);
    // The release alone is not what the test checks; the texture is gone after the next frame.
    eng::RenderTexture::ReleaseTemporary(half);
    Frames(1);
    EXPECT_FALSE(halfRef);
}

}  // namespace
