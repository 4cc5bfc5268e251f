/*
 * Settles whom a battle action finally lands on and who steps in for a target, rewriting the
 * BattleAction passed in by reference. ResolveTargets is the main path: it clears out removed
 * units, picks targets by the action's target type, then lets behaviours, shields, guards and a
 * random retarget change that list in turn. Beside it, ApplyCover passes the action through Create
 * first and then looks for a unit to cover a single target, while the two AdjustUnless methods
 * reach Create only if no held condition lets the action through as it is. Unit lists come from
 * the BattleManager singleton and rule hooks from BattleRules::Current, so a battle must be set up
 * before these run.
 */
#include "game/battle/effects/BattleActionFactory.h"

#include <fmt/format.h>
#include <algorithm>
#include <string>

#include "game/battle/ai/AiTargetRules.h"
#include "game/battle/core/ActionTaskProvider.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleQueryCallbacks.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/core/TargetSelectionCallbacks.h"
#include "game/battle/time/DefaultBattleRules.h"
#include "game/battle/units/ConditionBehaviour612.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/DataNotFoundException.h"
#include "game/data/master/EffectKindRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordValueSelector.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

using UnitList = BattleActionFactory::UnitList;

constexpr std::int32_t kVariantSix = 6;
// Commands and items keep the same two settings in different columns: the target setting in 18 and
// 9, the shield exemption in 22 and 12. An index is only meaningful with the kind of record it
// belongs to.
constexpr int kTargetColumn = 18;
constexpr int kItemTargetColumn = 9;
constexpr int kShieldExemptColumn = 22;
constexpr int kItemShieldExemptColumn = 12;
// The effect kind of the items' revival (Smelling Salts), whose handler stands a fallen target up.
constexpr std::int32_t kReviveEffectKind = 4;

constexpr auto Column = &MasterRecord::IntOrZero;

// A null unit counts as not of the party, so SameSide puts a missing actor with the foes. OwnSide
// and OtherSide do the opposite and treat a missing actor as a party unit.
bool IsParty(const BattleUnit* unit) {
    return unit != nullptr && unit->IsPartyUnit();
}

bool SameSide(const BattleUnit* a, const BattleUnit* b) {
    return IsParty(a) == IsParty(b);
}

// With a command given, the answer may depend on that command; ReplaceUnableTarget uses this form,
// while FilterAble asks without one.
bool IsAble(const BattleUnit* unit, const MasterRecord* command = nullptr) {
    return unit != nullptr && !BattleUtility::IsUnableToAct(unit->GetParameters(), command);
}

// The test for units that a condition behaviour names as new targets, in the redirect and the
// guards. It asks about the unit itself, where IsAble asks about the unit's parameters.
bool IsPresentAndAble(const BattleUnit* unit) {
    return unit != nullptr && !BattleUtility::IsUnitUnableToAct(unit);
}

BattleUnit* PickUniform(const UnitList& units) {
    // An empty list has no index to draw, so the answer is null and callers must test for it
    // before using the pick.
    if (units.empty())
        return nullptr;
    return units[static_cast<std::size_t>(RandomUtil::Range(static_cast<int>(units.size())))];
}

// The parameter object's own (held) condition list holds kind K.
bool HoldsKind(const BattleUnit* unit, std::int32_t kind) {
    return unit != nullptr && unit->GetParameters() != nullptr &&
           BattleUtility::HasCondition(unit->GetParameters()->Conditions(), kind);
}

// A unit that is missing or has no parameters counts as 0 HP, so the comparisons in HighestHp and
// the partner sort need no null tests of their own.
std::int32_t CurrentHp(const BattleUnit* unit) {
    return unit == nullptr || unit->GetParameters() == nullptr ? 0 : unit->GetParameters()->GetCurrentHp();
}

// The first unit with the highest current HP (ties keep list order).
BattleUnit* HighestHp(const UnitList& units) {
    // Stays null for an empty list, which ApplyCover reads as "no coverer by this rule".
    BattleUnit* best = nullptr;
    for (BattleUnit* unit : units)
        if (best == nullptr || CurrentHp(unit) > CurrentHp(best))
            best = unit;
    return best;
}

bool HasBehaviourOf(const BattleUnit* unit, std::int32_t conditionId) {
    return unit != nullptr && BattleConditionManager::HasBehaviour(*unit, conditionId);
}

