// NamedEffectRunner's Apply: the results of each named effect, computed into the HP and MP maps.

#include <algorithm>

#include <fmt/format.h>

#include "game/battle/ai/AiTargetRules.h"
#include "game/battle/apply/StealResultApplier.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleOutcomeJudge.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/effects/BattleActionFactory.h"
#include "game/battle/formulas/BattleFormulaRules.h"
#include "game/battle/formulas/BattleRulesRegistry.h"
#include "game/battle/formulas/DamageCalculator.h"
#include "game/battle/results/NamedEffectRunner.h"
#include "game/battle/results/NamedEffectTables.h"
#include "game/battle/time/BattleTimeSystem.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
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
#include "game/system/debug/SharedContext.h"

namespace game {

namespace {

constexpr const char* kSeparator = "----------------";
// An id among the conditions a unit holds. The equal number in kLevelGuardRecordId is a record id
// used as a key into the resistance table, so the two are not interchangeable.
constexpr std::int32_t kKnockedOutConditionId = 5;
constexpr std::int32_t kHeldConditionId = 627;
// The condition record whose immunity guards against the half-level drop.
constexpr std::int32_t kLevelGuardRecordId = 5;
// A lookup key, not a record id: IsBorrowBlocked finds the condition record by it and then
// searches the resistance table for that record's own id.
constexpr std::int32_t kBorrowGuardConditionId = 620;
constexpr std::int32_t kBorrowDoublingArmourId = 23;
constexpr std::int32_t kBorrowArmourSlot = 4;
constexpr std::int32_t kFixedDamage = 1000;
constexpr std::int32_t kLevelDamageFactor = 80;
constexpr std::int32_t kLevelDamageCap = 9999;
constexpr std::int32_t kRecordCounterDivisor = 32;
// The capture percentage is multiplied by 100 to match this range, so 25 percent stands for 2500
// of 10000 values.
constexpr std::int32_t kCaptureRollRange = 10000;
constexpr std::int32_t kAttackCommandId = 1;
// Shared by several roles: a counter index for the pair effect, the gauge value for SetActorGauge
// and an argument of the HP roll for the drain.
constexpr int kCounterColumnA = 34;
constexpr int kCounterColumnB = 35;
constexpr int kCounterValueColumn = 36;
constexpr int kElementColumn = 5;
constexpr int kElementGroupColumn = 6;
constexpr int kTargetScopeColumn = 18;
constexpr std::int32_t kRandomEnemyScope = 15;

CharacterParameter* ParametersOf(const BattleUnit* unit) {
    return unit != nullptr ? unit->GetParameters() : nullptr;
}

BattleUnit* FirstTarget(const BattleAction& action) {
    return action.targets.empty() ? nullptr : action.targets.front();
}

bool HoldsKnockOut(const BattleUnit* unit) {
    CharacterParameter* parameters = ParametersOf(unit);
    return parameters != nullptr &&
           BattleUtility::HasCondition(parameters->GetConditions(), kKnockedOutConditionId);
}

// The unit's resistance code for the condition record (by its record id); 0 when it has none.
std::int32_t ResistanceCode(const BattleUnit* unit, std::int32_t conditionRecordId) {
    const CharacterParameter* parameters = ParametersOf(unit);
    if (parameters == nullptr)
        return 0;
    // Held in a local so that the iterator and the end it is compared with belong to the same
    // table, even if the getter answers by value.
    const auto table = parameters->GetStatusAffinities();
    const auto found = table.find(conditionRecordId);
    return found != table.end() ? found->second : 0;
}

}  // namespace

// Sends the role to its computation. Counter, release and gauge effects put a neutral entry for
// the actor into the MP map, the drain fills both maps, the forced outcomes leave both empty, and
// the remaining cases work on the HP map. Entries are inserted, never replaced, so each unit may
// be entered once per map.
void NamedEffectRunner::ApplyEffect(NamedEffect role, BattleAction& action, ResultMap& hp, ResultMap& mp,
                                    const std::string& name) {
    switch (role) {
        case NamedEffect::SetEnemyCounter:
        case NamedEffect::AddEnemyCounter:
        case NamedEffect::AddEnemyCounterPair:
        case NamedEffect::StepEnemyCounter2:
        case NamedEffect::StepEnemyCounter3:
        case NamedEffect::ClearEnemyCounter4:
            ApplyCounterEffect(role, action, mp);
            break;
        case NamedEffect::ReleaseCondition627:
            ReleaseCondition627(action, mp);
            break;
        case NamedEffect::SetActorGauge: {
            // In a battle system of another type the gauge is left alone, but the actor still gets
            // its neutral result below. The column is clamped first: 130 sets 100 and -5 sets 0.
            if (auto* system = dynamic_cast<BattleTimeSystem*>(BattleManager::Instance().GetBattleSystem());
                system != nullptr && action.actor != nullptr)
                system->SetGauge(*action.actor,
                                 static_cast<float>(std::clamp(CommandColumn(kCounterColumnA), 0, 100)));
            AddActorNeutralResult(action, mp);
            break;
        }
        // Asks the outcome judge directly and adds no result, so both maps come back as they were.
        case NamedEffect::ForceOutcome4:
            BattleManager::Instance().GetOutcomeJudge().RequestOutcome4();
            break;
        case NamedEffect::ForceOutcome6:
            BattleManager::Instance().GetOutcomeJudge().RequestOutcome6();
            break;
        case NamedEffect::ShareActorHp:
            ShareActorHp(action, hp);
            break;
        case NamedEffect::DrainHpMp:
            DrainHpMp(action, hp, mp);
            break;
        case NamedEffect::FixedDamage1000:
            FixedDamage(action, hp);
            break;
        case NamedEffect::HalfLevelDrop:
            HalfLevelDrop(action, hp);
            break;
        case NamedEffect::TakeItem:
            TakeItem(action, hp);
            break;
        case NamedEffect::LevelDamage:
            LevelDamage(action, hp);
            break;
        case NamedEffect::RecordCounterDamage: {
            // Integer division drops the remainder: a counter of 1000 gives 31, and anything from
            // 0 to 31 gives a hit of 0.
            const std::int32_t value = UserDataManager::Instance().GetCappedCounter() / kRecordCounterDivisor;
            Log("record counter damage");
            Log(kSeparator);
            Log(fmt::format("damage {}", value));
            FillTargetResults(action, hp, value);
            break;
        }
        // A hit of 0 that still passes the nullify check, so a holder of condition 11 is recorded
        // as nullified and the others as hit.
        case NamedEffect::KnockOut:
            FillTargetResults(action, hp, 0);
            break;
        // Stored without the nullify check, so each target gets the same neutral kind whatever
        // conditions it holds.
        case NamedEffect::NoResultAll:
            for (BattleUnit* target : action.targets)
                AddResult(hp, target, MakeResult(0, BasicActionResult::RecordList, 0));
            break;
        case NamedEffect::Grant673:
            if (BattleUnit* target = FirstTarget(action))
                AddResult(hp, target, MakeResult(0, BasicActionResult::Hit, 0));
            break;
        // The move itself is done in Prepare; here the actor merely gets a neutral entry.
        case NamedEffect::ShiftActorSprite:
            AddResult(hp, action.actor, MakeResult(0, BasicActionResult::RecordList, 0));
            break;
        case NamedEffect::BorrowEnemyCommand:
            BorrowEnemyCommand(action, hp);
            break;
        case NamedEffect::CaptureReward:
        case NamedEffect::CaptureRewardTrimmed:
            Capture(action, hp);
            break;
        case NamedEffect::InflictCondition34:
            ComputeCondition34(action, hp);
            break;
        case NamedEffect::ShuffleAffinities:
            ShuffleAffinities(action, hp);
            break;
        case NamedEffect::NullifyRandomElement:
            NullifyRandomElement(action, hp);
            break;
        case NamedEffect::MoneyAttack:
            ApplyMoneyAttack(action, hp);
            break;
        case NamedEffect::QueueCommand159:
            QueueCommand159(action, hp);
            break;
        case NamedEffect::EquipmentConditionHit:
            ApplyEquipmentConditionHit(action, hp, name);
            break;
        case NamedEffect::ReversalConditions:
            ApplyReversalConditions(action, hp);
            break;
        default:
            break;
    }
}

bool NamedEffectRunner::CheckCounterIndex(std::int32_t index) const {
    // Guards the counter array, because the index may come straight from the command record. A
    // rejected index is reported with its record id, so the data row can be found from the log.
    if (index >= 0 && index < BattleUnitStatus::kScriptValueCount)
        return true;
    Log(fmt::format("the command record {} names the counter {}, outside the foe's {} counters; skipped",
                    command_ != nullptr ? command_->GetId() : 0, index, BattleUnitStatus::kScriptValueCount));
    return false;
}

// Works on the acting unit's own counters, not on a target's. With a counter at 5 and a column
// value of 3, the add effect leaves 8 and the set effect leaves 3.
void NamedEffectRunner::ApplyCounterEffect(NamedEffect role, const BattleAction& action,
                                           ResultMap& mp) const {
    BattleUnitStatus* counters = action.actor != nullptr ? action.actor->GetParameters() : nullptr;
    const std::int32_t value = CommandColumn(kCounterValueColumn);
    const auto add = [&](std::int32_t index, std::int32_t amount) {
        if (counters != nullptr && CheckCounterIndex(index))
            counters->SetScriptValue(index, counters->GetScriptValue(index) + amount);
    };
    const auto set = [&](std::int32_t index, std::int32_t amount) {
        if (counters != nullptr && CheckCounterIndex(index))
            counters->SetScriptValue(index, amount);
    };
    switch (role) {
        case NamedEffect::SetEnemyCounter:
            set(CommandColumn(kCounterColumnB), value);
            break;
        case NamedEffect::AddEnemyCounter:
            add(CommandColumn(kCounterColumnB), value);
            break;
        // The same amount goes to both counters. If both columns name one index it is added twice,
        // so 10 with a value of 4 becomes 18.
        case NamedEffect::AddEnemyCounterPair:
            add(CommandColumn(kCounterColumnA), value);
            add(CommandColumn(kCounterColumnB), value);
            break;
        // The stepping effects use a fixed index and amount, so the command's columns have no
        // influence on them.
        case NamedEffect::StepEnemyCounter2:
            add(2, 1);
            break;
        case NamedEffect::StepEnemyCounter3:
            add(3, 1);
            break;
        // Stands for ClearEnemyCounter4, the one counter role of ApplyEffect without a case above.
        // A new counter role needs its own case, or it would clear counter 4.
        default:
            set(4, 0);
            break;
    }
    // Added even when an index was skipped or there is no actor parameter, so the effect leaves an
    // entry for the actor in every case.
    AddActorNeutralResult(action, mp);
}

void NamedEffectRunner::ReleaseCondition627(BattleAction& action, ResultMap& mp) const {
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
        if (unit == nullptr)
            continue;
        const auto& behaviours = unit->GetConditionBehaviours();
        // The condition must be bound to this actor: a member held by another foe stays held. The
        // search ends before the condition is removed, so the behaviour list is not altered while
        // it is being walked.
        const bool heldByActor =
            std::any_of(behaviours.begin(), behaviours.end(), [&](const auto& behaviour) {
                return behaviour != nullptr && behaviour->GetConditionId() == kHeldConditionId &&
                       behaviour->IsBoundTo(action.actor);
            });
        if (!heldByActor)
            continue;
        BattleUtility::RemoveUnitCondition(unit, kHeldConditionId);
        // The released member is made the action's target. The loop does not stop at the first
        // one, so with several held members SetTarget is called for each in party order.
        action.SetTarget(unit);
    }
    // Both counters go back to 0 even when nobody was released.
    if (BattleUnitStatus* counters = action.actor != nullptr ? action.actor->GetParameters() : nullptr) {
        counters->SetScriptValue(3, 0);
        counters->SetScriptValue(4, 0);
    }
    AddActorNeutralResult(action, mp);
}

