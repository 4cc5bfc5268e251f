#pragma once

#include <cstdint>

#include "game/data/hooks/NullRuleProvider.h"

namespace game {

// Build variant 6's answer to NullRule: its step does nothing.
class NullProvider final : public NullRuleProvider {
public:
    static constexpr std::int32_t kVariantId = 6;

    std::int32_t VariantId() const override { return kVariantId; }
    void Run() override {}
};

}  // namespace game
