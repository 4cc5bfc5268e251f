#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "game/data/master/TableRecords.h"

namespace game {

class CharacterParameter;
class ConditionRecord;
class MasterRecord;

// What the status conditions a parameter holder carries mean: its shared tables (every condition record,
// the condition-link table grouped three ways, the game's fixed id sets) and the tests the battle, the
// events and the menus ask: whether a holder is disabled or out of action, whether a whole side is,
// whether a target may be chosen. The tests read the holder's own condition list (Conditions()), not the
// conditions granted from outside it, unless they say so. Start-up fills the tables one step a frame after
// the record groups; until then they are empty. Everything is per engine. Main thread only.
class ConditionRules {
public:
    // int 1 link group, int 3 link kind (1 removes every other condition, 2 none, 3 removes the target, 4
    // cancels against it, 5 keeps only it, 6 blocks it), int 4 the target condition record's id.
    using ConditionLinkRecord = Table58Record;
    using ConditionList = std::vector<const ConditionRecord*>;
    using LinkList = std::vector<const ConditionLinkRecord*>;
    using LinkTable = std::map<std::int32_t, LinkList>;
    using TargetTable = std::map<std::int32_t, ConditionList>;
    using IdList = std::vector<std::int32_t>;
    using HolderList = std::vector<const CharacterParameter*>;

    // Link kinds.
    static constexpr std::int32_t kRemovesEveryOther = 1;
    static constexpr std::int32_t kRemovesTarget = 3;
    static constexpr std::int32_t kCancelsTarget = 4;
    static constexpr std::int32_t kKeepsOnlyTarget = 5;
    static constexpr std::int32_t kBlocksTarget = 6;
    // The condition ids the tests give meaning to.
    static constexpr std::int32_t kOutOfActionConditionId = 3;
    static constexpr std::int32_t kDisableExceptionConditionId = 602;
    static constexpr std::int32_t kDecoyConditionId = 413;
    // The numbers of the game's id sets in the rule data (RuleDataTables): set A (12 condition ids), set B
    // (7, also read as set C) and the three conditions that do not disable beside condition 602.
    static constexpr std::int32_t kIdSetA = 9;
    static constexpr std::int32_t kIdSetB = 10;
    static constexpr std::int32_t kExcludedFromDisableSet = 11;
    // The condition ids bound to game constants (GetIdConstant); the key is this prefix and the id.
    static constexpr const char* kIdConstantPrefix = "ConditionConstant";

    ConditionRules() = delete;

    // --- the start-up fill, one step a frame in this order ----------------------------------------------
    // Each answers the size of what it filled: the condition records, the groups of the target tables.
    // Every condition record in table order, and the link records by their group.
    static std::size_t FillConditionLists();
    static std::size_t FillRemovalTargets();
    static std::size_t FillCancelTargets();
    static std::size_t FillBlockTargets();

    // The stored tables themselves.
    static const ConditionList& GetAllConditions();
    static LinkTable& GetLinksByGroup();
    static TargetTable& GetRemovalTargetsByGroup();
    static TargetTable& GetCancelTargetsByGroup();
    static TargetTable& GetBlockTargetsByGroup();
    // The game's id sets, read from the rule data.
    static IdList GetIdSetA();
    static IdList GetIdSetB();
    static IdList GetIdSetC() { return GetIdSetB(); }
    static IdList GetExcludedFromDisable();