void NamedEffectRunner::ShareActorHp(const BattleAction& action, ResultMap& hp) const {
    const CharacterParameter* actor = ParametersOf(action.actor);
    const std::int32_t actorHp = actor != nullptr ? actor->GetCurrentHp() : 0;
    // The actor is taken to be one of the targets and does not share with itself. Members who are
    // knocked out still count, so their part is not spread over the rest.
    const std::int32_t others = static_cast<std::int32_t>(action.targets.size()) - 1;
    Log("share the actor's HP");
    Log(kSeparator);
    Log(fmt::format("actor HP {} over {} others", actorHp, others));
    // Rounded down: 1000 HP over 3 others gives 333 each. A lone target or an empty list leaves no
    // others, and the share is 0 instead of a division by zero.
    const std::int32_t share = others > 0 ? actorHp / others : 0;
    for (BattleUnit* target : action.targets) {
        CharacterParameter* parameters = ParametersOf(target);
        auto result = std::make_shared<BasicActionResult>();
        // Tested before the comparison with the actor, so a knocked-out unit gets a miss whoever
        // it is.
        if (HoldsKnockOut(target)) {
            SetTargetResult(result.get(), target, 0, BasicActionResult::Miss, 0, false);
        } else if (parameters != nullptr && parameters == actor) {
            SetTargetResult(result.get(), target, 0, BasicActionResult::Hidden, 0, false);
        } else {
            const std::int32_t targetHp = parameters != nullptr ? parameters->GetCurrentHp() : 0;
            // For a reversed target the same share is stored as a hit instead of a recovery. The
            // log line shows the plain sum, before any nullification and without a limit at 0 or
            // the maximum.
            const bool reversed = parameters != nullptr && parameters->IsHealingReversed();
            Log(reversed ? "the share hurts a reversed target" : "the share heals the target");
            Log(kSeparator);
            Log(fmt::format("{} = {} {} {}", reversed ? targetHp - share : targetHp + share, targetHp,
                            reversed ? "-" : "+", share));
            SetTargetResult(result.get(), target, share,
                            reversed ? BasicActionResult::Hit : BasicActionResult::Recovery, 1, true);
        }
        AddResult(hp, target, std::move(result));
    }
}

