/*
 * Carries out a battle script's commands against the battle host, answering 1 while a command must
 * be called again on a later frame and 0 once it is finished. A waiting command splits on
 * IsFirstFrame: the first call reads the operands and starts the work, later calls poll the host
 * or move the gauge on. The functions are static, so what must survive between frames is kept in
 * the script context's registers. A first frame that takes the foe hold through HoldEnemiesSaving
 * has to answer 1, because a later call is what reaches RestoreEnemyHold.
 */
#include "game/event/commands/BattleEventCommands.h"

#include <vector>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/event/interpreter/BattleScriptRoles.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"

namespace game {

namespace {

using B = BattleEventCommands;

// Holds the foes and keeps whether they were held already in the hold register.
void HoldEnemiesSaving(ScriptContext& context) {
    // SetEnemyHold answers the hold as it stood before the call, so taking and saving are one
    // step. Foes already held store 1 and stay held after the restore; free foes store 0 and are
    // released by it.
    context.SetInt(B::kHoldRegister, B::Host().SetEnemyHold(true) ? 1 : 0);
}

// Puts back the hold the first frame found.
void RestoreEnemyHold(ScriptContext& context) {
    B::Host().SetEnemyHold(context.GetInt(B::kHoldRegister) != 0);
}

// A first frame's missing object (the host, a unit) stops the script, naming the command.
template <class Body>
std::int32_t GuardBattleFirstFrame(std::string_view command, Body&& body) {
    // Only the null reference is translated; other errors, such as the index error of
    // ChangeUnitCondition, pass through unchanged. Later frames run outside this guard, so a host
    // missing by then surfaces as the plain NullReferenceException.
    try {
        return body();
    } catch (const eng::NullReferenceException& error) {
        throw ScriptException(fmt::format("{}: nothing to act on in the battle: {}", command, error.what()));
    }
}

// This and the next three functions give the host's member calls one plain signature, so that
// ConditionChangers can hold them as function pointers.
void RemoveFromParty(std::int32_t slot, std::int32_t conditionId) {
    B::Host().RemovePartyCondition(slot, conditionId);
}
void RemoveFromEnemies(std::int32_t slot, std::int32_t conditionId) {
    B::Host().RemoveEnemyCondition(slot, conditionId);
}
void AddToParty(std::int32_t slot, std::int32_t conditionId) {
    B::Host().AddPartyCondition(slot, conditionId);
}
void AddToEnemies(std::int32_t slot, std::int32_t conditionId) {
    B::Host().AddEnemyCondition(slot, conditionId);
}

}  // namespace

const std::array<BattleEventCommands::ConditionChanger, 4> BattleEventCommands::ConditionChangers = {
    &RemoveFromParty, &RemoveFromEnemies, &AddToParty, &AddToEnemies};

IBattleScriptHost& BattleEventCommands::Host() {
    IBattleScriptHost* host = EventCommandSeams::Current().BattleHost();
    // The check sits here because the result is a reference: callers use it directly and need no
    // null test of their own.
    if (host == nullptr)
        throw eng::NullReferenceException("BattleEventCommands: the event manager holds no battle host");
    return *host;
}

bool BattleEventCommands::IsPartyMemberUnableToAct(std::int32_t partySlot) {
    // Slot 0 is answered before the host is asked, so this case works even without a battle host.
    if (partySlot == 0)
        return false;
    return BattleUtility::IsUnableToAct(Host().GetPartyParameters(partySlot), nullptr);
}

std::int32_t BattleEventCommands::FillPartyGauge(ScriptContext& context) {
    if (context.IsFirstFrame()) {
        return GuardBattleFirstFrame(kFillPartyGauge, [&]() -> std::int32_t {
            const ScriptOperands& operands = context.GetInstructionOperands();
            // Any other value ends the command before a register is written or a hold taken.
            if (operands.Int(0) != 1)
                return 0;
            context.SetInt(kSlotRegister, operands.Int(1));
            // The starting gauge is read once and kept, since later frames overwrite the gauge
            // itself and must still interpolate from the original value.
            context.SetFloat(kStartValueRegister, Host().GetPartyGauge(context.GetInt(kSlotRegister)));
            context.SetFloat(kStartTimeRegister, context.Timing.StartTime);
            context.SetFloat(kSecondsRegister, operands.Float(0));
            // Zero seconds finishes within this call, so no hold may be taken: no later frame
            // would come to put it back.
            if (context.GetFloat(kSecondsRegister) != 0.0) {
                HoldEnemiesSaving(context);
                return 1;
            }
            Host().SetPartyGauge(context.GetInt(kSlotRegister), kFullGauge);
            return 0;
        });
    }
    // Timing.StartTime is read afresh on each call and serves as the current time; the value saved
    // on the first frame is what it is measured against. This float register 0 is separate from
    // int register 0, which still holds the slot.
    context.SetFloat(kNowRegister, context.Timing.StartTime);
    const double elapsed = context.GetFloat(kNowRegister) - context.GetFloat(kStartTimeRegister);
    const double seconds = context.GetFloat(kSecondsRegister);
    // From a gauge of 40 over 2 seconds, 0.5 seconds in gives 40 + 0.25 * 60 = 55. Seconds of zero
    // or less never reach the division, as elapsed time is then not below them.
    if (elapsed < seconds) {
        const double start = context.GetFloat(kStartValueRegister);
        Host().SetPartyGauge(context.GetInt(kSlotRegister),
                             static_cast<float>(start + elapsed / seconds * (kFullGauge - start)));
        return 1;
    }
    // The last interpolated value lies short of the end, so the full gauge is written outright
    // before the foes get their earlier hold back.
    Host().SetPartyGauge(context.GetInt(kSlotRegister), kFullGauge);
    RestoreEnemyHold(context);
    return 0;
}

std::int32_t BattleEventCommands::OrderUnitAction(ScriptContext& context) {
    // Only an order that asked to wait comes back here; one with the no-wait operand set already
    // finished on its first frame.
    if (!context.IsFirstFrame())
        return Host().IsActionQueueBusy() ? 1 : 0;
    return GuardBattleFirstFrame(kOrderUnitAction, [&]() -> std::int32_t {
        const ScriptOperands& operands = context.GetInstructionOperands();
        const std::int32_t actorSlot = operands.Int(1);
        const std::int32_t commandId = operands.Int(2);
        const std::int32_t targetSlot = operands.Int(4);
        if (operands.Int(0) == 1) {
            if (operands.Int(3) == 2)
                Host().OrderPartyOnEnemies(actorSlot, targetSlot, commandId);
            else
                Host().OrderPartyOnParty(actorSlot, targetSlot, commandId);
        } else if (operands.Int(3) == 1) {
            // Only a foe's order on the party is checked this way; the other three pairings go to
            // the host whatever the target's state. Answering 0 here also skips the wait, since
            // nothing was queued.
            if (IsPartyMemberUnableToAct(targetSlot))
                return 0;
            Host().OrderEnemyOnParty(actorSlot, targetSlot, commandId);
        } else {
            Host().OrderEnemyOnEnemies(actorSlot, targetSlot, commandId);
        }
        return operands.Int(5) != 0 ? 0 : 1;
    });
}

std::int32_t BattleEventCommands::RemoveEnemy(ScriptContext& context) {
    if (!context.IsFirstFrame()) {
        if (!Host().IsHostIdle())
            return 1;
        RestoreEnemyHold(context);
        return 0;
    }
    return GuardBattleFirstFrame(kRemoveEnemy, [&]() -> std::int32_t {
        const ScriptOperands& operands = context.GetInstructionOperands();
        const std::int32_t style = operands.Int(0);
        const std::int32_t slot = operands.Int(1);
        // The hold comes after both host calls, so if either of them throws, the foes' hold and
        // its register are left as they were.
        Host().RemoveEnemyOnSlot(slot);
        Host().ShowEnemyRemoval(style, slot);
        HoldEnemiesSaving(context);
        return 1;
    });
}

std::int32_t BattleEventCommands::StartBattleSequence(ScriptContext& context) {
    if (context.IsFirstFrame()) {
        // This first frame has no GuardBattleFirstFrame around it, so a missing host leaves as the
        // NullReferenceException of Host() and not as a ScriptException.
        Host().StartSequence(context.GetInstructionOperands().Int(0));
        HoldEnemiesSaving(context);
        return 1;
    }
    if (!Host().IsSequenceDone())
        return 1;
    RestoreEnemyHold(context);
    return 0;
}

std::int32_t BattleEventCommands::SetPartyMotion(ScriptContext& context) {
    const ScriptOperands& operands = context.GetInstructionOperands();
    if (operands.Int(0) == 1)
        Host().SetPartyMotion(operands.Int(1), operands.Int(2));
    return 0;
}

std::int32_t BattleEventCommands::SetJudgeEnabled(ScriptContext& context) {
    Host().SetJudgeEnabled(context.GetInstructionOperands().Int(0) != 0);
    return 0;
}

std::int32_t BattleEventCommands::ChangeUnitCondition(ScriptContext& context) {
    if (!context.IsFirstFrame()) {
        if (!Host().IsRemovalDone())
            return 1;
        RestoreEnemyHold(context);
        return 0;
    }
    return GuardBattleFirstFrame(kChangeUnitCondition, [&]() -> std::int32_t {
        const ScriptOperands& operands = context.GetInstructionOperands();
        const std::int32_t change = operands.Int(3);
        const std::int32_t side = operands.Int(0);
        const std::int32_t slot = operands.Int(1);
        // Removal, change 0, is let through, so a condition can still be taken off a member who is
        // unable to act.
        if (side == 1 && change != 0 && IsPartyMemberUnableToAct(slot))
            return 0;
        const std::int32_t conditionId = operands.Int(2);
        // Side 2 with change 1 gives 1 * 2 + 2 - 1 = 3, AddToEnemies; side 1 with change 0 gives
        // 0, RemoveFromParty. The sum is done in 64 bits so that a huge change operand cannot
        // overflow before the range test.
        const std::int64_t index = static_cast<std::int64_t>(change) * 2 + side - 1;
        if (index < 0 || index >= static_cast<std::int64_t>(ConditionChangers.size()))
            throw eng::IndexOutOfRangeException(fmt::format(
                "ChangeUnitCondition: side {} with change {} names no condition change", side, change));
        ConditionChangers[static_cast<std::size_t>(index)](slot, conditionId);
        // The change operand is not looked at, so adding the waited condition to a foe waits just
        // as removing it does. The other cases finish here without a hold, which means the polling
        // branch above finds a saved hold whenever it runs.
        if (side == 1 || conditionId != kWaitedCondition)
            return 0;
        HoldEnemiesSaving(context);
        return 1;
    });
}

std::int32_t BattleEventCommands::ForceOutcome6(ScriptContext& /*context*/) {
    Host().ForceOutcome6();
    return 0;
}

std::int32_t BattleEventCommands::ForceOutcome4(ScriptContext& /*context*/) {
    Host().ForceOutcome4();
    return 0;
}

std::int32_t BattleEventCommands::CopyEnemyValueToLocal(ScriptContext& context) {
    const ScriptOperands& operands = context.GetInstructionOperands();
    const std::int32_t slot = operands.Int(0);
    const BattleUnitStatus* status = Host().GetEnemyStatus(slot);
    if (status == nullptr)
        throw eng::NullReferenceException(fmt::format("CopyEnemyValueToLocal: no foe on slot {}", slot));
    ScriptVariables& variables = ScriptVariables::Instance();
    // Works as a compare and replace: with local 1 at 3, an expected value of 3 and a foe value of
    // 8, local 1 becomes 8; with local 1 at 4 it stays 4.
    if (variables.Get(ScriptVariableKind::VLocal, kLocalIndex) == operands.Int(1))
        variables.Set(ScriptVariableKind::VLocal, kLocalIndex, status->GetStatusValueC());
    return 0;
}

std::int32_t BattleEventCommands::SetPartyActing(ScriptContext& context) {
    // The operand says whether the party acts while the host takes a hold, so the sense is turned
    // round: 0 passes true, 1 passes false. SetBattleRunning turns its operand round in the same
    // way.
    Host().SetPartyHold(context.GetInstructionOperands().Int(0) == 0);
    return 0;
}

std::int32_t BattleEventCommands::SetBattleRunning(ScriptContext& context) {
    Host().SetActionHold(context.GetInstructionOperands().Int(0) == 0 ? 1 : 0);
    return 0;
}

std::int32_t BattleEventCommands::PlayUnitEffect(ScriptContext& context) {
    // The host is asked without a slot or effect, so the wait is not tied to the one effect this
    // command started.
    if (!context.IsFirstFrame())
        return Host().AreEffectsFinished() ? 0 : 1;
    const ScriptOperands& operands = context.GetInstructionOperands();
    // The host takes a list of slots; the command names one, so the list has a single entry.
    const std::vector<std::int32_t> slots{operands.Int(1)};
    if (operands.Int(0) == 1)
        Host().PlayPartyEffect(slots, operands.Int(2));
    else
        Host().PlayEnemyEffect(slots, operands.Int(2));
    return operands.Int(3) != 0 ? 0 : 1;
}

std::int32_t BattleEventCommands::SetEnemiesHeld(ScriptContext& context) {
    Host().SetEnemyHold(context.GetInstructionOperands().Int(0) != 0);
    return 0;
}

// This wait and the two after it have no first-frame branch: they start nothing, and end on their
// very first call if the host is already done.
std::int32_t BattleEventCommands::WaitWhileActionsRun(ScriptContext& /*context*/) {
    return Host().IsActionQueueBusy() ? 1 : 0;
}

std::int32_t BattleEventCommands::WaitForEffects(ScriptContext& /*context*/) {
    return Host().AreEffectsFinished() ? 0 : 1;
}

std::int32_t BattleEventCommands::WaitForHostReady(ScriptContext& /*context*/) {
    return Host().IsHostReady() ? 0 : 1;
}

}  // namespace game
