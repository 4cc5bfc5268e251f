#pragma once

#include <cstdint>

#include "game/data/hooks/RuleProvider.h"

namespace game {

class OwnedCharacter;

// Provider base of FieldStepRule: the game's rules for what the end of a step does to the party on the
// field. The base answers what a game without rules of its own expects: a damage floor takes its floor value,
// a condition of the computed kind its own step loss, and the field goes on after either.
class FieldStepRuleProvider : public virtual RuleProvider {
public:
    // What a damage floor of the value takes from the member.
    virtual std::int32_t GetFloorLoss(const OwnedCharacter& /*member*/, std::int32_t floorValue) const {
        return floorValue;
    }
    // The step loss of a condition of the computed kind (10) with its own loss value.
    virtual std::int32_t GetComputedStepLoss(const OwnedCharacter& /*member*/, std::int32_t value) const {
        return value;
    }
    // Whether the step's handlers after a damage floor, and after condition losses, still play.
    virtual bool ContinuesAfterFloorDamage() const { return true; }
    virtual bool ContinuesAfterConditionDamage() const { return true; }
};

}  // namespace game