// Whether a unit of `rebuilt` stands on a side that no removed unit of `current` stood on (false when
// nothing of `current` was removed).
bool LeavesRemovedTargetsSide(const UnitList& current, const UnitList& rebuilt) {
    // The caller has already found a removed target, so at least one flag ends up set. Example: a
    // foe was removed and the rebuilt list holds a party member; removedParty is still false, so
    // the answer is true. Had a party member been removed as well, both sides would be accounted
    // for and the answer false.
    bool removedParty = false;
    bool removedFoe = false;
    for (const BattleUnit* unit : current)
        if (unit != nullptr && unit->IsRemoved())
            (unit->IsPartyUnit() ? removedParty : removedFoe) = true;
    return std::any_of(rebuilt.begin(), rebuilt.end(), [&](const BattleUnit* unit) {
        return unit != nullptr && (unit->IsPartyUnit() ? !removedParty : !removedFoe);
    });
}

// Present in the battle, taking part, and at 0 HP.
bool IsFallen(const BattleUnit* unit) {
    // The tests for removal and inactivity come along with the HP test because a unit off the
    // field or not taking part can also stand at 0 HP, and a revival must not hold on to it.
    return unit != nullptr && !unit->IsRemoved() && unit->GetParameters() != nullptr &&
           !unit->GetParameters()->IsInactive() && unit->GetParameters()->GetCurrentHp() <= 0;
}

// Whether the first effect of the action's effect set (its command's, else its item's) is the revival.
bool Revives(const BattleAction& action) {
    // The command decides when there is one, and the item is looked at only without it. A set id
    // of 0 means no set, and a missing set or effect record makes the action an ordinary one.
    const std::int32_t setId = action.commands != nullptr && !action.commands->empty()
                                   ? ActionTaskProvider::SetIdOf(action.GetFirstCommand())
                                   : ActionTaskProvider::SetIdOf(action.GetFirstItem());
    const auto* set = setId == 0 ? nullptr : RecordLookup::Find<EffectSetRecord>(setId);
    const auto* effect =
        set == nullptr ? nullptr : RecordLookup::Find<EffectKindRecord>(set->GetEffectKindId(0));
    return effect != nullptr && effect->GetEffectCode() == kReviveEffectKind;
}

const MasterRecord* UsedRecordOf(const BattleAction& action) {
    const OwnedItem* item = action.GetFirstItem();
    return item == nullptr ? nullptr : item->GetKindOneDetail();
}

// The command's column wins over the item's, so an action with both is judged by its command
// alone.
std::int32_t TargetColumnOf(const BattleAction& action) {
    if (const MasterRecord* command = action.GetFirstCommand())
        return Column(command, kTargetColumn);
    return Column(UsedRecordOf(action), kItemTargetColumn);
}

// No partners is passed on as a null list, not as an empty one. Otherwise the links get their own
// copy, so the caller's local list may go out of scope.
void SetCover(BattleAction& action, BattleUnit* coverer, BattleUnit* covered, const UnitList& partners) {
    action.SetLinks(coverer, covered, partners.empty() ? nullptr : std::make_shared<UnitList>(partners));
}

}  // namespace

// The list is handed out by reference, so a change made through it lasts for the whole run and is
// seen by the next ApplyCover. An entry of 0 matches nothing, since ApplyCover skips commands with
// id 0.
std::vector<std::int32_t>& BattleActionFactory::CoverRuleCommands() {
    static std::vector<std::int32_t> ids{0, 0, 0};
    return ids;
}

// Only a DefaultBattleRules, or a class derived from it, adjusts the action; under any other rule
// set it comes back unchanged. Callers go on with the returned reference, as ApplyCover does, and
// not with the one they passed in.
BattleAction& BattleActionFactory::Create(BattleAction& action) {
    if (const auto* rules = dynamic_cast<const DefaultBattleRules*>(&BattleRules::Current()))
        return rules->AdjustAction(action);
    return action;
}

// Sides are relative to the actor: for a foe, the own side is the enemy list. This is the plain
// side, before any condition swaps it in ResolveTargets.
UnitList BattleActionFactory::OwnSide(const BattleAction& action) {
    BattleManager& battle = BattleManager::Instance();
    return action.actor != nullptr && !action.actor->IsPartyUnit() ? battle.GetEnemyUnits()
                                                                   : battle.GetPartyUnits();
}

UnitList BattleActionFactory::OtherSide(const BattleAction& action) {
    BattleManager& battle = BattleManager::Instance();
    return action.actor != nullptr && !action.actor->IsPartyUnit() ? battle.GetPartyUnits()
                                                                   : battle.GetEnemyUnits();
}

