#include "game/battle/script/SlotCommandSupport.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/battle/ai/AiController.h"
#include "game/battle/ai/EnemyBehaviourBase.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/event/interpreter/SlotScriptContext.h"
#include "game/event/manager/EventManager.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/script/ScriptException.h"

namespace game {

SlotScriptContext& SlotCommandSupport::Slot(ScriptContext& context) {
    auto* slot = dynamic_cast<SlotScriptContext*>(&context);
    if (slot == nullptr)
        throw eng::InvalidOperationException(fmt::format(
            "A slot command ran in {} {}, which is no slot context", context.ClassName(), context.Index));
    return *slot;
}

BattleScriptBridge& SlotCommandSupport::Bridge() {
    IBattleScriptHost* host =
        EventManager::HasInstance() ? EventManager::Instance()->GetBattleScriptHost() : nullptr;
    auto* bridge = dynamic_cast<BattleScriptBridge*>(host);
    if (bridge == nullptr)
        throw ScriptException("A slot command ran outside a battle: the event manager holds no battle host");
    return *bridge;
}

BattleUnit* SlotCommandSupport::GetBoundUnit(ScriptContext& context) {
    return Bridge().FindEnemyUnit(GetSlotNumber(context));
}

EnemyBehaviourBase& SlotCommandSupport::GetBoundBehaviour(ScriptContext& context) {
    const BattleUnit* unit = GetBoundUnit(context);
    if (unit == nullptr)
        throw ScriptException(
            fmt::format("Slot script {}: no foe stands on slot {}", context.Index, GetSlotNumber(context)));
    const auto* controller = dynamic_cast<const AiController*>(unit->GetController());
    auto* behaviour =
        controller == nullptr ? nullptr : dynamic_cast<EnemyBehaviourBase*>(controller->GetBehaviour());
    if (behaviour == nullptr)
        throw ScriptException(fmt::format("Slot script {}: the foe on slot {} has no enemy behaviour",
                                          context.Index, GetSlotNumber(context)));
    return *behaviour;
}

BattleUnitStatus* SlotCommandSupport::GetBoundObject(ScriptContext& context) {
    return Bridge().GetEnemyParameters(GetSlotNumber(context));
}

BattleUnitStatus& SlotCommandSupport::RequireBoundObject(ScriptContext& context, const char* command) {
    BattleUnitStatus* status = GetBoundObject(context);
    if (status == nullptr)
        throw eng::NullReferenceException(
            fmt::format("{}: no foe's status on slot {}", command, GetSlotNumber(context)));
    return *status;
}

bool SlotCommandSupport::HasHp(ScriptContext& context) {
    const BattleUnitStatus* status = GetBoundObject(context);
    return status != nullptr && status->GetCurrentHp() > 0;
}

BattleUnit* SlotCommandSupport::PartyUnitOnSlot(std::int32_t slot) {
    return Bridge().FindPartyUnitOnSlot(slot);
}

void SlotCommandSupport::ThrowMode(const ScriptContext& context, const char* command, std::int32_t operand) {
    throw ScriptException(fmt::format("{}: slot script {} has no mode {}", command, context.Index, operand));
}

const AbilityRecord& SlotCommandSupport::RequireCommand(std::int32_t commandId) {
    const AbilityRecord* record = RecordLookup::Find<AbilityRecord>(commandId);
    if (record == nullptr)
        throw ScriptException(
            fmt::format("A slot command names command {}, which the command table lacks", commandId));
    return *record;
}

void AddSlotCommand(EventScriptCommands::CommandTable& table, std::string_view name,
                    EventCommandFunc handler) {
    if (!table.emplace(std::string(name), handler).second)
        throw eng::InvalidOperationException(
            fmt::format("The slot command table already holds the command '{}'", name));
}

}  // namespace game
