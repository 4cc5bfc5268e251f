/*
 * Turns the results of an attack into a drain of HP or MP: what the targets lose is shared out
 * among the actor and, in the sharing modes, its able allies. PrepareDrain picks the mode and
 * remembers each target's value, and Start then computes, runs the handler effects and applies.
 * ComputeDrain rewrites the target results and stores one share per receiver, which ApplyDrain
 * credits. For reversed pairs the amounts turn negative, so the same additions make the target
 * gain and the receivers lose.
 */
#include "game/battle/apply/DrainResultApplier.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/formulas/CalcTables.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/rules/ActionResult.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ConditionRules.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

namespace {

constexpr int kDrainCommandKindColumn = 4;
// The command kind whose drain, with the MP-draining weapon in the acting hand, is not held to the target's
// remaining value.
constexpr std::int32_t kDrainUncappedKind = 4;
constexpr std::int32_t kDrainHpParameter = 2;
constexpr std::int32_t kDrainMpParameter = 3;

// Parameter A 1 to 8: resource, sharing and capping.
struct DrainMode {
    std::int32_t resource;
    std::int32_t share;
    std::int32_t capped;
};
// The rows follow parameter A from 1, so A 3 reads the third row {0, 1, 1}: resource 0, shared and
// capped.
constexpr DrainMode kDrainModes[] = {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1},
                                     {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};

// Throws for a null unit as well as for one without parameters, naming the caller in the message.
BattleUnitStatus& RequireDrainParameters(const BattleUnit* unit, const char* caller) {
    BattleUnitStatus* parameters = unit == nullptr ? nullptr : unit->GetParameters();
    if (parameters == nullptr)
        throw eng::NullReferenceException(std::string(caller) + ": a unit of the drain has no parameters");
    return *parameters;
}

// EffectResult::Set: the value held to the damage cap, the records kept.
void SetDrainResult(ActionResult& result, std::int32_t value, std::int32_t status, std::int32_t extra) {
    result.Set(value, status, extra, nullptr, false);
}

}  // namespace

void DrainResultApplier::PrepareDrain() {
    const std::int32_t a = GetParameterA();
    // Any other A leaves the three mode fields as they were.
    if (a >= 1 && a <= 8) {
        const DrainMode& mode = kDrainModes[a - 1];
        resource_ = mode.resource;
        shareWithAllies_ = mode.share;
        capped_ = mode.capped;
    }
    BattleAction& action = RequireAction("DrainResultApplier::PrepareDrain");
    const BattleUnit* actor = action.actor;
    const MasterRecord* command = action.GetFirstCommand();
    uncapped_ = actor != nullptr &&
                CalcTables::HoldsFixedItemInHand(actor->GetCharacter(), action.GetAttackHand()) &&
                command != nullptr && command->GetInt(kDrainCommandKindColumn) == kDrainUncappedKind;
    // These values are the yardstick for the cap in ComputeAmounts and the restore in ApplyDrain,
    // so they have to be taken before the drain changes anything. A target without parameters
    // throws here.
    for (BattleUnit* target : action.targets)
        rememberedValues_[target] = CurrentValue(target);
}

// The handler effects run between the two steps: they find results that already carry the drained
// amounts, and ApplyDrain afterwards sets reversed targets right.
void DrainResultApplier::Start() {
    ComputeDrain();
    ApplyHandlerEffects();
    ApplyDrain();
}

