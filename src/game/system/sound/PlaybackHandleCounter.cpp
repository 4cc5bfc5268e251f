/*
 * Hands out playback handles from one counter, which Next, Peek and SetNext all reach through the
 * same reference to a function-local static.
 */
#include "game/system/sound/PlaybackHandleCounter.h"

#include <limits>

#include "engine/core/StaticReset.h"

namespace game {

namespace {
std::int32_t& NextHandle() {
    static std::int32_t nextHandle = PlaybackHandleCounter::kFirstHandle;
    ENG_REGISTER_STATIC_RESET([] { nextHandle = PlaybackHandleCounter::kFirstHandle; });
    return nextHandle;
}
}  // namespace

std::int32_t PlaybackHandleCounter::Next() {
    std::int32_t& next = NextHandle();
    const std::int32_t handle = next;
    // The limit is tested before adding, because 2147483647 + 1 would overflow a signed integer;
    // 1000 follows instead.
    next = handle == std::numeric_limits<std::int32_t>::max() ? kFirstHandle : handle + 1;
    return handle;
}

std::int32_t PlaybackHandleCounter::Peek() {
    return NextHandle();
}

void PlaybackHandleCounter::SetNext(std::int32_t value) {
    NextHandle() = value;
}

}  // namespace game
