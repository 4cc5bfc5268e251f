#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/event/commands/EventCommands.h"

namespace game {

class BattleUnit;
class BattleUnitStatus;
class BattleUnitView;
class ScriptContext;

// The event commands a story battle's scripts poll, and the routines they share: forced actions queued on
// the battle's action queue, the foes' script values, the two script timers that measure scaled battle
// time, the foes' learning table and the battle log. The commands read no operands (their names carry the
// foe and command ids); they are added to the event command table by Register, which start-up calls.
// Main thread only.
class BattleScriptCommands {
public:
    BattleScriptCommands() = delete;

    // The action kind and target type the commands force their actions with.
    static constexpr std::int32_t kOrdinaryAction = 1;
    static constexpr std::int32_t kDerivedTargetType = 0;

    // Adds the family to the event command table (once per run).
    static void Register();
    static void RegisterCommands(EventCommands::CommandTable& table);

    // --- shared routines ------------------------------------------------------------------------------
    // Builds one action of the command (actor, the one target, which may be null) and hands it to the action
    // queue, which routes it by kind. A command id without a record is a ScriptException naming it, and
    // nothing is queued.
    static void QueueScriptedAction(std::int32_t commandId, BattleUnit* actor, BattleUnit* target,
                                    std::int32_t kind, std::int32_t targetType);
    // The unit's script value (written only when it differs); a unit without a status is a
    // NullReferenceException, an index outside 0 to 14 an IndexOutOfRangeException.
    static void SetEnemyScriptValue(BattleUnit& unit, std::int32_t index, std::int32_t value);
    static const std::array<std::int32_t, 15>& SetStatusScriptValue(BattleUnitStatus& status,
                                                                    std::int32_t index, std::int32_t value);
    static void SetAllEnemyScriptValues(std::int32_t index, std::int32_t value);
    // The script value of the unit's status (NullReferenceException without one).
    static std::int32_t GetEnemyScriptValue(const BattleUnit& unit, std::int32_t index);
    // The unit view's body and shadow show no fade: fade colour (1, 1, 1, 0), and the body's fade level 0.
    static void ClearUnitFade(BattleUnitView& view);
    // A battle log line with the scripts' prefix.
    static void AddBattleLogLine(std::string_view text);
    static constexpr std::string_view kLogPrefix = "[script] ";

    // --- the two script timers (EventCommands::State().TimerSlots) -------------------------------------
    static bool IsTimerSlot(std::int32_t index) { return index >= 0 && index < 2; }
    static void ResetTimerSlot(std::int32_t index);
    // Adds the frame time scaled by the battle's speed factor and answers whether the timer reached the
    // seconds; false, changing nothing, for an invalid index, and while a command menu is busy in the wait
    // mode (battle time mode 0).
    static bool AdvanceTimerSlot(float seconds, std::int32_t index);

    // --- the foes' learning table ----------------------------------------------------------------------
    // The monster ids (int 0) of the foes still in battle, in roster order.
    static std::vector<std::int32_t> GetEnemyRecordIds();
    // The character with the instance id masters the ability EventCommands::EnemyIdTable gives each foe's
    // monster id (the override list of ids when one is stored, which is then dropped).
    static void ApplyEnemyTableToMember(std::int32_t instanceId);
    // The override list (EventCommands::State().EnemyIdListOverride); empty when none is stored.
    static void SetEnemyIdListOverride(std::vector<std::int32_t> ids);
    static std::vector<std::int32_t> GetEnemyIdListOverride();

    // --- commands (each answers 0: the script goes on in the same frame) --------------------------------
    // Every foe 296 whose script value 9 is 1 queues 1056, 733 and 1155 on itself and clears the value.
    static std::int32_t RunFollowUpTrigger(ScriptContext& context);
    // The final foe 281 whose script value 7 is 0 queues 1163 on itself and 140 on every party unit that is
    // not disabled.
    static std::int32_t RunSweepAttack(ScriptContext& context);
    // The final foe 267 with script value 7 set counters with 330 when its behaviour 678 is triggered and
    // recorded an id its status table marks with 1; the recorded ids and value 7 are cleared.
    static std::int32_t RunCounterOnRecordedIds(ScriptContext& context);
};

}  // namespace game
