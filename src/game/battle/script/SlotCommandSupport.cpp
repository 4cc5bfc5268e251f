/*
 * Links a running slot script to the foe it drives and gives the slot commands their shared
 * lookups, draws and errors. A lookup starts from the context's index, turns it into a slot number
 * and asks the current battle's bridge for the unit or its status; the behaviour is reached
 * through the unit's controller. The functions keep no state of their own: reaction keys and the
 * turn counter live in the slot context, the rest in the battle. A lookup returns null where an
 * empty slot is acceptable and throws where the command cannot go on.
 */
#include "game/battle/script/SlotCommandSupport.h"

#include <memory>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/battle/ai/AiController.h"
#include "game/battle/ai/EnemyBehaviourBase.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/rules/KindRules.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/event/interpreter/SlotScriptContext.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/script/ScriptException.h"

namespace game {

namespace {

// The target-kind column of a command record.
constexpr int kTargetKindColumn = 18;

}  // namespace

void AddSlotCommand(EventScriptCommands::CommandTable& table, std::string_view name,
                    EventCommandFunc handler) {
    // emplace leaves an existing entry untouched, so a duplicate name cannot replace the first
    // handler before the throw. The key is a std::string copy and does not depend on the caller's
    // text.
    if (!table.emplace(std::string(name), handler).second)
        throw eng::InvalidOperationException(
            fmt::format("The slot command table already holds the command '{}'", name));
}

SlotScriptContext& SlotCommandSupport::Slot(ScriptContext& context) {
    // The pointer form of the cast gives null on a mismatch rather than std::bad_cast, so the
    // error can name the actual context class.
    auto* slot = dynamic_cast<SlotScriptContext*>(&context);
    if (slot == nullptr)
        throw eng::InvalidOperationException(
            fmt::format("A slot command ran in a {}, not in a battle slot's context", context.ClassName()));
    return *slot;
}

std::int32_t SlotCommandSupport::GetSlotNumber(const ScriptContext& context) {
    // Context indices start one below the slot numbers: index 0 drives the foe on slot 1, index 2
    // the foe on slot 3.
    return context.Index + 1;
}

BattleScriptBridge& SlotCommandSupport::Bridge() {
    BattleScriptBridge* bridge = BattleScriptBridge::Current();
    if (bridge == nullptr)
        throw ScriptException("A slot command ran without a battle to act in");
    return *bridge;
}

BattleUnit* SlotCommandSupport::GetBoundUnit(ScriptContext& context) {
    return Bridge().FindEnemyUnit(GetSlotNumber(context));
}

EnemyBehaviourBase& SlotCommandSupport::GetBoundBehaviour(ScriptContext& context) {
    const std::int32_t slot = GetSlotNumber(context);
    BattleUnit* unit = Bridge().FindEnemyUnit(slot);
    if (unit == nullptr)
        throw ScriptException(fmt::format("No foe stands on slot {} for its slot script", slot));
    // A null controller, one that is no AiController, and one with another kind of behaviour all
    // leave behaviour null and share the second error; the first is kept for an empty slot.
    const auto* controller = dynamic_cast<const AiController*>(unit->GetController());
    auto* behaviour =
        controller == nullptr ? nullptr : dynamic_cast<EnemyBehaviourBase*>(controller->GetBehaviour());
    if (behaviour == nullptr)
        throw ScriptException(
            fmt::format("The foe on slot {} has no enemy behaviour for its slot script to choose for", slot));
    return *behaviour;
}

BattleUnitStatus* SlotCommandSupport::GetBoundObject(ScriptContext& context) {
    return Bridge().GetEnemyParameters(GetSlotNumber(context));
}

BattleUnitStatus& SlotCommandSupport::RequireBoundObject(ScriptContext& context, const char* command) {
    BattleUnitStatus* status = GetBoundObject(context);
    if (status == nullptr)
        throw eng::NullReferenceException(
            fmt::format("{}: no foe stands on slot {}", command, GetSlotNumber(context)));
    return *status;
}

bool SlotCommandSupport::HasHp(ScriptContext& context) {
    const BattleUnitStatus* status = GetBoundObject(context);
    // The null test must come first, as an empty slot has no status to read.
    return status != nullptr && status->GetCurrentHp() > 0;
}

BattleUnit* SlotCommandSupport::PartyUnitOnSlot(std::int32_t slot) {
    // The slot is compared with GetSlotIndex as given, without the index + 1 step used for foes.
    // Null entries in the party list are skipped.
    for (BattleUnit* unit : Bridge().GetPartyUnits())
        if (unit != nullptr && unit->GetSlotIndex() == slot)
            return unit;
    return nullptr;
}

std::optional<std::int32_t> SlotCommandSupport::PickOperandIndex(ScriptContext& context, std::int32_t first) {
    const ScriptOperands& operands = context.GetInstructionOperands();
    // Weights take precedence and ignore first, because weight i stands for int operand i from the
    // start of the list. A command whose leading ints are not candidates must give those places
    // weight 0.
    if (!operands.Floats.empty()) {
        std::vector<float> weights;
        weights.reserve(operands.Floats.size());
        for (const double weight : operands.Floats)
            weights.push_back(static_cast<float>(weight));
        return RandomUtil::PickWeightedFloat(weights, false);
    }
    const auto count = static_cast<std::int32_t>(operands.Ints.size());
    if (count - first <= 0)
        return std::nullopt;
    // With 4 ints and first 1, the draw runs over 3 candidates and the shift by 1 gives an index
    // from 1 to 3, so int 0 is never drawn.
    return first + RandomUtil::Range(count - first);
}

std::optional<std::int32_t> SlotCommandSupport::PickCommand(ScriptContext& context, std::int32_t first) {
    const std::optional<std::int32_t> index = PickOperandIndex(context, first);
    if (!index)
        return std::nullopt;
    // The index already counts from the first int operand on both paths, so first must not be
    // added again.
    return context.GetInstructionOperands().Int(static_cast<std::size_t>(*index));
}

void SlotCommandSupport::SetReactionKeys(ScriptContext& context, std::int32_t commandId,
                                         const std::vector<std::string>* keys) {
    // Null keys still write an entry, which clears the keys kept by an earlier choice of the same
    // command. The list is copied, so it outlasts the instruction it came from.
    Slot(context).ReactionKeys[commandId] = keys == nullptr ? std::vector<std::string>{} : *keys;
}

void SlotCommandSupport::KeepInstructionKeys(ScriptContext& context, std::int32_t commandId) {
    SetReactionKeys(context, commandId, &context.GetInstructionOperands().Texts);
}

bool SlotCommandSupport::IsPendingF(ScriptContext& context) {
    return GetBoundBehaviour(context).IsPendingF();
}

bool SlotCommandSupport::PassTurnGate(SlotScriptContext& context, EnemyBehaviourBase& behaviour) {
    // Passing leaves the counter as it is; each blocked call moves it one step. With turn number 2
    // and a counter of 0, two calls answer false and the third passes.
    if (behaviour.GetTurnNumber() == context.TurnCounter)
        return true;
    ++context.TurnCounter;
    return false;
}

void SlotCommandSupport::ThrowMode(const ScriptContext& context, const char* command, std::int32_t operand) {
    throw ScriptException(
        fmt::format("{}: the slot script of context {} gave the mode {}, which is not one of "
                    "its modes",
                    command, context.Index, operand));
}

const AbilityRecord& SlotCommandSupport::RequireCommand(std::int32_t commandId) {
    // Without a master data instance the lookup is skipped, and the caller gets the same error as
    // for an unknown id.
    const AbilityRecord* command =
        MasterData::HasInstance() ? MasterData::Instance()->Get<AbilityRecord>(commandId) : nullptr;
    if (command == nullptr)
        throw ScriptException(fmt::format("The battle command {} has no record", commandId));
    return *command;
}

bool SlotCommandSupport::AimsByItself(const AbilityRecord& command) {
    return KindRules::IsKind5(command.GetInt(kTargetKindColumn));
}

SlotCommandSupport::UnitList SlotCommandSupport::FindPartyMarkedBy(ScriptContext& context,
                                                                   std::int32_t conditionId) {
    const BattleUnit* own = GetBoundUnit(context);
    UnitList marked;
    for (BattleUnit* unit : Bridge().GetPartyUnits()) {
        if (unit == nullptr)
            continue;
        for (const std::shared_ptr<IdBehaviourBase>& behaviour : unit->GetConditionBehaviours()) {
            const MasterRecord* record = behaviour == nullptr ? nullptr : behaviour->GetConditionRecord();
            // Both tests are needed: the same condition placed by another foe does not mark the
            // member for this one.
            if (record != nullptr && record->GetInt(1) == conditionId && behaviour->IsBoundTo(own)) {
                marked.push_back(unit);
                // One match is enough; without the break, a member with two matching behaviours
                // would be listed twice.
                break;
            }
        }
    }
    return marked;
}

std::int32_t SlotCommandSupport::JumpTo(ScriptContext& context, std::int32_t target) {
    // Only the cursor moves here. The 0 lets a handler return the jump directly as its own result.
    context.Cursor.Jump(target);
    return 0;
}

const ScriptOperands& SlotCommandSupport::Operands(const ScriptContext& context) {
    return context.GetInstructionOperands();
}

}  // namespace game
