#pragma once

#include <cstdint>
#include <vector>

#include "game/data/hooks/RecordValueProvider.h"

namespace game {

// Build variant 6's parameter bonuses from what a character has learned and wears, the provider of the
// parameter formulas' hook (RecordValueHook): maximum HP, maximum MP and kind 13 add GetBonus, the strength
// sum goes through ApplyThingBonus. An
// ability counts for a bonus while it is a member of the bonus's set (the bonus_ability table) and the
// character holds a learned entry of it; the ability's int 28 names the effect set whose entry-1 numbers
// (ints 2, 3 and 4) give the bonus.
class Variant6StatusBonus final : public RecordValueProvider {
public:
    using IdArray = std::vector<std::int32_t>;
    static constexpr std::int32_t kVariantId = 6;
    // The bonus types, each the id of its ability set: the largest percentage of the capped maximum HP and
    // MP, and the flat sum of kind 13.
    static constexpr std::int32_t kHpPercentBonus = 2;
    static constexpr std::int32_t kMpPercentBonus = 3;
    static constexpr std::int32_t kFlatBonus = 13;
    static constexpr int kEffectColumn = 28;
    // The two slots whose thing may boost a value, and the armour detail record that does.
    static constexpr std::int32_t kFirstBoostSlot = 5;
    static constexpr std::int32_t kSecondBoostSlot = 6;
    static constexpr std::int32_t kBoostingDetail = 113;

    std::int32_t VariantId() const override { return kVariantId; }

    // Type 2 and 3: the largest (int 3 / int 4) x base over the counting abilities, truncated (an effect
    // whose int 4 is 0 counts nothing); type 13: int 2 once per learned entry of each counting ability;
    // any other type, a missing character or one without parameters: 0.
    std::int32_t GetBonus(const OwnedCharacter* character, std::int32_t type) const;
    // Int 2 of the effect set of a member of set 13; 0 for any other id or a missing record.
    std::int32_t GetLinkedValue(std::int32_t abilityId) const;
    // The value x 1.5, truncated toward zero, while the thing in slot 5 or 6 has armour detail 113.
    std::int32_t ApplyThingBonus(const OwnedCharacter* character, std::int32_t value) const;

    // The hook's two questions: a parameter's term is GetBonus of its kind, the strength sum ApplyThingBonus.
    std::int32_t ValueFor(const OwnedCharacter* owner, std::int32_t kind) const override {
        return GetBonus(owner, kind);
    }
    std::int32_t AdjustValue(const OwnedCharacter* owner, std::int32_t value) const override {
        return ApplyThingBonus(owner, value);
    }

    static bool ArrayContains(const IdArray& ids, std::int32_t id);
    // The members of an ability set in the table's file order; empty without the table.
    static IdArray SetMembers(std::int32_t setId);
};

}  // namespace game
