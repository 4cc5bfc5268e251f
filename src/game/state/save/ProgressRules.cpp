/*
 * Counts defeated enemies and answers small questions about progress flags. The tallies work in
 * two steps: CountDefeatedByEnemy turns a list of units into counts by enemy id, and
 * MergeDefeatCountsByGroup takes such a tally and folds it by enemy-list group. Both look records
 * up in the master data and cope with tables that are not there. The functions keep no state of
 * their own, and the results are new objects.
 */
#include "game/state/save/ProgressRules.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EnemyListEntryRecord.h"
#include "game/data/master/EnemyListGroupRecord.h"
#include "game/data/master/MasterData.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/save/SystemRecord.h"
#include "game/state/script/ScriptVariables.h"

namespace game {

namespace {

// Null while there is no master data; callers test the pointer before they search.
const RecordDictionary<EnemyListEntryRecord>* EntryTable() {
    const eng::Ref<MasterData>& data = MasterData::Instance();
    return data ? data->GetAll<EnemyListEntryRecord>() : nullptr;
}

const RecordDictionary<EnemyListGroupRecord>* GroupTable() {
    const eng::Ref<MasterData>& data = MasterData::Instance();
    return data ? data->GetAll<EnemyListGroupRecord>() : nullptr;
}

// Answers 0 for a null unit or one without a record, which makes 0 the mark for no enemy;
// CountDefeatedByEnemy skips that group.
std::int32_t RecordId(const BattleUnit* unit) {
    const MasterRecord* record = unit != nullptr ? unit->GetUnitRecord() : nullptr;
    return record != nullptr ? record->GetInt00() : 0;
}

// A unit counts as defeated by carrying the condition, not by its remaining health. Null units,
// units without status and null entries in the condition list are tolerated.
bool IsDefeated(const BattleUnit* unit) {
    const BattleUnitStatus* status = unit != nullptr ? unit->GetParameters() : nullptr;
    if (status == nullptr)
        return false;
    for (const ConditionRecord* condition : status->Conditions())
        if (condition != nullptr && condition->GetInt01() == ProgressRules::kDefeatedConditionId)
            return true;
    return false;
}

// The representative enemy of the enemy's group, or none when a record of the chain is missing.
std::optional<std::int32_t> Representative(std::int32_t enemyId) {
    const auto* entries = EntryTable();
    const auto* groups = GroupTable();
    if (entries == nullptr || groups == nullptr)
        return std::nullopt;
    // The search goes by enemy id, while the group rows refer to the entry's own id, so the entry
    // has to be found first.
    const EnemyListEntryRecord* entry =
        entries->FindFirst([&](const EnemyListEntryRecord& r) { return r.GetEnemyId() == enemyId; });
    if (entry == nullptr)
        return std::nullopt;
    const EnemyListGroupRecord* row =
        groups->FindFirst([&](const EnemyListGroupRecord& r) { return r.GetEntryId() == entry->GetInt00(); });
    if (row == nullptr)
        return std::nullopt;
    // The first row with the same group number decides, so the order of rows in the table picks
    // the representative. If entries 10 and 11 share a group and the row of 10 comes first, both
    // lead to the enemy of entry 10.
    const EnemyListGroupRecord* first =
        groups->FindFirst([&](const EnemyListGroupRecord& r) { return r.GetInt01() == row->GetInt01(); });
    const EnemyListEntryRecord* firstEntry = first != nullptr ? entries->Find(first->GetEntryId()) : nullptr;
    if (firstEntry == nullptr)
        return std::nullopt;
    return firstEntry->GetEnemyId();
}

}  // namespace

ProgressRules::Tally ProgressRules::CountDefeatedByEnemy(const std::vector<BattleUnit*>& units) {
    // The insertion-ordered map keeps the ids in the order they were met, and the result takes
    // over that order.
    InsertionOrderedMap<std::int32_t, std::vector<BattleUnit*>> groups;
    for (BattleUnit* unit : units)
        groups[RecordId(unit)].push_back(unit);
    Tally result;
    const auto* entries = EntryTable();
    for (const auto& [enemyId, members] : groups) {
        // Without the enemy list no id can be confirmed as listed, so the tally comes back empty.
        if (enemyId == 0 || entries == nullptr)
            continue;
        const bool listed = entries->FindFirst([id = enemyId](const EnemyListEntryRecord& r) {
            return r.GetEnemyId() == id;
        }) != nullptr;
        if (!listed)
            continue;
        std::int32_t count = 0;
        for (BattleUnit* unit : members)
            if (IsDefeated(unit))
                ++count;
        // Stored even when it is 0: a listed enemy that was met but not defeated still appears in
        // the tally.
        result[enemyId] = count;
    }
    return result;
}

ProgressRules::Tally ProgressRules::MergeDefeatCountsByGroup(const Tally& counts) {
    Tally result;
    for (const auto& [enemyId, count] : counts) {
        std::optional<std::int32_t> representative = Representative(enemyId);
        if (!representative) {
            eng::Debug::LogWarning(fmt::format(
                "Enemy {} has no group in the enemy list; its {} defeats are counted under its own id",
                enemyId, count));
            representative = enemyId;
        }
        // Adding instead of assigning is what merges: counts of 2 and 3 for two enemies with the
        // same representative end as one entry of 5. A new entry starts from 0.
        result[*representative] += count;
    }
    return result;
}

std::array<bool, ProgressRules::kSnapshotSize> ProgressRules::BuildFlagSnapshot() {
    std::array<bool, kSnapshotSize> snapshot{};
    const ScriptVariables& variables = ScriptVariables::Instance();
    // Walks the four quarters in one run. With quarters of 256 flags, i = 300 is quarter 1, index
    // 44. A value other than 1 reads as false.
    for (std::size_t i = 0; i < kSnapshotSize; ++i) {
        const auto kind = static_cast<ScriptVariableKind>(i / ScriptVariables::kQuarterBits);
        snapshot[i] = variables.Get(kind, static_cast<std::int32_t>(i % ScriptVariables::kQuarterBits)) == 1;
    }
    return snapshot;
}

bool ProgressRules::IsListFlagSet(const SystemRecord* record, std::int32_t index) {
    // The size is tested against this record's own flags, so a record without flags yet answers
    // false for every index.
    if (record == nullptr || index < 0 || static_cast<std::size_t>(index) >= record->flags.size())
        return false;
    return record->flags[static_cast<std::size_t>(index)];
}

// Compares the record's second number with 5; a null record answers false.
bool ProgressRules::IsKind5Record(const MasterRecord* record) {
    return record != nullptr && record->GetInt01() == 5;
}

}  // namespace game