// The order of the steps matters: removed units go first, then the sides are fixed, then the
// target type picks from them, and only then may conditions move the result. Each later step reads
// the list that the one before it left.
BattleAction& BattleActionFactory::ResolveTargets(BattleAction& action) {
    const MasterRecord* command = action.GetFirstCommand();
    const bool variantSix = ConfigManager::GetVariantId() == kVariantSix;
    // These commands keep the targets they came with, and the early return also passes over the
    // redirect, shield, guard and random steps below. With an empty target list they are resolved
    // like any other command.
    if (variantSix && !action.targets.empty() && command != nullptr &&
        std::find(std::begin(kKeptTargetCommands), std::end(kKeptTargetCommands), command->GetId()) !=
            std::end(kKeptTargetCommands))
        return action;

    const bool anyRemoved =
        std::any_of(action.targets.begin(), action.targets.end(),
                    [](const BattleUnit* unit) { return unit != nullptr && unit->IsRemoved(); });
    // Without a command or an actor there is no rule to rebuild by, so removed targets stay in the
    // list and are left to the steps by target type.
    if (anyRemoved && command != nullptr && action.actor != nullptr) {
        const UnitList rebuilt =
            AiTargetRules::TargetsForCommandRecord(command, action.actor, action.targets, false, false);
        // The command's own rule can name the actor's side for a target taken off the field (the party's
        // Attack has scope 1, its own side by that rule), which would turn a blow at a foe that a formation
        // change took away on a member. When the rebuilt targets stand on another side than every removed
        // one did, only the removed targets go and the target type stays: the steps below aim anew at the
        // side that was chosen.
        if (LeavesRemovedTargetsSide(action.targets, rebuilt))
            std::erase_if(action.targets,
                          [](const BattleUnit* unit) { return unit == nullptr || unit->IsRemoved(); });
        else
            action.SetTargets(rebuilt);
    }

    // These are copies, so the swap below turns the sides around for this action only.
    UnitList own = OwnSide(action);
    UnitList other = OtherSide(action);
    BattleUnit* actor = action.actor;
    // Kept apart from the swap itself because the kScope16 case needs to know whether the table
    // conditions caused it. It stays false when the rules or conditions 12 and 630 block the swap.
    bool swappedByTable = false;
    if (!BattleRules::Current().BlocksSideSwap(action) && !BattleUtility::UnitHasConditions12And630(actor)) {
        swappedByTable = BattleUtility::UnitHasAnyTableCondition(actor);
        // One test with "or", so an actor with both causes swaps once; two separate swaps would
        // cancel each other.
        if (swappedByTable || BattleUtility::UnitHasConditionMatching(actor, kSwapAnywayCondition))
            std::swap(own, other);
    }

    switch (action.targetType) {
        case BattleAction::kWholeParty: {
            UnitList candidates = own;
            BattleUnit* first = action.targets.empty() ? nullptr : action.targets.front();
            // The first target must be read before the list is overwritten, as its formation group
            // narrows the choice. Example: column 6, formation kind 5 and a first target in group
            // 1 leave only the able units of group 1. A group other than 0 or 1 leaves the
            // candidates empty, and so the action without targets.
            const std::int32_t column = TargetColumnOf(action);
            if (IsParty(first) && (column == 6 || column == 20) &&
                BattleManager::Instance().GetFormationKind() == 5) {
                const std::int32_t group = first->GetFormationGroup();
                candidates.clear();
                if (group == 0 || group == 1)
                    for (BattleUnit* unit : own)
                        if (unit->GetFormationGroup() == group)
                            candidates.push_back(unit);
            }
            action.targets = FilterAble(candidates);
            break;
        }
        case BattleAction::kWholeEnemySide:
            action.targets = FilterAble(other);
            break;
        case BattleAction::kBothSides:
            action.targets = FilterAble(BattleManager::Instance().GetAllUnits());
            break;
        case BattleAction::kSingleScope: {
            // A target drawn here earlier is kept while it can act, so resolving the same action
            // again does not draw anew. A target that was not drawn here is replaced even if it is
            // able. With nobody able on the other side, the list stays as it was.
            const bool hasAble = std::any_of(action.targets.begin(), action.targets.end(),
                                             [](const BattleUnit* unit) { return IsAble(unit); });
            if (!hasAble || !action.randomTargetChosen) {
                if (BattleUnit* pick = PickUniform(FilterAble(other))) {
                    action.targets = {pick};
                    action.randomTargetChosen = true;
                }
            }
            break;
        }
        case BattleAction::kScope16: {
            // The formation kind that calls for the row filter is 5 for a plain foe and 4 for a
            // party unit. Holding kSwapAnywayCondition makes a foe count like a party unit, and a
            // swap by table turns the number over. Example: a foe swapped by table needs 4; in
            // formation 4 its targets are filtered by row, and in any other formation it gets
            // every able unit of the swapped side.
            const bool holds515 = BattleUtility::UnitHasConditionMatching(actor, kSwapAnywayCondition);
            std::int32_t required;
            if (actor != nullptr && !actor->IsPartyUnit() && !holds515)
                required = swappedByTable ? 4 : 5;
            else
                required = swappedByTable ? 5 : 4;
            if (BattleManager::Instance().GetFormationKind() != required)
                action.targets = FilterAble(other);
            else
                action.targets =
                    AiTargetRules::FilterByFormationRow(actor, FilterAble(action.targets), FilterAble(other));
            break;
        }
        default:
            // The pick has to come first: it may draw a unit that cannot act, which the
            // replacement then corrects. Left empty, the list would be taken for an aim at the
            // foes, even for an action meant for a party unit.
            PickRandomWhenEmpty(action, own, other);
            ReplaceUnableTarget(action);
            break;
    }

    if (variantSix && command != nullptr && !command->GetString(0).empty())
        BattleRules::Current().OnKeyedCommand(action);
    // The list after the redirect is what the shields see, and the guards see it with the shielded
    // units already replaced. The random retarget has the last word: where it applies and finds an
    // able unit, it overwrites whatever the others chose.
    ApplyBehaviourRedirect(action);
    ReplaceShieldedTargets(action);
    ApplyGuardsOverAllUnits(action);
    RetargetAtRandom(action);
    return action;
}

