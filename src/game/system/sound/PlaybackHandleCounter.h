#pragma once

#include <cstdint>

namespace game {

// The handles of playbacks: 1000, 1001, ... up to the largest 32-bit value, then 1000 again. 0, the answer
// when nothing was played, is never a handle. Process-wide, reset with the engine.
class PlaybackHandleCounter {
public:
    static constexpr std::int32_t kFirstHandle = 1000;

    static std::int32_t Next();
    static bool IsValid(std::int32_t handle) { return handle >= kFirstHandle; }

    // The value Next answers next; for tests of the wrap.
    static std::int32_t Peek();
    static void SetNext(std::int32_t value);
};

}  // namespace game
