/*
 * Turns table rows into achievement records and raises their progress from reports and from checks
 * of the game state. Initialize fills records_ and then takes over the platform's stats. After
 * that, events reach UpdateProgress directly, while CheckAll runs per-kind checks that read
 * source_ and the hub's lists and pass their findings on, often through ReportCount or
 * ReportFirst. UpdateProgress raises the progress and sends it to the platform; Store is the
 * separate step that asks the platform to store it. Without a platform, progress is still kept in
 * records_.
 */
#include "game/system/platform/AchievementTracker.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/core/log/Log.h"
#include "game/data/hooks/CharacterCheckHook.h"
#include "game/data/hooks/ProgressListHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/ValueSourceHook.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/system/platform/PlatformService.h"

namespace game {

namespace {

// Null while no platform service exists, so callers test the result before they use it.
PlatformService* Platform() {
    return PlatformService::HasInstance() ? PlatformService::Instance().get() : nullptr;
}

// The hub's lists of the checks; an emptied slot answers like a hook without a provider.
const ProgressListHook& DataHook() {
    static const ProgressListHook kNoLists;
    const ProgressListHook* hook = ServiceHub::Instance().Hook<ProgressListHook>();
    return hook != nullptr ? *hook : kNoLists;
}

bool Contains(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The flag block entry; false outside the block.
bool FlagAt(const std::vector<bool>& block, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < block.size() &&
           block[static_cast<std::size_t>(index)];
}

// The counter-map keys kind 13 reads.
constexpr std::int32_t kCounterKeyCount = 8;

}  // namespace

// --- records ---------------------------------------------------------------------------------------------

void AchievementTracker::Initialize() {
    // Cleared before the table is looked up, so a failed load leaves no records from an earlier
    // run. Pointers handed out by FindRecords or RecordsOfKind are invalid from here on.
    records_.clear();
    const MasterData* data = MasterData::HasInstance() ? MasterData::Instance().get() : nullptr;
    const RecordDictionary<Table88Record>* rows = data != nullptr ? data->GetAll<Table88Record>() : nullptr;
    if (rows == nullptr) {
        eng::Debug::LogError(
            "AchievementTracker: the achievement table (table88) has not loaded; no records");
        return;
    }
    for (const MasterRecord& row : *rows)
        if (CheckRowSetFilter(row))
            records_.push_back(CreateRecord(row));
    // Has to follow the loop above, because the names to ask the platform for come from the
    // records.
    LoadProgress();
    Log::Instance().Write(LogLevel::General,
                          fmt::format("AchievementTracker: {} records loaded", records_.size()));
}

bool AchievementTracker::CheckRowSetFilter(const MasterRecord& row) const {
    return row.GetInt04() == kRowSet;
}

// The values follow the field order of AchievementRecord: name, kind, progress, goal, parameter.
// The goal comes from int 2 and the parameter from int 3, with the starting progress of 0 placed
// before them.
AchievementRecord AchievementTracker::CreateRecord(const MasterRecord& row) {
    return AchievementRecord{row.GetString0(), row.GetInt01(), 0, row.GetInt02(), row.GetInt03()};
}

// Several records may share one name, for example with different goals, and the platform is asked
// for each name once. The names keep the order in which they first appear.
std::vector<std::string> AchievementTracker::GetDistinctNames() const {
    std::vector<std::string> names;
    for (const AchievementRecord& record : records_)
        if (std::find(names.begin(), names.end(), record.name) == names.end())
            names.push_back(record.name);
    return names;
}

void AchievementTracker::LoadProgress() {
    PlatformService* platform = Platform();
    if (platform == nullptr)
        return;
    // A stat is applied to every record of its name. SetProgress ignores a value below the current
    // progress, so loading again cannot take back progress made in the meantime.
    for (const auto& [name, value] : platform->GetStats(GetDistinctNames()))
        for (AchievementRecord& record : records_)
            if (record.name == name)
                record.SetProgress(value);
}

// Kind and parameter together need not be unique, so all matches are returned. The pointers lead
// into records_ and hold only until that vector is refilled.
std::vector<AchievementRecord*> AchievementTracker::FindRecords(std::int32_t kind, std::int32_t parameter) {
    std::vector<AchievementRecord*> found;
    for (AchievementRecord& record : records_)
        if (record.kind == kind && record.parameter == parameter)
            found.push_back(&record);
    return found;
}

std::vector<const AchievementRecord*> AchievementTracker::RecordsOfKind(std::int32_t kind) const {
    std::vector<const AchievementRecord*> found;
    for (const AchievementRecord& record : records_)
        if (record.kind == kind)
            found.push_back(&record);
    return found;
}

std::int32_t AchievementTracker::GetStatValue(std::int32_t kind, std::int32_t parameter) {
    PlatformService* platform = Platform();
    if (platform == nullptr)
        return 0;
    // When several records match, the first in table order names the stat.
    const std::vector<AchievementRecord*> found = FindRecords(kind, parameter);
    return platform->GetStat(found.empty() ? std::string() : found.front()->name);
}

// --- reports ---------------------------------------------------------------------------------------------

void AchievementTracker::UpdateProgress(std::int32_t kind, std::int32_t value, std::int32_t parameter,
                                        bool accumulate) {
    for (AchievementRecord* record : FindRecords(kind, parameter)) {
        // The sum is formed in 64 bits so that it cannot overflow before it is clamped. With
        // progress 2000000000 and value 500000000 the sum is 2500000000, which is stored as
        // 2147483647. Without accumulate the value is the new total: with progress 5, a report of
        // 3 changes nothing.
        const std::int64_t wanted = accumulate ? std::int64_t{record->progress} + value : value;
        // Read before the progress changes, so that the log line appears only on the report that
        // crosses the goal.
        const bool wasAchieved = record->IsAchieved();
        record->SetProgress(
            static_cast<std::int32_t>(std::clamp<std::int64_t>(wanted, INT32_MIN, INT32_MAX)));
        if (!wasAchieved && record->IsAchieved())
            Log::Instance().Write(
                LogLevel::General,
                fmt::format("AchievementTracker: '{}' achieved (kind {}, progress {} of {})", record->name,
                            record->kind, record->progress, record->goal));
        PlatformService* platform = Platform();
        // The record has already been raised at this point, so progress counts within the session
        // even without a platform.
        if (platform == nullptr)
            continue;
        // Sends the record's progress and not the reported value, so a report lower than the
        // progress does not lower the stat. The achievement below is set again on each report
        // after the goal is reached, unlike the log line.
        platform->SetStat(record->name, record->progress);
        if (record->IsAchieved())
            platform->SetAchievement(record->name);
    }
}

void AchievementTracker::Report(std::int32_t kind, std::int32_t value, std::int32_t parameter,
                                bool accumulate) {
    IfExists(
        [&](AchievementTracker& tracker) { tracker.UpdateProgress(kind, value, parameter, accumulate); });
}

void AchievementTracker::CheckAll() {
    // The checks run before the all-complete rule because they can raise the records which that
    // rule reads.
    if (source_ != nullptr)
        for (const std::int32_t kind : kCheckOrder)
            RunCheck(kind);
    else
        eng::Debug::LogWarning("AchievementTracker: no game state to check; only the all-complete rule runs");
    // The all-complete records are left out of this test, as they would otherwise wait for
    // themselves. The first of them must still have reached its own goal below, which a goal of 0
    // does at once.
    const bool othersAchieved = std::all_of(records_.begin(), records_.end(), [](const AchievementRecord& r) {
        return r.kind == kAllCompleteKind || r.IsAchieved();
    });
    const std::vector<const AchievementRecord*> complete = RecordsOfKind(kAllCompleteKind);
    PlatformService* platform = Platform();
    if (othersAchieved && !complete.empty() && complete.front()->IsAchieved() && platform != nullptr)
        platform->SetAchievement(complete.front()->name);
}

bool AchievementTracker::Store() {
    PlatformService* platform = Platform();
    // Evaluated from left to right: StoreStats is called only on a platform that exists and is
    // initialized. The result is false if any of the three steps fails.
    return platform != nullptr && platform->IsInitialized() && platform->StoreStats();
}

bool AchievementTracker::ResetAll() {
    PlatformService* platform = Platform();
    return platform != nullptr && platform->ResetAllStats();
}

void AchievementTracker::CheckAndStore() {
    IfExists([](AchievementTracker& tracker) {
        // The checks come first so that the store which follows includes the stats they have just
        // set.
        tracker.CheckAll();
        tracker.Store();
    });
}

void AchievementTracker::CheckBattleResult(const BattleResultRecord& result) {
    // These pointers lead into the result's own entries and are used only during this call.
    std::vector<const BattleResultRecord::Entry*> foes;
    for (const BattleResultRecord::Entry& entry : result.entries)
        if (entry.isFoe)
            foes.push_back(&entry);
    if (foes.empty())
        return;
    // The listed id serves as the record's parameter. The value is 1 without accumulation, so two
    // foes that carry the same id still leave the progress at 1. This check does not need source_.
    for (const std::int32_t id : DataHook().ListH())
        for (const BattleResultRecord::Entry* foe : foes)
            if (Contains(foe->recordIds, id))
                UpdateProgress(kBattleResultKind, 1, id, false);
}

void AchievementTracker::RecordBattleResult(const BattleResultRecord& result) {
    IfExists([&](AchievementTracker& tracker) { tracker.CheckBattleResult(result); });
}

// --- state checks ----------------------------------------------------------------------------------------

void AchievementTracker::RunCheck(std::int32_t kind) {
    // A kind without a case here does nothing, so a new check needs both a case and an entry in
    // kCheckOrder to run from CheckAll.
    switch (kind) {
        case 1:
            CheckFlagList();
            break;
        case 4:
            CheckGroupsFlagged();
            break;
        case 5:
            CheckSystemMarks();
            break;
        case 6:
            CheckCharacterParameter();
            break;
        case 8:
            CheckCounterA();
            break;
        case 10:
            CheckListSize();
            break;
        case 11:
            CheckCounterB();
            break;
        case 12:
            CheckAllFlaggedIds();
            break;
        case 13:
            CheckCounterMap();
            break;
        case 14:
            CheckLearnValues();
            break;
        case 15:
            CheckKnownAbilitiesA();
            break;
        case 16:
            CheckKnownAbilitiesB();
            break;
        case 17:
            CheckJobValues();
            break;
        case 18:
            CheckMoneyEarned();
            break;
        case 19:
            CheckOwnedRows();
            break;
        case 21:
            CheckAllIdsFlagged();
            break;
        case 22:
            CheckOwnedItemIds();
            break;
        case 23:
            CheckIntList();
            break;
        case 24:
            CheckLearnedIds();
            break;
        case 26:
            CheckFlaggedIdCount();
            break;
        case 28:
            CheckAnyIdFlagged();
            break;
        default:
            break;
    }
}

// A count below the goal is not reported, so partial progress stays off the platform: with goal
// 10, a count of 7 does nothing and a count of 12 is reported as 12. UpdateProgress looks records
// up by parameter, so a second record with the same parameter and goal 50 is raised to 12 by that
// report too.
void AchievementTracker::ReportCount(std::int32_t kind, std::int32_t count) {
    for (const AchievementRecord* record : RecordsOfKind(kind))
        if (count >= record->goal)
            UpdateProgress(kind, count, record->parameter, false);
}

// For conditions that either hold or do not: the progress becomes 1. Only the first record's
// parameter is reported, so records of the kind with another parameter are not touched.
void AchievementTracker::ReportFirst(std::int32_t kind, bool holds) {
    const std::vector<const AchievementRecord*> records = RecordsOfKind(kind);
    if (!records.empty() && holds)
        UpdateProgress(kind, 1, records.front()->parameter, false);
}

void AchievementTracker::CheckFlagList() {
    const std::vector<const AchievementRecord*> records = RecordsOfKind(1);
    if (records.empty() || source_ == nullptr)
        return;
    // Fetched once for all records, since the source builds a new block on each call. The
    // parameter is a position in the block: 300 means flag kind 1, index 44, because 300 = 256 +
    // 44.
    const std::vector<bool> block = source_->FlagBlock();
    for (const AchievementRecord* record : records)
        if (FlagAt(block, record->parameter))
            UpdateProgress(1, 1, record->parameter, false);
}

void AchievementTracker::CheckGroupsFlagged() {
    if (!RecordsOfKind(4).empty() && source_ != nullptr)
        ReportCount(4, source_->CountFlaggedGroups());
}

void AchievementTracker::CheckSystemMarks() {
    if (RecordsOfKind(5).empty() || source_ == nullptr)
        return;
    const std::vector<bool> excluded = DataHook().ListA();
    // Starts as true and is disproved by the first counted row without its mark. If no row counts,
    // the condition holds.
    bool all = true;
    for (const AchievementStateSource::MarkRow& row : source_->MarkRows()) {
        // An index past the end of the exclusion list is not excluded.
        if (FlagAt(excluded, row.markIndex) || row.counted != 1)
            continue;
        if (!source_->IsSystemMarked(row.markIndex)) {
            all = false;
            break;
        }
    }
    ReportFirst(5, all);
}

void AchievementTracker::CheckCharacterParameter() {
    const std::vector<const AchievementRecord*> records = RecordsOfKind(6);
    if (records.empty() || source_ == nullptr)
        return;
    const std::vector<AchievementStateSource::Character> characters = source_->Characters(false);
    for (const AchievementRecord* record : records) {
        // The goal is the value each character has to reach, and it is also what gets reported, so
        // the progress lands exactly on the goal. Parameter 0 asks it of every available
        // character, and any other parameter asks it of the one character with that id. With an
        // empty character list, the parameter 0 form holds.
        const std::int32_t goal = record->goal;
        const bool holds =
            record->parameter != 0
                ? std::any_of(characters.begin(), characters.end(),
                              [&](const auto& c) {
                                  return c.characterId == record->parameter && c.linkedValue >= goal;
                              })
                : std::all_of(characters.begin(), characters.end(),
                              [&](const auto& c) { return c.linkedValue >= goal; });
        if (holds)
            UpdateProgress(6, goal, record->parameter, false);
    }
}

void AchievementTracker::CheckCounterA() {
    if (!RecordsOfKind(8).empty() && source_ != nullptr)
        ReportCount(8, source_->CountFlagsA());
}

void AchievementTracker::CheckListSize() {
    if (RecordsOfKind(10).empty() || source_ == nullptr)
        return;
    // A threshold of 0 means the constant is absent, and the condition then fails instead of
    // holding for any list. The size is compared as a 64-bit number, so the unsigned size is not
    // mixed with a signed threshold.
    const std::int32_t threshold = source_->Threshold(10);
    ReportFirst(10, threshold != 0 && static_cast<std::int64_t>(source_->IntListB().size()) >= threshold);
}

void AchievementTracker::CheckCounterB() {
    const std::vector<const AchievementRecord*> records = RecordsOfKind(11);
    if (records.empty() || source_ == nullptr)
        return;
    const std::int32_t threshold = source_->Threshold(11);
    // The answer does not depend on the record, so it is worked out once and reported as 1 under
    // each record's parameter.
    const bool holds = source_->CountFlagsB() >= threshold;
    for (const AchievementRecord* record : records)
        if (holds)
            UpdateProgress(11, 1, record->parameter, false);
}

void AchievementTracker::CheckAllFlaggedIds() {
    if (RecordsOfKind(12).empty() || source_ == nullptr)
        return;
    const std::vector<std::int32_t> ids = DataHook().ListB();
    // An empty list reports nothing; a test of all ids in it would otherwise have nothing to fail
    // on.
    if (!ids.empty())
        ReportFirst(12, source_->AllFlagged(ids));
}

void AchievementTracker::CheckCounterMap() {
    const std::vector<const AchievementRecord*> records = RecordsOfKind(13);
    if (records.empty() || source_ == nullptr)
        return;
    const std::int32_t threshold = source_->Threshold(13);
    const std::vector<AchievementStateSource::Character> characters = source_->Characters(false);
    for (const AchievementRecord* record : records) {
        bool reached = false;
        for (const AchievementStateSource::Character& character : characters) {
            // Tries keys 0 to 7 and stops at the first that reaches the threshold. A key the
            // character lacks is resolved as 0, not skipped, so a character with only key 3 at 40
            // has 0 resolved for keys 0 to 2 and then 40.
            for (std::int32_t key = 0; key < kCounterKeyCount && !reached; ++key) {
                const auto it = character.counters.find(key);
                const std::int32_t value = it == character.counters.end() ? 0 : it->second;
                reached = source_->ResolveValue(1, value, 1) >= threshold;
            }
            if (reached)
                break;
        }
        if (reached)
            UpdateProgress(13, 1, record->parameter, false);
    }
}

void AchievementTracker::CheckLearnValues() {
    const std::vector<const AchievementRecord*> records = RecordsOfKind(14);
    if (records.empty() || source_ == nullptr)
        return;
    const std::int32_t threshold = source_->Threshold(14);
    const std::vector<AchievementStateSource::Character> characters = source_->Characters(false);
    for (const AchievementRecord* record : records) {
        // One learn entry of one character is enough. Only the entry's second number, the learn
        // value, is resolved; the ability id plays no part.
        const bool reached = std::any_of(characters.begin(), characters.end(), [&](const auto& character) {
            return std::any_of(
                character.learnEntries.begin(), character.learnEntries.end(),
                [&](const auto& e) { return source_->ResolveValue(1, e.second, 1) >= threshold; });
        });
        if (reached)
            UpdateProgress(14, 1, record->parameter, false);
    }
}

// The common path of kinds 15 and 16, which differ only in their id list. The empty list is turned
// away first because all_of over it would be true and would report the kind as reached.
void AchievementTracker::KnownAbilitiesCheck(std::int32_t kind, const std::vector<std::int32_t>& ids) {
    if (ids.empty() || RecordsOfKind(kind).empty() || source_ == nullptr)
        return;
    const std::vector<std::int32_t> known = source_->KnownAbilityIds();
    ReportFirst(kind,
                std::all_of(ids.begin(), ids.end(), [&](std::int32_t id) { return Contains(known, id); }));
}

void AchievementTracker::CheckKnownAbilitiesA() {
    KnownAbilitiesCheck(15, DataHook().ListC());
}

void AchievementTracker::CheckKnownAbilitiesB() {
    KnownAbilitiesCheck(16, DataHook().ListD());
}

void AchievementTracker::CheckJobValues() {
    const std::vector<const AchievementRecord*> records = RecordsOfKind(17);
    if (records.empty() || source_ == nullptr)
        return;
    const std::vector<AchievementStateSource::Character> characters = source_->Characters(false);
    for (const AchievementRecord* record : records) {
        const bool reached = std::any_of(characters.begin(), characters.end(), [&](const auto& character) {
            return std::any_of(character.jobEntries.begin(), character.jobEntries.end(),
                               [&](const auto& job) {
                                   // The job id picks the group and the counter is the amount. The
                                   // resolved value is measured against the record's own goal, so
                                   // records with different goals can get different answers from
                                   // the same characters.
                                   return source_->ResolveValue(job.first, job.second, 101) >= record->goal;
                               });
        });
        if (reached)
            UpdateProgress(17, record->goal, record->parameter, false);
    }
}

void AchievementTracker::CheckMoneyEarned() {
    if (!RecordsOfKind(18).empty() && source_ != nullptr)
        ReportCount(18, source_->MoneyEarnedTotal());
}

void AchievementTracker::CheckOwnedRows() {
    const std::vector<const AchievementRecord*> records = RecordsOfKind(19);
    if (records.empty() || source_ == nullptr)
        return;
    const CharacterCheckHook& hook = ServiceHub::Instance().GetSideHook<CharacterCheckHook>();
    // Passing true brings in characters that are not available at the moment, unlike the checks
    // that pass false.
    const std::vector<AchievementStateSource::Character> characters = source_->Characters(true);
    std::int32_t count = 0;
    // Counts rows, not characters: a row that two characters satisfy adds 1.
    for (const std::int32_t rowId : source_->Kind19RowIds())
        if (std::any_of(characters.begin(), characters.end(),
                        [&](const auto& c) { return hook.Check(c.characterId, rowId); }))
            ++count;
    // Reports the goal and not the count, so with 8 matching rows and a goal of 5 the progress
    // becomes 5.
    for (const AchievementRecord* record : records)
        if (count >= record->goal)
            UpdateProgress(19, record->goal, record->parameter, false);
}

void AchievementTracker::CheckAllIdsFlagged() {
    if (RecordsOfKind(21).empty() || source_ == nullptr)
        return;
    const std::vector<std::int32_t> ids = DataHook().ListE();
    if (ids.empty())
        return;
    const std::vector<bool> block = source_->FlagBlock();
    // The ids are positions in the flag block. One outside the block reads as not set, so a list
    // that holds such an id cannot pass.
    ReportFirst(21, std::all_of(ids.begin(), ids.end(), [&](std::int32_t id) { return FlagAt(block, id); }));
}

void AchievementTracker::CheckOwnedItemIds() {
    if (RecordsOfKind(22).empty() || source_ == nullptr)
        return;
    const std::vector<std::int32_t> ids = DataHook().ListG();
    if (ids.empty())
        return;
    const std::vector<std::int32_t> owned = source_->OwnedItemIds();
    // Needs every listed id among the owned ones; how many of an item are owned is not looked at.
    ReportFirst(22,
                std::all_of(ids.begin(), ids.end(), [&](std::int32_t id) { return Contains(owned, id); }));
}

void AchievementTracker::CheckIntList() {
    if (RecordsOfKind(23).empty() || source_ == nullptr)
        return;
    const std::vector<std::int32_t> list = source_->IntListA();
    // Entries equal to kUncountedListId are left out, so a list of 6 entries with one of them
    // counts as 5.
    ReportCount(23, static_cast<std::int32_t>(std::count_if(
                        list.begin(), list.end(), [](std::int32_t id) { return id != kUncountedListId; })));
}

void AchievementTracker::CheckLearnedIds() {
    const std::vector<const AchievementRecord*> records = RecordsOfKind(24);
    if (records.empty() || source_ == nullptr)
        return;
    const std::vector<AchievementStateSource::Character> characters = source_->Characters(true);
    const std::int32_t value = ServiceHub::Instance().GetSideHook<ValueSourceHook>().Value();
    for (const AchievementRecord* record : records) {
        // The parameter names the character whose abilities count. A record whose character is not
        // in the list is skipped, and the remaining records are still checked.
        const auto character = std::find_if(characters.begin(), characters.end(), [&](const auto& c) {
            return c.characterId == record->parameter;
        });
        if (character == characters.end())
            continue;
        std::int32_t count = 0;
        // An id counts when a learn entry has that id and exactly this value; a higher value does
        // not match. With listed ids 4, 7 and 9, of which 4 and 9 match, the count is 2, and a
        // goal of 3 is not reported.
        for (const std::int32_t id : DataHook().ListF(character->characterId))
            if (std::any_of(character->learnEntries.begin(), character->learnEntries.end(),
                            [&](const auto& e) { return e.first == id && e.second == value; }))
                ++count;
        if (count >= record->goal)
            UpdateProgress(24, count, record->parameter, false);
    }
}

void AchievementTracker::CheckFlaggedIdCount() {
    if (RecordsOfKind(26).empty() || source_ == nullptr)
        return;
    const std::vector<std::int32_t> ids = DataHook().ListE();
    if (ids.empty())
        return;
    const std::vector<bool> block = source_->FlagBlock();
    // Uses the same id list as kind 21 but counts the flags that are set, so some of them may be
    // enough for a record with a low goal.
    ReportCount(26, static_cast<std::int32_t>(std::count_if(
                        ids.begin(), ids.end(), [&](std::int32_t id) { return FlagAt(block, id); })));
}

void AchievementTracker::CheckAnyIdFlagged() {
    if (RecordsOfKind(28).empty() || source_ == nullptr)
        return;
    const std::vector<std::int32_t> ids = DataHook().ListI();
    if (ids.empty())
        return;
    const std::vector<bool> block = source_->FlagBlock();
    // A single set flag is enough here, in contrast to kind 21, which needs all of its ids.
    ReportFirst(28, std::any_of(ids.begin(), ids.end(), [&](std::int32_t id) { return FlagAt(block, id); }));
}

void AchievementTracker::CheckFlaggedRows() {
    const std::vector<const AchievementRecord*> records = RecordsOfKind(20);
    if (source_ == nullptr)
        return;
    const std::vector<std::int32_t> known = source_->KnownAbilityIds();
    std::int32_t count = 0;
    // A row counts only when its int 3 is 9 and its id is among the known ability ids.
    for (const AchievementStateSource::KindRow& row : source_->Kind20Rows())
        if (row.column3 == 9 && Contains(known, row.id))
            ++count;
    Log::Instance().Write(LogLevel::General,
                          fmt::format("AchievementTracker: {} flagged kind-20 rows", count));
    // The same count is held against each record's goal, and a record that passes gets its goal as
    // progress, whatever the surplus.
    for (const AchievementRecord* record : records)
        if (count >= record->goal) {
            Log::Instance().Write(LogLevel::General,
                                  fmt::format("AchievementTracker: '{}' reached", record->name));
            UpdateProgress(20, record->goal, record->parameter, false);
        }
}

}  // namespace game