// Moves HP and MP between the first target and the actor. One initialisation serves both rolls,
// and both maps get an entry for each side unless the HP roll misses.
void NamedEffectRunner::DrainHpMp(const BattleAction& action, ResultMap& hp, ResultMap& mp) const {
    BattleUnit* first = FirstTarget(action);
    CharacterParameter* actor = ParametersOf(action.actor);
    CharacterParameter* target = ParametersOf(first);
    if (first == nullptr || actor == nullptr || target == nullptr)
        return;
    BattleFormulaRules& rules = BattleRulesRegistry::Instance().Get();
    rules.Init(actor, target, command_, itemEntry_);
    const std::unique_ptr<ActionResult> hpRoll =
        rules.CalcAbilityDamageEx(0, CommandColumn(kCounterColumnA), 0);
    // A missed HP roll ends the whole effect: MP is not rolled, the MP map stays empty and the
    // actor gets no entry.
    if (hpRoll->GetKind() == BasicActionResult::Miss) {
        auto miss = std::make_shared<BasicActionResult>();
        SetTargetResult(miss.get(), first, 0, BasicActionResult::Miss, 0, true);
        AddResult(hp, first, std::move(miss));
        return;
    }
    // The smallest of three limits wins: what the actor lacks, what the target has and what was
    // rolled. An actor at 900 of 1000 HP, a target with 250 and a roll of 400 move 100.
    const std::int32_t drainedHp = std::min(actor->GetMaxHp() - actor->GetCurrentHp(),
                                            std::min(target->GetCurrentHp(), hpRoll->GetValue(true)));
    const std::unique_ptr<ActionResult> mpRoll =
        rules.CalcAbilityDamageEx(100, CommandColumn(kCounterColumnB), 0);
    const std::int32_t drainedMp = std::min(actor->GetMaxMp() - actor->GetCurrentMp(),
                                            std::min(target->GetCurrentMp(), mpRoll->GetValue(true)));
    // Nothing to move is shown as no effect on both sides.
    const auto pair = [](std::int32_t amount, std::int32_t kind, std::shared_ptr<BasicActionResult>& onTarget,
                         std::shared_ptr<BasicActionResult>& onActor) {
        if (amount == 0) {
            onTarget = MakeResult(0, BasicActionResult::Nullified, 1);
            onActor = MakeResult(0, BasicActionResult::Nullified, 1);
        } else {
            // The two sides carry the same amount with opposite signs, so what the target loses
            // the actor gains: 100 on the target and -100 on the actor. MakeResult stores them
            // without the nullify check.
            onTarget = MakeResult(amount, kind, 1);
            onActor = MakeResult(-amount, kind, 1);
        }
    };
    std::shared_ptr<BasicActionResult> hpTarget, hpActor, mpTarget, mpActor;
    pair(drainedHp, hpRoll->GetKind(), hpTarget, hpActor);
    pair(drainedMp, mpRoll->GetKind(), mpTarget, mpActor);
    AddResult(hp, first, std::move(hpTarget));
    AddResult(hp, action.actor, std::move(hpActor));
    AddResult(mp, first, std::move(mpTarget));
    AddResult(mp, action.actor, std::move(mpActor));
}

