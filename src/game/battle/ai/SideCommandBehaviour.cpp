/*
 * Drives a unit by its side number: basic attacks on installation and on turns, and on command
 * turns either an ability of its own or the outside chooser. CommandTurn filters the character's
 * abilities, draws one, has ChooseTargets find its targets and submits it through SubmitAbility.
 * Where any of these steps yields nothing, it falls back to a basic attack on the party. The bound
 * owner and roster are shared by all of this, so Init has to run before the other hooks.
 */
#include "game/battle/ai/SideCommandBehaviour.h"

#include "game/battle/ai/AiTargetRules.h"
#include "game/battle/ai/PartyAutoBehaviour.h"
#include "game/battle/ai/PatternChoice.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleUnitRoster.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

namespace {

// Int columns of the ability record: CommandTurn filters on the class and the target kind,
// ChooseTargets reads the nature and the target kind.
constexpr int kSideCommandClassColumn = 4;
constexpr int kSideCommandNatureColumn = 7;
constexpr int kSideCommandTargetKindColumn = 18;
constexpr std::int32_t kSideCommandAbleNature = 3;
// Abilities of this target kind are never taken on a command turn.
constexpr std::int32_t kSideCommandLeftOutTargetKind = 4;

}  // namespace

void SideCommandBehaviour::Init(BattleUnit* owner, BattleUnitRoster* roster) {
    AiBehaviourBase::Init(owner, roster);
    if (GetSide() != 0 && GetSide() != 1)
        return;
    BattleUnitRoster& bound = RequireRoster("SideCommandBehaviour::Init");
    // The opening strike takes the unit's own list, while Act takes the opposite one: side 0 hits
    // the party here and the foes there.
    SubmitAction(AttackRandom(GetSide() == 0 ? bound.GetPartyList() : bound.GetEnemyList(), 2));
}

void SideCommandBehaviour::Act() {
    if (GetSide() != 0 && GetSide() != 1)
        return;
    BattleUnitRoster& roster = RequireRoster("SideCommandBehaviour::Act");
    SubmitAction(AttackRandom(GetSide() == 0 ? roster.GetEnemyList() : roster.GetPartyList(), 2));
}

void SideCommandBehaviour::ActAlt() {
    if (GetSide() == 0)
        CommandTurn();
    else if (GetSide() == 1)
        AskProvider();
}

void SideCommandBehaviour::OnHitA(const UnitList& /*targets*/, BattleUnit* /*attacker*/,
                                  const MasterRecord* /*command*/, const MasterRecord* /*item*/) {
    if (AreFoesSettled())
        BattleUtility::CancelUnitActions(RequireOwner("SideCommandBehaviour::OnHitA"), 0);
}

void SideCommandBehaviour::CommandTurn() {
    constexpr const char* kOperation = "SideCommandBehaviour::CommandTurn";
    BattleUnit& owner = RequireOwner(kOperation);
    OwnedCharacter* character = &PartyAutoBehaviour::RequireCharacter(owner, kOperation);
    // One draw in two tries an ability. The other half, and a try that finds no usable ability or
    // no target, runs on to the basic attack at the end.
    if (RandomUtil::Range(2) == 1) {
        const BattleUnitStatus* status = owner.GetParameters();
        // A unit without a status counts as having 0 MP, which leaves it just the abilities that
        // cost nothing.
        const std::int32_t mp = status == nullptr ? 0 : status->GetCurrentMp();
        std::vector<const AbilityRecord*> usable;
        for (const auto& entry : character->Pairs()) {
            // The cast also drops entries whose first record is of another type, so the filters
            // below see ability records alone.
            const auto* ability =
                entry == nullptr ? nullptr : dynamic_cast<const AbilityRecord*>(entry->GetFirst());
            if (ability == nullptr)
                continue;
            const std::int32_t abilityClass = ability->GetInt(kSideCommandClassColumn);
            // A cost equal to the current MP still passes: with 10 MP an ability costing 10 is
            // usable and one costing 11 is not.
            if ((abilityClass == 1 || abilityClass == 2) &&
                ability->GetInt(kSideCommandTargetKindColumn) != kSideCommandLeftOutTargetKind &&
                ability->GetCost() <= mp)
                usable.push_back(ability);
        }
        // The random index needs at least one entry, so an empty list must skip the draw.
        if (!usable.empty()) {
            const AbilityRecord& ability =
                *usable[static_cast<std::size_t>(RandomUtil::Range(static_cast<int>(usable.size())))];
            const UnitList targets = ChooseTargets(ability);
            if (!targets.empty()) {
                SubmitAbility(ability, targets, 0);
                return;
            }
        }
    }
    SubmitAction(AttackRandom(RequireRoster(kOperation).GetPartyList(), 0));
}

AiBehaviourBase::UnitList SideCommandBehaviour::ChooseTargets(const MasterRecord& ability) const {
    BattleUnit& owner = RequireOwner("SideCommandBehaviour::ChooseTargets");
    BattleUnitRoster& roster = RequireRoster("SideCommandBehaviour::ChooseTargets");
    UnitList own = GetSide() == 0 ? roster.GetPartyList() : roster.GetEnemyList();
    UnitList opposing = GetSide() == 0 ? roster.GetEnemyList() : roster.GetPartyList();
    const std::int32_t nature = ability.GetInt(kSideCommandNatureColumn);
    // Both lists are local copies, so narrowing them to the units able to act does not change the
    // roster. It has to happen before a side is picked, so that every target kind below works on
    // the narrowed lists.
    if (nature == kSideCommandAbleNature) {
        own = PatternChoice::Able(own);
        opposing = PatternChoice::Able(opposing);
    }
    // Natures 1 and 2 go to the opposing side and the rest, nature 3 included, to the own side.
    // For side 0, nature 1 with target kind 2 hits all foes, while nature 3 with target kind 1
    // picks one able party member.
    const UnitList& side = nature == 1 || nature == 2 ? opposing : own;
    switch (ability.GetInt(kSideCommandTargetKindColumn)) {
        case 9:
            return PatternChoice::Joined(own, opposing);
        // The formation row is taken from the opposing list whatever the nature says.
        case 16:
            return AiTargetRules::FilterByFormationRow(&owner, {}, opposing);
        case 2:
        case 4:
        case 12:
            return side;
        default:
            return PatternChoice::PickOne(side);
    }
}

void SideCommandBehaviour::SubmitAbility(const MasterRecord& ability, const UnitList& targets,
                                         std::int32_t kind) {
    SubmitAction(
        PatternChoice::Build(RequireOwner("SideCommandBehaviour::SubmitAbility"), targets, ability, kind));
}

}  // namespace game
