#pragma once

#include <cstdint>

#include "game/data/hooks/FieldStartRule.h"

namespace game {

// Build variant 6's field start rule: a party with no leader slot (-1) takes the first slot of the active
// formation's layout that holds a character; with none it stays -1, and a slot already chosen stays.
class FieldStartRules final : public FieldStartRule {
public:
    static constexpr std::int32_t kVariantId = 6;

    std::int32_t VariantId() const override { return kVariantId; }
    void EnsureLeaderSlot() override;
};

}  // namespace game
