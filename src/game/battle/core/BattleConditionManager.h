#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "game/battle/core/ConditionEffectSeams.h"

namespace game {

class BattleUnit;
class ConditionRecord;
class Table64Record;
class IdBehaviourBase;

// A record id missing from the condition table, or a condition id no record has: the caller's or the data's
// mistake. The call that meets it changes neither the unit's condition list nor its behaviour list.
class UnknownConditionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The battle's keeper of the units' conditions. A condition sits on a unit as a record in its status's
// condition list; its live behaviour (IdBehaviourBase) sits in the unit's behaviour list. The manager keeps
// the two in step (one behaviour per entry, made through IdBehaviourFactory and ended when the entry goes),
// adds and removes records by the battle's rules, runs the behaviours each frame, fires their outside
// triggers, tells them of the battle's moments and knocks out a unit at 0 HP (or, by its rules, at 0 MP).
// The battle manager makes one at each set-up; all condition state lives on the units. Main thread only.
class BattleConditionManager {
public:
    using ConditionTable = std::map<std::int32_t, const ConditionRecord*>;
    using CountMap = std::map<std::int32_t, std::int32_t>;
    using ConditionList = std::vector<const ConditionRecord*>;
    using BehaviourList = std::vector<std::shared_ptr<IdBehaviourBase>>;

    // The trigger code of a unit's turn.
    static constexpr std::int32_t kTurnTrigger = 20;
    // The unit whose fall takes every foe with it, and the condition record whose behaviour may hold its
    // removal.
    static constexpr std::int32_t kWipeTriggerUnitId = 279;
    static constexpr std::int32_t kHeldRemovalRecordId = 50;
    // The knock-out condition.
    static constexpr std::int32_t kKnockedOut = 5;

    using EffectTable = ConditionEffectSeams::EffectTable;
    // The condition effect records (`table64`): int 1 the condition id, int 3 the variant key.
    using ConditionEffectRecord = Table64Record;

    // Every condition record of the master data by record id, read on first use (and again while none has
    // been read); the condition effect table, built now (empty without master data).
    BattleConditionManager();

    // --- the battle start and end ----------------------------------------------------------------------
    // The battle-start preparation. It runs on the main thread, one unit per call of StepBattleStart (the
    // battle start steps it each frame): for each unit of the battle in order the effect table handed to its
    // view's effect set, its rule condition, its innate conditions added where missing and one behaviour
    // made for every entry of its condition list; after the last unit every message panel is expired. Also
    // installs the menu host's refresh callback (the battle's condition manager's RefreshPartyConditions).
    void StartBattleAsync();
    // One preparation step; answers whether the preparation has finished (true when none was started).
    bool StepBattleStart();
    bool IsStarted() const { return started_; }
    // The battle's end: every party unit's conditions whose trigger code is neither 3 nor 19 are dropped
    // (its innate conditions come back).
    void ClearBattleConditions();

    // --- adding and removing ---------------------------------------------------------------------------
    // Adds the first record of the condition id (by record id order) unless the unit holds it, then the
    // adding rules and the behaviours. An id no record has is an UnknownConditionError naming it.
    void AddCondition(BattleUnit& unit, std::int32_t conditionId);
    // Drops the first record of the condition id when the unit holds it. An id no record has is an
    // UnknownConditionError naming it.
    void RemoveCondition(BattleUnit& unit, std::int32_t conditionId);
    // RemoveCondition for the battle's own rules, which ask for conditions the game's data may not have: an
    // id no record has changes nothing.
    void RemoveConditionIfHeld(BattleUnit& unit, std::int32_t conditionId);
    // The adding rules for a record just added (see the source).
    void ApplyCondition(BattleUnit& unit, std::int32_t recordId);
    // One behaviour per entry of the unit's current conditions: the surplus ended, the missing made.
    void SyncBehaviours(BattleUnit& unit);
    void CreateBehaviour(BattleUnit& unit, std::int32_t recordId);
    void EndBehaviour(BattleUnit& unit, std::int32_t recordId);
    // One entry of the record leaves the unit (a party unit's innate conditions come back) and its behaviour
    // ends. A record id missing from the table is an UnknownConditionError naming it.
    void DropCondition(BattleUnit& unit, std::int32_t recordId);
    // A unit at 0 HP falls by the battle's rules; a party member's fall is told to the service hub's
    // knock-out item rule (what its worn things do then).
    void HandleKnockout(BattleUnit& unit);
    // The rule condition (408) of a party unit: while the service hub's condition-rule hook answers yes for
    // the party's slot entries and characters, a unit whose equipment carries the rule flag
    // (EquipRules::HasFlaggedEquipment) and that is not knocked out gets it (its surplus behaviours ended
    // first; its behaviour comes with the next synchronisation), and one that no longer qualifies loses
    // every entry of it. Nothing without a provider (the game installs none) or for a foe.
    void UpdateRuleCondition(BattleUnit& unit);