// The keyed-command step of ResolveTargets on its own, for an action whose targets are to stay
// untouched by the other steps.
BattleAction& BattleActionFactory::ApplyVariantCommandHook(BattleAction& action) {
    const MasterRecord* command = action.GetFirstCommand();
    if (ConfigManager::GetVariantId() == kVariantSix && command != nullptr && !command->GetString(0).empty())
        BattleRules::Current().OnKeyedCommand(action);
    return action;
}

void BattleActionFactory::PickRandomWhenEmpty(BattleAction& action, const UnitList& ownSide,
                                              const UnitList& otherSide) {
    // Targets already chosen are kept. Types other than the two single-unit ones get no side
    // below, so their list stays empty here.
    if (!action.targets.empty())
        return;
    // These are the sides after any swap, and they are not filtered for able units.
    const UnitList* side = action.targetType == BattleAction::kOnePartyUnit   ? &ownSide
                           : action.targetType == BattleAction::kOneEnemyUnit ? &otherSide
                                                                              : nullptr;
    // An empty side is never indexed: the action simply stays without a target.
    if (side != nullptr && !side->empty())
        action.targets = {PickUniform(*side)};
}

BattleAction& BattleActionFactory::ReplaceUnableTarget(BattleAction& action) {
    const MasterRecord* command = action.GetFirstCommand();
    // A revival is meant for the fallen: its fallen target stays, where any other action's would move on
    // to a standing unit (and the revival then miss it).
    const bool revives = Revives(action);
    UnitList able;
    for (BattleUnit* unit : action.targets)
        if (IsAble(unit, command) || (revives && IsFallen(unit)))
            able.push_back(unit);
    // Just one able target is kept and the others are dropped. None, or several, lead to a new
    // choice below on the side of the first target, which always ends with one target or none.
    if (able.size() == 1) {
        action.targets = able;
        return action;
    }
    BattleUnit* first = action.targets.empty() ? nullptr : action.targets.front();
    // An empty list lands here too, since a null first target counts as not of the party. The able
    // foe with the lowest slot is taken: with foes able in slots 3 and 1, the one in slot 1.
    if (!IsParty(first)) {
        BattleUnit* lowest = nullptr;
        for (BattleUnit* unit : BattleManager::Instance().GetEnemyUnits())
            if (IsAble(unit) && (lowest == nullptr || unit->GetSlotIndex() < lowest->GetSlotIndex()))
                lowest = unit;
        action.targets = lowest == nullptr ? UnitList{} : UnitList{lowest};
        return action;
    }
    const UnitList party = FilterAble(BattleManager::Instance().GetPartyUnits());
    if (!party.empty()) {
        // A party actor draws evenly among the able members. A foe's draw is weighted by place and
        // counts at most the first five: with seven able members the count is 5, with three it is
        // 3.
        if (IsParty(action.actor)) {
            action.targets = {PickUniform(party)};
        } else {
            constexpr std::int32_t kWeightedPlaces = 5;
            const std::int32_t count = std::min(static_cast<std::int32_t>(party.size()), kWeightedPlaces);
            action.targets = {party[static_cast<std::size_t>(BattleUtility::PickWeightedIndex(count))]};
        }
    } else if (action.actor != nullptr && SameSide(action.actor, first)) {
        // The first target is a party unit at this point, so this is a party actor with no able
        // member left, who then aims at itself. A foe in the same situation is left without a
        // target.
        action.targets = {action.actor};
    } else {
        action.targets.clear();
    }
    return action;
}

