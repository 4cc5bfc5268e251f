#pragma once

#include <cstdint>

#include "game/event/interpreter/ScriptContext.h"

namespace game {

// A battle slot's context (slots 0-8): base and slot commands. The slot commands add their own bookkeeping
// when they come.
class SlotScriptContext : public ScriptContext {
public:
    explicit SlotScriptContext(std::int32_t slotIndex) {
        Kind = kSlotKind;
        Index = slotIndex;
    }

    std::optional<std::int32_t> Execute() override;
    const char* ClassName() const override { return "SlotScriptContext"; }
};

}  // namespace game
