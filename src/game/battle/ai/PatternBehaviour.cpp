#include "game/battle/ai/PatternBehaviour.h"

#include <fmt/format.h>

#include "game/battle/ai/AiRecords.h"
#include "game/battle/ai/AiTargetRules.h"
#include "game/battle/ai/PatternChoice.h"
#include "game/battle/core/BattleManager.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

void PatternBehaviour::Init(BattleUnit* owner, BattleUnitRoster* roster) {
    AiBehaviourBase::Init(owner, roster);
    Choose(2);
}

void PatternBehaviour::Choose(std::int32_t kind) {
    BattleUnit& owner = RequireOwner("PatternBehaviour::Choose");
    BattleManager& battle = BattleManager::Instance();
    const EnemyRecord* monster = RecordLookup::Find<EnemyRecord>(monsterId_);
    if (monster == nullptr) {
        battle.AddLogLine(fmt::format("Pattern: no monster record {}; the unit in slot {} does nothing",
                                      monsterId_, owner.GetSlotIndex()));
        return;
    }
    const std::optional<std::int32_t> rolled =
        PatternChoice::RollPattern(monster->GetInt(kPatternGroupColumn));
    if (!rolled)
        return;
    const AbilityRecord* ability = AiRecords::Ability(*rolled);
    if (ability == nullptr)
        return;
    const UnitList party = PatternChoice::Able(battle.GetPartyUnits());
    const UnitList enemies = PatternChoice::Able(battle.GetEnemyUnits());
    UnitList targets;
    switch (ability->GetInt(18)) {
        case 1:
            targets = PatternChoice::PickOne(party);
            break;
        case 2:
            targets = party;
            break;
        case 4:
            targets = enemies;
            break;
        case 5:
            targets = {&owner};
            break;
        case 6:
        case 14:
            targets = RandomUtil::Chance(50, 100) ? enemies : PatternChoice::PickOne(enemies);
            break;
        case 7:
        case 8:
        case 9:
        case 12:
        case 13:
            return;
        case 16:
            targets = AiTargetRules::FilterByFormationRow(&owner, {}, enemies);
            break;
        default:
            targets = PatternChoice::PickOne(enemies);
            break;
    }
    if (ActionPtr action = PatternChoice::Build(owner, targets, *ability, kind))
        SubmitAction(std::move(action));
}

}  // namespace game
