// NamedEffectRunner's effects that loop over their targets with outcomes of their own: condition 34, the
// affinity shuffle, the nullified element, the money attack, command 159 and the two condition hits.

#include <algorithm>

#include <fmt/format.h>

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleUnitManager.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/formulas/BattleFormulaRules.h"
#include "game/battle/formulas/BattleRulesRegistry.h"
#include "game/battle/results/NamedEffectRunner.h"
#include "game/battle/results/NamedEffectTables.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/data/rules/RecordGroups.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

// Works out, for one action, what happens to each unit and records it in the hp result map.
// Condition 34 only produces results, while the other effects also change affinity tables, money,
// HP, condition lists or the action queue as they go. The two condition hits are follow-ups: they
// read the results already in the map and skip missed targets, so the attack must be resolved
// before they run. The formula rules are one shared object, set up again for each actor and target
// pair before it is asked for a result.
constexpr const char* kProcedureSeparator = "----------------";
constexpr std::int32_t kCondition34 = 34;
constexpr std::int32_t kProcedureKnockOutId = 5;
constexpr std::int32_t kFrozenCondition = 15;
constexpr std::int32_t kQueuedCommandId = 159;
constexpr std::int32_t kWeaponConditionId = 660;
constexpr std::int32_t kShuffleEndingConditionId = 678;
constexpr std::int32_t kReversedHitConditionId = 679;
constexpr std::int32_t kReversalRecoveryConditionId = 680;
constexpr std::int32_t kShuffleCounter = 7;
constexpr std::int32_t kMoneyPerLevel = 30;
constexpr int kImmunityBypassListColumn = 21;
constexpr std::int32_t kImmunityBypassId = 4;
// These codes are the values stored per element in the affinity tables.
constexpr std::int32_t kWeakCode = 1;
constexpr std::int32_t kNullCode = 3;
constexpr std::int32_t kAbsorbCode = 4;
// Elements are numbered from 1 to 8 inclusive, so element n has its name at index n - 1.
constexpr std::int32_t kFirstElement = 1;
constexpr std::int32_t kLastElement = 8;

// Passes a null unit on as null parameters, so callers can cover both cases with one check.
CharacterParameter* ProcedureParameters(const BattleUnit* unit) {
    return unit != nullptr ? unit->GetParameters() : nullptr;
}

// An unknown condition gives id 0 instead of a null record.
std::int32_t ConditionRecordIdOf(std::int32_t conditionId) {
    const ConditionRecord* record = BattleUtility::FindConditionByKey(conditionId);
    return record != nullptr ? record->GetId() : 0;
}

// Does nothing when the record or the parameters are missing. It writes straight to the list,
// without an affinity check or a roll, so callers decide beforehand whether the condition lands.
void AppendCondition(CharacterParameter* parameters, std::int32_t conditionId) {
    if (const ConditionRecord* record = BattleUtility::FindConditionByKey(conditionId);
        record != nullptr && parameters != nullptr)
        parameters->Conditions().push_back(record);
}

// A target with no entry, or with a null one, counts as missed, so the follow-up hits act only on
// targets the attack has resolved.
bool IsMissed(const NamedEffectRunner::ResultMap& hp, BattleUnit* target) {
    const auto found = hp.find(target);
    return found == hp.end() || found->second == nullptr ||
           found->second->GetKind() == BasicActionResult::Miss;
}

}  // namespace

