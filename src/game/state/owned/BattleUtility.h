#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/state/owned/CalcInfo.h"
#include "game/state/owned/NumberPopupRequest.h"

namespace eng {
class Component;
class GameObject;
class Renderer;
class Sprite;
class Transform;
}  // namespace eng

namespace game {

class BattleAction;
class BattleTextHost;
class BattleUnit;
class CharacterParameter;
class ConditionRecord;
class FormationEntry;
class MasterRecord;
class MessageTable;
class OwnedCharacter;
class OwnedItem;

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
    // The records of the table the unit must hold. No rule of the game requires a condition yet, so the
    // answer is empty; the rules that do come with their owners.
    static ConditionList GetRequiredConditions(const BattleUnit& unit, const ConditionList& table);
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
    // Whether the parameter object cannot act (with the command, which may be null), the first rule that
    // decides ending the test: parameters that belong to no unit of the battle (party, then foes), or to
    // one taken out of it, cannot; nor can parameters that left the fight (IsInactive); while the queue
    // executes a kind-6 action whose first target is a foe, every unit still in battle can; the command ids
    // 356, 734 and 735 always may; otherwise a condition of category (int 18) 1 or 3 (strict: 1 only)
    // disables, unless the list also holds condition 680. Reads the parameters' own condition list.
    static bool IsUnableToAct(const CharacterParameter* parameters, const MasterRecord* command);
    static bool IsUnableToActStrict(const CharacterParameter* parameters, const MasterRecord* command);
    // IsUnableToAct with the action's first command (none for an empty list).
    static bool IsUnableToActForAction(const CharacterParameter* parameters, const BattleAction& action);
    // A unit taken out of the battle, or one whose parameters cannot act with the command the unit is set to
    // use (BattleUnit::auxObjectC); false for no unit.
    static bool IsUnitUnableToAct(const BattleUnit* unit);
    static bool IsUnitUnableToActStrict(const BattleUnit* unit);
    // Whether the unit is no longer in the battle: no unit, a unit taken out of it, a unit without
    // parameters, or one whose parameters left the fight. Unlike IsUnitUnableToAct, a unit merely held by a
    // disabling condition is still in.
    static bool IsUnitOut(const BattleUnit* unit);
    // The command ids every unit may use whatever its conditions: a new list each call.
    static std::vector<std::int32_t> GetAlwaysUsableCommandIds() { return {356, 734, 735}; }
    // Whether the unit has a waiting action or acts in the action queue; false without a battle.
    static bool IsUnitActingOrWaiting(const BattleUnit& unit);
    // The key of the unit's actor state; a unit without a motion controller is a NullReferenceException.
    static std::int32_t GetActorStateKey(const BattleUnit& unit);
    // Whether the parameters belong to a unit of the battle (party units, then foes).
    static bool IsParameterInRoster(const CharacterParameter* parameters);
    // The unit that owns the parameters among the battle's units; null when none does.
    static BattleUnit* FindUnitOf(const CharacterParameter* parameters);
    // The first pass of the battle's idle test: a null unit in the battle's lists is a
    // NullReferenceException (true also for an empty battle). The battle (BattleManager::AllUnitsIdle) then
    // asks every condition behaviour, in order, whether its removal hold and message panel have ended.
    static bool AllUnitsIdle();
    // Two questions that answer no for every unit and every object (a null object is a
    // NullReferenceException).
    static bool AlwaysFalseForUnit(const BattleUnit* /*unit*/) { return false; }
    static bool AlwaysFalseForObject(const void* object);
    // True for no unit and for a foe's.
    static bool IsNotPartyUnit(const BattleUnit* unit);
    // The unit as an error names it: "party unit in slot N" or "foe in slot N".
    static std::string DescribeUnit(const BattleUnit& unit);
    // A parameter by kind: kind 1 the level, 2 and 3 the current HP and MP, 4 to 19, 23 and 24 the effective
    // value of the kind; any other kind is written to the log as an error and reads 0.
    static std::int32_t GetParameter(const CharacterParameter& parameters, std::int32_t kind);
    // --- parameter changes ----------------------------------------------------------------------------
    // A parameter by kind changed by the amount: kinds 1, 4 to 19, 21 and 202 to 204 add to the kind's
    // battle modifier, 23 and 24 replace it, 22 adds within the kind-22 cap (base + modifier stays between 0
    // and StatusCapP20); kind 2 changes the current HP (an HP above the low-HP threshold afterwards drops the
    // low-HP condition), kind 3 the current MP (MP left at 0 marks the parameters MP-exhausted); kind 20 adds
    // to every current charge of a party member, each kept at most at its maximum (nothing for a foe; a
    // charge kind missing from the table is a KeyNotFoundException). Kind 0 does nothing, another kind is
    // written to the log as an error. Null parameters are a NullReferenceException for every kind the
    // change applies to.
    static void AddToParameter(CharacterParameter* parameters, std::int32_t kind, std::int32_t amount);
    // AddToParameter with the kind the parameter-display record of the id names (int 1); a record id the
    // table lacks is a DataNotFoundException naming it.
    static void AddToParameterByRecord(CharacterParameter* parameters, std::int32_t recordId,
                                       std::int32_t amount);
    // Sets the battle modifier of a kind: kinds 1 to 19, 21, 23, 24 and 202 to 204 (2 and 3 are the maximum
    // HP and MP), 22 through the same cap as AddToParameter; kind 20 sets every charge kind's extra maximum
    // of a party member. Kind 0 and other kinds do nothing and log nothing.
    static void SetParameterBonus(CharacterParameter* parameters, std::int32_t kind, std::int32_t value);
    // GetParameter with the kind of the parameter-display record of the id.
    static std::int32_t GetParameterByRecord(const CharacterParameter& parameters, std::int32_t recordId);

