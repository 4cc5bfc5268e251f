#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "game/data/hooks/RuleProvider.h"

namespace game {

class AiBehaviourBase;
class BattleUnit;
class OwnedCharacter;

// Provider base of the battle's unit rules (BattleUnitRuleHook): four value rules that depend on what the
// party wears, and the two behaviour choices of a party member's controller. Each value rule answers the
// amount as given by default; a variant's provider says which items change it. The behaviours are the
// battle's; this area only hands them on.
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
    // The behaviour the unit's current conditions force on it; none by default (the controller then builds
    // its own). A new behaviour is handed over unbound.
    virtual std::shared_ptr<AiBehaviourBase> SelectForConditions(BattleUnit& /*unit*/) const {
        return nullptr;
    }
    // A party member's default behaviour for its unit value; none by default (the controller's own).
    virtual std::shared_ptr<AiBehaviourBase> SelectPartyAutoBehaviour(std::int32_t /*unitValue*/) const {
        return nullptr;
    }
};

}  // namespace game
