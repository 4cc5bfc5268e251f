#pragma once

#include <cstdint>

#include "game/data/hooks/BattleUnitRuleProvider.h"

namespace game {

// Build variant 6's battle unit rules (BattleUnitRuleHook): the value rules of four worn items, and which
// behaviour a unit's conditions force and a party member's default. A character's worn ids are the item ids
// of its equipment table, in table order; a missing character or an empty table wears nothing, and the
// amount stays.
class ConditionAiSelector final : public BattleUnitRuleProvider {
public:
    static constexpr std::int32_t kVariantId = 6;
    static constexpr std::int32_t kHalvingItem = 304;
    static constexpr std::int32_t kToOneItem = 305;
    static constexpr std::int32_t kZeroingItem = 324;
    static constexpr std::int32_t kRateItem = 325;
    static constexpr std::int32_t kRateStep = 13;
    static constexpr std::int32_t kRateCeiling = 100;
    static constexpr std::int32_t kDoublingItem = 327;
    static constexpr std::int32_t kPartyDoublingItem = 239;
    // The conditions that force a behaviour, in the order they are looked for.
    static constexpr std::int32_t kForcedAttackCondition = 34;
    static constexpr std::int32_t kRandomAttackCondition = 410;
    static constexpr std::int32_t kLookChangeCondition = 616;
    static constexpr std::int32_t kRandomPoolCondition = 676;
    static constexpr std::int32_t kOpposingAttackCondition = 622;

    std::int32_t VariantId() const override;

    // A positive amount: 1 with item 305 worn, else half of it (halves away from zero) with item 304.
    std::int32_t ApplyHalvingItems(const OwnedCharacter* character, std::int32_t amount) const override;
    // Over every character's worn ids: item 324 (unless ignored) zeroes rate types 2 and 4; else item 325,
    // while settings value 1 is 1, moves type 0 down by 13 (not below 0) and type 1 up by 13 (not above
    // 100). Settings without value 1 are a fault of the caller: a log line, and the value counts as 0.
    std::int32_t ApplyRateItems(Characters characters, std::int32_t type, std::int32_t amount,
                                Settings settings, bool ignore324) const override;
    std::int32_t ApplyDoublingItem327(const OwnedCharacter* character, std::int32_t amount) const override;
    std::int32_t ApplyPartyDoublingItem239(Characters characters, std::int32_t amount) const override;
    // In the running variant's flagged battles a PartyAutoBehaviour, else the party's command input (the
    // behaviour the variant gives without this provider).
    std::shared_ptr<AiBehaviourBase> SelectPartyAutoBehaviour(std::int32_t unitValue) const override;
    // The first that holds: condition 34, a forced attacker; a side-swap condition, random commands (side
    // 0); 410, random attacks; 616 whose look-change behaviour holds one, that behaviour; 676, the random
    // pool; 622, a forced attacker. None without a match, or while either side of the battle is empty.
    std::shared_ptr<AiBehaviourBase> SelectForConditions(BattleUnit& unit) const override;
};

}  // namespace game
