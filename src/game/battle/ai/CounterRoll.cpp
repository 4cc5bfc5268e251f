#include "game/battle/ai/CounterRoll.h"

#include <vector>

#include "game/battle/ai/AiRecords.h"
#include "game/battle/ai/BehaviourSeams.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/AbilityRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

std::shared_ptr<BattleAction> CounterRoll::TryCounter(BattleUnit* unit, BattleUnit* attacker) {
    if (unit == nullptr)
        return nullptr;
    bool* armed = BehaviourSeams::CounterArmedFlag(*unit);
    if (armed == nullptr || !*armed)
        return nullptr;
    if (BattleUtility::IsNotPartyUnit(unit) == BattleUtility::IsNotPartyUnit(attacker))
        return nullptr;
    if (RandomUtil::Range(100) >= 50) {
        *armed = false;
        return nullptr;
    }
    const std::int32_t abilityId = RandomUtil::Range(100) < 50 ? kFirstAbility : kSecondAbility;
    BattleAction::CommandList commands{&AiRecords::RequireAbility(abilityId, "CounterRoll::TryCounter")};
    auto counter = std::make_shared<BattleAction>(unit, std::vector<BattleUnit*>{attacker}, nullptr,
                                                  &commands, 1, 0, 0, 0, 1, false);
    *armed = false;
    return counter;
}

}  // namespace game