    // --- condition lists -------------------------------------------------------------------------------
    // The first condition record, in table order, whose condition id is the key; null when none has it.
    static const ConditionRecord* FindConditionByKey(std::int32_t key);
    // Appends the first record of the key to the parameters' own list: when checkCurrent, only if
    // CanAddCondition on the current conditions allows it (a stacking record may then be held twice);
    // otherwise unless the list holds it already. A key no record has changes nothing.
    static void AddConditionByKey(CharacterParameter* parameters, std::int32_t key, bool checkCurrent);
    // Appends the first record of the key unless the list holds it; a key no record has changes nothing.
    static void AddConditionToList(ConditionList* conditions, std::int32_t key);
    // AddConditionToList / RemoveConditionFromList on the unit's own condition list.
    static void AddUnitCondition(const BattleUnit* unit, std::int32_t key);
    // Removes every record whose condition id is the key.
    static void RemoveConditionFromList(ConditionList* conditions, std::int32_t key);
    static void RemoveUnitCondition(const BattleUnit* unit, std::int32_t key);
    // The list does not hold the record, or the record stacks (int 4 is 1).
    static bool CanAddCondition(const ConditionList& current, const ConditionRecord* record) {
        return CanAddEffect(current, record);
    }
    // The conditions whose removal ends the matching periodic condition behaviours of their holder.
    static constexpr std::array<std::int32_t, 3> kBehaviourEndingConditionIds{10, 25, 407};
    // Called once the record has left the parameters' own list: for a record of one of those conditions the
    // owning unit (party units for a party member's parameters, else foes) is told, which ends its
    // behaviours of that condition. Nothing for parameters of no unit.
    static void MarkBehavioursOfCondition(const CharacterParameter& parameters,
                                          const ConditionRecord& record);
    // The conditions whose look a unit shows first, in priority order.
    static constexpr std::array<std::int32_t, 6> kLookPriorityIds{3, 5, 11, 7, 12, 608};
    // The condition whose look the unit shows: the first id of kLookPriorityIds held by a record of the
    // sequence, else 681 when held, else the fallback. A null entry is a NullReferenceException.
    static constexpr std::int32_t kLookLastResortId = 681;
    static std::int32_t GetLookId(const ConditionList& conditions, std::int32_t fallback);
    // For each pair in order, adds the key with its value when absent, or raises the stored value to a
    // larger one. Answers the table.
    static std::map<std::int32_t, std::int32_t>& MergeMaxValues(
        std::map<std::int32_t, std::int32_t>& table,
        const std::vector<std::pair<std::int32_t, std::int32_t>>& pairs);

