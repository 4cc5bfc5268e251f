#pragma once

#include <cstdint>

#include "game/data/hooks/RuleProvider.h"

namespace game {

class OwnedCharacter;

// Provider base of StatusBonusHook, a hook beside the hub's slots: the parameter bonuses a character's
// learned abilities and worn things give. By default none: a bonus of 0, a linked value of 0 and a value
// unchanged.
class StatusBonusProvider : public virtual RuleProvider {
public:
    virtual std::int32_t GetBonus(const OwnedCharacter* /*character*/, std::int32_t /*type*/) const {
        return 0;
    }
    virtual std::int32_t GetLinkedValue(std::int32_t /*abilityId*/) const { return 0; }
    virtual std::int32_t ApplyThingBonus(const OwnedCharacter* /*character*/, std::int32_t value) const {
        return value;
    }
};

}  // namespace game
