#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class BattleAction;
class BattleUnit;
class MasterRecord;
class OwnedItem;

// The target and reaction rules the behaviours, the unit controllers and the battle's named effects share:
// which units a command or an item hits, whether a hit unit answers with a counter or a condition
// reaction (and with which action), and whether a party member may be handed the command window now.
// Answers are new lists or new actions; nothing here changes the battle except the condition a 626
// reaction uses up. Main thread only.
//
// Sides: a unit's allies are the battle's units of its own side, its foes those of the other; a unit is a
// candidate while it is not unable to act (BattleUtility::IsUnitUnableToAct).
class AiTargetRules {
public:
    using UnitList = std::vector<BattleUnit*>;
    using ActionPtr = std::shared_ptr<BattleAction>;

    // Condition ids and chances of the reactions.
    static constexpr std::int32_t kCounterChance = 50;
    static constexpr std::int32_t kCounterCondition = 613;
    static constexpr std::int32_t kCounterConditionChance = 75;
    static constexpr std::int32_t kReactionCondition = 626;
    static constexpr std::int32_t kReactionAbility = 261;
    static constexpr std::int32_t kUnansweredCommand = 125;
    static constexpr std::int32_t kReactionKind = 10;
    // The command kind (int 4) whose foe falls back to the user itself.
    static constexpr std::int32_t kSelfFallbackKind = 16;

    AiTargetRules() = delete;

    // ResolveTargets with the command's side (int 7) and scope (int 18), falling back to the user for a
    // command of kind 16. A null command or user is a NullReferenceException.
    static UnitList TargetsForCommandRecord(const MasterRecord* command, BattleUnit* user,
                                            const UnitList& current, bool chooseAfresh, bool random);
    // Targets of an item action: a usable item by its own side and scope, a weapon or an armour piece by
    // the command it names (side 0 and scope 0 when no record has its id), anything else none.
    static UnitList TargetsForItemSource(const OwnedItem& item, BattleUnit* user, const UnitList& current,
                                         bool chooseAfresh, bool random);
    // The common rule (see the source for the table of scopes). Side 1 and 2 choose among the user's
    // allies, every other side among its foes. A single-target scope answers one unit, or none when there
    // is no unit to answer.
    static UnitList ResolveTargets(std::int32_t side, std::int32_t scope, BattleUnit* user,
                                   const UnitList& current, bool chooseAfresh, bool random,
                                   bool selfFallback);
    // In formation kind 4 (a party user or one holding condition 515) or 5 (any other user), only the
    // candidates of the reference unit's formation group (the first preferred unit, else the first
    // candidate); otherwise the candidates as they are.
    static UnitList FilterByFormationRow(BattleUnit* user, const UnitList& preferred,
                                         const UnitList& candidates);
    // Installs the battle queue's scope-16 retargeting: FilterByFormationRow (actor, none, the able units).
    static void Register();
    // The command a weapon (its int 19) or an armour piece (its int 14) uses as an item; 0 for other items.
    static std::int32_t GetSourceId(const OwnedItem& item);

    // A basic counter (kind 1) of the unit on the target in 50 rolls of 100, when the unit may counter.
    static ActionPtr TryCounterAttack(BattleUnit* unit, BattleUnit* target);
    // A defender holding condition 613 strikes back at an attacker of the other side on rolls 0 to 74: a
    // basic attack of kind 1 with its counter flag set.
    static ActionPtr TryCondition613Counter(BattleUnit* attacker, BattleUnit* defender);
    // Build variant 6: a unit holding condition 626, hit by a command of the other side that counters answer
    // (category 1) and that is not command 125, answers with command 261 (kind 10) on the target; the
    // condition is used up. A missing record of command 261 is a NullReferenceException.
    static ActionPtr TryCondition626Reaction(BattleUnit* target, BattleUnit* reacting,
                                             const MasterRecord* command);
    // Whether the party member may be handed the command window now: the battle takes input, the battle
    // system (told of the unit first) has it first in line, and no command window is showing. A unit that
    // is not a party member's is an InvalidOperationException.
    static bool CanTakeCommandInput(BattleUnit& unit);
};

}  // namespace game
