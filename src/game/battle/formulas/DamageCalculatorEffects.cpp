// The effects an ability's key text selects.

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/formulas/BattleFormulaRules.h"
#include "game/battle/formulas/DamageCalculator.h"
#include "game/core/RandomUtil.h"
#include "game/core/WrapMath.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/rules/RecordGroups.h"
#include "game/data/rules/RuleDataTables.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/CharacterParameter.h"
#include "game/state/owned/ChargeKind.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/PartyMemberStatus.h"

namespace game {

namespace {

// The condition record ids and condition ids the effects give meaning to.
constexpr std::int32_t kCureAnywayRecord = 15;
// Party units holding this condition count as partners in Combination.
constexpr std::int32_t kPartnerCondition = 430;
// Column of the action's first command that GroupCure uses as the cure value.
constexpr int kCommandValueColumn = 9;
// Column telling Combination what the command's cost is paid in: 0 for MP, otherwise the charge
// kind.
constexpr int kCostKindColumn = 2;
constexpr std::int32_t kEnemyCommandKind = 5;
constexpr std::int32_t kCombinationKind = 1;

// A table text that is empty matches nothing, so an empty key cannot select an effect through it.
bool DamageCalculatorEffectsKeyIs(const std::string& key, std::int32_t text) {
    const std::string fixed = RuleDataTables::GetText(text);
    return !fixed.empty() && key == fixed;
}

// Compares the ids of the condition records, not the condition ids that UnitHasConditionId is
// asked for; the two are separate numbers on a record. Null entries are skipped.
bool HoldsRecord(const CharacterParameter& unit, std::int32_t recordId) {
    const CharacterParameter::ConditionList& conditions = unit.Conditions();
    return std::any_of(conditions.begin(), conditions.end(), [recordId](const ConditionRecord* record) {
        return record != nullptr && record->GetId() == recordId;
    });
}

// Turns missing parameters into an exception that names the unit's slot, so callers can work with
// a reference. The side text serves the message alone.
BattleUnitStatus& ParametersOf(BattleUnit& unit, const char* side) {
    BattleUnitStatus* parameters = unit.GetParameters();
    if (parameters == nullptr)
        throw eng::NullReferenceException(fmt::format(
            "DamageCalculator::ApplyEffectByKey: {} unit {} has no parameters", side, unit.GetSlotIndex()));
    return *parameters;
}

// The foes a keyed command aims at: those whose conditions pass the rules' target filter.
BattleAction::UnitList EnemyTargets() {
    // Null units are skipped, but a unit without parameters throws. The result may be empty, and
    // both callers treat that as nothing to do.
    BattleAction::UnitList targets;
    for (BattleUnit* unit : BattleManager::Instance().GetEnemyUnits())
        if (unit != nullptr && GameRules::PassesTargetFilter(ParametersOf(*unit, "enemy")))
            targets.push_back(unit);
    return targets;
}

// The party unit whose parameters are the actor's.
BattleUnit* PartyUnitOf(const CharacterParameter& actor) {
    // Matches by address, not by content: the actor has to be the very object the party unit
    // holds. A copy, or a foe's parameters, gives null.
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr && &ParametersOf(*unit, "party") == &actor)
            return unit;
    return nullptr;
}

}  // namespace

// Compares the key with the table texts in turn and runs the first effect that matches. The two
// values change meaning with the effect: groupValue is a condition record id for the cure, a row
// group for the random condition and the combination, and an ability id for the enemy command. An
// unknown key comes back as a miss.
DamageInfo DamageCalculator::ApplyEffectByKey(CharacterParameter* actor, CharacterParameter* target,
                                              const std::string& key, std::int32_t groupValue,
                                              std::int32_t secondValue, std::int32_t /*ignored*/) {
    if (actor == nullptr || target == nullptr)
        throw eng::ArgumentNullException(
            fmt::format("DamageCalculator::ApplyEffectByKey: the {} parameters are null (key '{}')",
                        actor == nullptr ? "actor's" : "target's", key));
    Log("----------------");
    Log(fmt::format("keyed effect '{}'", key));
    Log("----------------");
    if (DamageCalculatorEffectsKeyIs(key, kGroupCureKeyText))
        return GroupCure(*actor, *target, groupValue, secondValue);
    if (DamageCalculatorEffectsKeyIs(key, kRandomConditionKeyText))
        return RandomCondition(groupValue);
    if (DamageCalculatorEffectsKeyIs(key, kEnemyCommandKeyText))
        return EnemyCommand(*actor, groupValue);
    if (DamageCalculatorEffectsKeyIs(key, kCombinationKeyText))
        return Combination(*actor, groupValue, secondValue);
    if (DamageCalculatorEffectsKeyIs(key, kStatStrikeKeyText))
        return StatStrike(*actor, *target);
    DamageInfo info;
    if (DamageCalculatorEffectsKeyIs(key, kNoResultKeyText)) {
        info.Result = DamageInfo::kNoResult;
        return info;
    }
    Log(fmt::format("no effect has the key '{}'", key));
    info.Result = DamageInfo::kMiss;
    return info;
}

