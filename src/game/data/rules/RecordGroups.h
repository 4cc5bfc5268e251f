#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "game/data/master/TableRecords.h"

namespace game {

class ConditionRecord;

// Which ids belong to a key, over the small master tables whose records each join a key (int column 1) to an
// id (int column 2), some with a value (int column 3): the battle units take their id lists and id-to-value
// maps from here, the equipment refresh of an owned character its linked conditions, id lists and tables.
// Five answers come from dictionaries that start-up fills once (the first five rule caches), two from caches
// filled on first request per key, the rest scan their table on every call. Answers are copies: a caller
// changing one changes nothing here. Everything is per engine, so every test starts empty. Main thread only.
class RecordGroups {
public:
    // The tables, by role (their registry ids are the game's choice).
    using SetMemberRecord = Table39Record;       // int 1 set id, int 2 member id, int 3 member kind
    using OwnerConditionRecord = Table46Record;  // int 1 owner id, int 2 condition id, int 3 value
    using IdPairRecordA = Table19Record;         // int 1 key, int 2 id
    using IdPairRecordB = Table10Record;
    using IdPairRecordC = Table73Record;
    using IdPairRecordD = Table86Record;
    // int 1 modifier group, int 2 parameter kind, int 3 operation (2 subtract, 3 percent of the holder's
    // current value, any other add), int 4 amount; built into a table by ParamRules::BuildParameterModifiers,
    // which reads the holder.
    using ParameterModifierRecord = Table63Record;
    // The condition groups: int 1 the group, int 2 a condition id, int 4 the row's weight in a random pick.
    using ConditionGroupRecord = Table45Record;
    // The combination commands: int 1 the combination, int 2 a command (ability) id, int 3 the row's weight,
    // int 4 the condition group whose conditions choose the row's group.
    using ComboCommandRecord = Table71Record;

    using IdList = std::vector<std::int32_t>;
    using IdTable = std::map<std::int32_t, std::int32_t>;
    using ConditionList = std::vector<const ConditionRecord*>;

    // Member kinds whose members a set lists by id; members of other kinds only make the set known.
    static constexpr std::int32_t kListedKindA = 0;
    static constexpr std::int32_t kListedKindB = 5;

    RecordGroups() = delete;

    // --- the start-up fill, one step a frame in this order ----------------------------------------------
    // Each fill answers the number of keys its dictionary holds afterwards, which start-up logs.
    // Empties the five start-up dictionaries (not the two caches).
    static void ResetGroups();
    static std::size_t FillMemberIds();
    static std::size_t FillPairIdsB();
    // The first record of a member id within a set gives its kind; later ones are ignored.
    static std::size_t FillMemberKinds();
    // A condition id an owner lists twice keeps its first value; the second is reported on the console,
    // naming the condition and the owner.
    static std::size_t FillConditionValues();
    static std::size_t FillPairIdsA();

    // --- answers --------------------------------------------------------------------------------------
    static IdList GetMemberIds(std::int32_t setId);
    static IdTable GetMemberKinds(std::int32_t setId);
    static IdTable GetConditionValues(std::int32_t ownerId);
    static IdList GetPairIdsA(std::int32_t key);
    static IdList GetPairIdsB(std::int32_t key);
    // The condition ids linked to the owner, in table order, repeats kept; cached per owner.
    static IdList GetLinkedIds(std::int32_t ownerId);
    // The condition records whose ids GetLinkedIds lists, in condition-table order, each once; the ids are
    // cached per owner, the records are those of the master data now loaded.
    static ConditionList GetLinkedConditions(std::int32_t ownerId);
    static std::vector<const OwnerConditionRecord*> GetOwnerConditionRecords(std::int32_t ownerId);
    // Scans of their table on every call.
    static IdList CollectPairIdsA(std::int32_t key);
    static IdList CollectPairIdsC(std::int32_t key);
    // Key 0 gives an empty list at once, whatever the table holds under it.
    static IdList CollectPairIdsD(std::int32_t key);

    // The rows of the group, in table order (scanned on every call).
    static std::vector<const ConditionGroupRecord*> GetConditionGroupRows(std::int32_t group);
    // The condition ids of the group's rows, in table order; cached per group once the table has loaded.
    static IdList GetConditionGroupIds(std::int32_t group);
    // The rows of the combination, in table order.
    static std::vector<const ComboCommandRecord*> GetComboCommandRows(std::int32_t combination);
};

}  // namespace game
