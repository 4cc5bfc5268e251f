/*
 * Checks that a capture copies the right pixels out of a map rendering, whole or cut to a
 * rectangle, and that one capture at a time is kept. The fake view paints every pixel with its own
 * coordinates, so a copied pixel tells where it came from.
 */
#include "game/field/view/FieldCapture.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Errors.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "game/field/view/FieldMapController.h"
#include "support/EngineTest.h"

namespace {

using game::FieldCapture;

// A map view whose rendering is 20 x 10 pixels, each pixel's red its x and its green its y (in 1/255).
class RenderingMap : public game::FieldMapController {
public:
    eng::RenderTexture* CaptureMap(float scale, std::int32_t mask, std::int32_t, bool,
                                   const CaptureSizeAdjuster&) override {
        lastScale = scale;
        lastMask = mask;
        eng::RenderTexture* rendering = eng::RenderTexture::Create(20, 10);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x)
                rendering->SetPixel(
                    x, y,
                    eng::Color(static_cast<float>(x) / 255.0f, static_cast<float>(y) / 255.0f, 0.0f, 1.0f));
        return rendering;
    }
    float lastScale = 0.0f;
    std::int32_t lastMask = 0;
};

class FieldCaptureTest : public EngineTest {
protected:
    FieldCaptureTest() { capture.SetView(&map); }
    // The singleton outlives the fixture, and Release drops the view as well as the capture, so no
    // later test reaches this map after it is gone.
    ~FieldCaptureTest() override { capture.Release(); }

    RenderingMap map;
    FieldCapture& capture = FieldCapture::Instance();
};

TEST_F(FieldCaptureTest, ACaptureOfTheWholeRenderingAndOfARectangleExactlyAtTheEdge) {
    eng::Texture2D* whole = capture.Capture(0.5f, 0x10, 0, nullptr);
    EXPECT_EQ(map.lastScale, 0.5f);
    EXPECT_EQ(map.lastMask, 0x10);
    ASSERT_EQ(whole->width(), 20);
    EXPECT_EQ(whole->height(), 10);
    EXPECT_EQ(whole->filterMode, eng::FilterMode::Point);

    // 15 + 5 = 20 and 6 + 4 = 10, so the rectangle ends exactly on both far edges, and pixel (0,
    // 0) of the part is pixel (15, 6) of the rendering.
    eng::Texture2D* part = capture.CaptureRect(eng::Rect{15.0f, 6.0f, 5.0f, 4.0f}, 1.0f, 0, 0, 1);
    ASSERT_EQ(part->width(), 5);
    ASSERT_EQ(part->height(), 4);
    EXPECT_EQ(part->GetPixel(0, 0), eng::Color(15.0f / 255.0f, 6.0f / 255.0f, 0.0f, 1.0f));
    EXPECT_EQ(capture.GetTexture(), part);
    // Only the latest capture stays alive.
    const eng::Ref<eng::Texture2D> first(whole);
    Frames(1);
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_NE(capture.GetTexture(), nullptr);
}

TEST_F(FieldCaptureTest, ARectangleOnePixelBeyondTheEdgeFailsNamingItAndLeavesNoCapture) {
    // A first capture exists here, so the null at the end shows that the failed call dropped it.
    capture.Capture(1.0f, 0, 0, nullptr);
    try {
        // 16 + 5 = 21 is one more than the width of 20, while the height of 10 still fits.
        capture.CaptureRect(eng::Rect{16.0f, 0.0f, 5.0f, 10.0f}, 1.0f, 0, 0, 1);
        FAIL() << "a rectangle beyond the rendering was captured";
    } catch (const eng::ArgumentOutOfRangeException& error) {
        EXPECT_NE(std::string(error.what()).find("(16, 0, 5, 10)"), std::string::npos) << error.what();
    }
    EXPECT_EQ(capture.GetTexture(), nullptr);
}

TEST_F(FieldCaptureTest, WithoutAViewACaptureIsANullReferenceAndReleaseDropsTheCapture) {
    capture.Capture(1.0f, 0, 0, nullptr);
    capture.Release();
    EXPECT_EQ(capture.GetTexture(), nullptr);
    EXPECT_THROW(capture.Capture(1.0f, 0, 0, nullptr), eng::NullReferenceException);
}

}  // namespace