// A target is hit only if it has condition 5 or reversed healing, the rules let the condition take
// effect, and its affinity does not block it. Everyone else gets a miss. No unit is changed here.
void NamedEffectRunner::ComputeCondition34(const BattleAction& action, ResultMap& hp) const {
    const ConditionRecord* c34 = BattleUtility::FindConditionByKey(kCondition34);
    const MasterRecord* first = action.GetFirstCommand();
    // Column 21 of the first command selects a record group; if that group contains id 4, the
    // affinity check is skipped. Without a command the list is empty and the check stands.
    const std::vector<std::int32_t> list =
        first != nullptr ? RecordGroups::GetMemberIds(first->GetInt(kImmunityBypassListColumn))
                         : std::vector<std::int32_t>{};
    const bool bypass = std::find(list.begin(), list.end(), kImmunityBypassId) != list.end();
    BattleFormulaRules& rules = BattleRulesRegistry::Instance().Get();
    for (BattleUnit* target : action.targets) {
        CharacterParameter* parameters = ProcedureParameters(target);
        const bool eligible =
            parameters != nullptr &&
            (BattleUtility::HasCondition(parameters->GetConditions(), kProcedureKnockOutId) ||
             parameters->IsHealingReversed());
        if (eligible && c34 != nullptr) {
            // The rules must be pointed at this target before MakeResult, or they would still hold
            // the pair from an earlier use.
            rules.Init(ProcedureParameters(action.actor), parameters, first, nullptr);
            if (BattleUnitStatus::HasEffect(*parameters, *c34)) {
                const auto table = parameters->GetStatusAffinities();
                const auto code = table.find(c34->GetId());
                // Code 1 blocks the condition unless the command bypasses it. A target with no
                // entry for the record is hit either way.
                if (bypass || code == table.end() || code->second != 1) {
                    const std::unique_ptr<ActionResult> made = rules.MakeResult(BasicActionResult::Hit);
                    StoreResult(hp, target,
                                MakeResult(made->GetValue(true), made->GetKind(), made->GetSubValue()));
                    // Skips the miss at the end of the loop, which catches each path that did not
                    // produce a hit.
                    continue;
                }
                Log(kProcedureSeparator);
                Log("the target is immune to condition 34");
                Log(kProcedureSeparator);
            }
        }
        StoreResult(hp, target, MakeResult(0, BasicActionResult::Miss, 0));
    }
}

// Gives each target its own draw: every listed element starts as nullified, then one turns weak
// and a different one absorbs. With elements 1 to 4, drawing index 1 makes 2 weak and leaves 1, 3,
// 4; drawing index 1 again makes 3 absorb, while 1 and 4 stay nullified.
void NamedEffectRunner::ShuffleAffinities(const BattleAction& action, ResultMap& hp) const {
    const std::vector<std::int32_t>& elements = NamedEffectTables::Current().elements;
    for (BattleUnit* target : action.targets) {
        CharacterParameter* parameters = ProcedureParameters(target);
        if (parameters == nullptr) {
            // A target without parameters still gets the same kind of result as the others, though
            // nothing about it changes.
            AddResult(hp, target, MakeResult(0, BasicActionResult::RecordList, 0));
            continue;
        }
        std::map<std::int32_t, std::int32_t> codes;
        for (std::int32_t element : elements)
            codes[element] = kNullCode;
        // A copy to draw from, since the element list is shared by all targets.
        std::vector<std::int32_t> rest = elements;
        // One element turns weak and another absorbs; a list too short to draw from keeps what it drew.
        if (!rest.empty()) {
            // The upper bound is inclusive, hence size minus one for the last index.
            const auto weak =
                static_cast<std::size_t>(RandomUtil::RangeInclusive(static_cast<int>(rest.size()) - 1));
            codes[rest[weak]] = kWeakCode;
            // Removing the weak element keeps the second draw from picking it again and
            // overwriting its code.
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(weak));
        }
        if (!rest.empty()) {
            const auto absorb =
                static_cast<std::size_t>(RandomUtil::RangeInclusive(static_cast<int>(rest.size()) - 1));
            codes[rest[absorb]] = kAbsorbCode;
        }
        // Units outside the party have the codes written to their parameters' table A as well;
        // party units get them only in table B below.
        if (!target->IsPartyUnit())
            for (const auto& [element, code] : codes)
                parameters->ModifierTableA()[element] = code;
        for (const auto& [element, code] : codes)
            target->GetModifierTables().SetTableBValue(element, code);
        if (auto* enemy = dynamic_cast<EnemyBattleUnit*>(target)) {
            // The counter is back at 0 before the behaviour triggers, so anything that reads it
            // from there sees the restarted count.
            enemy->GetParameters()->SetScriptValue(kShuffleCounter, 0);
            for (const auto& behaviour : enemy->GetConditionBehaviours())
                if (behaviour != nullptr && behaviour->GetConditionId() == kShuffleEndingConditionId) {
                    behaviour->Trigger();
                    // Only the first behaviour tied to condition 678 is triggered, even if more
                    // are attached.
                    break;
                }
        }
        AddResult(hp, target, MakeResult(0, BasicActionResult::RecordList, 0));
    }
}

