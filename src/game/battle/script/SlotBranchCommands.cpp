// The slot scripts' branch commands: each tests the foe, the party or the foes' side and jumps when the test
// holds. A jump moves the cursor to the target, so the instruction after it runs next in the same frame; a
// target outside the program is refused and the script simply goes on. Every command answers 0.
#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "game/battle/ai/EnemyBehaviourBase.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/script/SlotCommandSupport.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/event/interpreter/FlowScriptCommands.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ConditionRules.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

namespace {

using S = SlotCommandSupport;

// Tests the behaviour's requests, the bound foe's own values or a whole side, and changes nothing
// but the script's cursor. Conditions are read in two ways: HoldsRecord searches the holder's own
// record list, while HasCurrentCondition searches the ids BattleUtility gives as current, so
// swapping one for the other can change a command's result. Group tests ask for any or none, which
// settles what an empty side does: a none test jumps, an any test does not.
struct SlotBranchCommands : SlotCommandSupport {
    // The condition no foe may carry for JumpIfNoEnemyHas413.
    static constexpr std::int32_t kWatchedFoeCondition = 413;
    // The parameter kind JumpIfSideBelow compares.
    static constexpr std::int32_t kComparedKind = 1;

    // Whether the holder's own condition list holds a record of the condition id (int 0).
    static bool HoldsRecord(const CharacterParameter& holder, std::int32_t conditionId) {
        const auto& list = holder.Conditions();
        return std::any_of(list.begin(), list.end(), [conditionId](const ConditionRecord* record) {
            return record != nullptr && record->GetId() == conditionId;
        });
    }
    // Whether the unit's current conditions include the id.
    static bool HasCurrentCondition(BattleUnit& unit, std::int32_t conditionId) {
        BattleUnitStatus* status = unit.GetParameters();
        // A unit without parameters counts as having no condition, so tests that want the
        // condition absent hold for it.
        if (status == nullptr)
            return false;
        const std::vector<std::int32_t> ids = BattleUtility::GetCurrentConditionIds(*status);
        return std::find(ids.begin(), ids.end(), conditionId) != ids.end();
    }
    // A unit that is not disabled (a unit without parameters is not standing).
    static bool IsStanding(const BattleUnit& unit) {
        const BattleUnitStatus* status = unit.GetParameters();
        return status != nullptr && !ConditionRules::IsDisabled(*status);
    }
    // A unit without an owned character answers 0, so an operand of 0 in JumpIfCharacterInParty
    // would match it.
    static std::int32_t CharacterNumberOf(const BattleUnit& unit) {
        const OwnedCharacter* character = unit.GetCharacter();
        return character == nullptr ? 0 : character->GetCharacterId();
    }
    // Both a missing unit and a unit without a record give 0, so two of them compare as the same
    // kind in JumpIfOthersSettled and JumpIfNoKin.
    static std::int32_t MonsterIdOf(const BattleUnit* unit) {
        const MasterRecord* record = unit == nullptr ? nullptr : unit->GetUnitRecord();
        return record == nullptr ? 0 : record->GetId();
    }
    // The units of side 1 (party) or 2 (foes); another side is the mode error showing it.
    static S::UnitList Side(ScriptContext& context, const char* command, std::int32_t side) {
        if (side == 1)
            return S::Bridge().GetPartyUnits();
        if (side == 2)
            return S::Bridge().GetEnemyUnits();
        // No return follows, so ThrowMode has to leave by an exception; if it ever came back, the
        // result here would be undefined.
        S::ThrowMode(context, command, side);
    }
    static BattleUnitStatus& OwnStatus(ScriptContext& context, const char* command) {
        return S::RequireBoundObject(context, command);
    }

