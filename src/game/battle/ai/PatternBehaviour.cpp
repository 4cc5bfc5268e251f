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
    const std::optional<UnitList> targets = TargetsFor(owner, *ability);
    if (!targets)
        return;
    if (ActionPtr action = PatternChoice::Build(owner, *targets, *ability, kind))
        SubmitAction(std::move(action));
}

std::optional<AiBehaviourBase::UnitList> PatternBehaviour::TargetsFor(BattleUnit& owner,
                                                                      const MasterRecord& ability) {
    BattleManager& battle = BattleManager::Instance();
    const UnitList party = PatternChoice::Able(battle.GetPartyUnits());
    const UnitList enemies = PatternChoice::Able(battle.GetEnemyUnits());
    switch (ability.GetInt(kTargetKindColumn)) {
        case 1:
            return PatternChoice::PickOne(party);
        case 2:
            return party;
        case 4:
            return enemies;
        case 5:
            return UnitList{&owner};
        case 6:
        case 14:
            return RandomUtil::Chance(50, 100) ? enemies : PatternChoice::PickOne(enemies);
        case 7:
        case 8:
        case 9:
        case 12:
        case 13:
            return std::nullopt;
        case 16:
            return AiTargetRules::FilterByFormationRow(&owner, {}, enemies);
        default:
            return PatternChoice::PickOne(enemies);
    }
}

}  // namespace game
