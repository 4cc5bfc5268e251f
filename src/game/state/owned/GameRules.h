#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/master/TableRecords.h"
#include "game/data/master/TextEntryRecord.h"
#include "game/state/owned/ConditionRules.h"

namespace game {

class CharacterParameter;
class ConditionRecord;
class ContentRecord;
class MasterRecord;
class OwnedCharacter;
class OwnedItem;
class PartyMemberStatus;
class ProgressEntry;

// Rules over master data that the party member status, its effect list and the owned character ask. The
// supersede tables are the condition rules' removal targets and links, which start-up fills; the battle
// supersede table and the id sets are game data that the rules fill (empty until then, and the look-ups
// answer empty); the record groups are RecordGroups' (data/rules), which start-up fills.
class GameRules {
public:
    using ConditionList = std::vector<const ConditionRecord*>;
    using IdList = std::vector<std::int32_t>;
    using IdTable = std::map<std::int32_t, std::int32_t>;
    // Supersede group key (int 21 of a condition record, its link group) -> the condition records a record
    // of that group supersedes: the condition rules' removal targets.
    using SupersedeTable = ConditionRules::TargetTable;
    // Supersede group key -> exception records: the group's condition links (int 4 the row id of the
    // record concerned, int 3 the kind; kSupersedeExempt: not superseded).
    using ExceptionTable = ConditionRules::LinkTable;

    static constexpr std::int32_t kSupersedeExempt = 6;

    GameRules() = delete;

    // --- supersede tables (the condition rules' stored tables themselves, filled at start-up) -----------
    static SupersedeTable& GetSupersededTable();
    static ExceptionTable& GetSupersedeExceptionTable();
    // Supersede group key -> the condition records a record of that group supersedes while a battle runs.
    static SupersedeTable& GetBattleSupersedeTable();
    // The condition records the record supersedes while a battle runs: those of its group in the battle
    // supersede table.
    static ConditionList GetBattleSupersededRecords(const ConditionRecord& record,
                                                    const ConditionList& conditions);

    // --- record groups (RecordGroups) ------------------------------------------------------------------
    // Member id -> member kind of a set (RecordGroups::GetMemberKinds).
    static IdTable GetGroupListB(std::int32_t group);
    // Condition id -> value of the conditions an owner group lists (RecordGroups::GetConditionValues).
    static IdTable GetGroupListC(std::int32_t group);
    // The ids a set lists (its members of the listed kinds, RecordGroups::GetMemberIds): a foe's kinds.
    static IdList GetIdList(std::int32_t group);
    // The parameter modifiers of a modifier group worked out against the holder (none: the amounts as read):
    // ParamRules::BuildParameterModifiers.
    static IdTable GetBonusTable(std::int32_t group, const CharacterParameter* holder);
    // The condition records linked to an owner group (RecordGroups::GetLinkedConditions).
    static ConditionList BuildLookup(std::int32_t group);
    // The condition ids of a condition group's rows (RecordGroups::GetConditionGroupIds).
    static IdList ConditionGroupIds(std::int32_t group);
    // Whether a unit may be picked as a target by a keyed effect: its condition list is empty or holds a
    // condition that does not disable (ConditionRules::HasNoneOrAnyNonDisabling).
    static bool PassesTargetFilter(const CharacterParameter& parameters);
    // The two further tests that keep a unit out of the enemy group panel beside the disabled test
    // (ConditionRules::IsDisabled). No rule of the game names a condition they look for, so both answer
    // false for every holder, a missing one included.
    static bool MatchesAnyOther(const CharacterParameter* /*holder*/) { return false; }
    static bool MatchesEither(const CharacterParameter* /*holder*/) { return false; }

    // --- writers of the refresh bonus set -------------------------------------------------------------
    // The granted records.
    static void SetEquipmentLookups(PartyMemberStatus& status, ConditionList records);

    // --- battle traits and records ---------------------------------------------------------------------
    // int 1 a group (a foe's command group, its int 38), int 2 a trait kind.
    using TraitRecord = Table74Record;
    // The number of trait records of the group with the kind: nonzero when the group has the trait (kinds
    // 3, 9, 10, 15 and 18 are asked). 0 while the table is not loaded.
    static std::int32_t CountMatchingRecords(std::int32_t value, std::int32_t kind);
    // The trait values (int 2) of the group's trait records, in table order; empty while the table is not
    // loaded.
    static IdList GetTraitList(std::int32_t group);
    // The battle flags of a battle flag group (a formation record's int 12): nothing names the table that
    // holds the groups, so every group is absent and answers the empty list.
    static IdList GetBattleFlagList(std::int32_t /*group*/) { return {}; }
    // The kind-1 record (the item table's record, an item's use record) whose id is the record's id; null
    // for a null record and when there is none.
    static const MasterRecord* GetKindOneRecord(const MasterRecord* record);