    // --- the behaviour's requests -----------------------------------------------------------------------
    static std::int32_t JumpIfRequest(ScriptContext& context) {
        // Ints 0 picks the request (0 the foe's turn, 1 a counter) and Ints 1 is the target.
        // Another number is a mode error and does not count as a request that is not pending.
        const ScriptOperands& operands = Operands(context);
        EnemyBehaviourBase& behaviour = S::GetBoundBehaviour(context);
        bool holds = false;
        switch (operands.Int(0)) {
            case 0:
                holds = behaviour.IsTurnPending();
                break;
            case 1:
                holds = behaviour.IsCounterPending();
                break;
            default:
                S::ThrowMode(context, "JumpIfRequest", operands.Int(1));
        }
        return JumpWhen(context, holds, operands.Int(1));
    }
    static std::int32_t JumpIfRequestF(ScriptContext& context) {
        return JumpWhen(context, S::IsPendingF(context), Operands(context).Int(0));
    }
    // The reaction code test after an optional request gate; the foe must have HP left.
    static std::int32_t JumpOnCode(ScriptContext& context, bool gate) {
        const ScriptOperands& operands = Operands(context);
        EnemyBehaviourBase& behaviour = S::GetBoundBehaviour(context);
        // The tests run from left to right and stop at the first that fails, so HP and reaction
        // code are not looked at while the gate is shut. Ints 0 is the code, Ints 1 the target.
        const bool holds = gate && S::HasHp(context) && behaviour.GetReactionCode() == operands.Int(0);
        return JumpWhen(context, holds, operands.Int(1));
    }
    // The three code tests differ only in their gate: the choice request here, none in JumpIfCode,
    // and the counter request in JumpIfCodeOnRequestB.
    static std::int32_t JumpIfCodeOnRequestG(ScriptContext& context) {
        return JumpOnCode(context, S::GetBoundBehaviour(context).IsChoicePending());
    }
    static std::int32_t JumpIfCode(ScriptContext& context) { return JumpOnCode(context, true); }
    static std::int32_t JumpIfCodeOnRequestB(ScriptContext& context) {
        return JumpOnCode(context, S::GetBoundBehaviour(context).IsCounterPending());
    }

    // --- the foe's own values ---------------------------------------------------------------------------
    static std::int32_t JumpOnCompare(ScriptContext& context, std::int32_t value) {
        // Ints 0 is the number to compare with, Texts 0 the name of the comparison and Ints 1 the
        // target. EvaluateByName has to answer exactly 1; whatever else it answers counts as not
        // holding.
        const ScriptOperands& operands = Operands(context);
        return JumpWhen(context,
                        FlowScriptCommands::EvaluateByName(value, operands.Int(0), operands.Text(0)) == 1,
                        operands.Int(1));
    }
    // HP is compared as a plain number and not as a share of the maximum, so a script that means
    // half of 500 HP has to give 250.
    static std::int32_t JumpIfHpCompare(ScriptContext& context) {
        return JumpOnCompare(context, OwnStatus(context, "JumpIfHpCompare").GetCurrentHp());
    }
    static std::int32_t JumpIfMpCompare(ScriptContext& context) {
        return JumpOnCompare(context, OwnStatus(context, "JumpIfMpCompare").GetCurrentMp());
    }
    static std::int32_t JumpIfScriptValue(ScriptContext& context) {
        const ScriptOperands& operands = Operands(context);
        const std::int32_t value = OwnStatus(context, "JumpIfScriptValue").GetStatusValueC();
        return JumpWhen(context, value == operands.Int(0), operands.Int(1));
    }
    static std::int32_t JumpUnlessScriptValue(ScriptContext& context) {
        const ScriptOperands& operands = Operands(context);
        // Reads the same value and operands as JumpIfScriptValue, so for the same number exactly
        // one of the two tests holds.
        const std::int32_t value = OwnStatus(context, "JumpUnlessScriptValue").GetStatusValueC();
        return JumpWhen(context, value != operands.Int(0), operands.Int(1));
    }
    static std::int32_t JumpIfHasCondition(ScriptContext& context) {
        const ScriptOperands& operands = Operands(context);
        return JumpWhen(context, HoldsRecord(OwnStatus(context, "JumpIfHasCondition"), operands.Int(0)),
                        operands.Int(1));
    }
    static std::int32_t JumpIfLacksCondition(ScriptContext& context) {
        const ScriptOperands& operands = Operands(context);
        BattleUnit* unit = S::GetBoundUnit(context);
        if (unit == nullptr)
            throw eng::NullReferenceException(
                fmt::format("JumpIfLacksCondition: no foe on slot {}", S::GetSlotNumber(context)));
        // Asks for the current condition ids, while JumpIfHasCondition searches the record list,
        // so the two are not strict opposites. A foe without parameters lacks every condition
        // here.
        return JumpWhen(context, !HasCurrentCondition(*unit, operands.Int(0)), operands.Int(1));
    }
    static std::int32_t JumpIfSlot(ScriptContext& context) {
        const ScriptOperands& operands = Operands(context);
        // The own slot is given in the numbering that the loops over the foe slots use, which
        // starts at 1.
        return JumpWhen(context, operands.Int(0) == S::GetSlotNumber(context), operands.Int(1));
    }

