#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/hooks/FloatParamsRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The variant's floating-point parameters, held beside the hub's slots: the installed provider's answers, 0
// without one.
class FloatParamsRule final : public SideHookOf<FloatParamsRuleProvider> {
public:
    std::string Name() const override { return "FloatParamsRule"; }
    float GetRate() const { return Provider() != nullptr ? Provider()->GetRate() : 0.0F; }
    float GetStep() const { return Provider() != nullptr ? Provider()->GetStep() : 0.0F; }
    float GetScaledValue(std::optional<std::int32_t> count = std::nullopt) const {
        return Provider() != nullptr ? Provider()->GetScaledValue(count) : 0.0F;
    }
};

}  // namespace game
