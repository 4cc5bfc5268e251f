#include "game/data/rules/LevelCurve.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/StaticReset.h"
#include "game/data/hooks/CharacterRulesHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/MasterData.h"

namespace game {

namespace {

// The four columns of a level row. The cache holds these copies so that it never points into a table that
// the master data has dropped since.
struct LevelRow {
    std::int32_t curve = 0;
    std::int32_t group = 0;
    std::int32_t level = 0;
    std::int32_t threshold = 0;
};

using RowList = std::vector<LevelRow>;

struct LevelCache {
    std::optional<RowList> allRows;
    std::unordered_map<std::int32_t, RowList> rowsByGroup;
};

LevelCache& Cache() {
    static LevelCache cache;
    ENG_REGISTER_STATIC_RESET([] { cache = LevelCache{}; });
    return cache;
}

// Every row in table order, read on the first call that finds the table loaded. Before that the answer is
// an empty list that is not kept, so that a look-up made too early does not leave the curve empty for the
// rest of the run.
const RowList& AllRows() {
    static const RowList kNone;
    LevelCache& cache = Cache();
    if (cache.allRows.has_value())
        return *cache.allRows;
    if (!MasterData::HasInstance())
        return kNone;
    const RecordDictionary<LevelRecord>* records = MasterData::Instance()->GetAll<LevelRecord>();
    if (records == nullptr)
        return kNone;
    RowList rows;
    rows.reserve(records->size());
    for (const LevelRecord& record : *records)
        rows.push_back({record.GetInt01(), record.GetInt02(), record.GetInt03(), record.GetInt04()});
    cache.allRows = std::move(rows);
    return *cache.allRows;
}

const RowList& GroupRows(std::int32_t group) {
    const RowList& all = AllRows();
    LevelCache& cache = Cache();
    if (!cache.allRows.has_value())
        return all;  // nothing loaded yet: the empty list
    auto it = cache.rowsByGroup.find(group);
    if (it == cache.rowsByGroup.end()) {
        RowList rows;
        std::copy_if(all.begin(), all.end(), std::back_inserter(rows),
                     [group](const LevelRow& row) { return row.group == group; });
        it = cache.rowsByGroup.emplace(group, std::move(rows)).first;
    }
    return it->second;
}

const LevelRow* FindNext(std::int32_t group, std::int32_t amount, std::int32_t curve) {
    for (const LevelRow& row : GroupRows(group))
        if (row.threshold > amount && row.curve == curve)
            return &row;
    return nullptr;
}

// a - b for a > b, which can exceed the 32-bit range when b is far below zero.
std::int32_t Distance(std::int32_t a, std::int32_t b) {
    const std::int64_t difference = static_cast<std::int64_t>(a) - b;
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(difference, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t FallbackLevel() {
    const CharacterRulesHook* hook = ServiceHub::Instance().Hook<CharacterRulesHook>();
    return hook == nullptr ? 1 : hook->FallbackValue();
}

}  // namespace

std::int32_t LevelCurve::GetLevel(std::int32_t group, std::int32_t amount, std::int32_t curve) {
    const LevelRow* reached = nullptr;
    for (const LevelRow& row : GroupRows(group)) {
        if (row.threshold > amount || row.curve != curve)
            continue;
        // Strictly higher only: among rows of one level the first in table order stands.
        if (reached == nullptr || row.level > reached->level)
            reached = &row;
    }
    return reached == nullptr ? FallbackLevel() : reached->level;
}

std::int32_t LevelCurve::GetNextThreshold(std::int32_t group, std::int32_t amount, std::int32_t curve) {
    const LevelRow* next = FindNext(group, amount, curve);
    return next == nullptr ? 0 : next->threshold;
}

std::int32_t LevelCurve::GetRemainingToNext(std::int32_t group, std::int32_t amount, std::int32_t curve) {
    const LevelRow* next = FindNext(group, amount, curve);
    return next == nullptr ? 0 : Distance(next->threshold, amount);
}

std::int32_t LevelCurve::GetLevelSpan(std::int32_t group, std::int32_t amount, std::int32_t curve) {
    const LevelRow* reached = nullptr;
    for (const LevelRow& row : GroupRows(group)) {
        if (row.threshold > amount || row.curve != curve)
            continue;
        // Among rows of one threshold the later in table order stands.
        if (reached == nullptr || row.threshold >= reached->threshold)
            reached = &row;
    }
    if (reached == nullptr)
        return 0;
    const LevelRow* next = FindNext(group, amount, kMainCurve);
    return next == nullptr ? 0 : Distance(next->threshold, reached->threshold);
}

std::int32_t LevelCurve::GetThresholdOfLevel(std::int32_t group, std::int32_t level, std::int32_t curve) {
    for (const LevelRow& row : AllRows())
        if (row.group == group && row.level == level && row.curve == curve)
            return row.threshold;
    return 0;
}

std::int32_t LevelCurve::GetThresholdOfLevelInAnyGroup(std::int32_t level, std::int32_t curve) {
    for (const LevelRow& row : AllRows())
        if (row.level == level && row.curve == curve)
            return row.threshold;
    return 0;
}

std::int32_t LevelCurve::GetMaxThreshold(std::int32_t group, std::int32_t curve) {
    const RowList& rows = GroupRows(group);
    const auto last =
        std::find_if(rows.rbegin(), rows.rend(), [curve](const LevelRow& row) { return row.curve == curve; });
    return last == rows.rend() ? 0 : last->threshold;
}

}  // namespace game