    // --- the frame ----------------------------------------------------------------------------------------
    // UpdateUnit for every unit; a null entry is logged and skipped.
    void TickAll();
    // The unit's rule condition, behaviours, knock-out and MP exhaustion.
    void UpdateUnit(BattleUnit* unit);
    // Every behaviour's Update, except once the outcome is decided and for units holding condition 3.
    void UpdateAllBehaviours();
    void RefreshAllBehaviours();
    void RefreshPartyConditions();

    // --- triggers and broadcasts ------------------------------------------------------------------------
    // Triggers every behaviour of the unit whose record's trigger code is the code.
    void FireTrigger(BattleUnit& unit, std::int32_t triggerCode);
    void OnPartyActionSubmitted(BattleUnit* actor, std::int32_t code);
    void NotifyTurnStep();
    // The stack clock of every behaviour of every unit (IdBehaviourBase::OnStackClock), once a frame.
    void StepStackClocks();
    void NotifyPartyRefreshed();
    void ShowAllMessagePanels();
    void ExpireAllMessagePanels();
    void SetConditionDisplaysVisible(bool visible);
    // OnUpdate of the party units' behaviours whose condition id is listed.
    void RunUpdateOfConditions(const std::vector<std::int32_t>& ids);
    // The queue's call at the end of an action: every behaviour shows its message panel.
    void AfterActionRefresh() { ShowAllMessagePanels(); }

    // --- reading -------------------------------------------------------------------------------------------
    const ConditionTable& GetConditionTable();
    // Condition id -> variant key -> the condition effect records, in table order.
    const EffectTable& GetEffectTable() const { return effectTable_; }
    // Hands the effect table to the unit view's effect set (ConditionEffectSeams::BindTable).
    void BindEffectTable(BattleUnit& unit) const;
    // A foe fell: its record and money go to the reward tally, its record to the drop table, once per
    // battle: its parameter object is marked as counted (IsDefeatReported), and a foe already counted, a
    // party unit or a unit without a parameter object adds nothing.
    static void RecordDefeatedFoe(BattleUnit& unit);
    static CountMap CountConditions(const ConditionList& list);
    static CountMap CountBehaviours(const BehaviourList& behaviours);
    // Whether one of the unit's condition behaviours is of the condition.
    static bool HasBehaviour(const BattleUnit& unit, std::int32_t conditionId);
    // The condition records the unit's own data gives it: a foe's by the condition group its monster record
    // names (int 8), a party member's by the one its character record names (int 6).
    static ConditionList GetInnateConditions(const BattleUnit& unit);

private:
    const ConditionRecord* FirstRecordOf(std::int32_t conditionId);
    const ConditionRecord& RequireRecord(std::int32_t recordId);
    void EndSurplusBehaviours(BattleUnit& unit, const CountMap& conditions, const CountMap& behaviours);
    void CreateMissingBehaviours(BattleUnit& unit, const CountMap& conditions, CountMap behaviours);
    void PrepareUnit(BattleUnit& unit);
    void RefreshModifiers(BattleUnit& unit);

    void BuildEffectTable();

    ConditionTable conditionTable_;
    EffectTable effectTable_;
    bool started_ = false;
    std::vector<BattleUnit*> pendingUnits_;
    std::size_t nextUnit_ = 0;
};

}  // namespace game
