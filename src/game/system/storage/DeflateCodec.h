#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Raw deflate (RFC 1951: no zlib or gzip header or trailer) of stored-file bodies.
class DeflateCodec {
public:
    // The empty input compresses to no bytes at all: stored files of an empty payload hold nothing after
    // the byte-order mark, and zlib on its own would emit an empty final block of two bytes.
    static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> data);
    static std::vector<std::uint8_t> CompressText(std::string_view text);

    static constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

    // Inflates up to the end of the deflate stream; anything after it (the cipher's zero padding) is
    // ignored, and a stream cut short gives what was inflated so far. Bytes that do not inflate throw
    // eng::IOException. No input gives no output. Output that would pass `maxBytes` throws eng::IOException
    // naming the limit as soon as the chunk that passes it comes out: the result never holds (or reserves)
    // more than `maxBytes`, whatever the stream claims.
    static std::vector<std::uint8_t> Decompress(std::span<const std::uint8_t> data,
                                                std::size_t maxBytes = kNoLimit);
    // Decompress, read as UTF-8; malformed sequences become U+FFFD so the result is always valid UTF-8.
    static std::string DecompressToText(std::span<const std::uint8_t> data, std::size_t maxBytes = kNoLimit);
};

}  // namespace game
