/*
 * Works out what an effect does to a target and, for some handlers, carries it out. The
 * calculations prepare the running variant's formula rules with the current case, ask them for a
 * result and keep it in the handler, where later steps read or rewrite it. The rules come from one
 * registry and are shared by the handlers, so Init has to precede the question asked of them. The
 * derived parameter handlers run the base calculation first and then adjust its result, while the
 * chained handler creates other handlers and combines their results. Apply steps work from what
 * the calculation stored, so they come after it.
 */
#include "game/battle/apply/EffectHandlers.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/battle/core/ActionTaskProvider.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/formulas/BattleRulesRegistry.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/DataNotFoundException.h"
#include "game/data/master/EffectKindRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/CharacterParameter.h"

namespace game {

namespace {

const ActionResult::Records* const kEffectHandlersNoList = nullptr;

// Builds the hit of value 0 that the plain handlers use in place of a formula result.
BasicActionResult PlainHit() {
    BasicActionResult result;
    result.Set(0, BasicActionResult::Hit, 0, kEffectHandlersNoList, false);
    return result;
}

void SetMiss(BasicActionResult& result) {
    // Assigning a fresh result first drops whatever the old one held, so a miss carries nothing
    // over from it.
    result = BasicActionResult();
    result.Set(0, BasicActionResult::Miss, 0, kEffectHandlersNoList, false);
}

}  // namespace

BattleFormulaRules& CurrentFormulaRules() {
    return BattleRulesRegistry::Instance().Get();
}

// --- standard and plain ---------------------------------------------------------------------------------

void StandardEffectHandler::Calculate(CharacterParameter* actor, CharacterParameter* target,
                                      const MasterRecord* command, const OwnedItem* extra) {
    SetTarget(target);
    BattleFormulaRules& rules = CurrentFormulaRules();
    // Init comes first because the roll below is passed only the condition; the actor, target,
    // command and item reach the rules here.
    rules.Init(actor, target, command, extra);
    TakeResult(rules.TryInflictCondition(0));
}

void StandardWithSourcesHandler::Calculate(CharacterParameter* actor, CharacterParameter* target,
                                           const MasterRecord* command, const OwnedItem* extra) {
    StandardEffectHandler::Calculate(actor, target, command, extra);
    SetCommand(command, extra);
}

void PlainEffectHandler::Calculate(CharacterParameter* actor, CharacterParameter* target,
                                   const MasterRecord* command, const OwnedItem* extra) {
    SetTarget(target);
    CurrentFormulaRules().Init(actor, target, command, extra);
    SetResult(PlainHit());
    if (GetParameterA() == 1) {
        BasicActionResult& result = Result();
        result.Set(result.GetValue(true), result.GetKind(), 0, kEffectHandlersNoList, false);
    }
}

void PlainWithSecondaryHandler::Calculate(CharacterParameter* actor, CharacterParameter* target,
                                          const MasterRecord* command, const OwnedItem* extra) {
    PlainEffectHandler::Calculate(actor, target, command, extra);
    // A separate object, replaced on each calculation, so later changes to the main result do not
    // touch it.
    secondProduct_ = std::make_unique<BasicActionResult>(PlainHit());
}

void StatusOnlyHandler::Calculate(CharacterParameter* actor, CharacterParameter* target,
                                  const MasterRecord* command, const OwnedItem* extra) {
    SetTarget(target);
    BattleFormulaRules& rules = CurrentFormulaRules();
    rules.Init(actor, target, command, extra);
    TakeResult(rules.MakeResult(BasicActionResult::Hit));
}

// --- parameters -----------------------------------------------------------------------------------------

void ParameterEffectHandler::Calculate(CharacterParameter* actor, CharacterParameter* target,
                                       const MasterRecord* command, const OwnedItem* extra) {
    SetTarget(target);
    BattleFormulaRules& rules = CurrentFormulaRules();
    rules.Init(actor, target, command, extra);
    TakeResult(rules.CalcAbilityDamageEx(GetParameterB(), 0, flag));
}

// Retags a hit as MP damage while its value, sub value and uncapped switch are carried over.
// Results of any other kind pass through unchanged, so callers can run this last without testing
// the kind themselves.
void ParameterEffectHandler::MarkMpResult() {
    constexpr std::int32_t kEffectHandlersMpParameter = 2;
    BasicActionResult& result = Result();
    if (result.GetKind() == BasicActionResult::Hit && GetParameterA() == kEffectHandlersMpParameter)
        result.Set(result.GetValue(true), BasicActionResult::MpDamage, result.GetSubValue(),
                   kEffectHandlersNoList, result.IsUncapped());
}

void CappedParameterHandler::Calculate(CharacterParameter* actor, CharacterParameter* target,
                                       const MasterRecord* command, const OwnedItem* extra) {
    ParameterEffectHandler::Calculate(actor, target, command, extra);
    // The cap works on the amount the base calculation has just stored, so this order is fixed.
    // Both pointers are dereferenced here and must not be null.
    ApplyCap(*actor, *target);
}

// Lowers the stored amount to what the owner is missing. With 500 maximum HP and 420 current HP,
// 80 is missing: a result of 200 becomes 80, and a result of 50 stays 50.
void CappedParameterHandler::ApplyCap(const CharacterParameter& actor, const CharacterParameter& target) {
    constexpr std::int32_t kEffectHandlersMpParameter = 2;
    const CharacterParameter* owner = target.IsHealingReversed() ? &target : &actor;
    const bool mp = GetParameterA() == kEffectHandlersMpParameter;
    // Widened to 64 bits before the subtraction, so the difference itself cannot overflow.
    const std::int64_t missing = mp ? static_cast<std::int64_t>(owner->GetMaxMp()) - owner->GetCurrentMp()
                                    : static_cast<std::int64_t>(owner->GetMaxHp()) - owner->GetCurrentHp();
    BasicActionResult& result = Result();
    const std::int64_t amount = std::min<std::int64_t>(missing, result.GetValue(true));
    if (amount != 0) {
        result.SetValue(static_cast<std::int32_t>(amount));
    } else {
        // The sub value is read before the result is replaced, since the fresh object would no
        // longer have it.
        const std::int32_t sub = result.GetSubValue();
        result = BasicActionResult();
        result.Set(0, BasicActionResult::Nullified, sub, kEffectHandlersNoList, false);
    }
    // Runs after the cap so that the value it copies is the capped one. A nullified result is not
    // a hit and keeps its kind even for MP.
    MarkMpResult();
}

void UncappedParameterHandler::Calculate(CharacterParameter* actor, CharacterParameter* target,
                                         const MasterRecord* command, const OwnedItem* extra) {
    ParameterEffectHandler::Calculate(actor, target, command, extra);
    MarkMpResult();
}

// --- level-gated conditions -----------------------------------------------------------------------------

std::int32_t LevelGatedConditionHandler::LimitFor(std::int32_t actorLevel) {
    // The limit is worked out in single precision, as the stored data was balanced against it.
    return static_cast<std::int32_t>(std::trunc(static_cast<float>(actorLevel) * 0.6666667f));
}

void LevelGatedConditionHandler::Calculate(CharacterParameter* actor, CharacterParameter* target,
                                           const MasterRecord* command, const OwnedItem* extra) {
    constexpr int kOwnerColumn = 1;
    constexpr int kConditionColumn = 2;
    SetTarget(target);
    BattleFormulaRules& rules = CurrentFormulaRules();
    rules.Init(actor, target, command, extra);
    const std::int32_t limit = LimitFor(actor->GetLevel());
    // The limit itself is already too high: an actor of level 50 has the limit 33, so a target of
    // base level 32 goes on to the roll and one of 33 is missed.
    if (target->GetBaseValue(ParameterKind::Level) >= limit) {
        SetMiss(Result());
        return;
    }
    ids_.clear();
    // Without the table the list stays empty and the rules are asked with no ids. A condition
    // linked by two matching rows is listed twice.
    if (const auto* links = RecordLookup::All<Table46Record>())
        for (const Table46Record& record : *links)
            if (ColumnOr0(&record, kOwnerColumn) == GetParameterA())
                ids_.push_back(ColumnOr0(&record, kConditionColumn));
    TakeResult(rules.TryInflictConditions(ids_));
}

// Uses the target and the ids stored by the calculation, so it must not run before it.
void LevelGatedConditionHandler::Apply() {
    CharacterParameter& target = *GetTarget();
    const auto& flags = target.GetFlagMap();
    // Only a stored 1 blocks the conditions; an absent key or another value lets them through.
    if (const auto flag = flags.find(GetParameterA()); flag != flags.end() && flag->second == 1)
        return;
    // Every id is resolved into this list before the target is touched, so a failed lookup throws
    // before any condition is added.
    std::vector<const ConditionRecord*> records;
    records.reserve(ids_.size());
    for (std::int32_t id : ids_) {
        const auto* record = RecordLookup::Find<ConditionRecord>(id);
        if (record == nullptr)
            throw DataNotFoundException(fmt::format(
                "level-gated conditions of group {}: no condition record {}", GetParameterA(), id));
        records.push_back(record);
    }
    target.Conditions().insert(target.Conditions().end(), records.begin(), records.end());
}

// --- chained --------------------------------------------------------------------------------------------

std::int32_t ChainedEffectHandler::OwnSetId() const {
    // With A 10 and B 20, target type 4 reads set 20 and target type 1 reads set 10.
    const std::int32_t type = GetTargetType();
    return type == 2 || type == 4 || type == 5 ? GetParameterB() : GetParameterA();
}

void ChainedEffectHandler::Setup(CharacterParameter* actor, CharacterParameter* target,
                                 const MasterRecord* command, const OwnedItem* extra) {
    // Checked before anything is stored, so a failed setup leaves the earlier actor and target in
    // place.
    if (actor == nullptr || target == nullptr)
        throw eng::NullReferenceException("ChainedEffectHandler::Setup: the handler needs both parameters");
    // Stored here because this class's Calculate does not store them itself.
    SetActor(actor);
    SetTarget(target);
    Calculate(actor, target, command, extra);
}

void ChainedEffectHandler::Calculate(CharacterParameter* actor, CharacterParameter* target,
                                     const MasterRecord* command, const OwnedItem* extra) {
    // Handlers of an earlier calculation must go, or Apply would run them again along with the new
    // ones.
    subHandlers_.clear();
    const std::int32_t setId = OwnSetId();
    const EffectSetRecord* set = RecordLookup::Find<EffectSetRecord>(setId);
    if (set == nullptr) {
        // No handler is created on this path, so a later Apply has nothing to run.
        BattleFormulaRules& rules = CurrentFormulaRules();
        rules.Init(actor, target, command, extra);
        TakeResult(rules.MakeResult(BasicActionResult::Miss));
        return;
    }
    // Builds the handler for one entry of the set: the kind and the three parameters come from the
    // entry, the target type from this handler.
    auto make = [&](int entry) {
        return EffectHandlerFactory::Create(
            ActionTaskProvider::KindOfEffect(set->GetEffectKindId(entry), setId),
            set->GetEffectParameter(entry, 0), set->GetEffectParameter(entry, 1),
            set->GetEffectParameter(entry, 2), GetTargetType());
    };
    auto first = make(0);
    first->Setup(actor, target, command, extra);
    // Taken before the move below, which leaves the local pointer empty.
    TakeResult(first->GetResult());
    subHandlers_.push_back(std::move(first));
    // The second entry is optional and counts only when its kind id has a record. After a miss the
    // list holds just the first handler, so Apply never runs the second.
    if (RecordLookup::Find<EffectKindRecord>(set->GetEffectKindId(1)) == nullptr ||
        Result().GetKind() == BasicActionResult::Miss)
        return;
    auto second = make(1);
    second->Setup(actor, target, command, extra);
    // The result held is still the first handler's; the second one contributes through its list
    // and does not replace it.
    Result().AddListOf(*second->GetResult());
    subHandlers_.push_back(std::move(second));
}

void ChainedEffectHandler::Apply() {
    for (auto& handler : subHandlers_)
        handler->Apply();
}

// Answers from the set record and not from subHandlers_, so it does not depend on an earlier
// setup. The handlers created for the question are temporary and get 0 for all three parameters,
// so the answer can rest only on the kind and the target type.
bool ChainedEffectHandler::IgnoresEvasion() const {
    const EffectSetRecord* set = RecordLookup::Find<EffectSetRecord>(OwnSetId());
    if (set == nullptr)
        return false;
    const std::int32_t setId = set->GetId();
    auto ignores = [&](int entry) {
        return EffectHandlerFactory::Create(
                   ActionTaskProvider::KindOfEffect(set->GetEffectKindId(entry), setId), 0, 0, 0,
                   GetTargetType())
            ->IgnoresEvasion();
    };
    if (ignores(0))
        return true;
    // The record test comes first, so no handler is created for an entry without a known kind.
    return RecordLookup::Find<EffectKindRecord>(set->GetEffectKindId(1)) != nullptr && ignores(1);
}

// --- random remaining HP --------------------------------------------------------------------------------

void RandomRemainingHpHandler::Calculate(CharacterParameter* actor, CharacterParameter* target,
                                         const MasterRecord* command, const OwnedItem* extra) {
    constexpr std::int32_t kLowest = 1;
    constexpr std::int32_t kHighest = 9;
    SetTarget(target);
    BattleFormulaRules& rules = CurrentFormulaRules();
    rules.Init(actor, target, command, extra);
    TakeResult(rules.MakeResult(BasicActionResult::Hit));
    // No command rule of the variant evaluates these commands yet: the result's own kind stands.
    TakeResult(rules.MakeResult(Result().GetKind()));
    if (Result().GetKind() == BasicActionResult::Miss) {
        SetMiss(Result());
        return;
    }
    BattleManager& battle = BattleManager::Instance();
    const std::int32_t roll = RandomUtil::RangeInclusiveFrom(kLowest, kHighest);
    battle.AddLogLine(fmt::format("remaining HP roll {} ({} to {})", roll, kLowest, kHighest));
    // The roll is the HP to be left, so the damage is the rest: 100 HP with a roll of 4 gives 96.
    // At 5 HP a roll of 4 takes 1, while a roll of 5 or more gives 0 or less and becomes a miss.
    const std::int32_t damage = target->GetCurrentHp() - roll;
    if (damage < 1) {
        battle.AddLogLine("remaining HP: nothing to take");
        SetMiss(Result());
    } else {
        battle.AddLogLine(
            fmt::format("remaining HP: {} of {} taken (roll {})", damage, target->GetCurrentHp(), roll));
        BasicActionResult& result = Result();
        // Copied out first because Set rewrites the same result that holds the list. The final
        // true marks the damage as uncapped; a capped amount could leave more HP than was rolled.
        const auto list = result.GetList();
        result.Set(damage, BasicActionResult::Hit, result.GetSubValue(), &list, true);
    }
    // Logged after a hit and after finding nothing to take; the earlier miss returns before the
    // roll and logs nothing.
    battle.AddLogLine("remaining HP: done");
}

void RandomRemainingHpHandler::Apply() {
    CharacterParameter* target = GetTarget();
    if (target == nullptr)
        throw eng::NullReferenceException("RandomRemainingHpHandler::Apply: the handler was never set up");
    // The HP is read again because it may have changed since the calculation: 96 damage on a
    // target now at 60 gives -36, which is stored as 0.
    const std::int64_t left = static_cast<std::int64_t>(target->GetCurrentHp()) - Result().GetValue(true);
    target->SetCurrentHp(left <= 0 ? 0 : static_cast<std::int32_t>(left));
}

}  // namespace game