void NamedEffectRunner::FixedDamage(const BattleAction& action, ResultMap& hp) const {
    BattleUnit* first = FirstTarget(action);
    if (first == nullptr)
        return;
    BattleFormulaRules& rules = BattleRulesRegistry::Instance().Get();
    rules.Init(ParametersOf(action.actor), ParametersOf(first), command_, nullptr);
    // The roll decides kind and flag, and its value is replaced by 1000. A miss keeps its kind
    // although the stored value is still 1000.
    const std::unique_ptr<ActionResult> roll = rules.CalcAbilityDamageEx(0, 0, 0);
    auto result = std::make_shared<BasicActionResult>();
    SetTargetResult(result.get(), first, kFixedDamage, roll->GetKind(), roll->GetSubValue(), true);
    AddResult(hp, first, std::move(result));
}

void NamedEffectRunner::HalfLevelDrop(const BattleAction& action, ResultMap& hp) const {
    BattleUnit* first = FirstTarget(action);
    CharacterParameter* target = ParametersOf(first);
    if (target == nullptr)
        return;
    BattleFormulaRules& rules = BattleRulesRegistry::Instance().Get();
    rules.Init(ParametersOf(action.actor), target, command_, nullptr);
    // A resistance code of exactly 1 forces a miss without rolling; other codes, and a target with
    // no entry, go through the normal roll.
    const std::unique_ptr<ActionResult> roll = ResistanceCode(first, kLevelGuardRecordId) == 1
                                                   ? rules.MakeResult(BasicActionResult::Miss)
                                                   : rules.CalcAbilityDamageEx(0, 0, 0);
    auto result = std::make_shared<BasicActionResult>();
    // Half the level, rounded down, is carried as the value: level 41 stores 20. The roll's own
    // value is not used.
    SetTargetResult(result.get(), first, target->GetLevel() / 2, roll->GetKind(), roll->GetSubValue(), true);
    AddResult(hp, first, std::move(result));
}