// Picks one element from a single reference unit's affinities and nullifies it for all targets, so
// they share the same element even where their own tables differ.
void NamedEffectRunner::NullifyRandomElement(const BattleAction& action, ResultMap& hp) {
    BattleUnit* reference = nullptr;
    // The first party unit among the targets is the reference; without one, the last target stands
    // in.
    for (BattleUnit* target : action.targets)
        if (target != nullptr && target->IsPartyUnit()) {
            reference = target;
            break;
        }
    if (reference == nullptr && !action.targets.empty())
        reference = action.targets.back();
    if (reference == nullptr) {
        Log("no unit to take the element affinities from");
        return;
    }
    const auto affinities = reference->GetModifierTables().CopyTableB();
    std::vector<std::int32_t> candidates;
    for (std::int32_t element = kFirstElement; element <= kLastElement; ++element) {
        const auto found = affinities.find(element);
        // An element missing from the table counts as not nullified and can be picked.
        if (found == affinities.end() || found->second != kNullCode)
            candidates.push_back(element);
    }
    // With all eight elements nullified there is nothing left to pick, and the method ends without
    // adding a result or touching the message.
    if (candidates.empty())
        return;
    const std::int32_t picked =
        candidates[static_cast<std::size_t>(RandomUtil::Range(static_cast<int>(candidates.size())))];
    const std::vector<std::string>& names = NamedEffectTables::Current().elementNames;
    for (BattleUnit* target : action.targets) {
        target->GetModifierTables().SetTableBValue(picked, kNullCode);
        // Element 8 reads index 7. If the name list is too short, the message text keeps its
        // earlier value.
        if (static_cast<std::size_t>(picked - 1) < names.size())
            messageText_ = names[static_cast<std::size_t>(picked - 1)];
        messageTimer_ = 0.0f;
        AddResult(hp, target, MakeResult(0, BasicActionResult::Hit, 0));
        // The refresh comes after the table write so that it works from the new code.
        BattleUnitManager::RefreshUnitModifiers(*target);
    }
}

