#pragma once

#include <cstdint>

#include "game/data/hooks/IdTestProviderB.h"
#include "game/data/hooks/OverrideHook.h"

namespace game {

// The hook of hub slot RulesHookC: an id test of the rules, their texts by id and the interface.
class IdTestHookB final : public HookOf<IdTestProviderB> {
public:
    bool Test(std::int32_t id) const { return Provider() != nullptr && Provider()->Test(id); }
};

}  // namespace game
