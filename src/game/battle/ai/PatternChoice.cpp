#include "game/battle/ai/PatternChoice.h"

#include <algorithm>
#include <limits>

#include "game/core/RandomUtil.h"
#include "game/data/master/MasterData.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

std::optional<std::int32_t> PatternChoice::RollPattern(std::int32_t group) {
    if (!MasterData::HasInstance())
        return std::nullopt;
    const RecordDictionary<PatternRecord>* records = MasterData::Instance()->GetAll<PatternRecord>();
    if (records == nullptr)
        return std::nullopt;
    std::vector<const PatternRecord*> rows;
    std::int64_t total = 0;
    for (const PatternRecord& row : *records)
        if (row.GetInt(1) == group) {
            rows.push_back(&row);
            total += std::max(row.GetInt(3), 0);
        }
    // No rows, or nothing to roll over: no row is taken.
    if (total <= 0 || total > std::numeric_limits<int>::max())
        return std::nullopt;
    const std::int64_t roll = RandomUtil::Range(static_cast<int>(total));
    std::int64_t running = 0;
    for (const PatternRecord* row : rows) {
        running += std::max(row->GetInt(3), 0);
        if (roll < running)
            return row->GetInt(2);
    }
    return std::nullopt;
}

PatternChoice::UnitList PatternChoice::PickOne(const UnitList& units) {
    if (units.empty())
        return {};
    return {units[static_cast<std::size_t>(RandomUtil::Range(static_cast<int>(units.size())))]};
}

PatternChoice::UnitList PatternChoice::Able(const UnitList& units) {
    UnitList able;
    for (BattleUnit* unit : units)
        if (unit != nullptr && !BattleUtility::IsUnableToAct(unit->GetParameters(), nullptr))
            able.push_back(unit);
    return able;
}

PatternChoice::UnitList PatternChoice::Joined(UnitList first, const UnitList& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

const PatternChoice::PatternRecord* PatternChoice::FindEntry(std::int32_t key) {
    constexpr int kEntryKeyColumn = 4;
    if (!MasterData::HasInstance())
        return nullptr;
    const RecordDictionary<PatternRecord>* records = MasterData::Instance()->GetAll<PatternRecord>();
    if (records == nullptr)
        return nullptr;
    for (const PatternRecord& row : *records)
        if (row.GetInt(kEntryKeyColumn) == key)
            return &row;
    return nullptr;
}

std::shared_ptr<BattleAction> PatternChoice::Build(BattleUnit& owner, const UnitList& targets,
                                                   const MasterRecord& ability, std::int32_t kind) {
    if (targets.empty())
        return nullptr;
    BattleAction::CommandList commands{&ability};
    return std::make_shared<BattleAction>(&owner, targets, nullptr, &commands, kind, 0, 0, 0, 1, false);
}

}  // namespace game