// Two steps on the first target: a physical hit that goes into the map, then the take itself,
// whose outcome is kept in takeResult_ for Finish to tell.
void NamedEffectRunner::TakeItem(const BattleAction& action, ResultMap& hp) {
    BattleUnit* first = FirstTarget(action);
    if (first == nullptr)
        return;
    BattleFormulaRules& rules = BattleRulesRegistry::Instance().Get();
    rules.Init(ParametersOf(action.actor), ParametersOf(first), command_, nullptr);
    const std::unique_ptr<ActionResult> roll = rules.CalcPhysicalDamage();
    auto result = std::make_shared<BasicActionResult>();
    SetTargetResult(result.get(), first, roll->GetValue(true), roll->GetKind(), roll->GetSubValue(), true);
    // Read before the result is moved into the map, since the pointer is empty afterwards. A
    // nullified hit is not a miss, so the take is still tried after one.
    const bool missed = result->GetKind() == BasicActionResult::Miss;
    AddResult(hp, first, std::move(result));
    if (missed)
        return;
    const std::unique_ptr<ActionResult> take = rules.CalcSteal();
    // The steal roll is passed in as success or failure, so an outcome object is expected for a
    // failed take as well; it is read right below. Spoils are collected for the stolen code alone.
    takeResult_ =
        StealResultApplier::TrySteal(take->GetKind() != BasicActionResult::Miss, action.actor, first);
    if (takeResult_->code == StealOutcome::kStolen)
        StealResultApplier::CollectSpoils(takeResult_.get(), action.actor);
}

