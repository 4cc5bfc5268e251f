#pragma once

#include <cstdint>
#include <vector>

#include "game/core/MonoSingleton.h"
#include "game/system/platform/AchievementRecord.h"
#include "game/system/platform/BattleResultRecord.h"

namespace game {

// Keeps the game's achievements and statistics in step with the platform: game code reports progress by
// kind and parameter, the tracker raises the matching records, sends each one's progress to the platform as
// a statistic and unlocks the achievements whose goal is reached. Its records come from the achievement
// table when the tracker is initialised at start-up (not built yet: until then it tracks only the records it
// is given, and a report for a kind without records does nothing). Main thread only.
class AchievementTracker : public MonoSingleton<AchievementTracker> {
public:
    // Progress kinds reported from outside: money and items gained.
    static constexpr std::int32_t kGainKind = 2;

    // Appends a record (progress kept as given).
    void AddRecord(AchievementRecord record) { records_.push_back(std::move(record)); }
    const std::vector<AchievementRecord>& Records() const { return records_; }
    // The records of the kind and parameter, in list order.
    std::vector<AchievementRecord*> FindRecords(std::int32_t kind, std::int32_t parameter);

    // Reports progress: every record of the kind and parameter takes the value (added to its progress when
    // `add` is set; progress never falls), its progress goes to the platform as a statistic, and an
    // achieved record's achievement is set there, on every report while it stays achieved. Without a
    // platform service nothing is sent.
    void AddProgress(std::int32_t kind, std::int32_t value, std::int32_t parameter, bool add);
    // AddProgress on the tracker when there is one; nothing otherwise.
    static void Report(std::int32_t kind, std::int32_t value, std::int32_t parameter, bool add);

    // The won battle's check (kind 27): for every id of the hub's AchievementDataHook list, in order, and
    // every foe entry of the result, in order, whose record ids hold it, progress 1 is reported for kind 27
    // with the id as parameter (not added). Nothing without foe entries or ids.
    static constexpr std::int32_t kBattleResultKind = 27;
    void CheckBattleResult(const BattleResultRecord& result);
    // CheckBattleResult on the tracker when there is one; nothing otherwise.
    static void RecordBattleResult(const BattleResultRecord& result);

private:
    std::vector<AchievementRecord> records_;
};

}  // namespace game