    // --- tests ----------------------------------------------------------------------------------------
    // A condition stops the holder from acting (disabling flag int 19 is 1), unless the holder carries
    // condition 602 together with one of the excluded conditions.
    static bool IsDisabled(const CharacterParameter& holder);
    // Disabled, or carrying condition 3.
    static bool IsOutOfAction(const CharacterParameter& holder);
    // False for an empty list; else whether every holder is disabled.
    static bool AreAllDisabled(const HolderList& holders);
    // True for an empty list; else whether every holder is out of action.
    static bool AreAllOutOfAction(const HolderList& holders);
    static bool HasConditionId3(const CharacterParameter& holder);
    static bool HasCondition625Or673(const CharacterParameter& holder);
    static bool HasConditionId(const CharacterParameter& holder, std::int32_t conditionId);
    // As HasConditionId; false for no holder.
    static bool HasConditionIdOrFalse(const CharacterParameter* holder, std::int32_t conditionId);
    // Over the current conditions (those granted from outside the list too), by each record's id.
    static bool CurrentHasConditionId3(CharacterParameter& holder);
    // Whether the condition record of the id has condition id 3.
    static bool IsConditionId3(std::int32_t recordId);
    // An empty list, or a condition that does not disable.
    static bool HasNoneOrAnyNonDisabling(const CharacterParameter& holder);
    // Whether the command may take the target (see the rules in the source).
    static bool IsTargetable(const CharacterParameter* actor, const CharacterParameter& target,
                             const MasterRecord* command);
    // The target records of the group's links of the kind, in table order; a link whose target record does
    // not exist gives a null entry, which matches no condition.
    static ConditionList GetLinkTargets(std::int32_t group, std::int32_t kind);
    // Every condition record less one occurrence of each listed record.
    static ConditionList GetAllConditionsExcept(const ConditionList& records);
    // The game constant bound to the condition id (401, 402, 403, 601, 437 or 668): int 1 of constant
    // "ConditionConstant<id>", 0 when it is missing; 0 for an id that is not bound.
    static std::int32_t GetIdConstant(std::int32_t id);
    // --- a condition just appended to the holder's own list ---------------------------------------------
    // The record id must name a condition record; an id that names none changes nothing and is logged.
    // Settles the list: a held condition may block the new one (then nothing more happens), the new one may
    // cancel against a held one, a record that does not stack keeps one entry, and the new record's link
    // group removes what its links name.
    static void ResolveAddedCondition(CharacterParameter& holder, std::int32_t recordId);
    // Every entry of the new record leaves when a held condition (a party member's granted ones first, then
    // its own list; another holder's current conditions) belongs to a group that blocks it. True when so.
    static bool RemoveIfBlocked(CharacterParameter& holder, std::int32_t recordId);
    // When a cancel target of the new record's group is held beside it: one entry of the new record and
    // every entry of each cancel target leave.
    static void CancelOpposed(CharacterParameter& holder, std::int32_t recordId);
    static bool IsCancelledByPresent(CharacterParameter& holder, std::int32_t recordId);
    // A record that does not stack (int 4 is not 1) keeps one entry.
    static void RemoveExtraCopies(CharacterParameter& holder, std::int32_t recordId);
    // The records GetRemovedConditions names leave the list; in build variant 6 one held only through a
    // party member's granted list leaves that list when the new record clears granted conditions.
    static void ApplyRemovals(CharacterParameter& holder, std::int32_t recordId);
    // The records the record's links remove from such a list, in link order (kind 1 every other record,
    // kind 3 its target unless that is the record itself held once, kind 5 every record but the record and
    // the kind-5 targets); a record may be there more than once, a target with no record is left out.
    static ConditionList GetRemovedConditions(const ConditionRecord& record, const ConditionList& list);
    // The condition ids of GetRemovedConditions for the first record with the condition id; empty when no
    // record has it.
    static IdList GetRemovedConditionIds(std::int32_t conditionId, const ConditionList& list);

    // --- a party member's granted conditions --------------------------------------------------------------
    // Build variant 6, and the record's id is 5 or its condition id is in set B.
    static bool ClearsGrantedConditions(const ConditionRecord& record);
    // Build variant 6, and the record's condition id is in set A.
    static bool IsGrantedClearable(const ConditionRecord& record);
    // Each does nothing without a holder or a record, or for a holder that is not a party member's.
    static void AddGrantedCondition(CharacterParameter* holder, const ConditionRecord* record);
    // One occurrence of the record leaves the granted list.
    static void RemoveGrantedCondition(CharacterParameter* holder, const ConditionRecord* record);
    // Every granted entry with the record's id leaves.
    static void RemoveGrantedConditionAll(CharacterParameter* holder, const ConditionRecord* record);
};

}  // namespace game