void NamedEffectRunner::LevelDamage(const BattleAction& action, ResultMap& hp) const {
    const std::int32_t count = static_cast<std::int32_t>(action.targets.size());
    std::vector<std::int32_t> elements;
    // A non-zero group column wins over the single element column, and every member of the group
    // is then applied in turn.
    if (CommandColumn(kElementGroupColumn) != 0)
        elements = RecordGroups::GetMemberIds(CommandColumn(kElementGroupColumn));
    else
        elements.push_back(CommandColumn(kElementColumn));
    for (BattleUnit* target : action.targets) {
        CharacterParameter* parameters = ParametersOf(target);
        if (parameters == nullptr || HoldsKnockOut(target)) {
            // Gets a neutral entry and no damage, yet still counts in the divisor, so the others
            // are not hit harder.
            AddResult(hp, target, MakeResult(0, BasicActionResult::RecordList, 0));
            continue;
        }
        Log("level damage");
        Log(kSeparator);
        const std::int32_t level = parameters->GetLevel();
        // Multiplied before dividing to lose less to rounding: level 50 against 2 targets gives 50
        // x 80 / 2 = 2000. An empty list never reaches this division, because the loop has no
        // pass.
        std::int32_t value = level * kLevelDamageFactor / count;
        Log(fmt::format("level {} x {} / {} targets", level, kLevelDamageFactor, count));
        std::int32_t kind = BasicActionResult::Hit;
        for (std::int32_t element : elements) {
            // Each element works on the value the previous one left, so their effects add up along
            // the list. Once one of them nullifies, the kind stays nullified although the
            // remaining elements are still applied.
            const DamageCalculator::ElementResult applied =
                DamageCalculator().ApplyElement(value, element, parameters);
            value = applied.Value;
            if (applied.Kind == BasicActionResult::Nullified) {
                Log(fmt::format("nullified: {}", value));
                kind = BasicActionResult::Nullified;
            }
            Log(kSeparator);
        }
        Log("the hit");
        Log(kSeparator);
        // Capped after the elements, so a value raised to 15840 by them is stored as 9999. The log
        // line below may go negative: 500 HP and a hit of 2000 print -1500.
        const std::int32_t hit = std::min(value, kLevelDamageCap);
        Log(fmt::format("{} = {} - {}", parameters->GetCurrentHp() - hit, parameters->GetCurrentHp(), hit));
        auto result = std::make_shared<BasicActionResult>();
        SetTargetResult(result.get(), target, hit, kind, 1, true);
        AddResult(hp, target, std::move(result));
    }
}

const NamedEffectTables::BorrowEntry* NamedEffectRunner::GetEnemyExtraRecord(const BattleUnit* unit) {
    // Party units are ruled out before their record is read, so a party record whose id equals a
    // foe's cannot find that foe's entry.
    const MasterRecord* record = unit != nullptr && !unit->IsPartyUnit() ? unit->GetUnitRecord() : nullptr;
    if (record == nullptr || record->GetId() == 0)
        return nullptr;
    return NamedEffectTables::Current().FindBorrow(record->GetId());
}

