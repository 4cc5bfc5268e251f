/*
 * Works out one result per target of an action and keeps the effect handlers recorded for each
 * unit. CalculateAll makes a new handler per target from the applier's kind and parameters and
 * stores its result in the shared table; FindResult and the two kind tests read that table
 * afterwards. Setup has to bind the action and the table before CalculateAll, which throws without
 * them, while the lookups answer null or false on an unbound applier.
 */
#include "game/battle/core/ActionResultHandler.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/battle/core/ActionTaskProvider.h"
#include "game/battle/core/BattleManager.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedItem.h"

namespace game {

BattleAction& ActionResultHandler::RequireAction(const char* caller) const {
    if (action_ == nullptr)
        throw eng::NullReferenceException(fmt::format("{}: the applier has no action", caller));
    return *action_;
}

void ActionResultHandler::SetDefaultValues() {
    if (action_ != nullptr && action_->intercepted)
        SetValues(1, 3, 0, 1);
}

std::int32_t ActionResultHandler::CalculateAll() {
    BattleAction& action = RequireAction("ActionResultHandler::CalculateAll");
    if (results_ == nullptr)
        throw eng::NullReferenceException(
            "ActionResultHandler::CalculateAll: the applier has no result table");
    // Loops over a copy, so a handler that changes the action's own target list cannot disturb the
    // loop or the returned count.
    const BattleAction::UnitList targets = action.targets;
    for (BattleUnit* target : targets) {
        if (target == nullptr || target->GetParameters() == nullptr)
            throw eng::NullReferenceException(
                "ActionResultHandler::CalculateAll: a target of the action has no parameters");
        std::shared_ptr<EffectHandler> handler = EffectHandlerFactory::Create(
            kind_, GetParameterA(), GetParameterB(), GetParameterC(), action.targetType);
        // The handler is made and set up even for a target that already has a result; only the
        // GetResult step is skipped. With targets A, B, A an empty table ends with two results,
        // the second A keeps the first one, and the method returns 3.
        handler->Setup(&action.GetActorParameter(), target->GetParameters(), action.GetFirstCommand(),
                       action.GetFirstItem());
        if (!results_->contains(target))
            (*results_)[target] = handler->GetResult();
    }
    return static_cast<std::int32_t>(targets.size());
}

ActionResultHandler::HandlerList ActionResultHandler::GetRecords(const BattleUnit* unit) const {
    for (const auto& [owner, list] : records_)
        if (owner == unit)
            return list;
    return {};
}

void ActionResultHandler::AddRecord(BattleUnit* unit, std::shared_ptr<EffectHandler> handler) {
    if (unit == nullptr)
        return;
    // A linear search over a vector keeps the units in the order they were first added, which a
    // map sorted by pointer would not.
    for (auto& [owner, list] : records_)
        if (owner == unit) {
            list.push_back(std::move(handler));
            return;
        }
    records_.emplace_back(unit, HandlerList{std::move(handler)});
}

ActionResult* ActionResultHandler::FindResult(const BattleUnit* unit) const {
    if (results_ == nullptr)
        return nullptr;
    const auto found = results_->find(const_cast<BattleUnit*>(unit));
    return found == results_->end() ? nullptr : found->second.get();
}

bool ActionResultHandler::IsCode2(const BattleUnit* unit) const {
    const ActionResult* result = FindResult(unit);
    return result != nullptr && result->GetKind() == BasicActionResult::Miss;
}

bool ActionResultHandler::IsCodeMinus1(const BattleUnit* unit) const {
    const ActionResult* result = FindResult(unit);
    return result != nullptr && result->GetKind() == BasicActionResult::RecordList;
}

std::int32_t ActionResultHandler::GetRecordValue(const OwnedItem* item) {
    constexpr int kWeaponSetColumn = 20;
    constexpr int kArmourSetColumn = 15;
    if (item == nullptr)
        return 0;
    // The first detail present decides alone: a kind-two detail whose column reads 0 gives 0
    // without trying the kind-three detail.
    if (item->GetKindTwoDetail() != nullptr)
        return EffectHandler::ColumnOr0(item->GetKindTwoDetail(), kWeaponSetColumn);
    if (item->GetKindThreeDetail() != nullptr)
        return EffectHandler::ColumnOr0(item->GetKindThreeDetail(), kArmourSetColumn);
    return 0;
}

void ActionResultHandler::Log(std::string_view text) {
    BattleManager::Instance().AddLogLine(text);
}

}  // namespace game