// Does two things in sequence. It first works out a result and a value from the records the target
// holds, then removes the conditions of the group named by secondValue. The second part runs even
// when the first ended as a miss.
DamageInfo DamageCalculator::GroupCure(CharacterParameter& actor, CharacterParameter& target,
                                       std::int32_t groupValue, std::int32_t secondValue) {
    DamageInfo info;
    const std::vector<std::int32_t> ids = GameRules::ConditionGroupIds(secondValue);
    const BattleAction* current = BattleManager::Instance().GetActionQueue().GetCurrentAction();
    const MasterRecord* command = current == nullptr ? nullptr : current->GetFirstCommand();
    // Stays null when no supplier is registered; the steps below then work without rules.
    BattleFormulaRules* rules = nullptr;
    if (const BattleSeams& seams = BattleSeams::Current(); seams.formulaRules)
        rules = seams.formulaRules();
    // Has to come before MakeResult below, which relies on the same rules object for this actor,
    // target and command.
    if (rules != nullptr)
        rules->Init(&actor, &target, command, nullptr);
    if (!HoldsRecord(target, groupValue) && !HoldsRecord(target, kCureAnywayRecord)) {
        Log(fmt::format("the target holds neither condition record {} nor {}", groupValue,
                        kCureAnywayRecord));
        info.Result = DamageInfo::kMiss;
    } else {
        // The registered rules turn the cure code into their result; without rules it stands as it is.
        info.Result = rules == nullptr ? DamageInfo::kCure : rules->MakeResult(DamageInfo::kCure)->GetKind();
        // The record named by groupValue takes precedence when the target holds both. Its value
        // comes from the action's first command, or is 0 without one. Record 15 alone restores an
        // eighth of the maximum HP, so 800 gives 100.
        if (HoldsRecord(target, groupValue))
            info.Value = command == nullptr ? 0 : command->GetInt(kCommandValueColumn);
        else
            info.Value = WrapMath::Scale(target.GetMaxHp(), 0.125);
        Log(fmt::format("cure value {} (code {})", info.Value, info.Result));
    }
    // Decided before the removal loop, since that loop empties the list this test reads.
    const bool holdsAny = std::any_of(ids.begin(), ids.end(), [&target](std::int32_t id) {
        return BattleUtility::UnitHasConditionId(target, id);
    });
    if (holdsAny) {
        // A miss from the first part becomes kNormal once there is something to remove, while a
        // cure stays a cure. The value is not touched.
        if (info.Result != DamageInfo::kCure)
            info.Result = DamageInfo::kNormal;
        for (std::int32_t id : ids) {
            // Searched afresh for each id, because the erase below invalidates iterators into the
            // list. One entry is removed per listed id.
            CharacterParameter::ConditionList& conditions = target.Conditions();
            const auto it =
                std::find_if(conditions.begin(), conditions.end(), [id](const ConditionRecord* record) {
                    return record != nullptr && record->GetConditionId() == id;
                });
            if (it == conditions.end())
                continue;
            // The pointer is taken out before the erase, which invalidates the iterator. The list
            // holds plain pointers, so erasing an entry does not destroy the record.
            const ConditionRecord* removed = *it;
            conditions.erase(it);
            Log(fmt::format("condition {} cured", id));
            // Comes after the erase, so whatever reacts to the removal finds the list without this
            // condition.
            BattleUtility::NotifyConditionRemoved(target, *removed);
        }
    }
    return info;
}