// Turns money into damage: the actor pays up to 30 per level, and twice that cost is split among
// the targets. At level 20 with enough money the cost is 600, and three targets get a share of 400
// each. The money is taken once, after the hits are known.
void NamedEffectRunner::ApplyMoneyAttack(const BattleAction& action, ResultMap& hp) const {
    CharacterParameter* actor = ProcedureParameters(action.actor);
    if (actor == nullptr)
        return;
    auto* enemy = dynamic_cast<EnemyBattleUnit*>(action.actor);
    // What the party can spend is its stored money less what this battle has already used: 1000
    // with 600 spent leaves 400. An enemy uses its own remaining money, and any other actor has 0.
    const std::int32_t money = action.actor->IsPartyUnit() ? UserDataManager::Instance().GetMoney() -
                                                                 BattleManager::Instance().GetMoneySpent()
                               : enemy != nullptr ? enemy->GetRemainingMoney()
                                                  : 0;
    // Short funds cap the cost: a level 20 actor with 250 pays 250, not 600.
    const std::int32_t cost = std::min(actor->GetLevel() * kMoneyPerLevel, money);
    // With nothing to pay, each target still gets a result, but one of a kind that is neither a
    // hit nor a miss.
    if (cost <= 0) {
        for (BattleUnit* target : action.targets)
            StoreResult(hp, target, MakeResult(0, BasicActionResult::RecordList, 0));
        return;
    }
    // At least 1, so an empty target list cannot cause a division by zero.
    const std::int32_t count = std::max<std::int32_t>(static_cast<std::int32_t>(action.targets.size()), 1);
    // Integer division rounds down, and the lower limit keeps a small cost from giving nothing: a
    // cost of 1 over three targets is 2 / 3 = 0, raised to 1.
    const std::int32_t share = std::max(cost * 2 / count, 1);
    BattleFormulaRules& rules = BattleRulesRegistry::Instance().Get();
    for (BattleUnit* target : action.targets) {
        rules.Init(actor, ProcedureParameters(target), action.GetFirstCommand(), itemEntry_);
        // A behaviour on the target that matches the command turns the attack into a miss before
        // any damage is worked out.
        if (HasMatchingCondition(target->GetConditionBehaviours(), action.GetFirstCommand())) {
            StoreResult(hp, target, MakeResult(0, BasicActionResult::Miss, 0));
            continue;
        }
        auto result = ScaledResult(rules, share);
        SetTargetResult(result.get(), target, result->GetValue(true), result->GetKind(),
                        result->GetSubValue(), true);
        // The move comes last because SetTargetResult still reads from the result.
        StoreResult(hp, target, std::move(result));
    }
    // One hit anywhere in the map is enough to charge the full cost, whatever the number of
    // targets; if nothing hit, no money is taken.
    const bool paid = std::any_of(hp.begin(), hp.end(), [](const auto& entry) {
        return entry.second != nullptr && entry.second->GetKind() == BasicActionResult::Hit;
    });
    if (!paid)
        return;
    // The party's spending goes into the battle's running total, which the funds calculation above
    // subtracts next time. An enemy's money is reduced directly.
    if (action.actor->IsPartyUnit())
        BattleManager::Instance().AddMoneySpent(cost);
    else if (enemy != nullptr)
        enemy->TakeMoney(cost);
}

// Looks through the whole party for members with condition 15, not through the action's targets,
// and queues command 159 on one of them at random.
void NamedEffectRunner::QueueCommand159(const BattleAction& action, ResultMap& hp) const {
    std::vector<BattleUnit*> frozen;
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
        CharacterParameter* parameters = ProcedureParameters(unit);
        if (parameters == nullptr)
            continue;
        const auto ids = BattleUtility::GetCurrentConditionIds(*parameters);
        if (std::find(ids.begin(), ids.end(), kFrozenCondition) != ids.end())
            frozen.push_back(unit);
    }
    // With no such member nothing is queued, and the actor gets a neutral result instead.
    if (frozen.empty()) {
        AddActorNeutralResult(action, hp);
        return;
    }
    BattleUnit* picked = frozen[static_cast<std::size_t>(RandomUtil::Range(static_cast<int>(frozen.size())))];
    BattleAction::CommandList commands;
    if (const AbilityRecord* record = RecordLookup::Find<AbilityRecord>(kQueuedCommandId))
        commands.push_back(record);
    // The queued action keeps this action's actor and has the picked member as its only target.
    // The hp map is left untouched on this path.
    auto queued = std::make_shared<BattleAction>(action.actor, BattleAction::UnitList{picked}, nullptr,
                                                 &commands, 1, 0, 0, 0, 1, false);
    BattleManager::Instance().GetActionQueue().Enqueue(std::move(queued));
}

