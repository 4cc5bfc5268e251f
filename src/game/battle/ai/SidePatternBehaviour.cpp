/*
 * Turns a row rolled from the monster record's pattern group into an ability, its targets and a
 * submitted action. Init, the turn hook and SetSideFlag all go through Choose and differ just in
 * the kind they pass. Choose settles the ability first, then sorts the two unit lists into foes
 * and friends by the side flag, then picks targets by the ability's target kind. It needs the
 * owner bound by Init, so SetSideFlag must not be called before that.
 */
#include "game/battle/ai/SidePatternBehaviour.h"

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
#include "game/state/owned/BattleUtility.h"

namespace game {

void SidePatternBehaviour::Init(BattleUnit* owner, BattleUnitRoster* roster) {
    AiBehaviourBase::Init(owner, roster);
    Choose(kOpeningKind);
}

void SidePatternBehaviour::SetSideFlag(bool sideFlag) {
    // Stored before the choice, because Choose reads the flag to tell foes from friends.
    sideFlag_ = sideFlag;
    Choose(2);
}

void SidePatternBehaviour::Choose(std::int32_t kind) {
    BattleUnit& owner = RequireOwner("SidePatternBehaviour::Choose");
    BattleManager& battle = BattleManager::Instance();
    const EnemyRecord* monster = RecordLookup::Find<EnemyRecord>(monsterId_);
    if (monster == nullptr) {
        battle.AddLogLine(fmt::format("Side pattern: no monster record {}; the unit in slot {} does nothing",
                                      monsterId_, owner.GetSlotIndex()));
        return;
    }
    // True on the opening alone (kind 5) and when the unit matches condition 2; on turns and flag
    // changes ability 1 stays allowed.
    const bool quietOpening =
        kind == kOpeningKind && BattleUtility::UnitHasConditionMatching(&owner, kQuietCondition);
    std::int32_t abilityId = 0;
    if (BattleUtility::UnitHasConditionMatching(&owner, kForcingCondition)) {
        // The forcing condition skips the pattern roll altogether, so a quiet opening ends with no
        // action instead of rolling another ability.
        abilityId = kForcedAbility;
        if (quietOpening)
            return;
    } else {
        const std::optional<std::int32_t> rolled =
            PatternChoice::RollPattern(monster->GetInt(kPatternGroupColumn));
        if (!rolled)
            return;
        abilityId = *rolled;
        // A rolled ability 1 is dropped on a quiet opening without a second roll; another id, say
        // 20, goes ahead.
        if (abilityId == kForcedAbility && quietOpening)
            return;
    }
    const AbilityRecord* ability = AiRecords::Ability(abilityId);
    if (ability == nullptr)
        return;
    UnitList party = battle.GetPartyUnits();
    UnitList enemies = battle.GetEnemyUnits();
    const std::int32_t nature = ability->GetInt(7);
    // The filter works on local copies and comes before the sides are assigned, so single,
    // whole-side and joined picks all keep to the able units. Target kind 5 takes the owner
    // without this filter.
    if (nature == 3) {
        party = PatternChoice::Able(party);
        enemies = PatternChoice::Able(enemies);
    }
    const UnitList& foes = sideFlag_ ? enemies : party;
    const UnitList& friends = sideFlag_ ? party : enemies;
    const bool offensive = nature == 1 || nature == 2;
    UnitList targets;
    // Kinds 1 and 2 take the foes and 3 and 4 the friends whatever the nature; kinds 6, 7 and the
    // default let the nature decide the side.
    switch (ability->GetInt(18)) {
        case 1:
            targets = PatternChoice::PickOne(foes);
            break;
        case 2:
            targets = foes;
            break;
        case 3:
            targets = PatternChoice::PickOne(friends);
            break;
        case 4:
            targets = friends;
            break;
        case 5:
            targets = {&owner};
            break;
        case 6: {
            const UnitList& side = offensive ? foes : friends;
            // An even chance between the whole side and one unit of it; kind 14 does the same but
            // always with the friends.
            targets = RandomUtil::Chance(50, 100) ? side : PatternChoice::PickOne(side);
            break;
        }
        case 7:
            targets = PatternChoice::PickOne(offensive ? foes : friends);
            break;
        // These kinds submit nothing, so a roll that lands on one costs the unit its action.
        case 8:
        case 12:
        case 13:
            return;
        case 9:
            targets = PatternChoice::Joined(party, enemies);
            break;
        case 14:
            targets = RandomUtil::Chance(50, 100) ? friends : PatternChoice::PickOne(friends);
            break;
        case 15:
            targets = PatternChoice::PickOne(PatternChoice::Joined(party, enemies));
            break;
        case 16:
            targets = AiTargetRules::FilterByFormationRow(&owner, {}, enemies);
            break;
        default:
            targets = PatternChoice::PickOne(offensive ? foes : friends);
            break;
    }
    ActionPtr action = PatternChoice::Build(owner, targets, *ability, kind);
    // Build can give no action, so this check must come before the flag is written; the flag in
    // turn must be set before the action is moved away.
    if (action == nullptr)
        return;
    action->autoPrepared = true;
    SubmitAction(std::move(action));
}

}  // namespace game