// Draws one row of the group by weight and hands back its condition record in ConditionData.
// Nothing is put on the target here; that is left to whoever receives the result.
DamageInfo DamageCalculator::RandomCondition(std::int32_t groupValue) {
    DamageInfo info;
    const std::vector<const RecordGroups::ConditionGroupRecord*> rows =
        RecordGroups::GetConditionGroupRows(groupValue);
    if (rows.empty()) {
        Log(fmt::format("condition group {} has no rows", groupValue));
        info.Result = DamageInfo::kMiss;
        return info;
    }
    std::vector<std::int32_t> weights;
    // One weight for each row in the same order, so the drawn index can be used on rows directly.
    for (const auto* row : rows)
        weights.push_back(row->GetInt(4));
    const std::int32_t index = PickWeightedIndex(weights);
    // Happens when the weights do not add up to a positive total that fits 32 bits.
    if (index < 0) {
        Log("no condition chosen");
        info.Result = DamageInfo::kMiss;
        return info;
    }
    const std::int32_t id = rows[static_cast<std::size_t>(index)]->GetInt(2);
    if (const ConditionRecord* record = RecordLookup::Find<ConditionRecord>(id)) {
        info.ConditionData.push_back(record);
        Log(fmt::format("condition record {} chosen", id));
    } else {
        Log(fmt::format("no condition record {}", id));
        info.Result = DamageInfo::kMiss;
    }
    return info;
}

// Has the party unit behind the actor use the ability groupValue against the filtered foes. It
// returns a default DamageInfo whether or not a command was scheduled, so the outcome shows only
// in the log.
DamageInfo DamageCalculator::EnemyCommand(CharacterParameter& actor, std::int32_t groupValue) {
    const BattleAction::UnitList targets = EnemyTargets();
    BattleUnit* actorUnit = PartyUnitOf(actor);
    const AbilityRecord* command = RecordLookup::Find<AbilityRecord>(groupValue);
    const BattleSeams& seams = BattleSeams::Current();
    // The order of the tests matters: the unit is checked before it is dereferenced, and the start
    // check is tested for presence before it is called. Without a registered start check nothing
    // is scheduled.
    if (targets.empty() || actorUnit == nullptr || command == nullptr || !seams.canStartAction ||
        !seams.canStartAction(*actorUnit)) {
        Log(fmt::format("command {} is not scheduled", groupValue));
        return DamageInfo{};
    }
    const BattleAction::CommandList commands{command};
    auto action = std::make_shared<BattleAction>(actorUnit, targets, nullptr, &commands, kEnemyCommandKind, 0,
                                                 0, 0, 1, false);
    if (seams.scheduleAction)
        seams.scheduleAction(std::move(action));
    Log(fmt::format("command {} scheduled against {} foes", groupValue, targets.size()));
    return DamageInfo{};
}