const NamedEffectTables::BorrowEntry* NamedEffectRunner::GetTargetExtraRecord(const BattleAction& action,
                                                                              std::size_t index) {
    return index < action.targets.size() ? GetEnemyExtraRecord(action.targets[index]) : nullptr;
}

bool NamedEffectRunner::IsBorrowBlocked(const BattleUnit* target) {
    const CharacterParameter* parameters = ParametersOf(target);
    const ConditionRecord* guard = BattleUtility::FindConditionByKey(kBorrowGuardConditionId);
    // The presence of the key is enough; the resistance code behind it is not read.
    if (parameters != nullptr && guard != nullptr &&
        parameters->GetStatusAffinities().contains(guard->GetId()))
        return true;
    const NamedEffectTables::BorrowEntry* extra = GetEnemyExtraRecord(target);
    // A foe without an entry is not blocked here: it goes on to the chance roll and draws from
    // group 0.
    return extra != nullptr && extra->group == 0;
}

// Rolls a chance by level, draws a command from the foe's group by weight and queues it as a
// further action of the actor. Failures enter a miss for the target, whereas a success leaves the
// HP map without an entry, since the borrowed command runs as its own action.
void NamedEffectRunner::BorrowEnemyCommand(BattleAction& action, ResultMap& hp) {
    BattleUnit* first = FirstTarget(action);
    CharacterParameter* actor = ParametersOf(action.actor);
    CharacterParameter* target = ParametersOf(first);
    if (first == nullptr || actor == nullptr || target == nullptr)
        return;
    Log(kSeparator);
    Log("borrow a foe's command");
    Log(kSeparator);
    if (IsBorrowBlocked(first)) {
        AddResult(hp, first, MakeResult(0, BasicActionResult::Miss, 0));
        // Left pending for Update to show, with the timer restarted so it gets its full time. A
        // failed roll further down raises no such message.
        messageKey_ = NamedEffectTables::Current().borrowFailedKey;
        messageTimer_ = 0.0f;
        Log("the foe cannot be borrowed from");
        return;
    }
    Log("the chance");
    Log(fmt::format("target level {}", target->GetLevel()));
    Log(fmt::format("actor level {}", actor->GetLevel()));
    Log(fmt::format("({} - {} + 20) x 5", actor->GetLevel(), target->GetLevel()));
    // A level 30 actor against a level 35 foe gets (30 - 35 + 20) x 5 = 75. The result is not
    // limited: it is 0 or less from 20 levels below the foe and above 100 once the actor is ahead.
    std::int32_t chance = (actor->GetLevel() - target->GetLevel() + 20) * 5;
    Log(fmt::format("chance {}", chance));
    if (const OwnedCharacter* character = action.actor->GetCharacter()) {
        const auto worn = character->Equipment().find(kBorrowArmourSlot);
        if (worn != character->Equipment().end() && worn->second != nullptr &&
            worn->second->GetId() == kBorrowDoublingArmourId) {
            chance *= 2;
            Log(fmt::format("doubled by the armour: {}", chance));
        }
    }
    Log("the roll");
    const std::int32_t roll = RandomUtil::RangeInclusive(100);
    Log(kSeparator);
    Log(fmt::format("{} against {}", roll, chance));
    // The roll runs from 0 to 100, so a chance of 75 passes on 0 to 74. A chance of 0 or less
    // cannot pass, 100 still fails on a roll of 100, and anything higher cannot fail.
    if (roll >= chance) {
        Log("failed");
        AddResult(hp, first, MakeResult(0, BasicActionResult::Miss, 0));
        return;
    }
    Log("succeeded");
    const NamedEffectTables::BorrowEntry* extra = GetEnemyExtraRecord(first);
    const std::int32_t group = extra != nullptr ? extra->group : 0;
    const auto rows = RecordGroups::GetComboCommandRows(group);
    std::int32_t total = 0;
    for (const auto* row : rows)
        total += row->GetInt(3);
    std::int32_t commandId = 0;
    // Range needs a positive bound, so a group without rows or weights skips the draw and leaves
    // the command id at 0.
    if (total > 0) {
        const std::int32_t draw = RandomUtil::Range(total);
        std::int32_t running = 0;
        for (const auto* row : rows) {
            running += row->GetInt(3);
            // The first row whose running sum exceeds the draw is taken. With weights 30, 50 and
            // 20, a draw of 64 passes the first sum of 30 and stops at 80, the second row. A row
            // of weight 0 cannot be drawn.
            if (draw < running) {
                commandId = row->GetInt(2);
                break;
            }
        }
    }
    if (commandId == 0) {
        // A group with no weight to draw from gives nothing to borrow.
        Log(
            fmt::format("the command record {} borrows from group {}, which has no command to draw; nothing "
                        "borrowed",
                        command_ != nullptr ? command_->GetId() : 0, group));
        return;
    }
    // Changes the current action, not the one queued below, and takes effect even if no follow-up
    // comes about.
    if (commandId == kAttackCommandId)
        action.targetMode = 0;
    const AbilityRecord* command = RecordLookup::Find<AbilityRecord>(commandId);
    if (command == nullptr) {
        Log(fmt::format("the borrowed command {} has no record; nothing borrowed", commandId));
        return;
    }
    // Kept in the member so it can be read after Apply. A command with the random enemy scope
    // picks anew among the able enemies; others derive their targets from the current ones.
    followUpTargets_ =
        command->GetInt(kTargetScopeColumn) == kRandomEnemyScope
            ? BattleActionFactory::PickRandomAbleEnemy()
            : AiTargetRules::TargetsForCommandRecord(command, action.actor, action.targets, true, true);
    // Without anyone to aim at nothing is queued, and the look is not changed either.
    if (followUpTargets_.empty())
        return;
    // A party member who borrows the plain attack takes on the foe's look for it.
    if (commandId == kAttackCommandId && extra != nullptr)
        if (auto* member = dynamic_cast<PartyBattleUnit*>(action.actor))
            if (const RunContext* run = SharedContext::GetCurrent())
                for (const auto& look : run->battle.borrowLooks)
                    if (look.id == extra->enemyId) {
                        // Both looks come from the run's entry for this foe. Without a matching
                        // entry the member keeps the looks it had.
                        member->borrowedLookA = look.firstLook;
                        member->borrowedLookB = look.secondLook;
                        break;
                    }
    const BattleAction::CommandList commands{command};
    auto followUp = std::make_shared<BattleAction>(action.actor, followUpTargets_, nullptr, &commands, 5, 0,
                                                   0, 3, 1, false);
    // Handed to the queue instead of being carried out here, so the current action's maps hold
    // nothing of the borrowed command.
    BattleManager::Instance().GetActionQueue().Enqueue(std::move(followUp));
}

