#pragma once

#include <cstdint>
#include <optional>

#include "game/data/hooks/CharacterValueRule.h"

namespace game {

// Build variant 6's tests of a character's kind value: 13 is excluded from the first list, and characters of
// 13 and 14 are not allowed (no character is).
class CharacterValueRules final : public CharacterValueRule {
public:
    static constexpr std::int32_t kVariantId = 6;
    static constexpr std::int32_t kExcludedA = 13;
    static constexpr std::int32_t kExcludedB = 14;

    std::int32_t VariantId() const override { return kVariantId; }
    bool IsExcludedA(std::int32_t value) const override { return value == kExcludedA; }
    bool IsAllowed(std::optional<std::int32_t> value) const override {
        return !value.has_value() || (*value != kExcludedA && *value != kExcludedB);
    }
};

}  // namespace game
