#pragma once

#include "game/battle/core/EffectHandler.h"

namespace game {

// Removes condition record A from the target: status 0 when the target holds it (only the first such record
// leaves the list, so a stacked condition keeps its others), else the formula rules' not-held answer; in
// variant 6 a used item 10 on a target without it gives the eighth-MP recovery. Command 290 reports no effect
// (-1) whatever the removal did. On a reversed target in variant 6 a condition of kind 5 (or a foe struck
// through used item 10) makes it the deadly blow of ConditionRemovalRules: a guard code 1 for A misses
// unless key 100 has code 1 too, and a target at HP 0 misses except a foe struck through item 10. Never
// evaded.
class ConditionRemovalEffectHandler : public EffectHandler {
public:
    void Apply() override;
    bool IgnoresEvasion() const override { return true; }
    // The deadly case for this handler (kept as the reversal exemption).
    static bool ComputeInverted(const CharacterParameter* target, std::int32_t recordId,
                                const OwnedItem* extra);

protected:
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;
};

}  // namespace game
