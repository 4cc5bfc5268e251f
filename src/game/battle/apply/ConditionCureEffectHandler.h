#pragma once

#include <cstdint>
#include <vector>

#include "game/battle/core/EffectHandler.h"

namespace game {

// Effect kind 12: removes every condition of group A (the records of its table45 rows' condition keys, in
// table order) that the target holds, the first record of each id: status 0 when it holds any, else a miss;
// command 290 reports no effect (-1). On a reversed target in variant 6 a kind-5 condition among the ids
// makes it the deadly blow of ConditionRemovalRules; only the guard code of the group's final id decides
// whether it misses (unless key 100 has code 1), and a target at HP 0 misses. Never evaded.
class ConditionCureEffectHandler : public EffectHandler {
public:
    static constexpr std::int32_t kKind = 12;
    void Apply() override;
    bool IgnoresEvasion() const override { return true; }
    const std::vector<std::int32_t>& GetIds() const { return ids_; }
    // Sets the deadly case when the id passes its test.
    void MarkInvertedFor(std::int32_t recordId);

protected:
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;

private:
    bool HoldsAny() const;

    std::vector<std::int32_t> ids_;
};

}  // namespace game
