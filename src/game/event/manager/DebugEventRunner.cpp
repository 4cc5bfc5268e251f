#include "game/event/manager/DebugEventRunner.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/state/script/ScriptException.h"

namespace game {

namespace {

const char* EndKindName(std::int32_t kind) {
    switch (static_cast<EventEndKind>(kind)) {
        case EventEndKind::kEndedNormally:
            return "EndedNormally";
        case EventEndKind::kMapChangeById:
            return "MapChangeById";
        case EventEndKind::kMapChangeToPrepared:
            return "MapChangeToPrepared";
        case EventEndKind::kSlotScreenOpened:
            return "SlotScreenOpened";
        case EventEndKind::kEndedWithKind6:
            return "EndedWithKind6";
    }
    return nullptr;
}

}  // namespace

void DebugEventRunner::OnEnded(std::int32_t endKind, std::int64_t frameCount, std::int64_t stepCount) {
    ended_ = true;
    const char* name = EndKindName(endKind);
    eng::Debug::Log(fmt::format("Test event ended: {} after {} frames and {} steps",
                                name != nullptr ? std::string(name) : std::to_string(endKind), frameCount,
                                stepCount));
}

void DebugEventRunner::OnError(const ScriptException& error) {
    ended_ = true;
    eng::Debug::LogError(fmt::format("Test event failed: {}", error.what()));
}

void DebugEventRunner::OnWarning(const ScriptWarningException& warning) {
    eng::Debug::LogWarning(fmt::format("Test event warning: {}", warning.what()));
}

}  // namespace game
