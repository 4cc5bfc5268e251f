/*
 * Checks the conversion between textures and PNG data held as Base64 text. Pictures are encoded
 * and read back to compare size, pixels and filter mode, and the PNG bytes are altered by hand to
 * show that bad input gives a null texture and one warning.
 */
#include "game/system/storage/TextureUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "game/system/storage/Base64.h"
#include "support/EngineTest.h"

namespace {

using game::TextureUtil;

class TextureUtilTest : public EngineTest {};

TEST_F(TextureUtilTest, APictureSurvivesTheTextFormPointFiltered) {
    // Unequal sides would expose swapped dimensions, and the marked pixels in opposite corners
    // would expose a flipped picture.
    eng::Texture2D* picture = eng::Texture2D::Create(5, 3);
    picture->SetPixel(0, 0, eng::Color(1.0f, 0.0f, 0.0f, 1.0f));
    picture->SetPixel(4, 2, eng::Color(0.0f, 0.0f, 1.0f, 1.0f));
    eng::Texture2D* read = TextureUtil::FromBase64Png(TextureUtil::ToBase64Png(picture));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->filterMode, eng::FilterMode::Point);
    ASSERT_EQ(read->width(), 5);
    ASSERT_EQ(read->height(), 3);
    EXPECT_EQ(read->GetPixels(), picture->GetPixels());
}

TEST_F(TextureUtilTest, AThumbnailsHeaderHoldsItsSizeBigEndian) {
    eng::Texture2D* thumbnail = eng::Texture2D::Create(320, 180);
    const std::vector<std::uint8_t> bytes = game::Base64::Decode(TextureUtil::ToBase64Png(thumbnail));
    // A PNG starts with an 8-byte signature, then a 4-byte chunk length and a 4-byte chunk type,
    // so the width is at bytes 16 to 19 and the height at 20 to 23. Here 320 is 0x140 and 180 is
    // 0xB4.
    ASSERT_GE(bytes.size(), 24u);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 16, bytes.begin() + 20),
              (std::vector<std::uint8_t>{0x00, 0x00, 0x01, 0x40}));
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 20, bytes.begin() + 24),
              (std::vector<std::uint8_t>{0x00, 0x00, 0x00, 0xB4}));
    // A picture of exactly 320 by 180 is still accepted; one of 321 by 180 is refused in the next
    // test.
    EXPECT_NE(TextureUtil::FromBase64Png(game::Base64::Encode(bytes)), nullptr);
}

TEST_F(TextureUtilTest, BadTextGivesNoPictureAndOneWarning) {
    const std::vector<std::uint8_t> good =
        game::Base64::Decode(TextureUtil::ToBase64Png(eng::Texture2D::Create(4, 4)));
    std::vector<std::uint8_t> huge = good;
    // Changing the top byte turns the width of 4 into 0x7F000004, or 2130706436.
    huge[16] = 0x7F;  // the header claims a picture two thousand million pixels wide
    // The signature and header chunk take 33 bytes, so the cut at 40 leaves the size readable but
    // breaks off in the next chunk's opening fields.
    const std::vector<std::uint8_t> truncated(good.begin(), good.begin() + 40);
    std::vector<std::uint8_t> notPng = good;
    // Byte 1 is the P of the PNG signature.
    notPng[1] = 'Q';
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"not Base64", "a picture?"},
        {"too short", game::Base64::Encode(std::vector<std::uint8_t>(good.begin(), good.begin() + 20))},
        {"not a PNG file", game::Base64::Encode(notPng)},
        {"oversized", game::Base64::Encode(huge)},
        {"truncated", game::Base64::Encode(truncated)},
        {"larger than a thumbnail", TextureUtil::ToBase64Png(eng::Texture2D::Create(321, 180))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Warnings add up over the cases, so each case is measured against the count before it.
        const std::size_t before = console().Count(eng::LogType::Warning);
        EXPECT_EQ(TextureUtil::FromBase64Png(c.text), nullptr);
        EXPECT_EQ(console().Count(eng::LogType::Warning), before + 1);
    }
}

}  // namespace
