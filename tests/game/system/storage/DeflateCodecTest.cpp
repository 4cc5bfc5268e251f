#include "game/system/storage/DeflateCodec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <zlib.h>

#include "engine/core/Errors.h"
#include "game/system/storage/StorageTestSupport.h"

namespace {

using game::DeflateCodec;
using storage_test::Bytes;

std::string LargeJson(std::size_t approxBytes) {
    std::string text = "[";
    for (int i = 0; text.size() < approxBytes; ++i) {
        if (i > 0)
            text += ',';
        text += "{\"id\":" + std::to_string(i) + ",\"name\":\"member" + std::to_string(i * 7919 % 1000) +
                "\",\"hp\":" + std::to_string(i * 31 % 9999) + "}";
    }
    return text + "]";
}

TEST(DeflateCodec, EmptyInputCompressesToNoBytesAndBack) {
    EXPECT_TRUE(DeflateCodec::Compress({}).empty());
    EXPECT_TRUE(DeflateCodec::CompressText("").empty());
    EXPECT_TRUE(DeflateCodec::Decompress({}).empty());
    EXPECT_EQ(DeflateCodec::DecompressToText({}), "");
}

TEST(DeflateCodec, RoundTripsPayloadsOfEveryShape) {
    const std::vector<std::uint8_t> cases[] = {
        Bytes("x"),
        Bytes("{\"slot\":1,\"name\":\"Kestrel\",\"gold\":1200}"),
        Bytes(LargeJson(300 * 1024)),              // inflates past one 80 KB copy chunk
        storage_test::RandomBytes(100 * 1024, 3),  // incompressible
        std::vector<std::uint8_t>(1 << 20, 0),     // very compressible
    };
    for (const auto& payload : cases) {
        const auto compressed = DeflateCodec::Compress(payload);
        ASSERT_FALSE(compressed.empty());
        EXPECT_EQ(DeflateCodec::Decompress(compressed), payload) << payload.size() << " bytes";
    }
    const std::string text = "\xe3\x82\xbb\xe3\x83\xbc\xe3\x83\x96 save \xc3\xa9t\xc3\xa9";
    EXPECT_EQ(DeflateCodec::DecompressToText(DeflateCodec::CompressText(text)), text);
}

TEST(DeflateCodec, ReadsRawDeflateWithoutHeaderAndIgnoresTrailingPadding) {
    // Raw deflate of "hello" as zlib writes it with window bits -15: no 0x78 header, no checksum.
    std::vector<std::uint8_t> stream = {0xcb, 0x48, 0xcd, 0xc9, 0xc9, 0x07, 0x00};
    EXPECT_EQ(DeflateCodec::DecompressToText(stream), "hello");
    EXPECT_NE(DeflateCodec::CompressText("hello").front(), 0x78);
    // The cipher pads with zeros up to a whole block; they follow the end of the stream.
    stream.resize(32, 0);
    EXPECT_EQ(DeflateCodec::DecompressToText(stream), "hello");
}

TEST(DeflateCodec, StreamCutShortGivesWhatInflatedSoFar) {
    const std::string text = LargeJson(200 * 1024);
    const auto compressed = DeflateCodec::CompressText(text);
    const std::vector<std::uint8_t> half(compressed.begin(), compressed.begin() + compressed.size() / 2);
    std::vector<std::uint8_t> out;
    ASSERT_NO_THROW(out = DeflateCodec::Decompress(half));
    EXPECT_LT(out.size(), text.size());
    EXPECT_EQ(std::string(out.begin(), out.end()), text.substr(0, out.size()));
}

TEST(DeflateCodec, BytesThatDoNotInflateRaiseInputOutputErrors) {
    const std::vector<std::uint8_t> cases[] = {
        {0xff, 0xff, 0xff, 0xff},                                 // reserved block type
        {0x07},                                                   // the same in a single byte
        {0x00, 0x05, 0x00, 0x00, 0x00, 'a', 'b', 'c', 'd', 'e'},  // stored block whose lengths disagree
    };
    for (const auto& bytes : cases)
        EXPECT_THROW(DeflateCodec::Decompress(bytes), eng::IOException);
}

// A raw deflate stream of `mebibytes` MiB of zeros, built from one flushed block of a MiB repeated: a few
// kilobytes per gigabyte, without ever holding the inflated bytes.
std::vector<std::uint8_t> ZeroBomb(std::size_t mebibytes) {
    const std::vector<std::uint8_t> zeros(1 << 20, 0);
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY), Z_OK);
    std::vector<std::uint8_t> block(64 * 1024);
    stream.next_in = const_cast<Bytef*>(zeros.data());
    stream.avail_in = static_cast<uInt>(zeros.size());
    stream.next_out = block.data();
    stream.avail_out = static_cast<uInt>(block.size());
    // A full flush ends the blocks on a byte boundary and the copies refer back to zeros only.
    EXPECT_EQ(deflate(&stream, Z_FULL_FLUSH), Z_OK);
    EXPECT_EQ(stream.avail_in, 0u);
    block.resize(block.size() - stream.avail_out);
    deflateEnd(&stream);
    std::vector<std::uint8_t> bomb;
    for (std::size_t i = 0; i < mebibytes; ++i)
        bomb.insert(bomb.end(), block.begin(), block.end());
    bomb.push_back(0x03);  // an empty final block
    bomb.push_back(0x00);
    return bomb;
}

TEST(DeflateCodec, OutputPastTheLimitIsAnErrorBeforeTheMemoryIsTaken) {
    const auto small = ZeroBomb(4);
    ASSERT_EQ(DeflateCodec::Decompress(small).size(), std::size_t{4} << 20) << "the stream is well formed";
    const auto exact = DeflateCodec::Decompress(small, std::size_t{4} << 20);
    EXPECT_EQ(exact.size(), std::size_t{4} << 20) << "exactly the limit is allowed";
    EXPECT_LE(exact.capacity(), std::size_t{4} << 20) << "nothing reserved past the limit";

    // Eight gibibytes from eight megabytes of input: refused at the first chunk past one mebibyte.
    const auto bomb = ZeroBomb(8 * 1024);
    try {
        DeflateCodec::Decompress(bomb, 1 << 20);
        FAIL() << "no error";
    } catch (const eng::IOException& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("limit of 1048576 bytes"), std::string::npos) << message;
    }
    EXPECT_THROW(DeflateCodec::DecompressToText(small, (std::size_t{4} << 20) - 1), eng::IOException);
}

TEST(DeflateCodec, InvalidUtf8BecomesReplacementCharacters) {
    const std::vector<std::uint8_t> raw = {'a',  0xC3, 'b',  0xE2, 0x82, 'c',  0xF0,
                                           0x9F, 0x98, 0x80, 0xED, 0xA0, 0x80, 0xFF};
    const std::string expected =
        "a\xEF\xBF\xBD"
        "b\xEF\xBF\xBD"
        "c\xF0\x9F\x98\x80"                     // a valid four-byte character stays
        "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"  // an encoded surrogate: three bad bytes
        "\xEF\xBF\xBD";
    EXPECT_EQ(DeflateCodec::DecompressToText(DeflateCodec::Compress(raw)), expected);
}

}  // namespace
