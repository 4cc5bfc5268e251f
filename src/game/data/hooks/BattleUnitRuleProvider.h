#pragma once

#include <cstdint>
#include <span>

#include "game/data/hooks/RuleProvider.h"

namespace game {

class OwnedCharacter;

// Provider base of the battle's unit rules (BattleUnitRuleHook): four value rules that depend on what the
// party wears. Each answers the amount as given by default; a variant's provider says which items change it.
class BattleUnitRuleProvider : public virtual RuleProvider {
public:
    using Characters = std::span<const OwnedCharacter* const>;
    using Settings = std::span<const std::int32_t>;

    // An amount the character's items may halve.
    virtual std::int32_t ApplyHalvingItems(const OwnedCharacter* /*character*/, std::int32_t amount) const {
        return amount;
    }
    // A rate of the given type (settings: the battle's settings values, at least two) the party's items
    // may change; ignore324 leaves the zeroing item out.
    virtual std::int32_t ApplyRateItems(Characters /*characters*/, std::int32_t /*type*/, std::int32_t amount,
                                        Settings /*settings*/, bool /*ignore324*/) const {
        return amount;
    }
    // An amount one character's item may double.
    virtual std::int32_t ApplyDoublingItem327(const OwnedCharacter* /*character*/,
                                              std::int32_t amount) const {
        return amount;
    }
    // An amount any party member's item may double.
    virtual std::int32_t ApplyPartyDoublingItem239(Characters /*characters*/, std::int32_t amount) const {
        return amount;
    }
};

}  // namespace game