    // --- units and their conditions -------------------------------------------------------------------
    // The side-swap table: a unit holding one of these (and not both) fights for the other side.
    static constexpr std::int32_t kSideSwapConditionA = 12;
    static constexpr std::int32_t kSideSwapConditionB = 630;
    // Whether a record of the list has the condition id (null lists and entries never match).
    static bool HasConditionMatching(const ConditionList* conditions, std::int32_t conditionId);
    // HasConditionMatching over the unit's current conditions; false for no unit or parameters.
    static bool UnitHasConditionMatching(const BattleUnit* unit, std::int32_t conditionId);
    // Whether the unit's current conditions hold a condition of the side-swap table (12 or 630).
    static bool UnitHasAnyTableCondition(const BattleUnit* unit);
    // Whether the unit's current conditions hold both 12 and 630.
    static bool UnitHasConditions12And630(const BattleUnit* unit);
    // Side-swapped: a side-swap condition, but not both.
    static bool IsSideSwapped(const BattleUnit* unit) {
        return UnitHasAnyTableCondition(unit) && !UnitHasConditions12And630(unit);
    }
    // The condition ids (int 1) of the holder's own condition list, in list order.
    static std::vector<std::int32_t> GetHolderConditionIds(const CharacterParameter& parameters);
    // The condition ids of the current conditions (the virtual getter), in order.
    static std::vector<std::int32_t> GetCurrentConditionIds(CharacterParameter& parameters);
    // The own list holds condition 3; for a unit, false without one (its parameters are required).
    static bool HasCondition3(const CharacterParameter& parameters);
    static bool UnitHasCondition3(const BattleUnit* unit);
    // The own list holds none of conditions 3, 5 and 608; false for no parameters.
    static bool LacksConditions3And5And608(const CharacterParameter* parameters);
    // The current conditions hold a record whose category (int 18) is not 0.
    static bool HasColumn18Condition(CharacterParameter& parameters);
    // Some record of kind (int 5) 2, or some of category 2; the second: kind 1, or category 2.
    static bool HasKind2OrCategory2Condition(const ConditionList& conditions);
    static bool HasKind1OrCategory2Condition(const ConditionList& conditions);
    // The own list holds a record whose record id (int 0, not the condition id) is the id.
    static bool HasConditionRecordId(const CharacterParameter& parameters, std::int32_t recordId);
    // Whether the unit may answer a blow with a counter: no unit may.
    static bool CanCounter(const BattleUnit* /*unit*/) { return false; }

    // --- actions --------------------------------------------------------------------------------------
    // A foe's action whose first command is not of kind 4 (true also without commands); false for a party
    // member's. A null action is a NullReferenceException.
    static bool CheckActionCommand(const BattleAction* action);
    // Whether the actor may still use the action's command or item: true without an actor; a command action
    // whose first command the actor's conditions forbid (CanExecuteCommand) is refused unless it is a
    // sub-action; an item action needs its item. `current` is the action the battle is running (null for
    // none). The battle's further checks (counts of held items, the variant's own) come with the action
    // tasks.
    static bool CanRunAction(const BattleAction& action, const BattleAction* current);
    // The full run check of the action tasks' factory: true without an actor; the command source (1) or the
    // item source (2) check; false for another source. An action using item 19 is never asked of the
    // variant. (The overload above takes the running action and makes the condition check alone.)
    static bool CanRunAction(const BattleAction& action, bool askVariant);
    // Whether the parameters' conditions allow the command (and its source record): false when one of
    // them (the current conditions while a battle runs, else the own list), by record id, is in the
    // condition group the command's int 17 names, or in the one the source record's int 10 names (when not
    // 0). The command's group is not asked while the action queue's current action uses item 19; the first
    // form asks the battle for that action (none outside a battle), the second is given it.
    static bool CanExecuteCommand(CharacterParameter& parameters, const MasterRecord* command,
                                  const MasterRecord* source);
    static bool CanExecuteCommand(CharacterParameter& parameters, const MasterRecord* command,
                                  const MasterRecord* source, const BattleAction* current);
    // A new basic attack of the unit on the target: menu command 1 and the command its int 8 names, the
    // target alone, target type 3 for a party member's and 1 for a foe's. The records the data lacks stay
    // out (no source record, an empty command list).
    static std::shared_ptr<BattleAction> CreateAttackAction(BattleUnit* unit, BattleUnit* target,
                                                            std::int32_t kind);