    // --- the battle ---------------------------------------------------------------------------------------
    static std::int32_t JumpIfFormation(ScriptContext& context) {
        const ScriptOperands& operands = Operands(context);
        const BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner();
        const MasterRecord* formation = spawner == nullptr ? nullptr : spawner->GetFormationRecord();
        // A missing spawner and a spawner without a formation both end here; neither is treated as
        // a formation that does not match.
        if (formation == nullptr)
            throw eng::NullReferenceException("JumpIfFormation: the battle has no formation record");
        return JumpWhen(context, formation->GetId() == operands.Int(0), operands.Int(1));
    }
    static std::int32_t JumpIfNoEnemyHas413(ScriptContext& context) {
        const S::UnitList foes = S::Bridge().GetEnemyUnits();
        // none_of is true for an empty list, so the jump is also taken when there are no foes. The
        // own foe is not left out: if it is in the list and carries the condition, the test fails.
        const bool none = std::none_of(foes.begin(), foes.end(), [](BattleUnit* unit) {
            return unit != nullptr && HasCurrentCondition(*unit, kWatchedFoeCondition);
        });
        return JumpWhen(context, none, Operands(context).Int(0));
    }
    static std::int32_t JumpIfNoPartyMemberHasCondition(ScriptContext& context) {
        // Ints 0 is the condition id, 1 the target and 2 is optional, which is why the size is
        // checked before it is read. Without it, disabled members holding the condition stop the
        // jump too.
        const ScriptOperands& operands = Operands(context);
        // With a third operand of 1 only the members still standing count.
        const bool standingOnly = operands.Ints.size() >= 3 && operands.Int(2) == 1;
        const std::int32_t conditionId = operands.Int(0);
        const S::UnitList party = S::Bridge().GetPartyUnits();
        const bool none = std::none_of(party.begin(), party.end(), [&](BattleUnit* unit) {
            if (unit == nullptr || unit->GetParameters() == nullptr || (standingOnly && !IsStanding(*unit)))
                return false;
            return HoldsRecord(*unit->GetParameters(), conditionId);
        });
        return JumpWhen(context, none, operands.Int(1));
    }
    static std::int32_t JumpIfCharacterInParty(ScriptContext& context) {
        const ScriptOperands& operands = Operands(context);
        const S::UnitList party = S::Bridge().GetPartyUnits();
        // Standing is not asked for, so a disabled member still counts as being in the party.
        const bool found = std::any_of(party.begin(), party.end(), [&](const BattleUnit* unit) {
            return unit != nullptr && CharacterNumberOf(*unit) == operands.Int(0);
        });
        return JumpWhen(context, found, operands.Int(1));
    }
    static std::int32_t JumpIfSideHasCondition(ScriptContext& context) {
        const ScriptOperands& operands = Operands(context);
        const S::UnitList units = Side(context, "JumpIfSideHasCondition", operands.Int(0));
        const std::int32_t conditionId = operands.Int(1);
        // The loop stops at the first unit that fits. Ints 2 = 1 therefore asks for some unit with
        // the condition, and any other value for some unit without it, not for the whole side
        // being without it. With three units of which only one lacks the condition, both settings
        // jump. An empty side does not jump in either case.
        const bool wanted = operands.Int(2) == 1;
        for (BattleUnit* unit : units)
            if (unit != nullptr && HasCurrentCondition(*unit, conditionId) == wanted)
                return JumpTo(context, operands.Int(3));
        return 0;
    }
    static std::int32_t JumpIfUnitHasCondition(ScriptContext& context) {
        const ScriptOperands& operands = Operands(context);
        const CharacterParameter* holder = nullptr;
        switch (operands.Int(0)) {
            case 0:
                holder = S::GetBoundObject(context);
                break;
            case 1:
                holder = S::Bridge().GetPartyParameters(operands.Int(1));
                break;
            case 2:
                holder = S::Bridge().GetEnemyParameters(operands.Int(1));
                break;
            default:
                S::ThrowMode(context, "JumpIfUnitHasCondition", operands.Int(1));
        }
        // A missing holder is an error and not a failed test, even when the test asks for the
        // condition to be absent. JumpIfParameterAtMost, which picks its holder by the same
        // numbers, just goes on instead.
        if (holder == nullptr)
            throw eng::NullReferenceException(
                fmt::format("JumpIfUnitHasCondition: nobody stands on slot {} of side {}", operands.Int(1),
                            operands.Int(0)));
        // A fifth operand of 0 turns the test round.
        const bool wanted = !(operands.Ints.size() >= 5 && operands.Int(4) == 0);
        // Ints 2 is the condition id and Ints 3 the target. By default the record has to be there;
        // with Ints 4 = 0 wanted is false and the jump is taken when it is missing.
        return JumpWhen(context, HoldsRecord(*holder, operands.Int(2)) == wanted, operands.Int(3));
    }
    static std::int32_t JumpIfPartyMemberOfClass(ScriptContext& context) {
        const ScriptOperands& operands = Operands(context);
        const S::UnitList party = S::Bridge().GetPartyUnits();
        const bool found = std::any_of(party.begin(), party.end(), [&](const BattleUnit* unit) {
            if (unit == nullptr || !IsStanding(*unit))
                return false;
            const CharacterRecord* record = RecordLookup::Find<CharacterRecord>(CharacterNumberOf(*unit));
            // Ints 0 is matched against int 1 of the character's record. Disabled members were
            // dropped above, so the jump is no longer taken once the last member of the class is
            // disabled.
            return record != nullptr && record->GetInt(1) == operands.Int(0);
        });
        return JumpWhen(context, found, operands.Int(1));
    }
    // Every other foe of another kind is disabled.
    static std::int32_t JumpIfOthersSettled(ScriptContext& context) {
        BattleScriptBridge& bridge = S::Bridge();
        const std::int32_t own = S::GetSlotNumber(context);
        const std::int32_t kind = MonsterIdOf(bridge.FindEnemyUnit(own));
        for (std::int32_t slot = 1; slot <= 9; ++slot) {
            if (slot == own)
                continue;
            const BattleUnitStatus* status = bridge.GetEnemyParameters(slot);
            // Foes of the own kind are passed over whatever their state. With id 40 in the own
            // slot 2, another 40 in slot 3 does not matter, while a 41 in slot 5 that is not
            // disabled stops the jump.
            if (status == nullptr || MonsterIdOf(bridge.FindEnemyUnit(slot)) == kind)
                continue;
            if (!ConditionRules::IsDisabled(*status))
                return 0;
        }
        // This is also reached when there is no foe of another kind at all.
        return JumpTo(context, Operands(context).Int(0));
    }
    // No other slot holds a foe of the same monster.
    static std::int32_t JumpIfNoKin(ScriptContext& context) {
        BattleScriptBridge& bridge = S::Bridge();
        const std::int32_t own = S::GetSlotNumber(context);
        const std::int32_t kind = MonsterIdOf(bridge.FindEnemyUnit(own));
        for (std::int32_t slot = 1; slot <= 9; ++slot) {
            // The own slot has to be skipped, or the foe would find itself and the jump would
            // never be taken.
            if (slot == own || bridge.GetEnemyParameters(slot) == nullptr)
                continue;
            // Being disabled makes no difference here: a foe of the same kind prevents the jump
            // for as long as its slot has parameters.
            if (MonsterIdOf(bridge.FindEnemyUnit(slot)) == kind)
                return 0;
        }
        return JumpTo(context, Operands(context).Int(0));
    }
    static std::int32_t JumpIfSideBelow(ScriptContext& context) {
        if (!S::GetBoundBehaviour(context).IsTurnPending())
            return 0;
        const ScriptOperands& operands = Operands(context);
        const std::int32_t side = operands.Int(0);
        if (side == 1 || side == 2)
            eng::Debug::Log(fmt::format("JumpIfSideBelow: slot script {} looks at the {}", context.Index,
                                        side == 1 ? "party" : "foes"));
        const S::UnitList units = Side(context, "JumpIfSideBelow", side);
        for (const BattleUnit* unit : units) {
            const BattleUnitStatus* status = unit == nullptr ? nullptr : unit->GetParameters();
            // The value has to be strictly below the limit: with 100, a value of 99 jumps and 100
            // does not. One unit is enough, and a disabled one counts as well.
            if (status != nullptr && BattleUtility::GetParameter(*status, kComparedKind) < operands.Int(1))
                return JumpTo(context, operands.Int(2));
        }
        return 0;
    }
};

}  // namespace

