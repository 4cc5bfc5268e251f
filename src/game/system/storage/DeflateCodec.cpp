/*
 * Runs zlib over whole in-memory payloads, feeding input in pieces that fit its counters and
 * collecting output through a fixed-size buffer. Compress and Decompress share that loop shape but
 * end differently: compression runs until zlib reports the end of the stream, while decompression
 * also stops when the input runs out. The text forms wrap the byte forms, and DecompressToText
 * passes the result through a UTF-8 repair step. Each call owns its z_stream and releases it
 * before returning or throwing from the loop.
 */
#include "game/system/storage/DeflateCodec.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

#include "engine/core/Errors.h"

namespace game {

namespace {

constexpr int kRawWindowBits = -15;  // negative: raw deflate, no header or trailer
constexpr int kMemLevel = 8;
constexpr std::size_t kChunk = 81920;
// avail_in is a uInt, so input longer than this has to be handed over in several pieces.
constexpr std::size_t kMaxFeed = std::numeric_limits<uInt>::max();

std::string ZlibMessage(const z_stream& stream, int code) {
    return stream.msg != nullptr ? std::string(stream.msg) : "zlib error " + std::to_string(code);
}

// Replaces each maximal ill-formed subsequence with U+FFFD, the usual rule of UTF-8 decoders.
std::string ToValidUtf8(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kReplacement[] = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    while (i < n) {
        const std::uint8_t b = bytes[i];
        if (b < 0x80) {
            // Saves are JSON, nearly all ASCII: a run of it is copied at once, not a byte at a time.
            std::size_t end = i + 1;
            while (end < n && bytes[end] < 0x80)
                ++end;
            out.append(reinterpret_cast<const char*>(&bytes[i]), end - i);
            i = end;
            continue;
        }
        // Stays 0 for a byte that cannot start a sequence: a stray continuation byte, 0xC0, 0xC1,
        // or anything above 0xF4.
        std::size_t length = 0;
        std::uint8_t lo = 0x80, hi = 0xBF;  // allowed range of the second byte
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            if (b == 0xE0)
                lo = 0xA0;  // no overlong forms
            if (b == 0xED)
                hi = 0x9F;  // no surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            if (b == 0xF0)
                lo = 0x90;
            if (b == 0xF4)
                hi = 0x8F;  // nothing above U+10FFFF
        }
        if (length == 0) {
            out += kReplacement;
            ++i;
            continue;
        }
        // Counts how many bytes still form a valid prefix. Only the second byte has a special
        // range; later ones take 0x80 to 0xBF.
        std::size_t k = 1;
        while (k < length && i + k < n) {
            const std::uint8_t c = bytes[i + k];
            const std::uint8_t low = (k == 1) ? lo : 0x80;
            const std::uint8_t high = (k == 1) ? hi : 0xBF;
            if (c < low || c > high)
                break;
            ++k;
        }
        if (k == length) {
            out.append(reinterpret_cast<const char*>(&bytes[i]), length);
        } else {
            out += kReplacement;
        }
        // Skips just the valid prefix, so the byte that broke the sequence is examined afresh. E2
        // 82 41 gives one U+FFFD for the first two bytes and then 'A'; E0 80 80 gives three, as 80
        // is below the A0 that E0 requires.
        i += k;
    }
    return out;
}

}  // namespace