    // --- picks --------------------------------------------------------------------------------------
    // Game constant keys of the five position weights, and the even weights used when all five are 0.
    static constexpr const char* kSlotWeightKeys[5] = {"TargetSlotWeight1", "TargetSlotWeight2",
                                                       "TargetSlotWeight3", "TargetSlotWeight4",
                                                       "TargetSlotWeight5"};
    static constexpr float kDefaultSlotWeights[5] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    // A uniformly drawn unit among those able to act (IsUnableToAct of their parameters, without a
    // command); null when none is.
    static BattleUnit* PickRandomMatching(const std::vector<BattleUnit*>& units);
    // An index below n drawn with the first n position weights. ArgumentOutOfRangeException for n outside
    // 1 to 5.
    static std::int32_t PickWeightedIndex(std::int32_t n);
    // The unit at PickWeightedIndex (the list's size).
    static BattleUnit* PickWeighted(const std::vector<BattleUnit*>& units);

    // --- units, keys and party members -----------------------------------------------------------------
    // The key that names the unit owning the parameters: a party member's character id, a foe's formation
    // slot; 0 when no unit of the battle owns them (or for null).
    static std::int32_t GetParameterKey(const CharacterParameter* parameters);
    // The unit owning the parameters, found by their key (party units for a party member's parameters, else
    // foes); none for null parameters and for parameters no unit owns, even when some unit's key is 0.
    static BattleUnit* FindUnitOfParameter(const CharacterParameter* parameters);
    // The row (saved int A, 1 or 2) of the party member owning the parameters; 1 for null parameters, a
    // foe's, or parameters no party unit owns.
    static std::int32_t GetPartyMemberIndex(const CharacterParameter* parameters);
    // The party member's row for a party unit, the variant's member index of a foe's slot, 1 for no unit.
    static std::int32_t GetUnitMemberIndex(const BattleUnit* unit);
    // The progress id of the party member's character whose unit holds the parameters; 0 for none, foe
    // parameters or parameters of no party unit.
    static std::int32_t GetPartyMemberValue28(const CharacterParameter* parameters);
    // Column 4 of the first asset path record (table order) whose columns 1 and 2 are a and b: the key of a
    // formation position. A missing record is a DataNotFoundException naming a and b.
    static std::int32_t GetPositionKey(std::int32_t a, std::int32_t b);

    // --- hands and strikes ----------------------------------------------------------------------------
    // The kind column of a hand's equipment record: 1 a weapon, 2 a shield-like piece.
    static constexpr int kHandKindColumn = 2;
    // The equipment record in the party unit's hand (1 or 2): the detail record of the item in that
    // equipment slot; null for an empty hand, a foe or no unit.
    static const MasterRecord* GetHandRecord(const BattleUnit* unit, std::int32_t hand);
    // The hand a character holds its weapon in by the two hand slots: the only filled one, else by class
    // kind (1 and 3: hand 1, hand 2 with other; 2: the reverse; other kinds 0). A character without class
    // record fails as GetClassKindStrict does.
    static std::int32_t GetMainHand(const OwnedCharacter& character, bool other);
    // The hand a unit strikes with: 1 for no unit or a foe; a weapon (kind 1) facing an empty or kind-2
    // hand decides; while the running action strikes with a chosen hand (its attack hand is set) the
    // character's main hand; then the only filled hand; then the class kind as GetMainHand.
    static std::int32_t ChooseStrikeHand(const BattleUnit* unit, bool other);
    // A party unit holding a record in each hand, neither of kind 2.
    static bool IsDualWielding(const BattleUnit* unit);
    // The equipment an action uses: the chosen hand's item under its slot number, then the items of slots 3
    // to 6 (empty slots left out). Mode value 12 takes hand 2 and keeps the previously chosen hand; otherwise
    // the battle's hand test for the action (BattleSeams) answers whether the class kind's hand is kept (else
    // hand 2 for class kind 1, hand 1 for the others), and the choice becomes the previously chosen hand.
    // None for no action or no character.
    using ActionEquipment = std::vector<std::pair<std::int32_t, std::shared_ptr<OwnedItem>>>;
    static std::optional<ActionEquipment> BuildActionEquipment(const BattleAction* action,
                                                               const OwnedCharacter* character);
    // The hand BuildActionEquipment chose last (0 before any).
    inline static std::int32_t previousHand = 0;
    // Game-constant keys of the strike-count boundary tables (three entries each): the standard table and
    // the one of a unit with a weapon in each hand.
    static constexpr const char* kStrikeBoundaryKeys[3] = {"StrikeBoundary1", "StrikeBoundary2",
                                                           "StrikeBoundary3"};
    static constexpr const char* kTwoHandStrikeBoundaryKeys[3] = {
        "TwoHandStrikeBoundary1", "TwoHandStrikeBoundary2", "TwoHandStrikeBoundary3"};
    static std::vector<std::int32_t> GetBoundaryTable(const BattleUnit* unit);
    // The 1-based place of the first boundary at least n; the table's length + 1 when none is.
    static std::int32_t GetStrikeCountIn(std::int32_t n, const std::vector<std::int32_t>& table);
    static std::int32_t GetStrikeCount(std::int32_t n, const BattleUnit* unit);
    // The results of strike window i (1-based) of the table, classified: window 1 is the first result;
    // window i its boundaries' span after skipping table[i - 2] results (99 beyond the table). An index
    // below 1, or beyond the table's length + 1, is an ArgumentOutOfRangeException naming it.
    static std::int32_t ClassifyWindowIn(const std::vector<std::int32_t>& results, std::int32_t index,
                                         const std::vector<std::int32_t>& table);
    static std::int32_t ClassifyWindow(const std::vector<std::int32_t>& results, std::int32_t index,
                                       const BattleUnit* unit);
    // 1 when a result is 1; else 0 when one is 0; else 5 when one is 5; else 3 when all are 3 (also for
    // none); else 2.
    static std::int32_t ClassifyResults(const std::vector<std::int32_t>& results);

