#pragma once

#include <cstdint>

#include "game/data/hooks/OverrideHook.h"
#include "game/data/hooks/SelectRecordsProvider.h"

namespace game {

// The hook of hub slot RulesHookB: record tests of the rules' record selection and the battle time system.
class SelectRecordsHook final : public HookOf<SelectRecordsProvider> {
public:
    bool TestA(std::int32_t id) const { return Provider() != nullptr && Provider()->TestA(id); }
    bool TestB(std::int32_t id) const { return Provider() != nullptr && Provider()->TestB(id); }
};

}  // namespace game
