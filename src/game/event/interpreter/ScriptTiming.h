#pragma once

#include <cstdint>

namespace game {

// The timing of the command call a context is making: its serial step number and the fixed-step clock when
// the call began and ended.
struct ScriptTiming {
    std::int64_t Step = 0;
    double StartTime = 0.0;
    double EndTime = 0.0;
    double Elapsed = 0.0;

    void Clear() { *this = ScriptTiming{}; }
};

}  // namespace game