    // --- side rules -----------------------------------------------------------------------------------
    // Whether recovery from A turns against B: in build variant 6, while a battle runs and not between two
    // foes, B's own answer (IsHealingReversed); in other variants only from a party member to a foe. False
    // when either is missing.
    static bool PairRuleForParameters(const CharacterParameter* a, const CharacterParameter* b);
    static bool PairRuleForUnits(const BattleUnit* a, const BattleUnit* b);
    // Effect 1 guards the parameters against the record (IsGuardedFrom under the name the tasks use).
    static bool IsAffectedByEffect1(const CharacterParameter* parameters, const MasterRecord* record) {
        return IsGuardedFrom(parameters, record);
    }
    // The commands (by int 1) whose amount a split over several targets halves in battle mode 2.
    static constexpr std::array<std::int32_t, 6> kHalvedCommandKeys{14, 15, 16, 19, 410, 412};
    // Half the amount (integer division) when the formula rules' calculation record splits over more than
    // one target, the battle mode is 2 and the command's int 1 is one of kHalvedCommandKeys; otherwise the
    // amount. A null command keeps the amount.
    static std::int32_t HalveForRule(const MasterRecord* command, std::int32_t amount);

    // --- rows, options and speeds ---------------------------------------------------------------------
    static std::int32_t OtherRow(std::int32_t row) { return row == 1 ? 2 : 1; }
    static bool IsOptionOn(std::int32_t value) { return value == 1; }
    static std::int32_t OptionFlagValue(std::int32_t value) { return value == 1 ? 1 : 0; }
    // The speed factor of the battle speed setting: 0.5, 0.75, (2 and any other) 1.0, 1.5, 2.0.
    static float GetBattleSpeedFactor(std::int32_t setting);
    // The frame time times the battle's speed factor.
    static float GetScaledDeltaTime();
    // The time rates of conditions 15 (slow), 16 (fast) and neither, and the gauge terms.
    static constexpr float kNormalRate = 16.0f;
    static constexpr float kSlowRate = 8.0f;
    static constexpr float kFastRate = 32.0f;
    static constexpr float kSpeedBase = 20.0f;
    static constexpr float kFastStep = -0.1f;
    static constexpr float kSlowStep = 0.1f;
    // 8 with condition 15, else 32 with condition 16, else 16.
    static float GetSpeedByConditions(const ConditionList& conditions);
    // Type 1: the condition rate / F; 2: 6 / F; 3: 2 / F; other: (speed parameter + 20) x rate / 16, F being
    // the battle's speed factor, read as 1 when it is 0 or below (no division by zero).
    static float GetGaugeSpeed(const BattleUnit& unit, std::int32_t type);
    // How fast a condition's timer runs for the unit: the scaled frame time, except in battle mode 4 for
    // conditions 7 and 8 (by the unit's kind-9 parameter) and 17 (by its slow and fast conditions).
    static float GetConditionTimeRate(const BattleUnit& unit, const ConditionRecord& record);