// The first behaviour with a non-empty answer settles the matter. If none of the units it names is
// present and able, the targets stay as they are and later behaviours are not asked.
void BattleActionFactory::ApplyBehaviourRedirect(BattleAction& action) {
    if (action.actor == nullptr)
        return;
    // The actor's behaviours, each mapped to the units it moves the action onto; the first that names any.
    const auto interceptingUnits = BattleQueryCallbacks::InterceptingUnitsFor(action);
    for (const auto& behaviour : action.actor->GetConditionBehaviours()) {
        if (behaviour == nullptr)
            continue;
        const UnitList answer = interceptingUnits(behaviour.get());
        if (answer.empty())
            continue;
        UnitList present;
        for (BattleUnit* unit : answer)
            if (IsPresentAndAble(unit))
                present.push_back(unit);
        if (!present.empty())
            action.targets = present;
        return;
    }
}

// A zero in the exemption column of either the command or the item is enough to let the shield
// work, so an action with neither record is never stopped by one. The unit must also hold the
// shield condition without the one that breaks it.
bool BattleActionFactory::IsShieldable(const BattleAction& action, const BattleUnit* unit) {
    const MasterRecord* command = action.GetFirstCommand();
    const MasterRecord* used = UsedRecordOf(action);
    const bool notExempt = (command != nullptr && Column(command, kShieldExemptColumn) == 0) ||
                           (used != nullptr && Column(used, kItemShieldExemptColumn) == 0);
    return notExempt && BattleUtility::UnitHasConditionMatching(unit, kShieldCondition) &&
           !BattleUtility::UnitHasConditionMatching(unit, kShieldBreakCondition);
}

void BattleActionFactory::ReplaceShieldedTargets(BattleAction& action) {
    // The loop runs over this saved copy because ReplaceTarget assigns action.targets anew, which
    // would break a loop over that list. It also means that a replacement is not tested for a
    // shield of its own merely because it was put in.
    action.targetsBeforeShield = action.targets;
    UnitList shielded;
    for (BattleUnit* unit : action.targetsBeforeShield)
        if (IsShieldable(action, unit)) {
            ReplaceTarget(action, unit);
            shielded.push_back(unit);
        }
    if (!shielded.empty())
        action.shieldedTargets = shielded;
}

// An action from the opposite side goes back to its actor, while one from the shielded unit's own
// side goes to a random able unit across the field. Example: foe F aims at members A and B, and A
// is shielded; the targets become F and B.
void BattleActionFactory::ReplaceTarget(BattleAction& action, BattleUnit* unit) {
    BattleUnit* replacement = action.actor;
    if (SameSide(action.actor, unit)) {
        BattleManager& battle = BattleManager::Instance();
        replacement =
            PickUniform(FilterAble(IsParty(unit) ? battle.GetEnemyUnits() : battle.GetPartyUnits()));
    }
    // The replacement takes the place of the shielded unit, so the order of the other targets
    // holds. Without a replacement the unit is simply dropped, and the list may end up empty.
    UnitList rebuilt;
    for (BattleUnit* target : action.targets) {
        if (target != unit)
            rebuilt.push_back(target);
        else if (replacement != nullptr)
            rebuilt.push_back(replacement);
    }
    if (replacement != nullptr)
        action.replacementTargets.push_back(replacement);
    action.targets = rebuilt;
}

