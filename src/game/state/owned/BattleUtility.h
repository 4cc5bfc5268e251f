#pragma once

#include <cstdint>
#include <vector>

namespace game {

class BattleUnit;
class CharacterParameter;
class ConditionRecord;
class MasterRecord;

// Helper functions of the battle code: the condition-list tests the unit statuses use and the low-HP state.
class BattleUtility {
public:
    using ConditionList = std::vector<const ConditionRecord*>;

    // Game-constant key of the low-HP divisor N: HP at or below max / N is critical.
    static constexpr const char* kLowHpDivisorKey = "LowHpDivisor";
    // The condition id (int 1) of the low-HP condition.
    static constexpr std::int32_t kLowHpConditionId = 4;

    BattleUtility() = delete;

    // The battle-wide effect whose units are guarded against counter-answered commands.
    static constexpr std::int32_t kGuardEffectId = 1;
    // The command kind class of commands a guard answers.
    static constexpr std::int32_t kGuardedKindClass = 1;
    // A condition of this id lifts the cannot-act category.
    static constexpr std::int32_t kActAnywayConditionId = 680;

    // Whether the list holds a record whose condition id (int 1) is the id.
    static bool HasCondition(const ConditionList& conditions, std::int32_t conditionId);
    // Whether the list holds a record whose condition id is any of the ids.
    static bool HasAnyConditionOf(const ConditionList& conditions, const std::vector<std::int32_t>& ids);
    // Whether a condition makes physical attacks on its holder miss: a record of kind (int 5) 1 or 2, or of
    // category (int 18) 2.
    static bool HasMissCondition(const ConditionList& conditions);
    // The same two tests: the ability formula reports a miss on a holder of such a condition.
    static bool HasExcludingCondition(const ConditionList& conditions) {
        return HasMissCondition(conditions);
    }
    // Whether the holder's own condition list holds a record whose condition id is the id.
    static bool UnitHasConditionId(const CharacterParameter& parameters, std::int32_t conditionId);
    // Tells the battle unit that owns the parameters (searched among the party's units, then the foes') that
    // the record has left its condition list; nothing when no unit of the battle owns them.
    static void NotifyConditionRemoved(const CharacterParameter& parameters, const ConditionRecord& record);
    // Whether battle-wide effect 1 guards the unit against the command: the effect is active, holds the
    // unit, and the command's kind class is 1. False for a null unit or command.
    static bool IsGuardedFrom(const CharacterParameter* unit, const MasterRecord* command);
    // Whether the parameter object cannot act (with the command, which may be null): no parameters, or a
    // condition of category (int 18) 1 or 3 without a condition 680; the command ids 356, 734 and 735 always
    // may. The roster's part of the test (units taken out of the battle) comes with the battle core.
    static bool IsUnableToAct(const CharacterParameter* parameters, const MasterRecord* command);
    // A unit taken out of the battle, or one whose parameters cannot act; false for no unit.
    static bool IsUnitUnableToAct(const BattleUnit* unit);
    // True for no unit and for a foe's.
    static bool IsNotPartyUnit(const BattleUnit* unit);
    // A parameter by kind: kind 1 the level, 2 and 3 the current HP and MP, 4 to 19, 23 and 24 the effective
    // value of the kind; any other kind is written to the log as an error and reads 0.
    static std::int32_t GetParameter(const CharacterParameter& parameters, std::int32_t kind);
    // Whether the record may join the list: it is not in it yet (the same record object), or it stacks
    // (int 4 is 1).
    static bool CanAddEffect(const ConditionList& conditions, const ConditionRecord* record);

    // The first condition record, in table order, whose condition id is the low-HP one; null when there is
    // none or master data has not loaded.
    static const ConditionRecord* FindLowHpCondition();
    // Brings the low-HP condition in line with HP: added (once) when HP / maximum HP is at or below 1 / N,
    // otherwise its first copy is removed. A fallen unit (HP 0 or less) keeps its conditions as they are, and
    // so does every unit while N is not a positive number (no threshold can be drawn).
    static void UpdateLowHpCondition(CharacterParameter& parameters);
};

}  // namespace game