    // --- popups and sound -----------------------------------------------------------------------------
    // Game-constant keys of the sound effects of an alternate popup and of a zero value.
    static constexpr const char* kAlternatePopupSeKey = "PopupAlternateSe";
    static constexpr const char* kZeroPopupSeKey = "PopupZeroSe";
    // What a number popup over a unit shows (the request the battle's popup spawner is handed; the popup
    // objects are the spawner's).
    using NumberPopup = NumberPopupRequest;
    // The popup of a unit's HP change over its view (BattleSeams::showNumberPopup), and its sound: none for
    // healing, the alternate sound for an alternate popup, the zero sound for a value of 0.
    static NumberPopup ShowHpPopup(const BattleUnit* unit, std::int32_t value, bool healing, bool alternate);
    // The popup of a number over an object, put under the parent: the value as it is (no -9999 floor), at
    // (0, 0) (the enemy position table and the battle's sprite objects come with the unit views); the sound
    // as ShowHpPopup's, except that healing does not silence it, played at the pan of the object's position
    // (0 without an object).
    static NumberPopup ShowObjectNumber(const eng::GameObject* object, const eng::Transform* parent,
                                        std::int32_t value, bool healing, bool alternate);
    // Plays the sound effect at the pan; id 0 plays nothing.
    static void PlaySe(std::int32_t id, float pan);
    // A value popup of the object over the target (the battle's popup manager) for a value of 1 or more,
    // answering the object spawned (the hit effect of a blow); nothing (null) otherwise, and while no popup
    // manager runs.
    static eng::GameObject* ShowValuePopup(eng::GameObject* object, eng::GameObject* target,
                                           std::int32_t value);

    // --- screen positions, layers, colours and names ----------------------------------------------------
    // Game-constant keys of the party formation: the x bases of rows 1 and 2, the x and y steps per member,
    // the y base and the y shift of formation kind 5.
    static constexpr const char* kFormationRow1XKey = "FormationRow1X";
    static constexpr const char* kFormationRow2XKey = "FormationRow2X";
    static constexpr const char* kFormationStepXKey = "FormationStepX";
    static constexpr const char* kFormationStepYKey = "FormationStepY";
    static constexpr const char* kFormationBaseYKey = "FormationBaseY";
    static constexpr const char* kFormationKind5ShiftYKey = "FormationKind5ShiftY";
    // A party member's place: x = the row's base (row 1, row 2, else 0) + x step x index, y = y base - y step
    // x index (raised by the kind-5 shift while the battle's formation kind is 5), z = 0; whole numbers.
    static eng::Vector3 GetFormationPosition(std::int32_t row, std::int32_t index);
    // The same with x stepped by the column index and y by the row index.
    static eng::Vector3 GetFormationPositionXY(std::int32_t row, std::int32_t columnIndex,
                                               std::int32_t rowIndex);
    // The two above with the row of the party member's formation entry (its placement, 1 or 2).
    static eng::Vector3 GetLayoutValue(const FormationEntry& member, std::int32_t index);
    static eng::Vector3 GetLayoutValueXY(const FormationEntry& member, std::int32_t columnIndex,
                                         std::int32_t rowIndex);
    // The offset of a sprite's anchor (1 to 9, in the order left-bottom, left, left-top, bottom, centre, top,
    // right-bottom, right, right-top) from its centre, in halves of its bounds; (0, 0) for another anchor or
    // no sprite.
    static eng::Vector2 GetSpriteAlignOffset(const eng::Sprite* sprite, std::int32_t anchor);
    // The reference view height the battle's screen points are measured against.
    static constexpr float kReferenceViewHeight = 216.0f;
    // Half the width of screen layer 3 at the reference height.
    static float GetScreenPointOfCamera3();
    // (GetScreenPointOfCamera3, 35 - 16 x row, 0): the right edge of the screen at a row.
    static eng::Vector3 GetRightEdgeRowPosition(std::int32_t row);
    // The stereo pan of a position: its x mapped from the half width of camera 4's view (its orthographic
    // size times the screen's aspect) onto -0.5 to 0.5, not clamped.
    static float GetPan(const eng::Vector3& position);
    static float GetPanOfObject(const eng::Component& component);
    // The one-character texts five places from the end of an object's name that give layers 1, 2 and 3 (a
    // fourth text, and anything else, gives 4).
    static constexpr std::array<char, 4> kLayerNameMarks{'a', 'b', 'c', 'd'};
    // The object's layer number: its BattleLayerNumber component's, else read from its name.
    static std::int32_t GetLayerNumber(const eng::GameObject& object);
    // Whether a direct child of the object is on layer 1; false with an error line for no object.
    static bool HasChildInLayer1(const eng::GameObject* object);
    // The battle's colour texts: the default first, then those of indices 7 to 11.
    static constexpr std::array<const char*, 6> kColourTexts{"#FFFFFF", "#FF4040", "#40FF40",
                                                             "#4080FF", "#FFFF40", "#C0C0C0"};
    // The colour of the index's text; an error line and the all-zero colour for a text that does not parse.
    static eng::Color GetColour(std::int32_t index);
    // Asset names of the current language: a fixed prefix and the configuration's language number.
    static constexpr const char* kLocalisedPrefixA = "battle_text_a_";
    static constexpr const char* kLocalisedPrefixB = "battle_text_b_";
    static constexpr const char* kLocalisedPrefixC = "battle_text_c_";
    static std::string GetLocalisedNameA();
    static std::string GetLocalisedNameB();
    static std::string GetLocalisedNameC();
    static std::string IntToText(std::int32_t value) { return std::to_string(value); }

