#pragma once

#include <cstdint>

#include "game/data/hooks/OverrideHook.h"
#include "game/data/hooks/RewardValueProvider.h"

namespace game {

// The hook of hub slot MenuHookI: reward values of the member pages and the rules.
class RewardValueHook final : public HookOf<RewardValueProvider> {
public:
    std::int32_t ValueA(std::int32_t id) const { return Provider() != nullptr ? Provider()->ValueA(id) : 0; }
    std::int32_t ValueB(std::int32_t id) const { return Provider() != nullptr ? Provider()->ValueB(id) : 0; }
};

}  // namespace game
