#pragma once

#include <array>
#include <cstdint>

#include "game/data/hooks/KnockOutItemRuleProvider.h"

namespace game {

// Build variant 6's knock-out items (KnockOutItemRule): while a battle runs, a knock-out (condition 5) of a
// party member makes each listed item the member wears, in equipment order, apply the modifier group its
// equipment record's int 16 names (when not 0) to the member's battle modifiers.
class Variant6KnockOutItems final : public KnockOutItemRuleProvider {
public:
    static constexpr std::int32_t kVariantId = 6;
    static constexpr std::int32_t kKnockOut = 5;
    static constexpr int kGroupColumn = 16;
    // The variant's data: the items that act on their wearer's knock-out.
    static constexpr std::array<std::int32_t, 10> kItemIds{61, 62, 63, 64, 65, 66, 67, 68, 69, 70};

    std::int32_t VariantId() const override { return kVariantId; }
    void ApplyKnockOutItems(CharacterParameter* parameters, const MasterRecord* record) const override;
};

}  // namespace game