// Gives a plain attack with one particular weapon a chance to inflict condition 660. It applies
// only if the first command has id 1, the attacking hand is 1 or 2, and the item in that hand
// carries the given name.
void NamedEffectRunner::ApplyEquipmentConditionHit(const BattleAction& action, ResultMap& hp,
                                                   const std::string& name) const {
    const MasterRecord* first = action.GetFirstCommand();
    const std::int32_t hand = action.GetAttackHand();
    const OwnedCharacter* character = action.actor != nullptr ? action.actor->GetCharacter() : nullptr;
    if (first == nullptr || first->GetId() != 1 || (hand != 1 && hand != 2) || character == nullptr)
        return;
    // The equipment map is keyed by the same number as the attack hand.
    const auto weapon = character->Equipment().find(hand);
    if (weapon == character->Equipment().end() || weapon->second == nullptr ||
        weapon->second->GetItemRecord() == nullptr || weapon->second->GetItemRecord()->GetString(0) != name)
        return;
    BattleFormulaRules& rules = BattleRulesRegistry::Instance().Get();
    for (BattleUnit* target : action.targets) {
        // Rolls of 24 or lower go on. A missed target is skipped before the roll, so it uses up no
        // random number.
        if (IsMissed(hp, target) || RandomUtil::RangeInclusive(100) > 24)
            continue;
        CharacterParameter* parameters = ProcedureParameters(target);
        rules.Init(ProcedureParameters(action.actor), parameters, first, nullptr);
        const std::unique_ptr<ActionResult> roll =
            rules.TryInflictCondition(ConditionRecordIdOf(kWeaponConditionId));
        // A failed attempt leaves the attack's own result in the map.
        if (roll->GetKind() == BasicActionResult::Miss || parameters == nullptr)
            continue;
        if (!target->IsPartyUnit()) {
            // A foe brought to 0 HP by now is set to 1 first, so it does not take the condition
            // with its HP at zero.
            if (parameters->GetCurrentHp() == 0)
                parameters->SetCurrentHp(1);
            AppendCondition(parameters, kWeaponConditionId);
        } else {
            // A party member loses all HP instead and does not get condition 660 in its list.
            parameters->SetCurrentHp(0);
        }
        StoreResult(hp, target, MakeResult(roll->GetValue(true), roll->GetKind(), roll->GetSubValue()));
    }
}

// Splits the targets of a plain attack in two: those with reversed healing are restored without a
// roll, the rest have a chance of receiving condition 679. Missed targets are left alone.
void NamedEffectRunner::ApplyReversalConditions(const BattleAction& action, ResultMap& hp) const {
    const MasterRecord* first = action.GetFirstCommand();
    if (first == nullptr || first->GetId() != 1)
        return;
    BattleFormulaRules& rules = BattleRulesRegistry::Instance().Get();
    for (BattleUnit* target : action.targets) {
        CharacterParameter* parameters = ProcedureParameters(target);
        if (IsMissed(hp, target) || parameters == nullptr)
            continue;
        // Full HP and condition 680 are written directly, and the attack's result in the map stays
        // as it was.
        if (parameters->IsHealingReversed()) {
            parameters->SetCurrentHp(parameters->GetMaxHp());
            AppendCondition(parameters, kReversalRecoveryConditionId);
            continue;
        }
        // Rolls from 25 up end the attempt, the same cut-off as for the weapon condition.
        if (RandomUtil::RangeInclusive(100) >= 25)
            continue;
        rules.Init(ProcedureParameters(action.actor), parameters, first, nullptr);
        // The attempt is made with condition 5, yet a success appends condition 679 below;
        // condition 5 serves only to decide the outcome.
        const std::unique_ptr<ActionResult> roll =
            rules.TryInflictCondition(ConditionRecordIdOf(kProcedureKnockOutId));
        if (roll->GetKind() == BasicActionResult::Miss)
            continue;
        // As with the weapon condition, a target at 0 HP is raised to 1 before the condition is
        // added, here for party members too.
        if (parameters->GetCurrentHp() == 0)
            parameters->SetCurrentHp(1);
        StoreResult(hp, target, MakeResult(roll->GetValue(true), roll->GetKind(), roll->GetSubValue()));
        AppendCondition(parameters, kReversedHitConditionId);
    }
}

}  // namespace game
