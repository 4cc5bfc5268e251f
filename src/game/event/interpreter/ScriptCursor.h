#pragma once

#include <cstdint>
#include <optional>

namespace game {

// The inclusive range of instruction indices a loaded program section may visit.
struct ScriptPcRange {
    std::int32_t Min = 0;
    std::int32_t Max = 0;

    bool Contains(std::int32_t index) const { return Min <= index && index <= Max; }
};

// Where a context stands in its program: the instruction index, how many frames the current command has
// been run, and the range jumps may reach (none until a program is loaded, so every jump is refused).
struct ScriptCursor {
    std::int32_t Pc = 0;
    std::int32_t Frame = 0;
    std::optional<ScriptPcRange> Range;

    // Moves to the target and restarts the frame count; false, changing nothing, outside the range.
    bool Jump(std::int32_t target) {
        if (!Range || !Range->Contains(target))
            return false;
        Pc = target;
        Frame = 0;
        return true;
    }
    bool Advance() { return Jump(Pc + 1); }
    void Reset(std::int32_t pc, std::int32_t min, std::int32_t max) {
        Pc = pc;
        Frame = 0;
        Range = ScriptPcRange{min, max};
    }
    // The frame count stays: a context cleared mid-command keeps it until the next load.
    void Clear() {
        Pc = 0;
        Range.reset();
    }
};

}  // namespace game
