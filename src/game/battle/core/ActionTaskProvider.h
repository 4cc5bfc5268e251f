#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/battle/core/ActionResultHandler.h"

namespace game {

class BattleAction;
class BattleTaskBase;
class EffectSetRecord;
class MasterRecord;
class OwnedItem;

// Makes the effect handler of an effect kind through the build variant's task factory
// (ActionTaskFactoryRegistry) and stores the effect's parameters and the action's target type in it. Every
// kind gives a handler: a kind without a class of its own gets the factory's default handler.
class EffectHandlerFactory {
public:
    EffectHandlerFactory() = delete;

    static std::unique_ptr<EffectHandler> Create(std::int32_t kind, std::int32_t a, std::int32_t b,
                                                 std::int32_t c, std::int32_t targetType);
    // As Create; the sixth value is not used.
    static std::unique_ptr<EffectHandler> CreateWithExtra(std::int32_t kind, std::int32_t a, std::int32_t b,
                                                          std::int32_t c, std::int32_t targetType,
                                                          std::int32_t /*extra*/) {
        return Create(kind, a, b, c, targetType);
    }
};

// Joins a battle action to the objects that carry it out: the task that plays it, and the result appliers
// and effect handlers of its effect set. An effect set (EffectSetRecord) holds up to three entries of an
// effect id and three parameters; the effect id names an EffectKindRecord whose int 1 is the effect kind
// that selects the classes. A command names its set in int 29, a used item in its item record's int 21; a
// set id of 0 names no set. A set id or an entry's effect id that names no record is a DataNotFoundException
// naming it, and nothing is returned. Stateless; main thread only.
class ActionTaskProvider {
public:
    using HandlerList = std::vector<std::unique_ptr<EffectHandler>>;
    using ApplierList = ActionResultHandler::EntryList;

    static constexpr int kCommandSetColumn = 29;
    // The kinds the applier table gives no applier (their entries are left out).
    static constexpr std::int32_t kKindsWithoutApplier[] = {60, 61, 62, 67, 75};

    ActionTaskProvider() = delete;

    // The task that plays the action, as the selected task factory makes it.
    static std::unique_ptr<BattleTaskBase> CreateTask(BattleAction& action);

    // The handlers of the action's first command's set, or, without commands, of its first item's set.
    static HandlerList GetEffectHandlersForAction(const BattleAction& action, std::int32_t targetType);
    static HandlerList GetEffectHandlersForRecord(const MasterRecord* command, std::int32_t targetType);
    static HandlerList GetEffectHandlersForItem(const OwnedItem* item, std::int32_t targetType);
    // Entry 1, then entries 2 and 3 when their effect id is above 0: one handler each, in entry order.
    static HandlerList CreateEffectHandlers(std::int32_t setId, std::int32_t targetType);

    // The applier of a kind with its parameters; null for a kind that has none.
    static std::unique_ptr<ActionResultHandler> CreateResultApplier(std::int32_t kind, std::int32_t a,
                                                                    std::int32_t b, std::int32_t c);
    // Entry 1 always, entry 2 when its effect id is not 0, entry 3 when it is above 0; entries whose kind has
    // no applier are left out. A null set is an ArgumentNullException.
    static ApplierList CreateResultAppliers(const EffectSetRecord* set);
    static ApplierList GetResultAppliers(std::int32_t setId);
    static ApplierList GetResultAppliersForRecord(const MasterRecord* command);
    static ApplierList GetResultAppliersForItem(const OwnedItem* item);

    // The set id of a command (int 29) and of a used item (its item record's int 21); 0 for none.
    static std::int32_t SetIdOf(const MasterRecord* command);
    static std::int32_t SetIdOf(const OwnedItem* item);
    // The effect set of the id; a DataNotFoundException naming the id when the table lacks it.
    static const EffectSetRecord& RequireSet(std::int32_t setId);
    // The effect kind an entry's effect id names (its EffectKindRecord's int 1); a DataNotFoundException
    // naming the effect id and the set when the table lacks it.
    static std::int32_t KindOfEffect(std::int32_t effectId, std::int32_t setId);
};

}  // namespace game
