#pragma once

#include <cstdint>

#include "game/data/hooks/IdTestProviderA.h"
#include "game/data/hooks/OverrideHook.h"

namespace game {

// The hook of hub slot MenuHookK: an id test of the member pages and the rules' record selection.
class IdTestHookA final : public HookOf<IdTestProviderA> {
public:
    bool Test(std::int32_t id) const { return Provider() != nullptr && Provider()->Test(id); }
};

}  // namespace game
