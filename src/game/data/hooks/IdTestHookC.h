#pragma once

#include <cstdint>

#include "game/data/hooks/IdTestProviderC.h"
#include "game/data/hooks/OverrideHook.h"

namespace game {

// The hook of hub slot MenuHookL: an id test of the character data's condition step.
class IdTestHookC final : public HookOf<IdTestProviderC> {
public:
    bool Test(std::int32_t id) const { return Provider() != nullptr && Provider()->Test(id); }
};

}  // namespace game
