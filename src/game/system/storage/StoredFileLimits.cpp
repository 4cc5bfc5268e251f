#include "game/system/storage/StoredFileLimits.h"

#include <atomic>
#include <limits>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"

namespace game {

namespace {

// The asynchronous reader may ask from another thread, so the value is atomic.
std::atomic<std::size_t>& MaxPayload() {
    static std::atomic<std::size_t> value{StoredFileLimits::kDefaultMaxPayloadBytes};
    ENG_REGISTER_STATIC_RESET([] { StoredFileLimits::ClearOverride(); });
    return value;
}

}  // namespace

std::size_t StoredFileLimits::MaxPayloadBytes() {
    return MaxPayload().load();
}

void StoredFileLimits::SetMaxPayloadBytes(std::size_t bytes) {
    if (bytes == 0)
        throw eng::ArgumentOutOfRangeException("StoredFileLimits: the payload cap must be at least 1 byte");
    MaxPayload().store(bytes);
}

void StoredFileLimits::ClearOverride() {
    MaxPayload().store(kDefaultMaxPayloadBytes);
}

std::size_t StoredFileLimits::MaxStoredTextBytes(std::size_t maxPayloadBytes) {
    constexpr std::size_t kMax = std::numeric_limits<std::size_t>::max();
    // Raw deflate stores incompressible input in blocks of at most 65535 bytes with 5 bytes of header each;
    // 1/256 extra and a constant cover that with room to spare. The cipher pads to whole 32-byte blocks.
    const std::size_t slack = maxPayloadBytes / 256 + 64 + 32;
    if (maxPayloadBytes > kMax / 2 - slack)
        return kMax;
    const std::size_t cipherBytes = maxPayloadBytes + slack;
    return (cipherBytes + 2) / 3 * 4;
}

}  // namespace game