void BattleActionFactory::ApplyGuardsOverAllUnits(BattleAction& action) {
    if (action.targets.empty())
        return;
    BattleManager& battle = BattleManager::Instance();
    // Foes are asked before party units, which also sets the order of the guard targets.
    UnitList units = battle.GetEnemyUnits();
    for (BattleUnit* unit : battle.GetPartyUnits())
        units.push_back(unit);
    ApplyGuards(action, units);
}

// True means the targets were replaced by the guards; false leaves the target list as it came.
bool BattleActionFactory::ApplyGuards(BattleAction& action, const UnitList& units) {
    const auto count = std::count_if(units.begin(), units.end(), [](const BattleUnit* unit) {
        return HasBehaviourOf(unit, kGuardCondition);
    });
    // Besides saving the walk, this keeps the division below from dividing by zero.
    if (count == 0)
        return false;
    std::int32_t share = 0;
    const std::int32_t value = RecordValueSelector::GetValue(action.GetFirstCommand());
    // The command's value is split evenly in whole numbers among the units with the guard
    // behaviour: 100 over three units gives 33 each, and the remainder is lost. With an item in
    // use or no positive value the share stays 0. The action must have a usedItems list, even if
    // empty, as it is read without a test.
    if (action.usedItems->empty() && value > 0)
        share = value / static_cast<std::int32_t>(count);
    UnitList contributed;
    for (BattleUnit* unit : units) {
        if (unit == nullptr)
            continue;
        for (const auto& behaviour : unit->GetConditionBehaviours()) {
            if (behaviour == nullptr || behaviour->GetConditionId() != kGuardCondition)
                continue;
            const UnitList answer = behaviour->GetInterceptingUnits(action);
            if (answer.empty())
                continue;
            // Each guard adds only the first unit of its answer, and it is armed with the share at
            // the same moment, before the check on who is present and able.
            contributed.push_back(answer.front());
            if (auto* guard = dynamic_cast<ConditionBehaviour612*>(behaviour.get()))
                guard->Arm(share);
        }
    }
    UnitList kept;
    for (BattleUnit* unit : contributed)
        if (IsPresentAndAble(unit))
            kept.push_back(unit);
    if (kept.empty())
        return false;
    action.targets = kept;
    action.guardTargets = kept;
    return true;
}

void BattleActionFactory::RetargetAtRandom(BattleAction& action) {
    // Only sub-kinds 1 and 2 outside a special attack are retargeted; any other action leaves here
    // with its targets intact.
    if ((action.subKind != 1 && action.subKind != 2) || action.specialAttackState != 0)
        return;
    BattleManager& battle = BattleManager::Instance();
    BattleUnit* actor = action.actor;
    UnitList candidates =
        BattleUtility::IsSideSwapped(actor) ? battle.GetPartyUnits() : battle.GetEnemyUnits();
    // Confusion discards the side chosen above: the actor may hit anyone on either side except
    // itself.
    if (BattleUtility::UnitHasConditionMatching(actor, kConfusedCondition)) {
        candidates.clear();
        for (BattleUnit* unit : battle.GetAllUnits())
            if (unit != actor)
                candidates.push_back(unit);
    }
    // With no able candidate the earlier targets stand.
    if (BattleUnit* pick = PickUniform(FilterAble(candidates)))
        action.targets = {pick};
}

// Gives a new list in the same order, without null entries. Since it asks with no command, it can
// drop a unit that ReplaceUnableTarget would accept for a particular command.
UnitList BattleActionFactory::FilterAble(const UnitList& units) {
    UnitList able;
    for (BattleUnit* unit : units)
        if (IsAble(unit))
            able.push_back(unit);
    return able;
}

UnitList BattleActionFactory::PickRandomAbleEnemy() {
    return TargetSelectionCallbacks::PickAbleEnemy();
}

// An ally counts only if it has a character and holds no flagged condition. Its traits come from
// the character's master record and not from the conditions it holds now, so an ally without such
// a record is passed over.
bool BattleActionFactory::HasCoverTraitAlly(const UnitList& allies) {
    // The cover trait is condition 433 among the member's traits.
    constexpr int kTraitGroupColumn = 6;
    for (const BattleUnit* ally : allies) {
        const OwnedCharacter* character = ally == nullptr ? nullptr : ally->GetCharacter();
        if (character == nullptr || !TargetSelectionCallbacks::HasNoFlaggedCondition()(ally))
            continue;
        // The character record of the member's progress id names the condition group its traits come from.
        const CharacterRecord* record = RecordLookup::Find<CharacterRecord>(character->GetProgressId());
        if (record == nullptr)
            continue;
        const GameRules::ConditionList traits = GameRules::BuildLookup(Column(record, kTraitGroupColumn));
        if (std::any_of(traits.begin(), traits.end(), TargetSelectionCallbacks::IsCondition433()))
            return true;
    }
    return false;
}

