#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/core/MonoSingleton.h"
#include "game/system/platform/AchievementRecord.h"
#include "game/system/platform/AchievementStateSource.h"
#include "game/system/platform/BattleResultRecord.h"

namespace game {

class MasterRecord;

// Keeps the game's achievements and statistics in step with the platform: game code reports progress by
// kind and parameter, the tracker raises the matching records, sends each one's progress to the platform as
// a statistic and unlocks the achievements whose goal is reached. Its records come from the achievement
// table (table88: text 0 the platform name, int 1 the kind, int 2 the goal, int 3 the parameter, int 4 the
// row set) when start-up initialises it. CheckAll measures the kinds read from the game state (through the
// installed AchievementStateSource) and unlocks the all-complete record. Progress lives in memory only and
// is taken from the platform again at every start. Main thread only.
class AchievementTracker : public MonoSingleton<AchievementTracker> {
public:
    // Progress kinds reported from outside: money and items gained.
    static constexpr std::int32_t kGainKind = 2;
    // The all-complete kind, which no report or check touches.
    static constexpr std::int32_t kAllCompleteKind = 9;
    static constexpr std::int32_t kBattleResultKind = 27;
    // The only row set tracked.
    static constexpr std::int32_t kRowSet = 1;
    // The order CheckAll runs the state checks in.
    static constexpr std::int32_t kCheckOrder[] = {1,  6,  4,  8,  11, 12, 5,  10, 15, 16, 17,
                                                   13, 14, 18, 19, 21, 22, 23, 24, 26, 28};
    // IntListA entries of this id are not counted by kind 23.
    static constexpr std::int32_t kUncountedListId = 86;

    // Rebuilds the records from the achievement rows of the tracked row set, in table order, then
    // LoadProgress. Without loaded master data the records stay empty (an error says so).
    void Initialize();
    bool CheckRowSetFilter(const MasterRecord& row) const;
    static AchievementRecord CreateRecord(const MasterRecord& row);
    // Takes the platform's value of each distinct name into every record of that name (progress never falls);
    // a name the platform does not know leaves its records as they are.
    void LoadProgress();
    // The record names, each once, in order of first appearance.
    std::vector<std::string> GetDistinctNames() const;

    // Appends a record (progress kept as given).
    void AddRecord(AchievementRecord record) { records_.push_back(std::move(record)); }
    const std::vector<AchievementRecord>& Records() const { return records_; }
    // The records of the kind and parameter, in list order.
    std::vector<AchievementRecord*> FindRecords(std::int32_t kind, std::int32_t parameter);
    // The platform statistic of the first record of the kind and parameter (the empty name without one); 0
    // when the platform rejects the request.
    std::int32_t GetStatValue(std::int32_t kind, std::int32_t parameter);

    // Reports progress: every record of the kind and parameter takes the value (added to its progress when
    // accumulate is set; progress never falls), its progress goes to the platform as a statistic, and an
    // achieved record's achievement is set there, on every report while it stays achieved. Without a
    // platform service nothing is sent.
    void UpdateProgress(std::int32_t kind, std::int32_t value, std::int32_t parameter, bool accumulate);
    // UpdateProgress on the tracker when there is one; nothing otherwise.
    static void Report(std::int32_t kind, std::int32_t value, std::int32_t parameter, bool accumulate);

    // The state checks in kCheckOrder, then the all-complete rule: the first kind-9 record's achievement is
    // set when it is achieved and every record of another kind is. Without a state source only the rule runs
    // (a warning says so).
    void CheckAll();
    // Commits the statistics to the platform; false without a running platform or when it refuses.
    bool Store();
    // Resets every statistic and achievement on the platform and asks for the current values; the records in
    // memory keep their progress until the next Initialize. False without a platform or when it refuses.
    bool ResetAll();
    // CheckAll and Store on the tracker when there is one.
    static void CheckAndStore();

    void SetStateSource(std::shared_ptr<const AchievementStateSource> source) { source_ = std::move(source); }

    // The won battle's check (kind 27): for every id of the hub's ProgressListHook list H, in order, and
    // every foe entry of the result, in order, whose record ids hold it, progress 1 is reported for kind 27
    // with the id as parameter (not added). Nothing without foe entries or ids.
    void CheckBattleResult(const BattleResultRecord& result);
    // CheckBattleResult on the tracker when there is one; nothing otherwise.
    static void RecordBattleResult(const BattleResultRecord& result);

    // The state checks, one per kind (see kCheckOrder); kind 20 is not run by CheckAll.
    void CheckFlagList();
    void CheckCharacterParameter();
    void CheckGroupsFlagged();
    void CheckCounterA();
    void CheckCounterB();
    void CheckAllFlaggedIds();
    void CheckSystemMarks();
    void CheckListSize();
    void CheckKnownAbilitiesA();
    void CheckKnownAbilitiesB();
    void CheckJobValues();
    void CheckCounterMap();
    void CheckLearnValues();
    void CheckMoneyEarned();
    void CheckOwnedRows();
    void CheckAllIdsFlagged();
    void CheckOwnedItemIds();
    void CheckIntList();
    void CheckLearnedIds();
    void CheckFlaggedIdCount();
    void CheckAnyIdFlagged();
    void CheckFlaggedRows();

private:
    // The records of the kind, in list order.
    std::vector<const AchievementRecord*> RecordsOfKind(std::int32_t kind) const;
    // Reports (kind, count, parameter) for every record of the kind whose goal the count reaches.
    void ReportCount(std::int32_t kind, std::int32_t count);
    // Reports (kind, 1, first record's parameter) when there is a record and the condition holds.
    void ReportFirst(std::int32_t kind, bool holds);
    void KnownAbilitiesCheck(std::int32_t kind, const std::vector<std::int32_t>& ids);
    void RunCheck(std::int32_t kind);

    std::vector<AchievementRecord> records_;
    std::shared_ptr<const AchievementStateSource> source_;
};

}  // namespace game
