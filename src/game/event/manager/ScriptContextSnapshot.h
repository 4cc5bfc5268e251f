#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/event/interpreter/ScriptCursor.h"
#include "game/event/interpreter/ScriptProgram.h"

namespace game {

class EventManager;
class ScriptVariables;

// The main event as it stood when another event was started in its place: where to go on (the instruction
// after the current one, within the same range), its counts, name, program, locals and named clips. It holds
// references, not copies: the program, clips and locals must stay unchanged until it is restored.
class ScriptContextSnapshot {
public:
    // InvalidOperationException when the main context has no program loaded.
    static ScriptContextSnapshot Capture(const EventManager& manager, const ScriptVariables& variables);
    // Name, main context reloaded at the resume point and resumed, counts, program, locals, clips.
    void Restore(EventManager& manager, ScriptVariables& variables) const;

    std::int32_t ResumePc = 0;
    ScriptPcRange Range;
    std::int64_t StepCount = 0;
    std::int64_t FrameCount = 0;
    std::string EventName;
    std::shared_ptr<const ScriptInstructionList> Program;
    std::shared_ptr<std::vector<std::int32_t>> LocalValues;
    std::shared_ptr<std::vector<std::string>> LocalNames;
    std::shared_ptr<const ScriptClipList> Extra;
};

}  // namespace game
