#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

class IBattleScriptHost;
class ScriptContext;

// The main table's commands a battle's event script stages the battle with: units ordered to act, a foe
// removed, conditions changed, a party member's time gauge filled, unit effects played, either side held or
// released, the outcome judge steered, and waits on the battle host. They reach the battle through the
// battle host the event manager holds (IBattleScriptHost, asked on every call: a later battle has a new one);
// without one a command stops the script with a null reference. Several commands hold the foes while
// something plays: the first frame keeps the previous hold in int register 7 and the end of the wait puts it
// back, so a hold taken inside another leaves the outer one in place. Main thread only.
class BattleEventCommands {
public:
    static constexpr std::string_view kFillPartyGauge = "FillPartyGauge";
    static constexpr std::string_view kOrderUnitAction = "OrderUnitAction";
    static constexpr std::string_view kRemoveEnemy = "RemoveEnemy";
    static constexpr std::string_view kStartBattleSequence = "StartBattleSequence";
    static constexpr std::string_view kSetPartyMotion = "SetPartyMotion";
    static constexpr std::string_view kSetJudgeEnabled = "SetJudgeEnabled";
    static constexpr std::string_view kChangeUnitCondition = "ChangeUnitCondition";
    static constexpr std::string_view kForceOutcome6 = "ForceOutcome6";
    static constexpr std::string_view kForceOutcome4 = "ForceOutcome4";
    static constexpr std::string_view kCopyEnemyValueToLocal = "CopyEnemyValueToLocal";
    static constexpr std::string_view kSetPartyActing = "SetPartyActing";
    static constexpr std::string_view kSetBattleRunning = "SetBattleRunning";
    static constexpr std::string_view kPlayUnitEffect = "PlayUnitEffect";
    static constexpr std::string_view kSetEnemiesHeld = "SetEnemiesHeld";
    static constexpr std::string_view kWaitWhileActionsRun = "WaitWhileActionsRun";
    static constexpr std::string_view kWaitForEffects = "WaitForEffects";
    static constexpr std::string_view kWaitForHostReady = "WaitForHostReady";

    // The work registers: the party slot of a gauge fill, the saved foe hold, and the fill's times.
    static constexpr int kSlotRegister = 0;
    static constexpr int kHoldRegister = 7;
    static constexpr int kNowRegister = 0;
    static constexpr int kStartValueRegister = 1;
    static constexpr int kStartTimeRegister = 2;
    static constexpr int kSecondsRegister = 3;
    // The condition whose removal from a foe is waited on, and the script variable (locals, index 1) the foe
    // value is copied into.
    static constexpr std::int32_t kWaitedCondition = 5;
    static constexpr std::int32_t kLocalIndex = 1;
    static constexpr float kFullGauge = 100.0f;

    // The four condition changes by Ints[3] * 2 + side - 1: remove from the party, remove from foes, add to
    // the party, add to foes. Each asks the event manager for its battle host when called.
    using ConditionChanger = void (*)(std::int32_t slot, std::int32_t conditionId);
    static const std::array<ConditionChanger, 4> ConditionChangers;

    // The host the event manager holds; a NullReferenceException without one.
    static IBattleScriptHost& Host();
    // False for slot 0; else whether the party unit on the slot is unable to act (no unit: unable).
    static bool IsPartyMemberUnableToAct(std::int32_t partySlot);

    // Ints 0 must be 1, 1 the party slot, Floats 0 the seconds: the gauge fills linearly from its value to
    // 100 while the foes are held; 0 seconds fills it at once without a hold.
    static std::int32_t FillPartyGauge(ScriptContext& context);
    // Ints 0 actor side (1 party, else foes), 1 actor slot, 2 command, 3 target side (party actor: 2 foes,
    // else party; foe actor: 1 party, else foes), 4 target slot, 5 no-wait. A foe's order on a party member
    // who is unable to act does nothing; otherwise the command waits while the queue is busy unless Ints 5 is
    // set.
    static std::int32_t OrderUnitAction(ScriptContext& context);
    // Ints 0 the removal style, 1 the foe's slot: the foe leaves, its removal shows and the foes are held
    // until the host is idle.
    static std::int32_t RemoveEnemy(ScriptContext& context);
    // Ints 0 the sequence: started, the foes held until it is done.
    static std::int32_t StartBattleSequence(ScriptContext& context);
    // Ints 0 must be 1, 1 the party slot, 2 the motion.
    static std::int32_t SetPartyMotion(ScriptContext& context);
    static std::int32_t SetJudgeEnabled(ScriptContext& context);
    // Ints 0 side (1 party, 2 foes), 1 slot, 2 condition, 3 0 remove / 1 add. An add to a party member who is
    // unable to act is skipped; a foe's change of condition 5 holds the foes until the removal is done.
    static std::int32_t ChangeUnitCondition(ScriptContext& context);
    static std::int32_t ForceOutcome6(ScriptContext& context);
    static std::int32_t ForceOutcome4(ScriptContext& context);
    // Ints 0 the foe's slot, 1 the expected value: while local 1 holds the expected value it takes the foe's
    // script value.
    static std::int32_t CopyEnemyValueToLocal(ScriptContext& context);
    // Ints 0: 0 holds the party, anything else releases it.
    static std::int32_t SetPartyActing(ScriptContext& context);
    // Ints 0: 0 holds the battle's actions, anything else lets them run.
    static std::int32_t SetBattleRunning(ScriptContext& context);
    // Ints 0 side (1 party, else foes), 1 slot, 2 effect, 3 no-wait: waits for the effects unless Ints 3 is
    // set.
    static std::int32_t PlayUnitEffect(ScriptContext& context);
    // Ints 0: non-zero holds the foes, 0 releases them.
    static std::int32_t SetEnemiesHeld(ScriptContext& context);
    static std::int32_t WaitWhileActionsRun(ScriptContext& context);
    static std::int32_t WaitForEffects(ScriptContext& context);
    static std::int32_t WaitForHostReady(ScriptContext& context);
};

}  // namespace game
