#pragma once

#include "game/battle/core/EffectHandler.h"

namespace game {

class ConditionRecord;

// Inflicts one condition drawn by weight (int 4) from the rows of condition group A (table45); whether it
// lands is decided for A itself. A target that may not receive the drawn condition misses, and so does one
// that matches every pair of the drawn condition's exclusion lists (its ints 14 and 15: element affinities
// and condition guards with exactly those values). With B 1 it lands unless the target's guard table has any
// entry for A; otherwise the formula rules roll for A. A group without rows draws nothing and misses.
class RandomConditionEffectHandler : public EffectHandler {
public:
    void Apply() override;
    const ConditionRecord* GetPicked() const { return picked_; }

protected:
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;

private:
    // Whether the drawn condition's exclusion lists shut the target out: one of them lists something and
    // every pair of both holds.
    bool IsExcluded(const CharacterParameter& target) const;

    const ConditionRecord* picked_ = nullptr;
};

}  // namespace game