void DrainResultApplier::ComputeDrain() {
    BattleAction& action = RequireAction("DrainResultApplier::ComputeDrain");
    const MasterRecord* command = action.GetFirstCommand();
    if (command != nullptr && !MatchesCommand(command))
        return;
    ResultMap& results = *GetResults();
    // The first target has to have a result. This also keeps the results map from being empty
    // below, where a test over all entries would otherwise hold for no entries.
    if (action.targets.empty() || results.find(action.targets.front()) == results.end())
        return;
    Log("-- drain --");
    Log(std::string("drain of ") + (resource_ == kMp ? "MP" : "HP") + (SharesWithAllies() ? ", shared" : "") +
        (IsCapped() ? ", capped" : ""));
    Log("-- drain --");
    // The allies are needed before ComputeAmounts, which counts their HP or MP into the pool of a
    // reversed drain.
    if (SharesWithAllies()) {
        const std::vector<BattleUnit*> allies = CollectAllies();
        allies_.insert(allies_.end(), allies.begin(), allies.end());
    }
    // The amounts come first because they are read from the result values that the loop below
    // overwrites.
    std::map<BattleUnit*, std::int32_t> amounts = ComputeAmounts();
    for (auto& [unit, result] : results) {
        const std::int32_t status = result->GetKind();
        if (status == BasicActionResult::Nullified) {
            // A nullified hit on a reversed pair is reported as a recovery of 0, which then counts
            // towards allRecovered.
            if (BattleUtility::PairRuleForUnits(action.actor, unit))
                SetDrainResult(*result, 0, BasicActionResult::Recovery, result->GetSubValue());
        } else if (status == DamageStatus()) {
            if (BlocksDrain(unit)) {
                SetDrainResult(*result, 0, BasicActionResult::Nullified, 0);
            } else {
                // A unit without a computed amount reads as 0 here and so becomes nullified; the
                // entry this adds does not change the total.
                const std::int32_t amount = amounts[unit];
                SetDrainResult(*result, amount, amount == 0 ? BasicActionResult::Nullified : status,
                               result->GetSubValue());
            }
        }
    }
    std::vector<BattleUnit*> receivers = allies_;
    receivers.push_back(action.actor);
    const auto hasStatus = [&results](std::int32_t status) {
        return std::all_of(results.begin(), results.end(),
                           [status](const auto& entry) { return entry.second->GetKind() == status; });
    };
    // When every target was missed, no shares are made and the receivers get no secondary result.
    if (hasStatus(BasicActionResult::Miss))
        return;
    // This looks at the statuses as rewritten above. It decides how a zero share is shown:
    // nullified when every target recovered, else a recovery of 0.
    const bool allRecovered = hasStatus(BasicActionResult::Recovery);
    std::int32_t total = 0;
    for (const auto& [unit, amount] : amounts)
        total += amount;
    for (BattleUnit* receiver : receivers) {
        const std::int32_t share = ShareEvenly(receivers, total);
        auto result = std::make_shared<BasicActionResult>();
        const ActionResult::Records none;
        if (allRecovered && share == 0)
            result->Set(0, BasicActionResult::Nullified, 0, &none, false);
        else
            result->Set(share, RecoveryStatus(), 0, &none, false);
        (*GetSecondaryResults())[receiver] = result;
        // A receiver keeps a single entry, replaced in place, so ApplyDrain credits it once. The
        // entry and the secondary result are the same object, so a change to one shows in the
        // other.
        const auto found = std::find_if(shareResults_.begin(), shareResults_.end(),
                                        [receiver](const auto& entry) { return entry.first == receiver; });
        if (found == shareResults_.end())
            shareResults_.emplace_back(receiver, result);
        else
            found->second = result;
    }
}

std::map<BattleUnit*, std::int32_t> DrainResultApplier::ComputeAmounts() {
    BattleAction& action = RequireAction("DrainResultApplier::ComputeAmounts");
    std::map<BattleUnit*, std::int32_t> amounts;
    for (BattleUnit* target : action.targets) {
        ActionResult* result = FindResult(target);
        if (result == nullptr)
            continue;
        const std::int32_t value = result->GetValue(false);
        const bool reversed = BattleUtility::PairRuleForUnits(action.actor, target);
        // A reversed drain is limited by what the receiving side can pay. With the actor at 20,
        // one ally at 40 and a value of 100, the pool is 60 and the amount is -60.
        if (IsCapped() && reversed) {
            result->SetValue(value);
            std::int32_t pool = CurrentValue(action.actor);
            for (const BattleUnit* ally : allies_)
                pool += CurrentValue(ally);
            amounts[target] = -std::min(pool, value);
        } else if (IsCapped() && !uncapped_) {
            // The cap uses the value from PrepareDrain and falls back to the current one. A target
            // remembered at 50 that is hit for 80 yields 50, even if its value has changed since.
            const auto remembered = rememberedValues_.find(target);
            const std::int32_t before =
                remembered == rememberedValues_.end() ? CurrentValue(target) : remembered->second;
            amounts[target] = std::min(before, value);
        } else if (IsCapped()) {
            // The uncapped weapon case takes the full value, and reversed pairs never get here
            // because the first branch catches them.
            amounts[target] = value;
        } else {
            amounts[target] = reversed ? -value : value;
        }
    }
    return amounts;
}

