/*
 * These tests encode a texture as PNG and load it back, then check that input which cannot be used
 * is refused. Loading reports success through its result and changes the texture only when it
 * succeeds, so the failure cases share one target and look at its size at the end.
 */
#include "engine/render/ImageConversion.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"
#include "support/EngineTest.h"

namespace {

using eng::Color32;
using eng::ImageConversion;
using eng::Texture2D;

class ImageConversionTest : public EngineTest {};

TEST_F(ImageConversionTest, APictureComesBackWithItsSizePixelsAndRowOrder) {
    Texture2D* picture = Texture2D::Create(3, 2);
    // Red follows the column (0, 40, 80) and green the row (0, 100), so each pixel is unique and a
    // flipped row order would show.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            picture->SetPixel(x, y,
                              eng::Color(Color32(static_cast<std::uint8_t>(40 * x),
                                                 static_cast<std::uint8_t>(100 * y), 7, 255)));
    const std::vector<std::uint8_t> png = ImageConversion::EncodeToPNG(picture);

    // It starts at 1 by 1, so loading must also resize it.
    Texture2D* read = Texture2D::Create(1, 1);
    ASSERT_TRUE(ImageConversion::LoadImage(read, png));
    ASSERT_EQ(read->width(), 3);
    ASSERT_EQ(read->height(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(read->GetPixel(x, y), picture->GetPixel(x, y)) << x << ", " << y;
}

TEST_F(ImageConversionTest, BadOrOversizedFilesLeaveTheTextureAsItWas) {
    Texture2D* big = Texture2D::Create(8, 4);
    const std::vector<std::uint8_t> png = ImageConversion::EncodeToPNG(big);
    Texture2D* target = Texture2D::Create(2, 2);

    // The height of 4 fits exactly, so the width of 8 against 7 is what refuses it.
    EXPECT_FALSE(ImageConversion::LoadImage(target, png, 7, 4)) << "wider than the limit";
    // Half the file still begins like a PNG, so the refusal has to come from the decoding.
    const std::vector<std::uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
    EXPECT_FALSE(ImageConversion::LoadImage(target, truncated));
    const std::vector<std::uint8_t> text{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    EXPECT_FALSE(ImageConversion::LoadImage(target, text));
    EXPECT_EQ(target->width(), 2);
    EXPECT_EQ(target->height(), 2);
}

}  // namespace