// Chooses a command and queues it for the actor's unit. With two or more partners it draws one
// from the rows that fit the actor's conditions, provided that all partners can pay for it;
// otherwise the ability secondValue takes its place. The returned DamageInfo is a default one on
// each path.
DamageInfo DamageCalculator::Combination(CharacterParameter& actor, std::int32_t groupValue,
                                         std::int32_t secondValue) {
    BattleManager& battle = BattleManager::Instance();
    const BattleAction::UnitList targets = EnemyTargets();
    BattleUnit* actorUnit = PartyUnitOf(actor);
    // A unit already in the priority queue is turned away, so the effect does not stack a second
    // reaction on it.
    if (targets.empty() || actorUnit == nullptr || battle.GetActionQueue().IsUnitInPriorityQueue(actorUnit)) {
        Log("no combination: no targets, no acting unit, or it reacts already");
        return DamageInfo{};
    }
    const std::vector<const RecordGroups::ComboCommandRecord*> rows =
        RecordGroups::GetComboCommandRows(groupValue);
    if (rows.empty()) {
        Log(fmt::format("combination {} has no rows", groupValue));
        return DamageInfo{};
    }
    // The actor's own unit is counted as well if it holds the condition.
    std::vector<BattleUnit*> partners;
    for (BattleUnit* unit : battle.GetPartyUnits())
        if (unit != nullptr &&
            BattleUtility::UnitHasConditionId(ParametersOf(*unit, "party"), kPartnerCondition))
            partners.push_back(unit);
    const AbilityRecord* command = nullptr;
    // With one partner the fallback command is still queued; with none it is dropped by the last
    // test.
    if (partners.size() < 2) {
        command = RecordLookup::Find<AbilityRecord>(secondValue);
    } else {
        std::vector<std::int32_t> actorConditions;
        for (const ConditionRecord* record : actor.Conditions())
            if (record != nullptr)
                actorConditions.push_back(record->GetId());
        // Distinct values of column 4 in order of first appearance, so the order of the rows
        // decides which group is tried first.
        std::vector<std::int32_t> groups;
        for (const auto* row : rows)
            if (std::find(groups.begin(), groups.end(), row->GetInt(4)) == groups.end())
                groups.push_back(row->GetInt(4));
        // Remains 0 when no group matches, and rows with 0 in column 4 then serve as the default.
        // With groups 7, 9 and 0 and an actor matching just 9, the key is 9; matching none, it is
        // 0.
        std::int32_t key = 0;
        for (std::int32_t group : groups) {
            const std::vector<std::int32_t> ids = GameRules::ConditionGroupIds(group);
            if (std::any_of(ids.begin(), ids.end(), [&actorConditions](std::int32_t id) {
                    return std::find(actorConditions.begin(), actorConditions.end(), id) !=
                           actorConditions.end();
                })) {
                key = group;
                break;
            }
        }
        // chosen and weights grow together, so the drawn index belongs to chosen and not to rows.
        // If no row fits, both are empty, the draw gives -1 and the fallback is used.
        std::vector<const RecordGroups::ComboCommandRecord*> chosen;
        std::vector<std::int32_t> weights;
        for (const auto* row : rows)
            if (row->GetInt(4) == key) {
                chosen.push_back(row);
                weights.push_back(row->GetInt(3));
            }
        const std::int32_t index = PickWeightedIndex(weights);
        if (index >= 0)
            command = RecordLookup::Find<AbilityRecord>(chosen[static_cast<std::size_t>(index)]->GetInt(2));
        // Starts false without a command, which leads straight to the fallback.
        bool affordable = command != nullptr;
        if (affordable) {
            const std::int32_t cost = command->GetCost();
            const std::int32_t costKind = command->GetInt(kCostKindColumn);
            for (BattleUnit* partner : partners) {
                const BattleUnitStatus& parameters = ParametersOf(*partner, "party");
                // Each partner is measured against the full cost; it is not shared out. Nothing is
                // deducted here. A partner whose parameters are not a PartyMemberStatus is not
                // tested for charges.
                if (costKind != 0) {
                    const auto* party = dynamic_cast<const PartyMemberStatus*>(&parameters);
                    if (party != nullptr &&
                        party->GetCurrentCharges(static_cast<ChargeKind>(costKind)) < cost)
                        affordable = false;
                } else if (parameters.GetCurrentMp() < cost) {
                    affordable = false;
                }
            }
            Log(fmt::format("combination command {} costs {}: {}", command->GetId(), cost,
                            affordable ? "every partner affords it" : "a partner cannot afford it"));
        }
        // The fallback is taken without a cost check.
        if (!affordable)
            command = RecordLookup::Find<AbilityRecord>(secondValue);
    }
    if (partners.empty() || command == nullptr) {
        Log("no combination command queued");
        return DamageInfo{};
    }
    const BattleAction::CommandList commands{command};
    // A single action is queued, with the actor's unit as its source. The partners decide whether
    // and which command runs, but are not passed to the action.
    battle.GetActionQueue().Enqueue(std::make_shared<BattleAction>(actorUnit, targets, nullptr, &commands,
                                                                   kCombinationKind, 0, 0, 0, 1, false));
    Log(fmt::format("combination command {} queued with {} partners", command->GetId(), partners.size()));
    return DamageInfo{};
}

// A strike without hit roll, elements or target split. With strike power 10, attack 40 and defence
// 20, the first part is 40 x 5 x 0.5 = 100; a roll of 12 makes 112, and 10 x 0.5 x 20 = 100 is
// taken off, leaving 12.
DamageInfo DamageCalculator::StatStrike(CharacterParameter& actor, CharacterParameter& target) {
    const float a = static_cast<float>(actor.GetStrikePower());
    const std::int32_t b = actor.GetAttack();
    const float t = static_cast<float>(target.GetDefense());
    std::int32_t c = WrapMath::Truncate(static_cast<float>(b) * (a * 0.5f) * 0.5f);
    Log(fmt::format("strike {} from A {} and B {}", c, a, b));
    // The attack value is also the top of the random bonus, so a stronger attacker has a wider
    // spread.
    const std::int32_t r = RandomUtil::RangeInclusive(b);
    c = WrapMath::Add(c, r);
    Log(fmt::format("plus {} of {}: {}", r, b, c));
    const std::int32_t x = WrapMath::Truncate(static_cast<float>(c) - a * 0.5f * t);
    Log(fmt::format("{} - {} x 0.5 x {} = {}", c, a, t, x));
    DamageInfo info;
    info.Value = std::max(x, 0);
    // Tests x before clamping: a negative x reports no damage, while exactly 0 stays kNormal with
    // a value of 0.
    info.Result = x < 0 ? DamageInfo::kNoDamage : DamageInfo::kNormal;
    return info;
}

}  // namespace game