    // --- action checks and clean-ups ------------------------------------------------------------------
    // The command-source check of CanRunAction.
    static bool CanRunCommandAction(const BattleAction& action, bool askVariant);
    // The item-source check of CanRunAction.
    static bool CanRunItemAction(const BattleAction& action);
    static std::int32_t IsKind1NotTarget4(std::int32_t a, std::int32_t b) { return a == 1 && b != 4 ? 1 : 0; }
    // Stops a unit that acts or waits: the battle's clean-up (BattleSeams::cancelUnitActions); a unit that
    // does neither keeps everything, its gauge too.
    static void CancelUnitActions(BattleUnit& unit, std::int32_t mode);
    // The queue re-aims the actions of a unit that acts or waits; nothing otherwise.
    static void RetargetActionsIfBusy(BattleUnit& unit);
    // --- calculation records ----------------------------------------------------------------------------
    // Fills a calculation record and has the selected formula rules complete it (BattleSeams): the command,
    // the record in the character's equipment slot 1, the amount, the kind value, the character's job level
    // twice (GetCharacterRuleValue), its table values of keys 10 and 11, the two caller values, a copy of the
    // character and the two extra objects. The command columns are the ones `base` carries.
    static CalcInfo BuildCalcInfo(const OwnedCharacter* character, const OwnedCharacter* extra,
                                  std::int32_t amount, std::int32_t kindValue, const MasterRecord* command,
                                  std::int32_t value5, std::int32_t value6, const MasterRecord* secondExtra,
                                  CalcInfo base = {});
    // BuildCalcInfo with the first command's ints 34 to 36 as the command columns and its int 18 as the kind
    // value.
    static CalcInfo BuildCommandCalcInfo(const OwnedCharacter* character, const OwnedCharacter* extra,
                                         std::int32_t amount, const MasterRecord* firstCommand,
                                         const MasterRecord* command, std::int32_t value5,
                                         std::int32_t value6, const MasterRecord* secondExtra);
    // BuildCalcInfo with the kind value of the item's use record (its int 9; 0 for no item or record) and no
    // second extra object.
    static CalcInfo BuildItemCalcInfo(const OwnedCharacter* character, const OwnedCharacter* extra,
                                      std::int32_t amount, const OwnedItem* item, const MasterRecord* command,
                                      std::int32_t value5, std::int32_t value6);
    // The shared formula context an ability's effect objects read outside a battle: BuildCalcInfo with the
    // user, the target as the extra object, the count (the number of targets, or the level of an enhanced
    // preview) as the amount, the ability as the command and kind value 0, completed by the selected formula
    // rules (which keep it as their current record).
    static CalcInfo PrepareFormulaContext(const OwnedCharacter& user, const OwnedCharacter& target,
                                          std::int32_t count, const MasterRecord& ability);
    // The number of the targets whose conditions hold none the ability formula excludes
    // (HasExcludingCondition); a target without parameters counts. The caller resolves the targets' ids.
    static std::int32_t CountActiveTargets(const std::vector<const OwnedCharacter*>& targets);
    // The record of an action as a whole: the actor's character, its first target's character, the secondary
    // command record, amount 1 and caller values 1; the command form for an action with commands, else the
    // item form with its first item. An action without a target is a NullReferenceException.
    static CalcInfo BuildActionCalcInfo(const BattleAction& action);
    // The level of the character's current job: its progress entry of its progress id read on the job curve
    // (GameRules::ResolveValue (1, the entry's counter, 101)); 0 without the entry or the character.
    static std::int32_t GetCharacterRuleValue(const OwnedCharacter* character);
    // A value of the character's table of values (OwnedCharacter::Values): keys 8 and 9 give 0 when absent, 1
    // for a value of 0, else value / 100 + 1; keys 10 and 11 GameRules::ResolveValue (1, the value or 0,
    // 201); any other key 0 when absent, else GameRules::ResolveValue (1, value, 1). A null character reads
    // as one without values.
    static std::int32_t GetCharacterTableValue(const OwnedCharacter* character, std::int32_t key);
    // The points (int 12) of the monster records summed, null records left out; kept within the int range.
    static std::int32_t SumMonsterValues(const std::vector<const MasterRecord*>& monsters);

