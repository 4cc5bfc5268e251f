#pragma once

#include <cstdint>
#include <string_view>

namespace game {

class ScriptContext;

// The two steps of the slot scripts' repeat effect and the foe's count of the commands that hit it, which
// the slot table's named-command dispatcher (RunNamedCommand) runs by their selector texts (Texts 0). The
// repeat effect is a RepeatIfAfflicted instruction (arming the repeat counter, or leaving the loop for Ints
// 1) followed by a PushAfflictedAway instruction whose Ints 2 points one past the instruction to repeat and
// whose Ints 1 names the exit: every frame each afflicted party member moves Ints 0 to the left until the
// counter runs out, and a member pushed past x = -100 is knocked out.
class SlotRepeatOperations {
public:
    static constexpr std::string_view kRepeatIfAfflicted = "RepeatIfAfflicted";
    static constexpr std::string_view kPushAfflictedAway = "PushAfflictedAway";
    static constexpr std::string_view kCountActionCommand = "CountActionCommand";

    // A party member is afflicted while it holds condition 3 and is neither knocked out (5) nor stone (11);
    // past this x a pushed member is knocked out.
    static constexpr std::int32_t kAfflictedCondition = 3;
    static constexpr std::int32_t kKnockedOutCondition = 5;
    static constexpr std::int32_t kStoneCondition = 11;
    static constexpr float kPushLimit = -100.0f;

    // Ints 0 the repeat count, 1 the exit: with an afflicted member the counter takes the count and the
    // script goes on; without one it goes on at instruction Ints 1. Answers 0.
    static std::int32_t RepeatIfAfflicted(ScriptContext& context);
    // Ints 0 the step, 1 the exit, 2 one past the instruction to repeat: one frame of the loop. Answers 1
    // while the counter has not run out (the dispatcher waits and instruction Ints 2 - 1 runs next frame),
    // else 0 with the script going on at instruction Ints 1.
    static std::int32_t PushAfflictedAway(ScriptContext& context);
    // On a counter request, a foe with HP left counts the command that hit it in script value 2, and a
    // command whose int 3 is 1 in script value 3 too. Answers 0.
    static std::int32_t CountActionCommand(ScriptContext& context);
};

}  // namespace game