// Only reversed targets are changed here; for the others this method just credits the shares.
void DrainResultApplier::ApplyDrain() {
    BattleAction& action = RequireAction("DrainResultApplier::ApplyDrain");
    for (BattleUnit* target : action.targets) {
        if (!BattleUtility::PairRuleForUnits(action.actor, target))
            continue;
        const ActionResult* result = FindResult(target);
        if (result == nullptr)
            throw eng::NullReferenceException(
                "DrainResultApplier::ApplyDrain: a reversed target has no result");
        BattleUnitStatus& parameters = RequireDrainParameters(target, "DrainResultApplier::ApplyDrain");
        const auto remembered = rememberedValues_.find(target);
        // Going back to the remembered value discards whatever has happened to this resource since
        // PrepareDrain. From 50, a result of -30 then gives 50 + 30 = 80.
        if (remembered != rememberedValues_.end()) {
            if (resource_ == kMp)
                parameters.SetCurrentMp(remembered->second);
            else
                parameters.SetCurrentHp(remembered->second);
        }
        BattleUtility::AddToParameter(&parameters, ParameterKind(), -result->GetValue(false));
    }
    for (const auto& [receiver, share] : shareResults_) {
        // An actor with the blocking condition still counted in the division, so its share is
        // dropped and not passed on to the others.
        if (BlocksDrain(receiver))
            continue;
        const std::int32_t value = share->GetValue(false);
        if (value != 0)
            BattleUtility::AddToParameter(&RequireDrainParameters(receiver, "DrainResultApplier::ApplyDrain"),
                                          ParameterKind(), value);
    }
}

bool DrainResultApplier::MatchesCommand(const MasterRecord* command) const {
    if (command == nullptr)
        return true;
    // A command of class -1 matches no parameter C, not even -1.
    const std::int32_t kindClass = KindClassOf(command);
    return kindClass != -1 && kindClass == GetParameterC();
}

std::int32_t DrainResultApplier::ShareEvenly(const std::vector<BattleUnit*>& receivers,
                                             std::int32_t total) const {
    // Integer division drops the remainder towards zero: 100 among three gives 33 each, and -100
    // gives -33.
    return receivers.empty() ? 0 : total / static_cast<std::int32_t>(receivers.size());
}

std::vector<BattleUnit*> DrainResultApplier::CollectAllies() const {
    const BattleAction& action = RequireAction("DrainResultApplier::CollectAllies");
    const BattleManager& battle = BattleManager::Instance();
    const bool partyActor = action.actor != nullptr && action.actor->IsPartyUnit();
    std::vector<BattleUnit*> allies;
    // Blocked and disabled units are left out before the division, so they do not shrink the
    // shares of the rest. The null test has to come before IsActor, which uses the unit directly.
    for (BattleUnit* unit : partyActor ? battle.GetPartyUnits() : battle.GetEnemyUnits())
        if (unit != nullptr && !BattleUtility::IsUnitUnableToAct(unit) && !BlocksDrain(unit) &&
            !IsActor(unit))
            allies.push_back(unit);
    return allies;
}

// Party ids and enemy slot indexes are separate ranges that can overlap, so an id identifies a
// unit only together with its side.
std::int32_t DrainResultApplier::GetUnitId(const BattleUnit* unit) {
    if (unit == nullptr)
        return 0;
    if (unit->IsPartyUnit())
        return unit->GetCharacter() == nullptr ? 0 : unit->GetCharacter()->GetId();
    return unit->GetSlotIndex();
}

bool DrainResultApplier::BlocksDrain(const BattleUnit* unit) {
    // A null unit does not block, so callers need their own null test where that matters.
    return unit != nullptr && ConditionRules::HasConditionIdOrFalse(unit->GetParameters(), kNoDrainCondition);
}

std::int32_t DrainResultApplier::CurrentValue(const BattleUnit* unit) const {
    const BattleUnitStatus& parameters = RequireDrainParameters(unit, "DrainResultApplier");
    return resource_ == kMp ? parameters.GetCurrentMp() : parameters.GetCurrentHp();
}

std::int32_t DrainResultApplier::DamageStatus() const {
    return resource_ == kMp ? BasicActionResult::MpDamage : BasicActionResult::Hit;
}

std::int32_t DrainResultApplier::RecoveryStatus() const {
    return resource_ == kMp ? BasicActionResult::MpRecovery : BasicActionResult::Recovery;
}

std::int32_t DrainResultApplier::ParameterKind() const {
    return resource_ == kMp ? kDrainMpParameter : kDrainHpParameter;
}

bool DrainResultApplier::IsActor(const BattleUnit* unit) const {
    const BattleUnit* actor = GetAction() == nullptr ? nullptr : GetAction()->actor;
    // The side is compared too, since a party character with id 3 and an enemy in slot 3 would
    // otherwise pass for the same unit.
    return actor != nullptr && unit->IsPartyUnit() == actor->IsPartyUnit() &&
           GetUnitId(unit) == GetUnitId(actor);
}

}  // namespace game
