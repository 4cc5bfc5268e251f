/*
 * Turns a command, a used item or an effect set id into the objects that carry out its effects.
 * SetIdOf reduces the command or item to a set id, RequireSet fetches the set, KindOfEffect turns
 * each used entry's effect id into a kind, and the selected task factory makes the object for that
 * kind. Handlers and appliers follow the same path but differ at the end: a null handler from the
 * factory is an error, a null applier is skipped.
 */
#include "game/battle/core/ActionTaskProvider.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/battle/core/ActionTaskFactory.h"
#include "game/battle/core/BattleTaskBase.h"
#include "game/data/master/DataNotFoundException.h"
#include "game/data/master/EffectKindRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/OwnedItem.h"

namespace game {

namespace {

constexpr int kEntries = 3;

// Asks the registry anew on each call instead of keeping a reference.
ActionTaskFactory& Factory() {
    return ActionTaskFactoryRegistry::Instance().Get();
}

}  // namespace

std::unique_ptr<EffectHandler> EffectHandlerFactory::Create(std::int32_t kind, std::int32_t a, std::int32_t b,
                                                            std::int32_t c, std::int32_t targetType) {
    std::unique_ptr<EffectHandler> handler = Factory().CreateResultEntry(kind);
    if (handler == nullptr)
        throw eng::NullReferenceException(fmt::format(
            "EffectHandlerFactory::Create: the task factory gave no handler for effect kind {}", kind));
    handler->SetKind(kind);
    handler->SetParameters(a, b, c);
    handler->SetTargetType(targetType);
    return handler;
}

std::unique_ptr<BattleTaskBase> ActionTaskProvider::CreateTask(BattleAction& action) {
    return Factory().Create(action);
}

std::int32_t ActionTaskProvider::SetIdOf(const MasterRecord* command) {
    return EffectHandler::ColumnOr0(command, kCommandSetColumn);
}

std::int32_t ActionTaskProvider::SetIdOf(const OwnedItem* item) {
    // An item without a kind-one detail counts as having no effect set, so it ends as an empty
    // list and not as an exception.
    if (item == nullptr || item->GetKindOneDetail() == nullptr)
        return 0;
    return item->GetKindOneDetail()->GetEffectSetId();
}

const EffectSetRecord& ActionTaskProvider::RequireSet(std::int32_t setId) {
    const EffectSetRecord* set = RecordLookup::Find<EffectSetRecord>(setId);
    if (set == nullptr)
        throw DataNotFoundException(fmt::format("EffectSetRecord {} is not in the effect set table", setId));
    return *set;
}

// The set id plays no part in the lookup; it only tells in the message which set named the unknown
// effect.
std::int32_t ActionTaskProvider::KindOfEffect(std::int32_t effectId, std::int32_t setId) {
    const EffectKindRecord* effect = RecordLookup::Find<EffectKindRecord>(effectId);
    if (effect == nullptr)
        throw DataNotFoundException(fmt::format(
            "EffectKindRecord {} (named by effect set {}) is not in the effect kind table", effectId, setId));
    return effect->GetEffectCode();
}

ActionTaskProvider::HandlerList ActionTaskProvider::GetEffectHandlersForAction(const BattleAction& action,
                                                                               std::int32_t targetType) {
    // Commands win over items: the item's set is used only when the command list is null or empty,
    // so an action with both gives the command's handlers alone.
    if (action.commands != nullptr && !action.commands->empty())
        return GetEffectHandlersForRecord(action.GetFirstCommand(), targetType);
    return GetEffectHandlersForItem(action.GetFirstItem(), targetType);
}

ActionTaskProvider::HandlerList ActionTaskProvider::GetEffectHandlersForRecord(const MasterRecord* command,
                                                                               std::int32_t targetType) {
    return CreateEffectHandlers(SetIdOf(command), targetType);
}

ActionTaskProvider::HandlerList ActionTaskProvider::GetEffectHandlersForItem(const OwnedItem* item,
                                                                             std::int32_t targetType) {
    return CreateEffectHandlers(SetIdOf(item), targetType);
}

ActionTaskProvider::HandlerList ActionTaskProvider::CreateEffectHandlers(std::int32_t setId,
                                                                         std::int32_t targetType) {
    HandlerList handlers;
    // Set id 0 is "no effect set", not a set the table should hold.
    if (setId == 0)
        return handlers;
    const EffectSetRecord& set = RequireSet(setId);
    for (int entry = 0; entry < kEntries; ++entry) {
        const std::int32_t effectId = set.GetEffectKindId(entry);
        // Entry 0 is never skipped, so an id of 0 there is looked up like any other and throws if
        // the table lacks it. Skipped entries leave no gap: effect ids 5, 0, 7 give two handlers,
        // and index 1 of the list belongs to entry 2.
        if (entry > 0 && effectId <= 0)
            continue;
        handlers.push_back(EffectHandlerFactory::Create(
            KindOfEffect(effectId, setId), set.GetEffectParameter(entry, 0), set.GetEffectParameter(entry, 1),
            set.GetEffectParameter(entry, 2), targetType));
    }
    return handlers;
}

std::unique_ptr<ActionResultHandler> ActionTaskProvider::CreateResultApplier(std::int32_t kind,
                                                                             std::int32_t a, std::int32_t b,
                                                                             std::int32_t c) {
    // Null is passed on to the caller, which leaves the entry out; values are set only on a real
    // applier.
    std::unique_ptr<ActionResultHandler> applier = Factory().CreateEffectEntry(kind);
    if (applier != nullptr)
        applier->SetValues(a, b, c, kind);
    return applier;
}

ActionTaskProvider::ApplierList ActionTaskProvider::CreateResultAppliers(const EffectSetRecord* set) {
    if (set == nullptr)
        throw eng::ArgumentNullException("ActionTaskProvider::CreateResultAppliers: no effect set");
    ApplierList appliers;
    for (int entry = 0; entry < kEntries; ++entry) {
        // With effect ids 5, -3, -3 the middle entry is looked up and throws if -3 is not in the
        // table, while the last one is skipped; CreateEffectHandlers would skip both.
        const std::int32_t effectId = set->GetEffectKindId(entry);
        // Entry 2 is read whenever its id is not 0 (a negative id too), entry 3 only above 0.
        if ((entry == 1 && effectId == 0) || (entry == 2 && effectId <= 0))
            continue;
        auto applier =
            CreateResultApplier(KindOfEffect(effectId, set->GetId()), set->GetEffectParameter(entry, 0),
                                set->GetEffectParameter(entry, 1), set->GetEffectParameter(entry, 2));
        if (applier != nullptr)
            appliers.push_back(std::move(applier));
    }
    return appliers;
}

ActionTaskProvider::ApplierList ActionTaskProvider::GetResultAppliers(std::int32_t setId) {
    // Without this return, id 0 would reach RequireSet and throw unless the table held a set 0.
    if (setId == 0)
        return {};
    return CreateResultAppliers(&RequireSet(setId));
}

ActionTaskProvider::ApplierList ActionTaskProvider::GetResultAppliersForRecord(const MasterRecord* command) {
    return GetResultAppliers(SetIdOf(command));
}

ActionTaskProvider::ApplierList ActionTaskProvider::GetResultAppliersForItem(const OwnedItem* item) {
    return GetResultAppliers(SetIdOf(item));
}

}  // namespace game