BattleAction& BattleActionFactory::CoverByTrait(BattleAction& action, const UnitList& allies,
                                                BattleUnit* target) {
    constexpr std::int32_t kLowHp = 4;
    if (!HoldsKind(target, kLowHp))
        return action;
    // The first fitting ally in list order covers, whatever its HP and without partners. The trait
    // test is asked with a list of one, to tell which ally has the trait and not just that some
    // ally does.
    for (BattleUnit* ally : allies)
        if (TargetSelectionCallbacks::HasNoFlaggedCondition()(ally) && HasCoverTraitAlly({ally})) {
            SetCover(action, ally, target, {});
            break;
        }
    return action;
}

BattleAction& BattleActionFactory::ApplyCover(BattleAction& action) {
    constexpr std::int32_t kCoveredKind = 432;
    constexpr std::int32_t kLowHp = 4;
    constexpr std::int32_t kStone = 11;
    // The coverers, by the target selection's shared tests: a covered target's ally holding 423; a low-HP
    // target's ally holding 433, else one with the behaviour of 606; for the rule's commands an opponent
    // holding 674 bound to the target. None of them may hold a condition flagged in int 20.
    BattleAction& result = Create(action);
    // Cover is sought only for a single target standing opposite the actor; an action on several
    // units, or on the actor's own side, is returned as Create left it.
    if (result.targets.size() != 1)
        return result;
    BattleUnit* target = result.targets.front();
    if (target == nullptr || SameSide(target, result.actor))
        return result;
    BattleManager& battle = BattleManager::Instance();
    UnitList allies;
    if (target->IsPartyUnit()) {
        const OwnedCharacter* own = target->GetCharacter();
        // Other units with the target's own character are left out as well, so that a character
        // cannot cover itself. Foes are told apart by slot index instead.
        for (BattleUnit* unit : battle.GetPartyUnits())
            if (unit != target && unit->GetCharacter() != own)
                allies.push_back(unit);
        // One ally with the trait settles the matter for the whole party: if the target is not at
        // low HP, CoverByTrait sets no cover, and the rules below are not tried either.
        if (HasCoverTraitAlly(allies))
            return CoverByTrait(result, allies, target);
    } else {
        for (BattleUnit* unit : battle.GetEnemyUnits())
            if (unit->GetSlotIndex() != target->GetSlotIndex())
                allies.push_back(unit);
    }
    // The strongest rule: the first fitting ally in list order covers at once, without partners
    // and without regard to HP.
    if (HoldsKind(target, kCoveredKind)) {
        for (BattleUnit* ally : allies)
            if (TargetSelectionCallbacks::Holds423()(ally) &&
                TargetSelectionCallbacks::HasNoFlaggedCondition()(ally)) {
                SetCover(result, ally, target, {});
                return result;
            }
    }
    BattleUnit* coverer = nullptr;
    UnitList partners;
    if (HoldsKind(target, kLowHp) && !HoldsKind(target, kStone) &&
        !HoldsKind(target, kShieldBreakCondition)) {
        UnitList ruleB;
        for (BattleUnit* ally : allies)
            if (TargetSelectionCallbacks::Holds433()(ally) &&
                TargetSelectionCallbacks::HasNoFlaggedCondition()(ally))
                ruleB.push_back(ally);
        // The 606 behaviours are looked at only when no ally passes the test for 433, and partners
        // come only from them.
        coverer = HighestHp(ruleB);
        if (coverer == nullptr) {
            UnitList behaviours;
            for (BattleUnit* ally : allies)
                if (TargetSelectionCallbacks::HasBehaviour606()(ally) &&
                    TargetSelectionCallbacks::HasNoFlaggedCondition()(ally))
                    behaviours.push_back(ally);
            coverer = HighestHp(behaviours);
            if (behaviours.size() >= 2) {
                // The sort must be stable so that its first entry is the very unit HighestHp
                // picked, which skipping one entry relies on. Example: with HP 30, 50 and 50 the
                // first of the two at 50 covers, and the partners are the other 50 and then the
                // 30.
                std::stable_sort(
                    behaviours.begin(), behaviours.end(),
                    [](const BattleUnit* a, const BattleUnit* b) { return CurrentHp(a) > CurrentHp(b); });
                partners.assign(behaviours.begin() + 1, behaviours.end());
            }
        }
    }
    const MasterRecord* command = result.GetFirstCommand();
    const auto& ruleCommands = CoverRuleCommands();
    if (command != nullptr && command->GetId() != 0 &&
        std::find(ruleCommands.begin(), ruleCommands.end(), command->GetId()) != ruleCommands.end()) {
        UnitList ruleC;
        // This walks the side opposite the target, which is the actor's own side. A unit found
        // here takes the place of a coverer found above.
        for (BattleUnit* unit : target->IsPartyUnit() ? battle.GetEnemyUnits() : battle.GetPartyUnits()) {
            const auto& behaviours = unit->GetConditionBehaviours();
            const bool bound =
                std::any_of(behaviours.begin(), behaviours.end(), [target](const auto& behaviour) {
                    return behaviour != nullptr && behaviour->IsBoundTo(target);
                });
            if (TargetSelectionCallbacks::Holds674()(unit) && bound &&
                TargetSelectionCallbacks::HasNoFlaggedCondition()(unit))
                ruleC.push_back(unit);
        }
        if (BattleUnit* found = HighestHp(ruleC))
            coverer = found;
    }
    if (coverer != nullptr)
        SetCover(result, coverer, target, partners);
    return result;
}