    // --- battle sprites ---------------------------------------------------------------------------------
    // The game constant naming the id set of the common battle sprites: its members, in order, are the
    // sprite record ids of common sprite ids 1, 2, 3 and on (0: none).
    static constexpr const char* kCommonSpriteSetKey = "BattleCommonSpriteSet";
    // The ids whose sprite names carry a text of their own.
    static constexpr std::array<std::int32_t, 3> kNamedTextIds{601, 665, 666};
    // The sprite record a common sprite id stands for; 0 for none (an id outside the set, no set, no data).
    static std::int32_t MapSpriteId(std::int32_t id);
    // The fixed text of ids 601, 665 and 666 (the rule text of that number; the value does not change it);
    // the empty text for any other id.
    static std::string TextForId(std::int32_t value, std::int32_t id);

    // --- record texts -----------------------------------------------------------------------------------
    // The records whose texts the record text window shows (text 0 the message key), and the table of the
    // entries related to them: int 1 the record id, int 2 the content record the entry refers to.
    using RecordTextRecord = TextEntryRecord;
    using RelatedEntryRecord = Table53Record;
    struct RelatedEntry {
        const RelatedEntryRecord* entry = nullptr;
        const ContentRecord* content = nullptr;
    };
    // The related entries of the record id, in table order, each with its content record; an entry whose
    // content record is missing is left out with a warning naming both ids. Empty while the master data
    // has not loaded.
    static std::vector<RelatedEntry> GetRelatedEntries(std::int32_t recordId);

    // --- values and texts -----------------------------------------------------------------------------
    // The level curve look-ups (LevelCurve) under the names the callers use: the level reached with the
    // amount (the character-rules hook's fallback when none), the amount still needed for the next level
    // (0 when none) and the width of the reached level (0 when none). Curve 1 with group 1 is the main
    // progression; curve 101 with a job id and that job's progress counter the job progression.
    static std::int32_t ResolveValue(std::int32_t group, std::int32_t amount, std::int32_t curve);
    static std::int32_t ResolveValueB(std::int32_t group, std::int32_t amount, std::int32_t curve);
    static std::int32_t ResolveValueC(std::int32_t group, std::int32_t amount, std::int32_t curve);
    // A character's grade: the level its entry count reaches on the job curve of its active progress id.
    static std::int32_t GradeOf(const OwnedCharacter& character);
    // The level a progress entry's counter reaches on the job curve of its job.
    static std::int32_t EntryLevelOf(const ProgressEntry& entry);
    // Whether the character holds a job progress entry of the job id; false for no character.
    static bool SetCapturedValue(const OwnedCharacter* character, std::int32_t jobId);
    // The job-mastery rule: whether the character's progress in the job needs nothing more to reach the
    // job curve's top level. False for no character or job -1; InvalidOperationException when the character
    // holds no progress entry of the job.
    static bool IsJobMastered(const OwnedCharacter* character, std::int32_t jobId);
    // The message text of the command record with the id (its name key, text 0); the empty text while the
    // message tables or the record are missing.
    static std::string GetNameText(std::int32_t recordId);
    // A message text made ready for display: its inline icon tag removed (TextMarkup::StripTags).
    static std::string FormatText(const std::string& text);
    // The character's parameter of the kind (BattleUtility::GetParameter); 0 for no character or one
    // without parameters.
    static std::int32_t GetValueForKind(const OwnedCharacter* character, std::int32_t kind);

    // --- learn entries ---------------------------------------------------------------------------------
    // The threshold of the first level-table row, in table order, of that level and curve in any group
    // (LevelCurve::GetThresholdOfLevelInAnyGroup); 0 when none.
    static std::int32_t LookupPairValue(std::int32_t value, std::int32_t curve);
    // Sets one numbered parameter (its base value) of a character's parameters: numbers 2 to 21, 203 and
    // 204; any other number changes nothing.
    static void SetParameter(CharacterParameter& parameters, std::int32_t number, std::int32_t value);

    // --- equipment ------------------------------------------------------------------------------------
    // Whether a record of the flag-link table (RecordGroups::IdPairRecordC) pairs the key with the id.
    static bool HasFlagLink(std::int32_t key, std::int32_t id);
    // The objects named by the ids first, in id order (the first object of each id's master id, once per
    // id, so a repeated id repeats it), then every other object in order, at most one per master id.
    // `masterIdOf` gives an object's master id (int 0 of its master record).
    template <class T, class MasterIdOf>
    static std::vector<T> OrderByIds(const std::vector<T>& objects, const std::vector<std::int32_t>& ids,
                                     MasterIdOf&& masterIdOf) {
        std::vector<T> ordered;
        for (std::int32_t id : ids) {
            const auto found = std::find_if(objects.begin(), objects.end(),
                                            [&](const T& object) { return masterIdOf(object) == id; });
            if (found != objects.end())
                ordered.push_back(*found);
        }
        for (const T& object : objects) {
            const std::int32_t id = masterIdOf(object);
            const bool held = std::any_of(ordered.begin(), ordered.end(),
                                          [&](const T& kept) { return masterIdOf(kept) == id; });
            if (!held)
                ordered.push_back(object);
        }
        return ordered;
    }
};

}  // namespace game
