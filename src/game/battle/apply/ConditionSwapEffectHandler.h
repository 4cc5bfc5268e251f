#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "game/battle/core/EffectHandler.h"

namespace game {

class ConditionRecord;

// Effect kind 64: actor and target trade their transferable conditions. A target holding a guard entry for
// the blocking condition (13) is missed, with three lines in the battle log. Applied: each side's
// transferable conditions (the first record, in table order, of each held record's key) leave it unless
// something protects them (a party member's equipment in slots 1 to 6, a foe's own linked conditions of its
// monster record's int 8), and every one of them is given to the other side, removed or not, when that side
// may receive it and has no guard code 1 for it.
class ConditionSwapEffectHandler : public EffectHandler {
public:
    static constexpr std::int32_t kKind = 64;
    static constexpr std::int32_t kBlockingCondition = 13;

    void Apply() override;
    // The condition keys that may pass between the two; the game data names them (none until it does).
    static std::set<std::int32_t>& TransferableKeys();
    // The equipment item ids that keep a party member's record id; empty for any other.
    static std::vector<std::int32_t> ProtectorsOf(std::int32_t recordId);
    // Whether the unit of the parameters may lose the record.
    static bool MayLose(const CharacterParameter& holder, const ConditionRecord& record);

protected:
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;

private:
    static std::vector<const ConditionRecord*> Transferable(const CharacterParameter& holder);
    static void Give(CharacterParameter& receiver, const std::vector<const ConditionRecord*>& records);
};

}  // namespace game
