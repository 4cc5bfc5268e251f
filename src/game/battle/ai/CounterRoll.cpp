/*
 * Rolls a hit unit's counter in two stages: checks that draw no random number and leave the flag
 * armed, then up to two draws out of 100, which give each ability a chance of one in four.
 */
#include "game/battle/ai/CounterRoll.h"

#include <vector>

#include "game/battle/ai/AiRecords.h"
#include "game/battle/units/ConditionBehaviour618.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/AbilityRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

std::shared_ptr<BattleAction> CounterRoll::TryCounter(BattleUnit* unit, BattleUnit* attacker) {
    if (unit == nullptr)
        return nullptr;
    // The counter is armed while the unit's block chance (condition 618) is active.
    ConditionBehaviour618* block = ConditionBehaviour618::Of(*unit);
    bool* armed = block == nullptr ? nullptr : block->ChanceFlag();
    if (armed == nullptr || !*armed)
        return nullptr;
    // Equal answers mean both units stand on the same side; the flag stays armed for a later hit
    // from the other one.
    if (BattleUtility::IsNotPartyUnit(unit) == BattleUtility::IsNotPartyUnit(attacker))
        return nullptr;
    if (RandomUtil::Range(100) >= 50) {
        *armed = false;
        return nullptr;
    }
    const std::int32_t abilityId = RandomUtil::Range(100) < 50 ? kFirstAbility : kSecondAbility;
    // A missing record throws here, before the flag is cleared, so the unit stays armed.
    BattleAction::CommandList commands{&AiRecords::RequireAbility(abilityId, "CounterRoll::TryCounter")};
    auto counter = std::make_shared<BattleAction>(unit, std::vector<BattleUnit*>{attacker}, nullptr,
                                                  &commands, 1, 0, 0, 0, 1, false);
    *armed = false;
    return counter;
}

}  // namespace game
