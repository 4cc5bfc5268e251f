#include "game/system/storage/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/system/storage/StorageTestSupport.h"

namespace {

using game::Base64;
using storage_test::Bytes;

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(Bytes(plain)), encoded);
        EXPECT_EQ(Base64::Decode(encoded), Bytes(plain)) << encoded;
    }
    // The last two letters of the alphabet are '+' and '/'.
    EXPECT_EQ(Base64::Encode(std::vector<std::uint8_t>{0xfb, 0xff}), "+/8=");
    EXPECT_EQ(Base64::Decode("+/8="), (std::vector<std::uint8_t>{0xfb, 0xff}));
}

TEST(Base64, RoundTripsEveryByteValueAndLength) {
    std::vector<std::uint8_t> all(256);
    for (int i = 0; i < 256; ++i)
        all[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(Base64::Decode(Base64::Encode(all)), all);
    for (std::size_t n = 0; n < 70; ++n) {
        const auto bytes = storage_test::RandomBytes(n, static_cast<unsigned>(n));
        const std::string text = Base64::Encode(bytes);
        EXPECT_EQ(text.size() % 4, 0u);
        EXPECT_EQ(Base64::Decode(text), bytes) << n;
    }
}

TEST(Base64, RejectsMalformedTextWithFormatErrors) {
    const std::string bad[] = {
        "Zg=",       // length not a multiple of 4
        "Zm9vY",     // the same
        "Zm9v\n",    // a line break
        "Zm 9",      // white space
        "Zm9*",      // outside the alphabet
        "Zm9\xc3",   // a non-ASCII byte
        "=Zg=",      // padding at the front
        "Zg=a",      // padding inside
        "Z===",      // three padding characters
        "====",      // nothing but padding
        "Zm9v====",  // a padded empty group at the end
        "Zh==",      // set bits under the padding
        "Zm9=",      // the same, one padding character
        "-_==",      // the URL-safe alphabet is not ours
    };
    for (const auto& text : bad)
        EXPECT_THROW(Base64::Decode(text), eng::FormatException) << text;
}

}  // namespace