std::vector<std::uint8_t> DeflateCodec::Compress(std::span<const std::uint8_t> data) {
    if (data.empty())
        return {};
    z_stream stream{};
    int code = deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawWindowBits, kMemLevel,
                            Z_DEFAULT_STRATEGY);
    if (code != Z_OK)
        throw eng::IOException("DeflateCodec: cannot start the compressor: " + ZlibMessage(stream, code));

    std::vector<std::uint8_t> out;
    std::size_t fed = 0;
    std::vector<std::uint8_t> buffer(kChunk);
    do {
        // Refilled only once zlib has consumed the previous piece, since next_in still points into
        // it until then.
        if (stream.avail_in == 0 && fed < data.size()) {
            const std::size_t take = std::min(data.size() - fed, kMaxFeed);
            // zlib's interface is not const-correct; it does not write through next_in.
            stream.next_in = const_cast<Bytef*>(data.data() + fed);
            stream.avail_in = static_cast<uInt>(take);
            fed += take;
        }
        // Worked out after the refill, so the last piece already goes in with Z_FINISH. The flag
        // then stays the same on later rounds, as zlib requires until the stream ends.
        const int flush = (fed == data.size()) ? Z_FINISH : Z_NO_FLUSH;
        stream.next_out = buffer.data();
        stream.avail_out = static_cast<uInt>(buffer.size());
        code = deflate(&stream, flush);
        if (code == Z_STREAM_ERROR) {
            const std::string message = ZlibMessage(stream, code);
            deflateEnd(&stream);
            throw eng::IOException("DeflateCodec: compression failed: " + message);
        }
        // avail_out is what zlib left unused, so only the filled front of the buffer is copied.
        out.insert(out.end(), buffer.data(), buffer.data() + (buffer.size() - stream.avail_out));
    } while (code != Z_STREAM_END);
    deflateEnd(&stream);
    return out;
}

std::vector<std::uint8_t> DeflateCodec::CompressText(std::string_view text) {
    return Compress(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::vector<std::uint8_t> DeflateCodec::Decompress(std::span<const std::uint8_t> data, std::size_t maxBytes) {
    std::vector<std::uint8_t> out;
    if (data.empty())
        return out;
    z_stream stream{};
    int code = inflateInit2(&stream, kRawWindowBits);
    if (code != Z_OK)
        throw eng::IOException("DeflateCodec: cannot start the decompressor: " + ZlibMessage(stream, code));

    std::size_t fed = 0;
    std::vector<std::uint8_t> buffer(kChunk);
    for (;;) {
        if (stream.avail_in == 0 && fed < data.size()) {
            const std::size_t take = std::min(data.size() - fed, kMaxFeed);
            stream.next_in = const_cast<Bytef*>(data.data() + fed);
            stream.avail_in = static_cast<uInt>(take);
            fed += take;
        }
        stream.next_out = buffer.data();
        stream.avail_out = static_cast<uInt>(buffer.size());
        code = inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = buffer.size() - stream.avail_out;
        // out never exceeds maxBytes, so the subtraction cannot wrap, whereas adding the sizes
        // could overflow. With a limit of 10 and 8 bytes held, a chunk of 3 exceeds the remaining
        // 2 and throws before it is stored.
        if (produced > maxBytes - out.size()) {
            inflateEnd(&stream);
            throw eng::IOException("DeflateCodec: the payload inflates past the limit of " +
                                   std::to_string(maxBytes) + " bytes");
        }
        // Grown by hand so the capacity never passes the limit either.
        if (produced > out.capacity() - out.size())
            out.reserve(std::min(maxBytes, std::max(out.capacity() * 2, out.size() + produced)));
        out.insert(out.end(), buffer.data(), buffer.data() + produced);
        if (code == Z_STREAM_END)
            break;
        // Z_BUF_ERROR is left out because it only means that no progress was possible; the checks
        // below decide whether that ends the loop.
        if (code == Z_DATA_ERROR || code == Z_NEED_DICT || code == Z_MEM_ERROR || code == Z_STREAM_ERROR) {
            const std::string message = ZlibMessage(stream, code);
            inflateEnd(&stream);
            throw eng::IOException("DeflateCodec: the data does not inflate: " + message);
        }
        // Z_BUF_ERROR with all input used up: the stream was cut short; keep what came out.
        const bool inputUsedUp = stream.avail_in == 0 && fed == data.size();
        // A full buffer may mean zlib still holds output, so the loop goes round again even with
        // no input left. If nothing was pending, that round leaves the buffer unfilled and the
        // loop ends.
        const bool outputFull = stream.avail_out == 0;
        if (inputUsedUp && !outputFull)
            break;
    }
    inflateEnd(&stream);
    return out;
}

// The limit applies to the inflated bytes, before repair. The text can be longer, since a single
// bad byte becomes the three bytes of U+FFFD.
std::string DeflateCodec::DecompressToText(std::span<const std::uint8_t> data, std::size_t maxBytes) {
    return ToValidUtf8(Decompress(data, maxBytes));
}

}  // namespace game
