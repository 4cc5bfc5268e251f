/*
 * Records a party actor's HP cost as its result at the compute step and takes it at the apply
 * step. The stored result carries the amount between the two, so the cost is not worked out again.
 */
#include "game/battle/apply/LoggedHpCostResultApplier.h"

#include <fmt/format.h>

#include <memory>

#include "game/battle/apply/HpCostResultApplier.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

void LoggedHpCostResultApplier::ComputeAllResults() {
    Log("HP cost");
    BattleUnit* actor = RequireAction("LoggedHpCostResultApplier::ComputeAllResults").actor;
    if (actor == nullptr || !actor->IsPartyUnit())
        return;
    const std::int32_t mode = GetParameterA();
    const std::int32_t factor = GetParameterB();
    const std::int32_t cost = HpCostResultApplier::CostOf(actor, mode, factor);
    // Only mode 2 logs its sum: factor 10 at 400 HP writes "40 = 10 x 400 / 100". Other modes log
    // just the first and last lines.
    if (mode == 2) {
        const BattleUnitStatus* parameters = actor->GetParameters();
        const std::int32_t hp = parameters == nullptr ? 0 : parameters->GetCurrentHp();
        Log("HP cost: a share of the current HP");
        Log("HP cost: cost = factor x HP / 100");
        Log(fmt::format("{} = {} x {} / 100", cost, factor, hp));
    }
    Log("HP cost: end");
    // Stored under the actor even when it is not among the action's targets, and even when the
    // cost is 0.
    StoreCost(actor, cost);
}

void LoggedHpCostResultApplier::StoreCost(BattleUnit* unit, std::int32_t cost) {
    auto result = std::make_shared<BasicActionResult>();
    const ActionResult::Records none;
    result->Set(cost, BasicActionResult::Hit, 0, &none, false);
    (*GetResults())[unit] = result;
}

void LoggedHpCostResultApplier::ApplyHandlerEffects() {
    StandardResultApplier::ApplyHandlerEffects();
    BattleUnit* actor = RequireAction("LoggedHpCostResultApplier::ApplyHandlerEffects").actor;
    if (actor == nullptr || !actor->IsPartyUnit())
        return;
    // Pays the stored amount, so HP changed by the effects above does not alter the cost; PayCost
    // still stops at 0.
    if (const ActionResult* entry = FindResult(actor))
        HpCostResultApplier::PayCost(actor, entry->GetValue(false));
}

}  // namespace game