// A handler that is not added here still compiles but cannot be found in the table, so a new
// command needs its own line.
void AddSlotBranchCommands(EventScriptCommands::CommandTable& table) {
    using B = SlotBranchCommands;
    AddSlotCommand(table, "JumpIfRequest", &B::JumpIfRequest);
    AddSlotCommand(table, "JumpIfRequestF", &B::JumpIfRequestF);
    AddSlotCommand(table, "JumpIfCodeOnRequestG", &B::JumpIfCodeOnRequestG);
    AddSlotCommand(table, "JumpIfCode", &B::JumpIfCode);
    AddSlotCommand(table, "JumpIfCodeOnRequestB", &B::JumpIfCodeOnRequestB);
    AddSlotCommand(table, "JumpIfHpCompare", &B::JumpIfHpCompare);
    AddSlotCommand(table, "JumpIfMpCompare", &B::JumpIfMpCompare);
    AddSlotCommand(table, "JumpIfFormation", &B::JumpIfFormation);
    AddSlotCommand(table, "JumpIfNoEnemyHas413", &B::JumpIfNoEnemyHas413);
    AddSlotCommand(table, "JumpIfNoPartyMemberHasCondition", &B::JumpIfNoPartyMemberHasCondition);
    AddSlotCommand(table, "JumpIfCharacterInParty", &B::JumpIfCharacterInParty);
    AddSlotCommand(table, "JumpIfSideHasCondition", &B::JumpIfSideHasCondition);
    AddSlotCommand(table, "JumpIfUnitHasCondition", &B::JumpIfUnitHasCondition);
    AddSlotCommand(table, "JumpIfSlot", &B::JumpIfSlot);
    AddSlotCommand(table, "JumpIfPartyMemberOfClass", &B::JumpIfPartyMemberOfClass);
    AddSlotCommand(table, "JumpIfOthersSettled", &B::JumpIfOthersSettled);
    AddSlotCommand(table, "JumpIfNoKin", &B::JumpIfNoKin);
    AddSlotCommand(table, "JumpIfSideBelow", &B::JumpIfSideBelow);
    AddSlotCommand(table, "JumpIfScriptValue", &B::JumpIfScriptValue);
    AddSlotCommand(table, "JumpUnlessScriptValue", &B::JumpUnlessScriptValue);
    AddSlotCommand(table, "JumpIfHasCondition", &B::JumpIfHasCondition);
    AddSlotCommand(table, "JumpIfLacksCondition", &B::JumpIfLacksCondition);
}

}  // namespace game