    // The mean of int 12 over the records (integer division); 0 for none.
    static std::int32_t AverageColumn12(const std::vector<const MasterRecord*>& records);
    // Of the units whose parameters have no base condition or one that does not disable, the one of the
    // lowest slot index (the earlier in the list on a tie); null when none. A unit without parameters is a
    // NullReferenceException.
    static BattleUnit* FirstMatchingBySlot(const std::vector<BattleUnit*>& units);
    // The battle's command window host shows on its message line the message the alias names
    // (MessageTable::GetAlias; an unknown alias hands over the empty key), or in its text panel that
    // message's text (empty for an unknown alias). Nothing while no host runs. The With forms take the host
    // and the message tables given.
    static void OpenMenuByAlias(const std::string& aliasKey);
    static void OpenMenuByAliasWith(BattleTextHost& host, const MessageTable& messages,
                                    const std::string& aliasKey);
    static void ShowTextByAlias(const std::string& aliasKey);
    static void ShowTextByAliasWith(BattleTextHost& host, const MessageTable& messages,
                                    const std::string& aliasKey);
    // The battle's command window host shows the message of a place of the menus' key table (MessageKeys) on
    // its message line, and the log says so in one line with the text ("Battle: the message line shows
    // ..."). Nothing while no host runs. BattleMessageText is the place's text (empty for a place without a
    // key, or without message tables).
    static void ShowBattleMessage(std::int32_t place);
    static std::string BattleMessageText(std::int32_t place);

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

    // How many of the party characters named by the ids, in order (each the first character of that id in
    // the party list: the user data's party characters, which the caller hands over), hold no base
    // condition of category (int 18) 1 or 3. An id no character has is a NullReferenceException naming it.
    static std::int32_t CountCharactersAbleToAct(const std::vector<std::shared_ptr<OwnedCharacter>>& party,
                                                 const std::vector<std::int32_t>& characterIds);

    // The battle sprite shader's properties the visibility test reads: the blend switch, the fade level and
    // the tint and body colours. They are the ones the battle sprite renderer writes (BattleSpriteRenderer,
    // which asks this test), and the renderer writes its switches as floats.
    static constexpr const char* kSpriteSwitchProperty = "_BlendSwitch";
    static constexpr const char* kSpriteAmountProperty = "_FadeLevel";
    static constexpr const char* kSpriteColourProperty = "_TintColor";
    static constexpr const char* kSpriteSecondColourProperty = "_BodyColor";
    // Whether the sprite's material hides it: the switch reads 0 and the first colour's alpha is 0, or the
    // amount reads exactly 0 and the second colour's alpha is 0. No renderer or no material: false. The
    // renderer's current material is read (none is made).
    static bool IsSpriteInvisible(const eng::Renderer* renderer);
};

}  // namespace game
