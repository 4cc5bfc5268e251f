#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace game {

class CharacterParameter;
class ConditionRecord;
class MasterRecord;
class OwnedItem;
class PartyMemberStatus;

// Rules over master data that the party member status, its effect list and the owned character ask. The
// tables they read (which condition records supersede which, the id sets, the record groups) are game data
// that the rules fill; until then they are empty and the look-ups answer empty.
class GameRules {
public:
    using ConditionList = std::vector<const ConditionRecord*>;
    using IdList = std::vector<std::int32_t>;
    using IdTable = std::map<std::int32_t, std::int32_t>;
    // Supersede group key (int 21 of a condition record) -> the condition records a record of that group
    // supersedes.
    using SupersedeTable = std::map<std::int32_t, ConditionList>;
    // Supersede group key -> exception records: int 4 the row id of the record concerned, int 3 the kind
    // (kSupersedeExempt: not superseded).
    using ExceptionTable = std::map<std::int32_t, std::vector<const MasterRecord*>>;

    static constexpr std::int32_t kSupersedeExempt = 6;

    GameRules() = delete;

    // --- supersede tables (the stored tables themselves) ---------------------------------------------
    static SupersedeTable& GetSupersededTable();
    static ExceptionTable& GetSupersedeExceptionTable();
    // Supersede group key -> the condition records a record of that group supersedes while a battle runs.
    static SupersedeTable& GetBattleSupersedeTable();
    // The condition ids whose records clear granted records in battle (first set) and the condition ids of
    // the granted records they clear (second set).
    static IdList& GetFirstIdSet();
    static IdList& GetSecondIdSet();

    // Build variant 6, and the record's row id is 5 or its condition id is in the first set.
    static bool IsBattleSupersedeSource(const ConditionRecord& record);
    // Build variant 6, and the record's condition id is in the second set.
    static bool IsBattleSupersedeTarget(const ConditionRecord& record);
    // The condition records the record supersedes while a battle runs: those of its group in the battle
    // supersede table.
    static ConditionList GetBattleSupersededRecords(const ConditionRecord& record,
                                                    const ConditionList& conditions);
    // For a party member status: every granted record of its refresh set with the record's row id is
    // removed. Other statuses: nothing.
    static void RemoveGrantedRecord(CharacterParameter& status, const ConditionRecord& record);
    // For a party member status: the first occurrence of the record among its granted records is removed.
    static void RemoveGrantedEntry(CharacterParameter& status, const ConditionRecord* record);

    // --- record groups --------------------------------------------------------------------------------
    // The keyed table of a group (empty when the group has none).
    static IdTable GetGroupListC(std::int32_t group);
    // The condition records bound to a group (empty when none).
    static ConditionList BuildLookup(std::int32_t group);
    // A kind-2 item's id list 0 or 1 (from its detail record's int 22 or 23); empty for other items.
    static IdList GetItemIdsOf(const OwnedItem* item, std::int32_t listKind);

    // --- writers of the refresh bonus set -------------------------------------------------------------
    // The granted records.
    static void SetEquipmentLookups(PartyMemberStatus& status, ConditionList records);
    // Id list 0 or 1 (list B or C part); other kinds are ignored.
    static void SetEquipmentIdsOf(PartyMemberStatus& status, IdList ids, std::int32_t listKind);

    // --- values and texts -----------------------------------------------------------------------------
    // Int 4 of the row of a value table that matches (key, value, mode), minus value; 0 when no row matches.
    // The value table is game data not read yet, so for now every look-up answers 0.
    static std::int32_t ResolveValueB(std::int32_t key, std::int32_t value, std::int32_t mode);
    // The message text of the command record with the id (its name key, text 0); the empty text while the
    // message tables or the record are missing.
    static std::string GetNameText(std::int32_t recordId);
};

}  // namespace game