// Leaves the action as it is when a target holds one of the query's conditions, and passes it to
// Create otherwise. A held condition counts only if the first target is a party unit or on the
// actor's side, so for a member aiming at a foe it never does.
BattleAction& BattleActionFactory::AdjustUnlessQueriedConditionHeld(BattleAction& action,
                                                                    std::int32_t queryId) {
    constexpr std::int32_t kShieldKind = 413;
    BattleUnit* first = action.targets.empty() ? nullptr : action.targets.front();
    const bool applies = first != nullptr && (IsParty(first) || SameSide(action.actor, first));
    bool hit = false;
    // The query's condition ids, each a condition record that must exist (walked only while the sides let a
    // held condition count, and up to the first one a target holds).
    for (std::int32_t id : GameRules::ConditionGroupIds(queryId)) {
        const ConditionRecord* record = RecordLookup::Find<ConditionRecord>(id);
        if (record == nullptr)
            throw DataNotFoundException(
                fmt::format("BattleActionFactory::AdjustUnlessQueriedConditionHeld: query {} names condition "
                            "{}, which the condition table lacks",
                            queryId, id));
        // The record check stands before this one, so a condition missing from the table throws
        // even when no held condition could count.
        if (!applies)
            continue;
        // Conditions are matched as record pointers, so the looked-up record must be the same
        // object that the unit's list holds.
        hit = std::any_of(action.targets.begin(), action.targets.end(), [record](const BattleUnit* target) {
            if (target == nullptr || target->GetParameters() == nullptr)
                return false;
            const auto& held = target->GetParameters()->Conditions();
            return std::find(held.begin(), held.end(), record) != held.end();
        });
        if (hit)
            break;
    }
    if (hit) {
        // A hit alone is not enough when some target, not necessarily the one that was hit, holds
        // condition 413: the action then still goes to Create, unless its command has 1 in the
        // exemption column.
        const bool anyShielded =
            std::any_of(action.targets.begin(), action.targets.end(),
                        [](const BattleUnit* target) { return HoldsKind(target, kShieldKind); });
        if (!anyShielded || Column(action.GetFirstCommand(), kShieldExemptColumn) == 1)
            return action;
    }
    return Create(action);
}

// The form for a single condition. An id without a record is no error here, unlike in the query
// form: the action just goes to Create. Condition 413 is not looked at, so one target holding the
// condition is enough to return the action unchanged.
BattleAction& BattleActionFactory::AdjustUnlessConditionHeld(BattleAction& action,
                                                             std::int32_t conditionRecordId) {
    const ConditionRecord* record = RecordLookup::Find<ConditionRecord>(conditionRecordId);
    BattleUnit* first = action.targets.empty() ? nullptr : action.targets.front();
    if (record != nullptr && first != nullptr && (IsParty(first) || SameSide(action.actor, first))) {
        for (const BattleUnit* target : action.targets) {
            if (target == nullptr || target->GetParameters() == nullptr)
                continue;
            const auto& held = target->GetParameters()->Conditions();
            if (std::find(held.begin(), held.end(), record) != held.end())
                return action;
        }
    }
    return Create(action);
}

}  // namespace game