// Decides whether the first target is caught and records a success as a hit of 0 with flag 1.
// Party units and units without a record are passed over silently, while a foe missing from the
// table is logged.
void NamedEffectRunner::Capture(const BattleAction& action, ResultMap& hp) const {
    BattleUnit* first = FirstTarget(action);
    if (first == nullptr || first->IsPartyUnit() || first->GetUnitRecord() == nullptr)
        return;
    const NamedEffectTables& tables = NamedEffectTables::Current();
    const NamedEffectTables::CaptureEntry* entry = tables.FindCapture(first->GetUnitRecord()->GetId());
    if (entry == nullptr) {
        Log(fmt::format(
            "the command record {} captures the foe {}, which has no capture entry; nothing caught",
            command_ != nullptr ? command_->GetId() : 0, first->GetUnitRecord()->GetId()));
        return;
    }
    const auto chance = tables.chances.find(entry->chanceLink);
    // A chance link with no entry counts as 0 percent, which can never pass the roll.
    const std::int32_t percent = chance != tables.chances.end() ? chance->second : 0;
    // Range gives 0 to 9999, so 25 percent passes on 0 to 2499 and 100 percent on every value. A
    // failed roll adds no entry at all, not even a miss.
    if (percent * 100 > RandomUtil::Range(kCaptureRollRange))
        AddResult(hp, first, MakeResult(0, BasicActionResult::Hit, 1));
}

}  // namespace game
